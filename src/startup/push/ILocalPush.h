// What a schedule of reminders needs of the machine.
#pragma once

#include <string>

namespace solvanta {

class ILocalPush {
public:
    virtual ~ILocalPush() = default;

    // Those that show already too.
    virtual void ClearAllNotifications() = 0;
    virtual void CreateNotificationChannel(std::string ChannelID, std::string Title, std::string Desc) = 0;
    // Returns the notification's id.
    virtual int SetNotification(std::string title, std::string msg, int addSeconds, std::string smallIcon,
                                std::string largeIcon, std::string channelID) = 0;
};

}  // namespace solvanta
