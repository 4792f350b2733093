/*
 * Fills the mission popup once on creation and then only keeps its countdown going. OnCreate
 * registers the tick listener and lays out the boxes; OnDisable removes the listener. The tips
 * open and close on their own, without touching the rest.
 */
#include "lobby/mission/PopupSTMInfo.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/state/DefineValues.h"
#include "data/time/TimeManager.h"
#include "engine/Prelude.h"
#include "framework/text/LocalizationText.h"
#include "lobby/mission/STMItemPiece.h"

namespace solvanta {

using DefineValues::STM_TIMER;

void PopupSTMInfo::Bind(Binder& bind) {
    DefaultPopup::Bind(bind);
    bind.Field("txtTimer", txtTimer);
    bind.Field("objGifts", objGifts);
    bind.Field("objGiftNums", objGiftNums);
    bind.Field("objGiftInfos", objGiftInfos);
    bind.Field("txtGiftInfos", txtGiftInfos);
    bind.Field("stmItemFirst", stmItemFirst);
    bind.Field("stmItemSecond", stmItemSecond);
    bind.Field("stmItemThird", stmItemThird);
    bind.Handler("ClickPlay", &PopupSTMInfo::ClickPlay);
    bind.Handler("ClickGiftInfoTip", &PopupSTMInfo::ClickGiftInfoTip);
}

void PopupSTMInfo::OnCreate() {
    DefaultPopup::OnCreate();
    startPos = outPos;
    AddTimer();
    SetInfo();
}

void PopupSTMInfo::PlayPopupInAnimation() {
    constexpr float SlideSeconds = 0.5f;
    // Input is enabled only when the slide has finished.
    inAnimation = tween::Move(Self(), {}, SlideSeconds)
                      .SetEase(Ease::InOutExpo)
                      .OnComplete({this, &PopupSTMInfo::EnableColliders});
}

void PopupSTMInfo::AddTimer() {
    TimeManager::AddTickListener(STM_TIMER, {this, &PopupSTMInfo::Tick});
    // Called directly so that the text is right before the first tick. The clamp makes an expired
    // timer show zero here, since Tick closes the popup on a negative time.
    Tick(std::max(TimeManager::getRemainTime(STM_TIMER), 0.f));
}

void PopupSTMInfo::RemoveTimer() {
    TimeManager::RemoveTickListener(STM_TIMER, {this, &PopupSTMInfo::Tick});
}

void PopupSTMInfo::Tick(float time) {
    if (time < 0) return CloseWhenCurrent();
    txtTimer->SetText(TimeManager::parseDayHourMinSec(static_cast<int>(time), true));
}

void PopupSTMInfo::SetInfo() {
    const int level = DataManager::UserInfo().GetCurrentGameLevel();
    const std::vector<int>& goals = DataManager::MyInfo().GetSTMData().stmGoalLevels;
    int levelsSoFar = 0;
    // Only goals and objGifts limit the loop, so objGiftNums and txtGiftInfos must be at least as
    // long as objGifts.
    for (int index = 0; index < std::min(std::ssize(goals), std::ssize(objGifts)); ++index) {
        const STMRewardInfo* row = DataManager::GameInfo().GetSTMRewardInfo(index + 1);
        // A step without a row leaves its widgets untouched and adds nothing to the running sum.
        if (!row) continue;
        // Counts the current level too: at level 12 a goal of 15 is 4 levels away. A goal of 11
        // gives 0, which hides the gift and empties its text.
        const int levelsLeft = goals[index] - level + 1;
        // Spans of 5, 7 and 10 levels show as 5, 12 and 22.
        objGiftNums[index]->SetNumber(levelsSoFar += row->level_term);
        objGifts[index]->SetActive(levelsLeft > 0);
        txtGiftInfos[index]->SetText(
            levelsLeft > 0 ? LocalizationText::Format("BoxMission_Info_Level", levelsLeft) : "");
    }
    STMItemPiece::ShowRewards(1, {stmItemFirst});
    STMItemPiece::ShowRewards(2, {stmItemSecond});
    STMItemPiece::ShowRewards(3, stmItemThird);
}

void PopupSTMInfo::ClickGiftInfoTip(int idx) {
    // Clicking the open tip closes it; clicking another closes the first and opens that one.
    for (int tip = 0; tip < std::ssize(objGiftInfos); ++tip)
        objGiftInfos[tip]->SetActive(tip == idx && !objGiftInfos[tip]->IsActiveSelf());
}

SOLVANTA_COMPONENT(PopupSTMInfo);

}  // namespace solvanta
