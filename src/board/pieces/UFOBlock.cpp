/*
 * Gives a UFO its colour, hands its firing to level play and steps its animator through take-off.
 * SetData settles the colour, and Fire and PangCombo pass on the cell. ShowPangReadyFX comes
 * before ShowPangFX, because it shows and raises the animator on which the second sets the next
 * flag.
 */
#include "board/pieces/UFOBlock.h"

#include "board/IngameImageManager.h"
#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/effects/BoardEffect.h"
#include "engine/Prelude.h"
#include "framework/sound/SoundCommon.h"
#include "level/match/IngameMatchManager.h"

namespace solvanta {
namespace {

constexpr double UFO_CREATION_SECONDS = 0.75;
constexpr float DEPARTURE_SECONDS = 1.5f;
constexpr float DOUBLE_UFO_SECONDS = 3.45f;
constexpr float SHAKE_DEGREES = 15;
constexpr float SHAKE_SWING_SECONDS = 0.12f;

}  // namespace

void UFOBlock::Bind(Binder& bind) {
    SpecialBlock::Bind(bind);
    bind.Field("fxUFO", fxUFO);
    bind.Field("fxUFOSprite", fxUFOSprite);
}

void UFOBlock::SetData(BLOCK_COLOR_TYPE color, int) {
    specialType = SPECIAL_BLOCK_TYPE::UFO;
    // RANDOM is replaced by a colour in use on the map before the test below, so it can pass as a
    // real one.
    if (color == BLOCK_COLOR_TYPE::RANDOM) color = Board().GetUsedColorInMap();
    // The colour serves as an index into the pictures, so anything but a real colour leaves both
    // the colour and the sprites as they were.
    if (IsRealColor(color)) {
        colorType = color;
        idleSprite->sprite = fxUFOSprite->sprite = Images().UFOBlock.at(static_cast<int>(color));
    }
    fxUFO->SetFlag("BlockWildCreation");
    LockFor(UFO_CREATION_SECONDS);
}

void UFOBlock::Fire() {
    Match().TryUFOMatch(cell);
}

void UFOBlock::PangCombo() {
    if (stateType == BLOCK_STATE_TYPE::READY_TO_PANG) Match().MatchUFO(cell);
}

// It is off the board at once, but seen to fly away.
void UFOBlock::Pang() {
    DespawnAfter(DEPARTURE_SECONDS);
}

void UFOBlock::OnFlownIn(bool ufoRemove) {
    SpecialBlock::OnFlownIn(ufoRemove);
    // Without ufoRemove the animator stays visible after the flight.
    if (ufoRemove) fxUFO->Self().SetActive(false);
}

void UFOBlock::ShakeUFO() {
    Wobble(SHAKE_DEGREES, SHAKE_SWING_SECONDS);
}

void UFOBlock::ShowPangReadyFX() {
    RemoveHintFX();
    // The animated UFO takes the place of the still picture; leaving both on would draw it twice.
    ShowIdleSprite(false);
    fxUFO->Self().SetActive(true);
    fxUFO->Self().layer = Layer::Effects;
    fxUFO->Self().order = 1;  // Above its own beams.
    fxUFO->SetFlag("BlockWildActionA");
}

void UFOBlock::ShowPangFX() {
    fxUFO->SetFlag("BlockWildActionB");
}

void UFOBlock::ShowUFOxUFOFX() {
    AudioController::Play(SoundCommon::INGAME_UFO_X_UFO_SHOOT);
    ShowPangReadyFX();
    ShowPangFX();
    PlayBoardEffect("FX_BlockWxWAction", Self().position, DOUBLE_UFO_SECONDS);
}

SOLVANTA_COMPONENT(UFOBlock);

}  // namespace solvanta
