/*
 * Fits the shared schedule to two products, each with its own channel and title and with texts
 * written in the code. One adds reminders about a timed mission after the usual ones, the other
 * draws new icons for each message. Both are driven by the base class, which calls their
 * two-argument NotificationMessage.
 */
#include "startup/push/SiblingPushMessages.h"

#include "data/DataManager.h"
#include "data/state/DefineValues.h"
#include "data/time/TimeManager.h"
#include "engine/assets/Binder.h"
#include "engine/core/Random.h"
#include "framework/text/LocalizationText.h"

namespace solvanta {
namespace {

constexpr char TressmoorChannel[] = "1002";
constexpr char TressmoorTitle[] = "Tressmoor Life";
constexpr char BrimvaleChannel[] = "1001";
constexpr char BrimvaleTitle[] = "Brimvale";

template <class Enum>
Enum AnyOf(Enum first, Enum last) {
    // Range is given last + 1 so that last can be drawn too: icon_1 to icon_6 becomes Range(1, 7).
    // The values between must have no gaps, or the cast could give one without a name.
    return static_cast<Enum>(Random::Shared().Range(static_cast<int>(first), static_cast<int>(last) + 1));
}

}  // namespace

std::string EnglishPushMessages::ComeBackText(int day) const {
    static constexpr std::array<const char*, ComeBackDays> Texts = {
        "A new day, a new puzzle!",         "Your next level is waiting.",
        "Got a minute for one more blast?", "Your friends in town miss you.",
        "There is still so much to build.", "Come and see what is new!",
        "It has been a week. Drop by!"};
    // Day 1 reads index 0. A day outside 1 to 7 makes at() throw instead of reading past the
    // table.
    return Texts.at(day - 1);
}

void TressmoorLifePushMessages::CreateNotificationChannel() {
    localPush->CreateNotificationChannel(TressmoorChannel, TressmoorTitle, "TressmoorLife push notification");
}

void TressmoorLifePushMessages::SetAllNotifications() {
    LocalPushNotification::SetAllNotifications();
    // The mission's progress is read from the data hub, so without one only the base's reminders
    // are set.
    if (DataManager::HasInstance()) RemindOfBoxMission();
}

void TressmoorLifePushMessages::NotificationMessage(std::string message, int time) {
    localPush->SetNotification(TressmoorTitle, std::move(message), time, "small_icon_0", "icon_0",
                               TressmoorChannel);
}

void TressmoorLifePushMessages::RemindOfBoxMission() {
    constexpr int NudgeAfter = 1800;
    constexpr int WarnBeforeEnd = 3600;
    const int left = static_cast<int>(TimeManager::getRemainTime(DefineValues::STM_TIMER));
    const int cleared = DataManager::MyInfo().GetClearedSTMStep();
    if (cleared >= DefineValues::STM_ALL_CLEAR_STEP) return;

    // A reminder is set only if the mission still runs when it shows. With 3000 seconds left the
    // nudge comes after 1800 and there is no warning; with 7200 left the warning follows after
    // 3600. The key names the box in progress, so two cleared steps give box 3.
    if (left > NudgeAfter) {
        NotificationMessage(
            LocalizationText::GetText(fmt::format("Push_BoxMission_Ongoing_Box_{}", cleared + 1)),
            NudgeAfter);
    }
    if (left > WarnBeforeEnd) {
        NotificationMessage(LocalizationText::GetText("Push_Description_BoxMission_End"),
                            left - WarnBeforeEnd);
    }
}

void BrimvalePushMessages::CreateNotificationChannel() {
    localPush->CreateNotificationChannel(BrimvaleChannel, BrimvaleTitle, "Brimvale push notification");
}

void BrimvalePushMessages::NotificationMessage(std::string message, int time, Small_IconType small,
                                               Large_IconType large) {
    localPush->SetNotification(BrimvaleTitle, std::move(message), time,
                               fmt::format("small_icon_{}", static_cast<int>(small)),
                               fmt::format("icon_{}", static_cast<int>(large)), BrimvaleChannel);
}

// The icons are drawn anew for each message, so one schedule can mix them.
void BrimvalePushMessages::NotificationMessage(std::string message, int time) {
    const auto small = AnyOf(Small_IconType::small_icon_0, Small_IconType::small_icon_1);
    NotificationMessage(std::move(message), time, small,
                        AnyOf(Large_IconType::icon_1, Large_IconType::icon_6));
}

SOLVANTA_COMPONENT(TressmoorLifePushMessages);
SOLVANTA_COMPONENT(BrimvalePushMessages);

}  // namespace solvanta
