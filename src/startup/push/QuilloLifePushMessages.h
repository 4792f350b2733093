// This game's reminders. The data hub schedules them afresh whenever it saves.
#pragma once

#include "startup/push/LocalPushNotification.h"

namespace solvanta {

class QuilloLifePushMessages final : public LocalPushNotification {
public:
    // Made on first use.
    static Ref<QuilloLifePushMessages> Instance();

    void CreateNotificationChannel() override;
    void NotificationMessage(std::string message, int time) override;

private:
    std::string FirstLifeText() const override;
    std::string FullLivesText() const override;
    std::string ComeBackText(int day) const override;
};

}  // namespace solvanta
