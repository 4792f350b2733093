/*
 * Judges a tap on a plain block and carries out the match. CheckMatch floods outwards over one
 * colour, marks the group and hits what borders on it; TryMatch then compares the size with the
 * thresholds. A large enough group becomes a special, or is changed to PANG and handed to a
 * gravity pass. ChangeToPang finds its way by the marks that CheckMatch left, so the two must run
 * in that order.
 */
#include "level/match/IngameMatchManager.h"

#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/pieces/BlockBase.h"
#include "engine/assets/Binder.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Log.h"
#include "framework/sound/SoundCommon.h"
#include "level/IngameStateManager.h"

namespace solvanta {
namespace {

// The size that stands for the special which a group leaves; 0 when it leaves none.
int SpecialSize(int groupSize) {
    // Tested from the UFO down, so a large group falls back to the next special when State()
    // refuses the better one. The result is the threshold and not the group's own size.
    if (groupSize >= UFO_GROUP && State().CanMakeUFO()) return UFO_GROUP;
    if (groupSize >= TNT_GROUP && State().CanMakeTNT()) return TNT_GROUP;
    return groupSize >= ROCKET_GROUP && State().CanMakeRocket() ? ROCKET_GROUP : 0;
}

}  // namespace

void IngameMatchManager::Bind(Binder& bind) {
    bind.Field("boardShaker", boardShaker);
}

bool IngameMatchManager::TryMatch(BlockBase& block) {
    const Coordi cell = block.GetCell();
    const int size = CheckMatch(cell, block.GetColor());
    if (size < BLAST_GROUP) {
        ReturnToIdle(cell);
        return false;
    }

    AudioController::Play(SoundCommon::INGAME_BLOCK_MATCH);
    if (const int specialSize = SpecialSize(size)) {
        Board().MakeSpecialBlock(cell, block.GetColor(), specialSize);
    } else {
        // The second fill should find the same blocks as the first. A difference is only logged,
        // and the match goes on.
        if (ChangeToPang(cell, block.GetColor()) != size) Log::Info("ChangeToPang() not Matched!!");
        Board().PangBlocks(true);
    }
    return true;
}

// Marks the group and hits what borders on it.
int IngameMatchManager::CheckMatch(Coordi cell, BLOCK_COLOR_TYPE color) {
    const Ref<BlockBase> block = Board().GetBlock(cell);
    if (!block) return 0;
    // A can is hit by every block of the group that touches it, and not only by the first.
    if (block->GetObstacle() == OBSTACLE_BLOCK_TYPE::CAN) {
        block->TryCollectObstacle(color);
        return 0;
    }
    // A block already marked is no longer idle, which ends the recursion. A hard cover takes the
    // hit and keeps its block out of the group.
    if (!block->IsIdle() || block->TryCollectHardCover()) return 0;
    // The hit falls before the size of the group is known, which is why TryMatch calls
    // ReturnToIdle when the group is too small.
    if (block->IsObstacle()) block->TryCollectObstacle(color);
    if (!block->IsPlain() || block->GetColor() != color) return 0;

    block->SetBlockState(BLOCK_STATE_TYPE::GENERAL_COMBINE);
    int size = 1;
    for (Coordi next : cell.Neighbours()) size += CheckMatch(next, color);
    return size;
}

int IngameMatchManager::ChangeToPang(Coordi cell, BLOCK_COLOR_TYPE color) {
    const Ref<BlockBase> block = Board().GetBlock(cell);
    if (!block || block->GetBlockState() != BLOCK_STATE_TYPE::GENERAL_COMBINE || block->GetColor() != color)
        return 0;

    // Changing the state first keeps the fill from counting this block again.
    block->SetBlockState(BLOCK_STATE_TYPE::PANG);
    int size = 1;
    for (Coordi next : cell.Neighbours()) size += ChangeToPang(next, color);
    return size;
}

void IngameMatchManager::ReturnToIdle(Coordi cell) {
    // Looks only at the neighbours of this one cell, which is enough for a group of one.
    for (Coordi next : cell.Neighbours()) {
        const Ref<BlockBase> block = Board().GetBlock(next);
        // A falling piece was not hit, and would hang in mid-air if it were stopped.
        if (!block || block->IsFalling()) continue;
        if (block->IsObstacle() || block->HasHardCover()) block->SetBlockState(BLOCK_STATE_TYPE::IDLE);
    }
}

int IngameMatchManager::GetMatchCount(Coordi cell, BLOCK_COLOR_TYPE color, int id) const {
    const Ref<BlockBase> block = Board().GetBlock(cell);
    // The id written on a block marks it as visited, and its state is left alone. Each new count
    // needs a fresh id: a repeat with the same one returns 0.
    if (!block || block->GetColor() != color || block->GetClusterCheckID() == id || !block->IsFreePlain())
        return 0;

    block->SetClusterCheckID(id);
    int size = 1;
    for (Coordi next : cell.Neighbours()) size += GetMatchCount(next, color, id);
    return size;
}

bool IngameMatchManager::CheckConnectOtherGeneralBlock(Coordi cell) const {
    return std::ranges::any_of(cell.Neighbours(), [](Coordi next) {
        const Ref<BlockBase> block = Board().GetBlock(next);
        return block && block->IsFreePlain();
    });
}

void IngameMatchManager::SetClusterCount(int id, int value) {
    // An id out of range is ignored here, while GetClusterCount throws on it.
    if (id >= 0 && id < CELL_COUNT) clusterCount[id] = value;
}

SOLVANTA_COMPONENT(IngameMatchManager);

}  // namespace solvanta
