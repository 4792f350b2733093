/*
 * Creates special blocks and sets off combinations of them. MakeSpecialBlock draws a matched group
 * into one cell and puts a new special there, while CombineSpecialBlock gathers specials in one
 * cell and fires the effect of the strongest pair. Both lock touch, mark the centre, send the
 * other blocks towards it and finish in the callback of CombineCenter. ChangeToTNT and
 * ChangeToRocket skip the gathering and replace a block on the spot.
 */
#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/pieces/TNTBlock.h"
#include "engine/audio/AudioController.h"
#include "framework/sound/SoundCommon.h"
#include "level/IngameStateManager.h"
#include "level/match/IngameMatchManager.h"
#include "level/tutorial/IngameTutorialManager.h"

namespace solvanta {
namespace {

constexpr double SETTLE_DELAY = 0.05;

// The specials that gather in one cell. A bring-down piece can be collected while they fly and shift the
// board under them, so their cells are read only when they have arrived.
struct Combination {
    void Add(Ref<BlockBase> special) {
        special.As<SpecialBlock>()->RemoveHintFX();
        if (special->GetSpecial() == SPECIAL_BLOCK_TYPE::UFO) {
            // The first UFO is kept. The centre is added before the others, so a UFO at the centre
            // is the one remembered.
            if (++numUFO == 1) ufo = special;
        } else if (special->GetSpecial() == SPECIAL_BLOCK_TYPE::TNT) {
            if (++numTNT == 1) tnt = special;
        } else {
            ++numRocket;
        }
    }

    // The tests run from the strongest pair down, and one effect fires: a UFO, a TNT and a rocket
    // together give UFO with TNT. A special without a partner matches no branch.
    void Fire() const {
        const Coordi cell = centre->GetCell();
        if (numUFO >= 2) {
            Match().MatchUFOxUFO(cell, ufo->GetCell());
        } else if (numUFO == 1 && numTNT >= 1) {
            Match().MatchUFOxTNT(cell, ufo->GetCell(), ufo->GetColor());
        } else if (numUFO == 1 && numRocket >= 1) {
            Match().MatchUFOxRocket(cell, ufo->GetCell(), ufo->GetColor());
        } else if (numTNT >= 2) {
            // The centre may be a rocket, so the first TNT is brought into the centre cell before
            // it takes on its double form.
            Board().SwapBlock(cell, tnt->GetCell());
            tnt.As<TNTBlock>()->AsClickTNTxTNT();
            Match().MatchTNTxTNT(cell, true);
        } else if (numTNT == 1 && numRocket >= 1) {
            Match().MatchTNTxRocket(cell);
        } else if (numRocket >= 2) {
            Match().MatchRocketxRocket(cell);
        }
    }

    Ref<BlockBase> centre;
    Ref<BlockBase> ufo;
    Ref<BlockBase> tnt;
    int numUFO = 0;
    int numTNT = 0;
    int numRocket = 0;
};

}  // namespace

void IngameMapManager::MakeSpecialBlock(Coordi cell, BLOCK_COLOR_TYPE color, int matchCount) {
    if (!GetBlock(cell)) return;
    State().TouchLock(true);
    if (Tutorial().IsTutorialState() && tutoSpecial) {
        // The tutorial's cell replaces the given one if it holds a block, and it is used up either
        // way.
        if (GetBlock(*tutoSpecial)) cell = *tutoSpecial;
        tutoSpecial.reset();
    }

    const Ref<BlockBase> centre = GetBlock(cell);
    // With this state the centre is passed over by the loop below, which would otherwise send it
    // flying to itself.
    centre->SetBlockState(BLOCK_STATE_TYPE::ALL_COMBINE);
    AudioController::Play(SoundCommon::INGAME_CREATE_SPECIAL);
    for (const Ref<BlockBase>& block : GetBlocks()) {
        if (block->GetBlockState() == BLOCK_STATE_TYPE::GENERAL_COMBINE) block->CombineBlocks(cell, false);
        if (block->GetBlockState() == BLOCK_STATE_TYPE::OBSTACLE_PANG) block->PangFX();
    }
    BreakSoftCover(cell);
    // ReplaceBlock discards the old block without counting it, so the centre is counted here.
    State().CollectBlock(centre);
    centre->PangFX();

    // The larger group is tested first, since a group big enough for a UFO may also pass the TNT
    // test.
    const char* special = matchCount >= UFO_GROUP   ? "UFOBlock"
                          : matchCount >= TNT_GROUP ? "TNTBlock"
                                                    : "RocketBlock";
    centre->CombineCenter({this, [this, centre, special, color] {
                               ReplaceBlock(centre->GetCell(), {special, color, ROCKET_LEVEL_RANDOM_RESTING});
                               BreakSoftCover(centre->GetCell());
                               StartRoutine(TryPangAfterMakeSpecial());
                           }});
}

Routine IngameMapManager::TryPangAfterMakeSpecial() {
    co_await Seconds(SETTLE_DELAY);
    PangBlocks(true);
}

void IngameMapManager::CombineSpecialBlock(Coordi cell) {
    Combination combination{.centre = GetBlock(cell)};
    if (!combination.centre) return;
    State().TouchLock(true);

    combination.centre->SetBlockState(BLOCK_STATE_TYPE::ALL_COMBINE);
    combination.Add(combination.centre);
    for (const Ref<BlockBase>& block : GetBlocks()) {
        if (block->GetBlockState() != BLOCK_STATE_TYPE::SPECIAL_COMBINE) continue;
        // Add has to come first, because it may make this block the ufo that the next line
        // compares with.
        combination.Add(block);
        block->CombineBlocks(cell, block != combination.ufo);
    }
    // The callback holds its own copy, as the local one is gone when the blocks arrive.
    combination.centre->CombineCenter({this, [combination] { combination.Fire(); }});
}

void IngameMapManager::ChangeToTNT(Coordi cell) {
    ChangeToSpecial(cell, {"TNTBlock", BLOCK_COLOR_TYPE::RANDOM});
}

void IngameMapManager::ChangeToRocket(Coordi cell, int level) {
    ChangeToSpecial(cell, {"RocketBlock", BLOCK_COLOR_TYPE::RANDOM, level});
}

void IngameMapManager::ChangeToSpecial(Coordi cell, const IngameMapCode& code) {
    const Ref<BlockBase> block = GetBlock(cell);
    if (!block) return;
    State().CollectBlock(block);
    block->PangFX();
    // The state is set after the block is in its tile. Settle pins a block that is READY_TO_PANG,
    // so it keeps its cell during a gravity pass.
    ReplaceBlock(cell, code)->SetBlockState(BLOCK_STATE_TYPE::READY_TO_PANG);
}

}  // namespace solvanta
