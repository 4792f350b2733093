// The base of a product's schedule of reminders. Reminders exist only while the game is in the background.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "startup/push/ILocalPush.h"

namespace solvanta {

class LocalPushNotification : public Component {
public:
    // Starts a fresh schedule.
    void InitLocalPushNotification();

    virtual void CreateNotificationChannel() = 0;
    virtual void LifeRefilled();
    // The lives, and a call to come back on each of the next days.
    virtual void SetAllNotifications();

protected:
    static constexpr int ComeBackDays = 7;

    void OnCreate() override;
    void OnAppFocus(bool focused) override;

    // Shows the message in so many seconds.
    virtual void NotificationMessage(std::string message, int time) = 0;
    virtual std::string FirstLifeText() const = 0;
    virtual std::string FullLivesText() const = 0;
    // The day counts from 1.
    virtual std::string ComeBackText(int day) const = 0;

    std::unique_ptr<ILocalPush> localPush;
};

}  // namespace solvanta
