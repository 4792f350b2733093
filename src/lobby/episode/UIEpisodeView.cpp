/*
 * Moves the room up or down while a slot's window is open and back when it closes, driven by the
 * two window signals. It also keeps the slot items of the current load, so that ClearSlots can
 * destroy them whichever container made them.
 */
#include "lobby/episode/UIEpisodeView.h"

#include "engine/assets/Binder.h"
#include "engine/tween/Tween.h"
#include "framework/events/SignalManager.h"
#include "framework/events/SignalTypes.h"
#include "lobby/episode/DecorationItemSlot.h"
#include "lobby/slot/UIEpisodeSlotItem.h"

namespace solvanta {
namespace {

using OpenSignal = SignalManager<const DecorationItemSlot*>;
using CloseSignal = SignalManager<bool>;

constexpr Vec2 BackgroundSize{1920, 1440};
constexpr float NarrowestMovingAspect = 1.34f;
constexpr float ShiftSeconds = 0.5f;

}  // namespace

void UIEpisodeView::Start() {
    OpenSignal::AddListener(SignalTypes::OPEN_SLOT_WINDOW, {this, &UIEpisodeView::CheckMoveUpAndDown});
    CloseSignal::AddListener(SignalTypes::CLOSE_SLOT_WINDOW, {this, &UIEpisodeView::CheckReturnDefaultPos});
}

void UIEpisodeView::OnDisable() {
    OpenSignal::RemoveListener(SignalTypes::OPEN_SLOT_WINDOW, {this, &UIEpisodeView::CheckMoveUpAndDown});
    CloseSignal::RemoveListener(SignalTypes::CLOSE_SLOT_WINDOW,
                                {this, &UIEpisodeView::CheckReturnDefaultPos});
}

void UIEpisodeView::ClearSlots() {
    for (const Ref<UIEpisodeSlotItem>& item : std::exchange(mySlotList, {}))
        item->Self().DestroyImmediately();
}

bool UIEpisodeView::CanMoveByFactor() {
    return ScreenExtent.x / ScreenExtent.y > NarrowestMovingAspect;
}

void UIEpisodeView::CheckMoveUpAndDown(const DecorationItemSlot* slotInfo) {
    if (!CanMoveByFactor()) return;
    // An extent of 1920 by 1080 leaves 1440 - 1080 = 360 of the background unseen, 180 at either
    // end. An icon at y = -400 lies beyond 1080 / 4 = 270, so the room moves up by 180; one at y =
    // 100 leaves it centred.
    const float overflow = BackgroundSize.y - BackgroundSize.x / ScreenExtent.x * ScreenExtent.y;
    const float y = slotInfo->iconPos.y;
    const bool isNearEdge = std::abs(y) > ScreenExtent.y / 4;
    ShiftTo(isNearEdge ? std::copysign(overflow / 2, -y) : 0);
}

void UIEpisodeView::CheckReturnDefaultPos(bool) {
    ShiftTo(0);
}

void UIEpisodeView::ShiftTo(float y) {
    // Ends a shift still under way, or two tweens would pull at the same position.
    tween::KillAll(Self());
    if (Self().position.y != y) tween::MoveY(Self(), y, ShiftSeconds);
}

SOLVANTA_COMPONENT(UIEpisodeView);

}  // namespace solvanta
