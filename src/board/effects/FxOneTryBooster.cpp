/*
 * Shows a booster's picture and flies it in a straight line at constant speed, then hands cell and
 * type to the board. SetNewBoosterValues must have run by the time the icon lands.
 */
#include "board/effects/FxOneTryBooster.h"

#include "board/GAME_STATIC_VARS.h"
#include "board/IngameImageManager.h"
#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "engine/assets/Binder.h"
#include "engine/core/Time.h"

namespace solvanta {

void FxOneTryBooster::Bind(Binder& bind) {
    bind.Field("imgIcon", imgIcon);
}

void FxOneTryBooster::SetIcon(SPECIAL_BLOCK_TYPE type) {
    switch (type) {
        case SPECIAL_BLOCK_TYPE::ROCKET_HOR: imgIcon->sprite = Images().RocketBlock.at(0); break;
        case SPECIAL_BLOCK_TYPE::TNT: imgIcon->sprite = Images().TNTBlock.at(0); break;
        default: imgIcon->sprite = Images().UFOBlock.at(COLOR_COUNT);
    }
}

void FxOneTryBooster::SetNewBoosterValues(Coordi newCell, SPECIAL_BLOCK_TYPE type) {
    cell = newCell;
    specialType = type;
}

void FxOneTryBooster::MoveToPosition(Vec2 target, float speed) {
    StartRoutine(moveTo(target, speed));
}

Routine FxOneTryBooster::moveTo(Vec2 target, float speed) {
    const Vec2 start = Self().position;
    // The speed becomes pixels a second: three cells at speed 6 take half a second. With no
    // distance the loop is skipped and the booster lands at once.
    const float seconds = glm::distance(start, target) / (speed * CELL_PIXELS);
    for (float elapsed = 0; elapsed < seconds;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // The cap keeps a long last frame from carrying the icon past its target.
        Self().position = Lerp(start, target, std::min(elapsed / seconds, 1.f));
    }
    Board().LandStartItem(this, cell, specialType);
}

SOLVANTA_COMPONENT(FxOneTryBooster);

}  // namespace solvanta
