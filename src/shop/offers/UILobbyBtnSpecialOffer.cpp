/*
 * Keeps a button in the lobby while the special offer runs. Start either removes it or subscribes
 * Tick to the offer's timer; Tick then redraws the time, turns on the animation and finally
 * removes the button. OnDisable ends the subscription.
 */
#include "shop/offers/UILobbyBtnSpecialOffer.h"

#include "data/time/TimeManager.h"
#include "engine/Prelude.h"
#include "framework/popup/PopupLibrary.h"
#include "framework/popup/PopupManager.h"
#include "framework/util/GlobalFunctions.h"
#include "shop/offers/PopupSpecialOffer.h"

namespace solvanta {

namespace {

constexpr std::string_view Timer = PopupSpecialOffer::SPECIAL_OFFER_TIMER;
constexpr float LastHour = 3600;

}  // namespace

void UILobbyBtnSpecialOffer::Bind(Binder& bind) {
    bind.Field("txtTime", txtTime);
    bind.Field("anim", anim);
    bind.Handler("OnClick", &UILobbyBtnSpecialOffer::OnClick);
}

void UILobbyBtnSpecialOffer::Start() {
    if (!PopupSpecialOffer::IsOnOffer()) return RemoveButton();
    TimeManager::AddTickListener(Timer, {this, &UILobbyBtnSpecialOffer::Tick});
    // The first tick is made by hand, so the label and the animation are right from the start.
    Tick(TimeManager::getRemainTime(Timer));
}

void UILobbyBtnSpecialOffer::OnDisable() {
    TimeManager::RemoveTickListener(Timer, {this, &UILobbyBtnSpecialOffer::Tick});
}

void UILobbyBtnSpecialOffer::Tick(float time) {
    txtTime->SetText(TimeManager::parseDayHourMinSec(static_cast<int>(time), false));
    if (time <= 0) return RemoveButton();
    // Exactly 3600 seconds left already counts as the last hour. Later ticks merely enable the
    // animation again.
    if (time <= LastHour) anim->SetEnabled(true);
}

void UILobbyBtnSpecialOffer::RemoveButton() {
    Self().SetActive(false);
}

void UILobbyBtnSpecialOffer::OnClick() {
    const PopupOptions queued{.showAfterActiveIsClosed = true};
    if (GlobalFunctions::IsOffline()) {
        PopupManager::ShowPopup(Popups().PopUpConnectionLost, queued);
    } else {
        // The popup is used as soon as ShowPopup returns, even though it may have to wait for
        // another to close.
        PopupManager::ShowPopup<PopupSpecialOffer>(Popups().PopupSpecialOffer, queued)
            ->SetAccessType(Enum_Purchase_Access_Type::CLICK_ICON);
    }
}

SOLVANTA_COMPONENT(UILobbyBtnSpecialOffer);

}  // namespace solvanta
