/*
 * Brings the board up to date between moves. UpdateBlockImage ends an item's use or advances the
 * turn, then recounts the colour groups, checks for the end of the game and refreshes the hints on
 * specials. When no move is left, UpdateClusterImages asks for a shuffle, waits for falling blocks
 * or reports that the board is stuck. ShuffleBlocks waits until the board is at rest, rearranges
 * the free blocks and comes back to UpdateClusterImages, which unlocks touch once there is a move.
 */
#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/obstacles/DomePlateBlock.h"
#include "board/pieces/RocketBlock.h"
#include "engine/audio/AudioController.h"
#include "framework/sound/SoundCommon.h"
#include "level/IngameStateManager.h"
#include "level/match/IngameMatchManager.h"

namespace solvanta {
namespace {

constexpr double POLL_SECONDS = 0.1;
constexpr double ITEM_SHUFFLE_DELAY = 0.3;
constexpr double AUTOMATIC_SHUFFLE_DELAY = 0.9;  // The banner crosses the screen first.
// Bounds the search, since some boards may have no arrangement with a move.
constexpr int SHUFFLE_ATTEMPTS = 1000;

bool IsFreeSpecial(const Ref<BlockBase>& block) {
    return block && block->IsSpecial() && !block->HasHardCover();
}

// A cleared board has lost its hints for good, and needs no shuffle.
bool IsCleared() {
    return State().GetGameState() == IngameStateManager::GAME_STATE::CLEAR;
}

// Both callers clear the search marks first, because marks from an earlier count would disturb
// this one.
int GroupSize(const BlockBase& block) {
    return Match().GetMatchCount(block.GetCell(), block.GetColor(), block.GetCell().Index());
}

}  // namespace

void IngameMapManager::UpdateBlockImage(bool isMoveCount) {
    using enum IngameStateManager::GAME_STATE;
    if (State().GetGameState() != START && State().GetGameState() != PLAY) return;

    // Using an item does not advance the turn. The jelly flag is dropped as well, so jelly broken
    // by an item does not hold back growth in the next real turn.
    if (State().GetSelectedItem() != ITEM_TYPE::NONE) {
        State().RemoveSelectedItem();
        removeJellyThisTurn = false;
    } else if (isMoveCount) {
        AdvanceTurn();
    }
    UpdateClusterAndHint();
}

void IngameMapManager::AdvanceTurn() {
    for (const Ref<BlockBase>& block : GetBlocks()) {
        if (block->IsRocket()) block.As<RocketBlock>()->ChangeDirection();
        if (block->GetObstacle() == OBSTACLE_BLOCK_TYPE::DOME_PLATE)
            block.As<DomePlateBlock>()->TryRollbackState();
    }
    // The exchange reads the flag and clears it in one step, so broken jelly stops growth for one
    // turn.
    if (isJellyLevel && !std::exchange(removeJellyThisTurn, false)) TryAddJelly();
}

void IngameMapManager::UpdateClusterAndHint() {
    // The groups come first, because this call can replace a block or find the level cleared, and
    // the hints depend on both.
    UpdateClusterImages();
    if (!IsCleared()) UpdateSpecialHint();
}

void IngameMapManager::UpdateSpecialHint() {
    for (const Ref<BlockBase>& block : GetBlocks()) {
        if (!block->IsSpecial()) continue;
        const auto isPartner = [this](Coordi cell) { return IsFreeSpecial(GetBlock(cell)); };
        const Ref<SpecialBlock> special = block.As<SpecialBlock>();
        special->SetActiveHint(IsFreeSpecial(block) &&
                               std::ranges::any_of(block->GetCell().Neighbours(), isPartner));
        special->UpdateHintFX();
    }
}

void IngameMapManager::RemoveAllClusterImage() {
    for (const Ref<BlockBase>& block : GetBlocks()) block->ChangeClusterImage(1);
}

void IngameMapManager::RemoveAllSpecialHint() {
    for (const Ref<BlockBase>& block : GetBlocks()) {
        if (block->IsSpecial()) block.As<SpecialBlock>()->RemoveHintFX();
    }
}

void IngameMapManager::ClearSearchMarks() {
    for (const Ref<BlockBase>& block : GetBlocks()) block->SetClusterCheckID(BlockBase::UNVISITED);
}

void IngameMapManager::UpdateClusterImages() {
    if (IsCleared()) return;
    canMove = true;
    // A start item still waiting, a booster in flight or a free special counts as a move even if
    // no colour group is large enough.
    bool hasMove =
        HasQueuedStartItem() || flyingBoosters > 0 || std::ranges::any_of(GetBlocks(), IsFreeSpecial);
    ClearSearchMarks();
    const std::vector<Ref<BlockBase>> freeBlocks = GetFreeBlocks();
    for (const Ref<BlockBase>& block : freeBlocks) {
        const int size = GroupSize(*block);
        block->ChangeClusterImage(size);
        hasMove |= size >= BLAST_GROUP;
    }
    // A changed pair does not set hasMove, so the board still goes on to the shuffle that can
    // bring the two together.
    if (!hasMove) GuaranteePair(freeBlocks);

    State().CheckGameEnd();
    // CheckGameEnd may just have cleared the level, and then touch stays locked.
    if (IsCleared()) return;
    if (hasMove) return State().TouchLock(false);

    const bool shuffleHelps = std::ranges::any_of(freeBlocks, [](const Ref<BlockBase>& block) {
        return Match().CheckConnectOtherGeneralBlock(block->GetCell());
    });
    if (!shuffleHelps) {
        // Set before the second check, so that CheckGameEnd sees a board without moves.
        canMove = false;
        State().CheckGameEnd();
    } else if (isAnyDropState()) {
        // While blocks fall the count is not final, so the whole method runs again once they rest.
        StartRoutine(WaitNUpdateClusterImages());
    } else if (!isShufflePending) {
        State().DoShuffle();
    }
}

// No shuffle can make a move out of blocks that all differ in colour.
void IngameMapManager::GuaranteePair(const std::vector<Ref<BlockBase>>& freeBlocks) {
    std::array<int, COLOR_COUNT> counts{};
    for (const Ref<BlockBase>& block : freeBlocks) {
        if (++counts[static_cast<int>(block->GetColor())] > 1) return;
    }
    if (freeBlocks.size() < 2) return;
    // The last block takes the colour of the first: red, blue, green becomes red, blue, red.
    ReplaceBlock(freeBlocks.back()->GetCell(), {"GenericBlock", freeBlocks.front()->GetColor()});
}

Routine IngameMapManager::WaitNUpdateClusterImages() {
    while (!IsSettled()) co_await Seconds(POLL_SECONDS);
    UpdateClusterImages();
}

void IngameMapManager::DoShuffle() {
    StartRoutine(ShuffleBlocks(false));
}

void IngameMapManager::DoShuffleItem() {
    State().TouchLock(true);
    State().RemoveSelectedItem();
    StartRoutine(ShuffleBlocks(true));
}

Routine IngameMapManager::ShuffleBlocks(bool isItem) {
    isShufflePending = true;
    co_await Seconds(isItem ? ITEM_SHUFFLE_DELAY : AUTOMATIC_SHUFFLE_DELAY);
    // An item may have been used meanwhile, and shuffling would bring the blocks it hit back to life.
    while (!IsSettled()) co_await Seconds(POLL_SECONDS);
    // Cleared before UpdateClusterImages runs below, which would otherwise refuse to ask for
    // another shuffle.
    isShufflePending = false;

    // Collected after the waiting, since the blocks may have changed in the meantime.
    std::vector<Ref<BlockBase>> blocks = GetFreeBlocks();
    std::vector<Coordi> cells;
    for (const Ref<BlockBase>& block : blocks) {
        cells.push_back(block->GetCell());
        block->SetPrevXY(block->GetCell());
    }
    bool hasMove = false;
    for (int attempt = 0; attempt < SHUFFLE_ATTEMPTS && !hasMove; ++attempt) {
        random.Shuffle(blocks);
        // The cells keep their order while the blocks are permuted, so each cell is overwritten
        // once per attempt and no block is lost or doubled.
        for (size_t i = 0; i < blocks.size(); ++i) SetIdleBlock(cells[i], blocks[i]);
        hasMove = HasMoveAfterShuffle();
    }
    // Positions are updated once, for the final arrangement, and not for the failed attempts.
    for (const Ref<BlockBase>& block : blocks) block->UpdatePositionByColRow();

    if (hasMove) {
        if (isItem) AudioController::Play(SoundCommon::INGAME_ITEM_SHUFFLE);
        UpdateClusterImages();
    } else {
        canMove = false;
        State().CheckGameEnd();
    }
}

bool IngameMapManager::HasMoveAfterShuffle() {
    ClearSearchMarks();
    return std::ranges::any_of(GetBlocks(), [](const Ref<BlockBase>& block) {
        return block->IsSpecial() || GroupSize(*block) >= BLAST_GROUP;
    });
}

}  // namespace solvanta
