/*
 * Clears the reminders when the component is made and whenever the game gains focus, and on
 * request fills the schedule again, lives first. Wording, channel and icons come from the derived
 * class. OnCreate must have run first, as the other methods use localPush unchecked.
 */
#include "startup/push/LocalPushNotification.h"

#include "data/DataManager.h"
#include "engine/scene/Object.h"
#include "startup/push/LocalPushForAndroid.h"

namespace solvanta {

void LocalPushNotification::OnCreate() {
    Self().KeepAcrossScenes();
    localPush = std::make_unique<LocalPushForAndroid>();
    localPush->ClearAllNotifications();
}

void LocalPushNotification::OnAppFocus(bool focused) {
    if (focused) localPush->ClearAllNotifications();
}

void LocalPushNotification::InitLocalPushNotification() {
    localPush->ClearAllNotifications();
    CreateNotificationChannel();
}

void LocalPushNotification::LifeRefilled() {
    const LifeInfo& lives = DataManager::UserInfo().lifeData;
    if (lives.life_count == 0) NotificationMessage(FirstLifeText(), lives.remainTime);
    // Full lives leave no time to wait, and so no reminder.
    if (const int toFull = lives.GetRemainTimeToFull(); toFull > 0)
        NotificationMessage(FullLivesText(), toFull);
}

void LocalPushNotification::SetAllNotifications() {
    constexpr int SecondsADay = 24 * 60 * 60;
    if (DataManager::HasInstance()) LifeRefilled();
    // Delays run from 86400 to 604800 seconds.
    for (int day = 1; day <= ComeBackDays; ++day) NotificationMessage(ComeBackText(day), day * SecondsADay);
}

}  // namespace solvanta
