/*
 * Handles a colour block from its tap to its removal. A tap goes to the match manager, and a
 * refused one ends in the wobble of the base class. The picture combines colour and hint, and
 * ChangeClusterImage picks the hint from the size of the group. PangFX may run ahead of Pang,
 * which shows the effect only if that has not happened yet.
 */
#include "board/pieces/GenericBlock.h"

#include "board/IngameImageManager.h"
#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/tiles/TileBase.h"
#include "engine/Prelude.h"
#include "level/IngameStateManager.h"
#include "level/match/IngameMatchManager.h"

namespace solvanta {
namespace {

constexpr double DROP_FX_SECONDS = 0.4;

}  // namespace

void GenericBlock::Bind(Binder& bind) {
    BlockBase::Bind(bind);
    bind.Field("fxBlock", fxBlock);
}

void GenericBlock::SetData(BLOCK_COLOR_TYPE color, int level) {
    if (color == BLOCK_COLOR_TYPE::RANDOM) color = Board().GetRandomDropRates();
    // A value that is not a real colour leaves colorType as it was.
    if (IsRealColor(color)) colorType = color;
    isClusterRandom = level < 0;
    Show(Hint::None);
}

void GenericBlock::Show(Hint hint) {
    if (!IsRealColor(colorType)) return;
    // The pictures lie in runs of four for each colour, in the order of Hint. Colour number 2 with
    // the TNT hint is 2 * 4 + 2 = 10.
    const int index = static_cast<int>(colorType) * static_cast<int>(Hint::Count) + static_cast<int>(hint);
    idleSprite->sprite = Images().GenericBlock.at(index);
}

bool GenericBlock::ClickBlock() {
    // A covered or busy block refuses the tap without a wobble.
    if (HasHardCover() || !IsIdle()) return false;
    if (Match().TryMatch(*this)) return true;
    FailMatch();
    return false;
}

void GenericBlock::FailMatch() {
    SetBlockState(BLOCK_STATE_TYPE::IDLE);
    // The qualified call reaches the wobble; an unqualified one would come back to this class and
    // try the match again.
    BlockBase::ClickBlock();
}

void GenericBlock::ChangeClusterImage(int count) {
    // The tests run from UFO down to rocket. Where a UFO cannot be made, a group that is big
    // enough for one can still show a lesser special.
    if (count >= UFO_GROUP && State().CanMakeUFO()) return Show(Hint::UFO);
    if (count >= TNT_GROUP && State().CanMakeTNT()) return Show(Hint::TNT);
    Show(count >= ROCKET_GROUP && State().CanMakeRocket() ? Hint::Rocket : Hint::None);
}

void GenericBlock::ShowAnimAfterDrop() {
    // Landings close together share one effect: after one at 10.0 seconds, another at 10.3 shows
    // nothing.
    if (Time::Now() < dropFXEnd) return;
    dropFXEnd = Time::Now() + DROP_FX_SECONDS;
    fxBlock->SetFlag("BlockDrop");
}

void GenericBlock::Pang() {
    if (stateType != BLOCK_STATE_TYPE::PANG && stateType != BLOCK_STATE_TYPE::PANG_WITHOUT_SCORE) {
        // In any other state the block is logged and stays where it is.
        return Log::Error(fmt::format("PANG:{}", ToString(stateType)));
    }
    PangFX();
    Despawn();
}

void GenericBlock::PangFX() {
    // The flag is used up here, so a second call cannot show the goal effect again.
    if (!std::exchange(needShowPangFX, false)) return;
    State().TryCollectGoalEffect(this);
    ShowIdleSprite(false);
    // Blocks that were gathered, in PANG_WITHOUT_SCORE, disappear without the crush effect.
    if (stateType == BLOCK_STATE_TYPE::PANG)
        Tile().PangGenericBlockFX(fmt::format("FX_BlockCrush{}", ColorLetter(colorType)));
}

void GenericBlock::PangReadyFX(float interval) {
    tween::After(interval, {this, [this] { fxBlock->SetFlag("BlockReady"); }});
}

SOLVANTA_COMPONENT(GenericBlock);

}  // namespace solvanta
