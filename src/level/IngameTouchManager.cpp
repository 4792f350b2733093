/*
 * Turns a press and its release into a move, a tutorial step, a skipped finale or a cancelled
 * item. Press remembers the tile and the time, and CastRay acts on the release, after TakesTaps
 * has confirmed that the board can take a move.
 */
#include "level/IngameTouchManager.h"

#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/tiles/TileBase.h"
#include "engine/assets/Binder.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/popup/PopupManager.h"
#include "level/IngameStateManager.h"
#include "level/match/IngameMatchManager.h"
#include "level/tutorial/IngameTutorialManager.h"
#include "levelflow/items/ItemUsePopup.h"

namespace solvanta {
namespace {

using GAME_STATE = IngameStateManager::GAME_STATE;

// A finger that leaves its tile faster than this has slipped.
constexpr double SLIDE_SECONDS = 0.1;

}  // namespace

void IngameTouchManager::Update() {
    if (Input::WasPressed()) {
        // Asked at the press, because the release may be what closes the popup.
        isPressOnPopup = static_cast<bool>(PopupManager::GetActivePopup());
        Press(Input::Touch().position);
    } else if (Input::WasReleased() && !isPressOnPopup) {
        CastRay(Input::Touch().position);
    }
}

// The overlay of an armed item lies over the board, and is no reason to ignore a tap.
bool IngameTouchManager::IsMeantForUI() const {
    return State().GetSelectedItem() == ITEM_TYPE::NONE && Input::IsOverUi();
}

void IngameTouchManager::Press(Vec2 point) {
    const Ref<TileBase> tile = Board().GetTileAt(point);
    if (!tile || IsMeantForUI()) return;
    lastCell = tile->GetCell();
    pressTime = Time::Now();
}

bool IngameTouchManager::TakesTaps() const {
    if (isLock || (State().GetGameState() != GAME_STATE::PLAY && !Tutorial().IsTutorialState())) return false;
    // With no moves left taps are refused, even though the state stays PLAY until the end is
    // decided.
    return !Match().IsBusy() && State().GetMoveCount() > 0 && !Board().IsJellyIncreaseFX() &&
           !Board().IsToasterCollectFX() && !Board().GetIsSettingStartItem();
}

void IngameTouchManager::CastRay(Vec2 point) {
    if (Tutorial().IsTutorialState()) {
        // Comes before TakesTaps, so such a step advances even while touch is locked.
        if (Tutorial().IsAnyTouchState()) return Tutorial().ShowNextTutorial();
    } else if (IsMeantForUI()) {
        return;
    }
    // Has to precede TakesTaps, which turns away taps in FINALE.
    if (State().GetGameState() == GAME_STATE::FINALE) State().SkipFinale();
    if (!TakesTaps()) return;

    if (const Ref<TileBase> tile = Board().GetTileAt(point)) {
        // Both must hold: leaving the tile within 0.05 s drops the tap, while after 0.3 s the tile
        // under the release is played.
        if (tile->GetCell() != lastCell && Time::Now() - pressTime < SLIDE_SECONDS) return;
        if (tile->TryMove()) {
            // Only a tile that accepted the tap costs a move; a refused one falls through to the
            // overlay below.
            State().Move();
            if (Tutorial().IsTutorialState()) Tutorial().ShowNextTutorial();
            return;
        }
    }

    // A tap on the overlay that moved nothing puts the armed item away, except during a tutorial.
    if (State().GetSelectedItem() == ITEM_TYPE::NONE || !Input::IsOverUi()) return;
    const Ref<ItemUsePopup> overlay = ItemUsePopup::Instance();
    if (overlay->IsShown() && overlay->CanClose() && !Tutorial().IsTutorialState()) overlay->CancelItem();
}

SOLVANTA_COMPONENT(IngameTouchManager);

}  // namespace solvanta
