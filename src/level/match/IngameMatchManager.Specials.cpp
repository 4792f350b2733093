/*
 * Sets off rockets, TNT and UFOs. A tap first gathers the specials connected to the tapped one: a
 * lone special fires where it stands, a larger set is handed to the board to be combined. Rockets
 * and TNT mark their targets in a sweep and then start a gravity pass. A UFO runs as a routine
 * that waits for falling blocks to land, marks the free blocks of its colour and sends a beam to
 * each, one beat apart. The beams gather in ufoLines until TryUFOPang returns them to the pool.
 */
#include "level/match/IngameMatchManager.h"
#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/effects/BeamTrail.h"
#include "board/pieces/GenericBlock.h"
#include "board/pieces/RocketBlock.h"
#include "board/pieces/TNTBlock.h"
#include "board/pieces/UFOBlock.h"
#include "engine/audio/AudioController.h"
#include "engine/scene/Spawner.h"
#include "framework/sound/SoundCommon.h"

namespace solvanta {
namespace {

constexpr int MIDDLE = BOARD_SIZE / 2;
constexpr float TNT_HIT_DELAY = 0.1f;
constexpr float TNT_PANG_DELAY = 0.3f;
// A TNT stops counting as busy just before its last gravity pass, which can then end the turn.
constexpr float TNT_RELEASE_LEAD = 0.01f;

constexpr double POLL_SECONDS = 0.1;
constexpr float UFO_IDLE_SECONDS = 0.4f;  // A UFO that finds nothing to take.
constexpr float UFO_LINE_SECONDS = 0.2f;
constexpr float UFO_WIND_UP_SECONDS = 0.5f;
constexpr float UFO_AFTERMATH_SECONDS = 0.5f;

}  // namespace

// The tapped block is counted up front and must no longer be idle when this is called, or the fill
// would come back to it from a neighbour and count it twice. A tapped TNT that touches one rocket
// gives size 2, tnts 1 and ufos 0.
IngameMatchManager::SpecialSet IngameMatchManager::GetSpecialCombine(Coordi cell) {
    const SPECIAL_BLOCK_TYPE tapped = Board().GetBlock(cell)->GetSpecial();
    SpecialSet set{1, tapped == SPECIAL_BLOCK_TYPE::TNT, tapped == SPECIAL_BLOCK_TYPE::UFO};
    for (Coordi next : cell.Neighbours()) CheckSpecialCombine(next, set);
    return set;
}

void IngameMatchManager::CheckSpecialCombine(Coordi cell, SpecialSet& set) {
    const Ref<BlockBase> block = Board().GetBlock(cell);
    if (!block || !block->IsSpecial() || !block->IsIdle() || block->HasHardCover()) return;

    // Marked before the recursion, since leaving the idle state is what stops a second visit. The
    // mark outlasts the count, so a second call would no longer find these blocks.
    block->SetBlockState(BLOCK_STATE_TYPE::SPECIAL_COMBINE);
    ++set.size;
    set.tnts += block->GetSpecial() == SPECIAL_BLOCK_TYPE::TNT;
    set.ufos += block->GetSpecial() == SPECIAL_BLOCK_TYPE::UFO;
    for (Coordi next : cell.Neighbours()) CheckSpecialCombine(next, set);
}

void IngameMatchManager::TryRocketMatch(Coordi cell) {
    // At size 1 no neighbour was marked, so the lone rocket can fire with nothing to undo.
    if (GetSpecialCombine(cell).size > 1) return Board().CombineSpecialBlock(cell);
    MatchRocket(cell, Board().GetBlock(cell)->GetSpecial() == SPECIAL_BLOCK_TYPE::ROCKET_HOR);
}

TNT_BLAST IngameMatchManager::TryTNTMatch(Coordi cell) {
    const SpecialSet set = GetSpecialCombine(cell);
    if (set.size == 1) {
        MatchTNT(cell, true);
        return TNT_BLAST::SINGLE;
    }
    Board().CombineSpecialBlock(cell);
    // Three TNT still count as DOUBLE, but a UFO in the set makes it NONE, as does a single TNT
    // with rockets.
    return set.tnts >= 2 && set.ufos == 0 ? TNT_BLAST::DOUBLE : TNT_BLAST::NONE;
}

void IngameMatchManager::TryUFOMatch(Coordi cell) {
    if (GetSpecialCombine(cell).size > 1) return Board().CombineSpecialBlock(cell);
    MatchUFO(cell);
}

void IngameMatchManager::MatchRocketHor(Coordi cell) {
    MatchRocket(cell, true);
}

void IngameMatchManager::MatchRocketVer(Coordi cell) {
    MatchRocket(cell, false);
}

void IngameMatchManager::MatchRocket(Coordi cell, bool horizontal) {
    constexpr Timing FLIGHT{0.1f, 0.03f};
    constexpr Timing PANG{0.24f, 0.04f};  // The farther from the middle, the longer the way out.

    const Ref<RocketBlock> rocket = Board().GetBlock(cell).As<RocketBlock>();
    boardShaker->Shake(horizontal ? ShakeType::ROCKET_HOR : ShakeType::ROCKET_VER);
    rocket->ShowPangFX();
    Board().BreakSoftCover(cell);
    // Must come before the sweep, which also crosses the rocket's own cell: in PANG it is no
    // target, so it does not set itself off again.
    rocket->SetBlockState(BLOCK_STATE_TYPE::PANG);
    horizontal ? HitRows(cell, 0, FLIGHT) : HitColumns(cell, 0, FLIGHT);
    // Only the position along the flight counts. In the middle the gravity pass comes after 0.24
    // s, two cells away from it after 0.24 + 2 * 0.04 = 0.32 s.
    StartRoutine(TryPang(PANG.At((horizontal ? cell.col : cell.row) - MIDDLE)));
}

void IngameMatchManager::MatchTNT(Coordi cell, bool isFirst) {
    Board().GetBlock(cell).As<TNTBlock>()->ShowPangFX(isFirst);
    boardShaker->Shake(isFirst ? ShakeType::TNT_FIRST : ShakeType::TNT_SECOND);
    BlastSquare(cell, 1, isFirst, TNT_HIT_DELAY, TNT_PANG_DELAY);
}

void IngameMatchManager::BlastSquare(Coordi cell, int reach, bool isFirst, float hitDelay, float pangDelay) {
    Board().BreakSoftCover(cell);
    Sweep sweep{cell};
    // A reach of 1 covers 3 by 3 cells, a reach of 2 covers 5 by 5.
    for (int x = -reach; x <= reach; ++x) {
        for (int y = -reach; y <= reach; ++y) HitCell(sweep, cell + Coordi{x, y}, hitDelay);
    }
    // The first blast leaves the TNT's state alone and only adds a hold, which the second has to
    // release; without a second one the board would stay busy. With a pangDelay of 0.3 the hold
    // ends at 0.29 s, just ahead of the pass.
    if (isFirst) {
        AddTNTRemainingPang(1);
    } else {
        Board().GetBlock(cell)->SetBlockState(BLOCK_STATE_TYPE::PANG);
        RemoveTNTRemainingPang(pangDelay - TNT_RELEASE_LEAD);
    }
    StartRoutine(TryPang(pangDelay));
}

void IngameMatchManager::MatchUFO(Coordi cell) {
    StartRoutine(TryMatchUFO(cell));
}

// Until no free block of the colour falls; for NONE, until nothing but bring-down pieces does. The caller
// goes on to hold the board itself, so the turn must not end here.
Routine IngameMatchManager::AwaitLanding(BLOCK_COLOR_TYPE color) {
    const auto isAwaited = [color](const Ref<BlockBase>& block) {
        if (!block->IsFalling()) return false;
        return color == BLOCK_COLOR_TYPE::NONE ? !block->IsBringDown()
                                               : block->IsFreePlain() && block->GetColor() == color;
    };
    ++remainingPang;
    while (std::ranges::any_of(Board().GetBlocks(), isAwaited)) co_await Seconds(POLL_SECONDS);
    // A bare decrement, because RemoveRemainingPang would also refresh the block images on
    // reaching zero.
    --remainingPang;
}

Routine IngameMatchManager::TryMatchUFO(Coordi cell) {
    const Ref<UFOBlock> ufo = Board().GetBlock(cell).As<UFOBlock>();
    const BLOCK_COLOR_TYPE color = ufo->GetColor();
    ufo->ShowPangReadyFX();
    Routine landing = AwaitLanding(color);
    co_await landing;

    // Picked only after the landing, so that blocks which were still falling at the tap are among
    // the targets.
    std::vector<Ref<BlockBase>> targets = Board().GetFreeBlocks();
    std::erase_if(targets, [color](const Ref<BlockBase>& block) { return block->GetColor() != color; });
    for (const Ref<BlockBase>& block : targets) {
        // A cell that borders on two targets is tried twice; the second try counts only if the
        // block there is still idle.
        for (Coordi next : block->GetCell().Neighbours()) TryNextObstaclePang(next, color);
    }

    random.Shuffle(targets);
    // Three targets get the times 0.1, 0.2 and 0.3, and time ends at 0.4. That equals UFO_BEAT *
    // (3 + 1) in FinishUFO, so the gravity pass and the UFO's shake fall together.
    float time = UFO_BEAT;
    for (const Ref<BlockBase>& block : targets) {
        block->SetBlockState(BLOCK_STATE_TYPE::PANG);
        block.As<GenericBlock>()->PangReadyFX(time);
        StartRoutine(MakeUFOLine(ufo->Self().position, block->Self().position, time));
        time += UFO_BEAT;
    }
    ufo->SetBlockState(BLOCK_STATE_TYPE::PANG);

    FinishUFO(ufo, targets.size(), ShakeType::UFO);
    // Without targets FinishUFO has already started the gravity pass, and a second one here would
    // be too many.
    if (!targets.empty()) StartRoutine(TryPang(time));
    if (targets.size() >= 2) StartRoutine(TryGenericPangSound(time));
}

// Starts the UFO's own blast, timed to follow its last target. With none it also settles the board.
void IngameMatchManager::FinishUFO(Ref<UFOBlock> ufo, size_t targets, ShakeType shake) {
    StartRoutine(TryUFOPang(ufo, targets == 0 ? UFO_IDLE_SECONDS : UFO_BEAT * (targets + 1), shake));
    if (targets == 0) StartRoutine(TryPang(UFO_IDLE_SECONDS));
}

void IngameMatchManager::TryNextObstaclePang(Coordi cell, BLOCK_COLOR_TYPE color) {
    const Ref<BlockBase> block = Board().GetBlock(cell);
    // Narrower than a sweep: only an idle block is hit, and a hard cover uses up the hit, so an
    // obstacle beneath it is spared.
    if (!block || !block->IsIdle() || block->TryCollectHardCover()) return;
    if (block->IsObstacle()) block->TryCollectObstacle(color);
}

Routine IngameMatchManager::MakeUFOLine(Vec2 from, Vec2 to, float interval) {
    // The beam sets out one beat before its target's time: for 0.3 it appears after 0.2 s, and for
    // the first target, at 0.1, without a wait.
    if (interval > UFO_BEAT) co_await Seconds(interval - UFO_BEAT);
    const Ref<Object> line = Board().Pool().Spawn("FX_BlockWildLine", from);
    line->Get<BeamTrail>()->StartHere();
    ufoLines.push_back(line);
    tween::Move(line, to, UFO_LINE_SECONDS);
}

Routine IngameMatchManager::TryUFOPang(Ref<UFOBlock> ufo, float interval, ShakeType shake) {
    AddRemainingPang(1);
    AudioController::Play(SoundCommon::INGAME_UFO_LINE_LOOP);
    // Splits the interval so that the blast effect starts half a second before the end: 1.1 s
    // becomes 0.6 and 0.5. A shorter interval such as 0.4 skips this wait and spends all of its
    // time in the next one.
    if (interval > UFO_WIND_UP_SECONDS) co_await Seconds(interval - UFO_WIND_UP_SECONDS);
    if (ufo) {
        ufo->ShowPangFX();
        Board().BreakSoftCover(ufo->GetCell());
    }
    // The cell's soft cover breaks as the wind-up begins, not at the shake.
    co_await Seconds(std::min(interval, UFO_WIND_UP_SECONDS));

    AudioController::Stop(SoundCommon::INGAME_UFO_LINE_LOOP);
    boardShaker->Shake(shake);
    for (const Ref<Object>& line : ufoLines) Board().Pool().Despawn(line);
    // Emptied so that the next UFO does not return the same beams to the pool again.
    ufoLines.clear();
    co_await Seconds(UFO_AFTERMATH_SECONDS);
    // The hold lasts through the aftermath, so the input stays locked for half a second after the
    // shake even when the gravity pass is done.
    ReleaseInput();
}

}  // namespace solvanta
