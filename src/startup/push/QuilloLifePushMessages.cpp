/*
 * Gives the shared schedule its localized texts, its channel and its icons. The base decides when
 * a reminder is due and calls back here for each one.
 */
#include "startup/push/QuilloLifePushMessages.h"

#include "engine/assets/Binder.h"
#include "engine/core/RunState.h"
#include "framework/core/SceneInstance.h"
#include "framework/text/LocalizationText.h"
#include "platform/AppInfo.h"

namespace solvanta {

// Shared by the registration and by each reminder, so that the two cannot drift apart.
constexpr char ChannelID[] = "1003";

Ref<QuilloLifePushMessages> QuilloLifePushMessages::Instance() {
    return SceneInstance<QuilloLifePushMessages>("_SolvantaLifePushMessages");
}

void QuilloLifePushMessages::CreateNotificationChannel() {
    localPush->CreateNotificationChannel(ChannelID, platform::ProductName, "SolvantaLife push notification");
}

void QuilloLifePushMessages::NotificationMessage(std::string message, int time) {
    localPush->SetNotification(platform::ProductName, std::move(message), time, "small_icon_0", "icon_0",
                               ChannelID);
}

std::string QuilloLifePushMessages::FirstLifeText() const {
    return LocalizationText::GetText("LocalPush_Life1");
}

std::string QuilloLifePushMessages::FullLivesText() const {
    return LocalizationText::GetText("LocalPush_LifeFull");
}

std::string QuilloLifePushMessages::ComeBackText(int day) const {
    constexpr int HoursADay = 24;
    // Day 1 looks up LocalPush_24hours and day 7 LocalPush_168hours. Raising ComeBackDays
    // therefore needs a new text key for each added day.
    return LocalizationText::GetText(fmt::format("LocalPush_{}hours", day * HoursADay));
}

SOLVANTA_COMPONENT(QuilloLifePushMessages);

}  // namespace solvanta
