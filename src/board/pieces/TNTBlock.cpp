/*
 * Takes a TNT through two blasts with a fuse between them. clickResult says how it is armed: NONE
 * until it goes off, then SINGLE or DOUBLE, and landing, gathering and flying in all consult it.
 * It must be set before SecondBlast starts, because that routine picks both its fuse and its blast
 * from it.
 */
#include "board/pieces/TNTBlock.h"

#include "board/IngameImageManager.h"
#include "board/Managers.h"
#include "board/tiles/TileBase.h"
#include "engine/Prelude.h"
#include "framework/sound/SoundCommon.h"
#include "level/match/IngameMatchManager.h"

namespace solvanta {
namespace {

constexpr double TNT_CREATION_SECONDS = 0.7;
constexpr double SINGLE_FUSE = 1;
constexpr double DOUBLE_FUSE = 2;
constexpr float RECOIL_SECONDS = 0.3f;
constexpr float DOUBLE_FIRST_BOOM_DELAY = 1.2f;
constexpr float DOUBLE_SECOND_BOOM_DELAY = 0.6f;

}  // namespace

void TNTBlock::Bind(Binder& bind) {
    SpecialBlock::Bind(bind);
    bind.Field("fxTNT", fxTNT);
}

void TNTBlock::SetData(BLOCK_COLOR_TYPE, int) {
    specialType = SPECIAL_BLOCK_TYPE::TNT;
    idleSprite->sprite = Images().TNTBlock.at(0);
    LockFor(TNT_CREATION_SECONDS);
}

void TNTBlock::Fire() {
    clickResult = Match().TryTNTMatch(cell);
    // Only a single blast gets its fuse here; AsClickTNTxTNT starts the longer one of a double.
    if (clickResult == TNT_BLAST::SINGLE) StartRoutine(SecondBlast());
}

void TNTBlock::PangCombo() {
    if (stateType != BLOCK_STATE_TYPE::READY_TO_PANG) return;
    clickResult = TNT_BLAST::SINGLE;
    // Leaving READY_TO_PANG before the blast makes a repeated PangCombo call return at the check
    // above.
    stateType = BLOCK_STATE_TYPE::MATCHED;
    Match().MatchTNT(cell, true);
    StartRoutine(SecondBlast());
}

void TNTBlock::AsClickTNTxTNT() {
    clickResult = TNT_BLAST::DOUBLE;
    stateType = BLOCK_STATE_TYPE::MATCHED;
    StartRoutine(SecondBlast());
}

Routine TNTBlock::SecondBlast() {
    // The kind is fixed before the wait, but cell is read after it, so the second blast goes off
    // wherever the TNT has fallen to by then.
    const bool isSingle = clickResult == TNT_BLAST::SINGLE;
    co_await Seconds(isSingle ? SINGLE_FUSE : DOUBLE_FUSE);
    isSingle ? Match().MatchTNT(cell, false) : Match().MatchTNTxTNT(cell, false);
}

void TNTBlock::Land() {
    // An armed TNT lands as MATCHED rather than IDLE, so CanFire refuses a tap on it.
    stateType = clickResult == TNT_BLAST::NONE ? BLOCK_STATE_TYPE::IDLE : BLOCK_STATE_TYPE::MATCHED;
}

void TNTBlock::OnGatheredAround() {
    // An armed TNT keeps its state here, since its second blast is still due; its picture is
    // hidden in both cases.
    if (clickResult == TNT_BLAST::NONE) stateType = BLOCK_STATE_TYPE::PANG_WITHOUT_SCORE;
    fxTNT->Self().SetActive(false);
}

void TNTBlock::OnFlownIn(bool) {
    if (clickResult == TNT_BLAST::NONE) OnGatheredAround();
}

void TNTBlock::Ignite(const char* flag, const char* armedFlag, const char* sound) {
    RemoveHintFX();
    fxTNT->Self().layer = Layer::Effects;  // It swells over its neighbours.
    fxTNT->SetFlag(flag);
    AudioController::Play(sound);
    // The callback keeps the bare pointer for 0.3 seconds, so armedFlag must outlive this call, as
    // the string literals passed here do.
    tween::After(RECOIL_SECONDS, {this, [this, armedFlag] { fxTNT->SetFlag(armedFlag); }});
}

void TNTBlock::ShowPangFX(bool isFirst) {
    if (isFirst) {
        Ignite("BlockTNTAction", "BlockTNTDrop", SoundCommon::INGAME_TNT_SHOOT);
    } else {
        fxTNT->SetFlag("BlockTNTBurst");
        tween::After(RECOIL_SECONDS, {this, [this] { fxTNT->Self().SetActive(false); }});
    }
    Tile().PangTNTBlockFX(TNT_BLAST::SINGLE);
}

void TNTBlock::ShowTNTxTNTPangFX(bool isFirst) {
    // OnGatheredAround may have hidden the animator, so it is shown again before any flag is set.
    fxTNT->Self().SetActive(true);
    if (isFirst) Ignite("BlockTNTxTNTAction", "BlockTNTxTNTDrop", SoundCommon::INGAME_TNT_X_TNT_SHOOT);
    Tile().PangTNTBlockFX(TNT_BLAST::DOUBLE, isFirst ? DOUBLE_FIRST_BOOM_DELAY : DOUBLE_SECOND_BOOM_DELAY);
}

void TNTBlock::ShowTNTxRocketPangFX() {
    fxTNT->Self().SetActive(false);
    Tile().PangTNTxRocketFX();
}

SOLVANTA_COMPONENT(TNTBlock);

}  // namespace solvanta
