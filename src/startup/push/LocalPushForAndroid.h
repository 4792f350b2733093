// Reminders through the platform's notification centre.
#pragma once

#include "startup/push/ILocalPush.h"

namespace solvanta {

// Keeps no state of its own, since each call goes straight to the notification service. What is
// scheduled therefore does not hang on this object's lifetime.
class LocalPushForAndroid final : public ILocalPush {
public:
    void ClearAllNotifications() override;
    void CreateNotificationChannel(std::string ChannelID, std::string Title, std::string Desc) override;
    int SetNotification(std::string title, std::string msg, int addSeconds, std::string smallIcon,
                        std::string largeIcon, std::string channelID) override;
};

}  // namespace solvanta
