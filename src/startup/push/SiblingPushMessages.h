// The reminders of two sibling products, which this game does not use. Their texts are in English only.
#pragma once

#include "startup/push/LocalPushNotification.h"

namespace solvanta {

class EnglishPushMessages : public LocalPushNotification {
    std::string FirstLifeText() const override { return "You have a life to play with!"; }
    std::string FullLivesText() const override { return "Your lives are full!"; }
    std::string ComeBackText(int day) const override;
};

// Also reminds of a running box mission.
class TressmoorLifePushMessages final : public EnglishPushMessages {
public:
    void CreateNotificationChannel() override;
    void SetAllNotifications() override;

private:
    void NotificationMessage(std::string message, int time) override;
    void RemindOfBoxMission();
};

// Varies its icons.
class BrimvalePushMessages final : public EnglishPushMessages {
public:
    enum class Small_IconType { small_icon_0, small_icon_1 };
    enum class Large_IconType { icon_1 = 1, icon_2, icon_3, icon_4, icon_5, icon_6 };

    void CreateNotificationChannel() override;
    void NotificationMessage(std::string message, int time, Small_IconType small, Large_IconType large);

private:
    void NotificationMessage(std::string message, int time) override;
};

}  // namespace solvanta
