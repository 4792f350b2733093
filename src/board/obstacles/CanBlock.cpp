/*
 * Gathers hits on the bottom-left part and turns them into fallen cans. SetBlockState forwards
 * hits from the other parts and counts them in hitCount; KnockCans spends that count, called after
 * a short delay by PangFX or at once by TryObstaclePang. Whichever comes first empties it, so the
 * other finds nothing left to do.
 */
#include "board/obstacles/CanBlock.h"

#include "engine/Prelude.h"
#include "framework/sound/SoundCommon.h"
#include "level/IngameStateManager.h"

namespace solvanta {
namespace {

constexpr float KNOCK_DELAY = 0.13f;
constexpr float CAN_DESPAWN_SECONDS = 1;
constexpr double POLL_SECONDS = 0.05;
constexpr int LONGEST_SHAKE_POLLS = 10;

constexpr std::string_view CAN_SIDES = "RLRLLRLRL";  // The way each can tips.

// Lets a shake play out first.
Routine Drop(Ref<Animator> animator, std::string flag, const char* sound = nullptr) {
    // Waits at most 10 polls of 0.05 s, half a second, even if the animation keeps playing.
    for (int poll = 0; poll < LONGEST_SHAKE_POLLS && animator->IsPlaying(); ++poll)
        co_await Seconds(POLL_SECONDS);
    animator->Self().layer = Layer::Effects;  // It tumbles over the board.
    animator->SetFlag(flag);
    if (sound) AudioController::Play(sound);
}

}  // namespace

void CanBlock::Bind(Binder& bind) {
    ObstacleBlock::Bind(bind);
    bind.Field("fxCanShowcase", animatorShowcase);
    bind.Field("fxCan", animatorCan);
}

void CanBlock::SetData(BLOCK_COLOR_TYPE, int level) {
    obstacleType = OBSTACLE_BLOCK_TYPE::CAN;
    SetPart(level);
    // The other parts hold no cans, so their TryObstaclePang knocks none and ends with a count of
    // 0.
    if (!isLeftBottom()) remainCount = 0;
}

void CanBlock::SetBlockState(BLOCK_STATE_TYPE state) {
    using enum BLOCK_STATE_TYPE;
    // PANG is not forwarded: a part takes that state for itself.
    if (!isLeftBottom() && state != PANG) return startingBlock->SetBlockState(state);
    if (state == DROP) return;
    stateType = Withstand(state, remainCount);
    if (stateType == OBSTACLE_PANG) ++hitCount;
    if (stateType == IDLE) hitCount = 0;
}

bool CanBlock::TryCollectObstacle(BLOCK_COLOR_TYPE) {
    SetBlockState(BLOCK_STATE_TYPE::OBSTACLE_PANG);
    return true;
}

bool CanBlock::TryObstaclePang() {
    KnockCans();
    return EndWave(remainCount == 0);
}

void CanBlock::PangFX() {
    if (startingBlock) tween::After(KNOCK_DELAY, {startingBlock.As<CanBlock>().Get(), &CanBlock::KnockCans});
}

void CanBlock::KnockCans() {
    // Five hits on three cans knock three; the surplus is dropped.
    const int knocked = std::min(std::exchange(hitCount, 0), remainCount);
    if (knocked == 0) return;
    remainCount -= knocked;

    // With 9 cans and 2 hits, cans 0 to 6 shake and cans 7 and 8 drop.
    for (int can = 0; can < remainCount; ++can)
        animatorCan.at(can)->SetFlag(fmt::format("CanShake{}", CAN_SIDES[can]));
    for (int can = remainCount; can < remainCount + knocked; ++can) {
        State().CollectBlock(this);
        StartRoutine(Drop(animatorCan.at(can), fmt::format("CanDrop{}", CAN_SIDES[can])));
    }
    if (remainCount > 0) {
        animatorShowcase->SetFlag("CanShowcaseShake");
        AudioController::Play(SoundCommon::INGAME_OBSTACLE_CAN);
    } else {
        StartRoutine(Drop(animatorShowcase, "CanShowcaseDrop", SoundCommon::INGAME_OBSTACLE_CAN_SHOWCASE));
    }
}

void CanBlock::Pang() {
    if (isLeftBottom()) PangParts();
    DespawnAfter(CAN_DESPAWN_SECONDS);
}

SOLVANTA_COMPONENT(CanBlock);

}  // namespace solvanta
