/*
 * Shows the level's title and move count, and starts the goal and score parts. LevelStart
 * subscribes ShowMoves to the stored move count, and shownMoves remembers the number last drawn.
 * The count-down works on shownMoves alone and leaves the stored count as it is. The count-up
 * reads the stored count, so moves must be added there before PlayAddMoveEffect is called.
 */
#include "level/hud/UIIngameTopController.h"

#include "board/Managers.h"
#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "framework/text/UILocalization.h"
#include "level/IngameDataStorage.h"
#include "level/hud/UIIngameTopGoal.h"
#include "level/hud/UIIngameTopScore.h"

namespace solvanta {
namespace {

constexpr int FEW_MOVES = 5;
constexpr double COUNT_DOWN_SECONDS = 0.75;
constexpr double COUNT_UP_STEP_SECONDS = 0.25;
constexpr float STARS_SECONDS = 0.8f;

}  // namespace

void UIIngameTopController::Bind(Binder& bind) {
    bind.Field("txtLevel", txtLevel);
    bind.Field("txtMove", txtMove);
    bind.Field("txt5MoveForEffect", txt5MoveForEffect);
    bind.Field("NumMoves_MovesUp", NumMoves_MovesUp);
    bind.Field("FX_MovesUp_Stars", FX_MovesUp_Stars);
    bind.Field("bgHardLevel", bgHardLevel);
    bind.Field("goal", goal);
    bind.Field("score", score);
}

void UIIngameTopController::LevelStart() {
    if (DataManager::UserInfo().IsMaxLevelCleared()) {
        txtLevel->SetNewText("EXTRA LEVEL");
    } else {
        txtLevel->SetText(Storage().loadedLevelData.gid);
    }
    NumMoves_MovesUp->Self().SetActive(false);
    FX_MovesUp_Stars->SetActive(false);
    Storage().moveCount.Subscribe({this, &UIIngameTopController::ShowMoves});
    SetHardLevel();
    SetGoals();
    SetScore();
}

void UIIngameTopController::LevelFinish() {
    goal->LevelFinish();
}

void UIIngameTopController::SetHardLevel() {
    bgHardLevel->SetActive(Storage().loadedLevelData.isHardLevel);
}

void UIIngameTopController::SetGoals() {
    goal->LevelStart();
}

void UIIngameTopController::SetScore() {
    score->LevelStart();
}

// At 6 moves the normal text shows, and at 5 the warning text takes its place. Both carry the same
// number throughout.
void UIIngameTopController::ShowMoves(int moves) {
    SetMoveTexts(moves);
    txtMove->Self().SetActive(moves > FEW_MOVES);
    txt5MoveForEffect->Self().SetActive(moves <= FEW_MOVES);
}

void UIIngameTopController::SetMoveTexts(int moves) {
    shownMoves = moves;
    txtMove->SetNumber(moves);
    txt5MoveForEffect->SetNumber(moves);
}

void UIIngameTopController::DeCreaseMoveCountPerform() {
    // Starting only above 0 also keeps CountDown from dividing by 0.
    if (shownMoves > 0) StartRoutine(CountDown());
}

Routine UIIngameTopController::CountDown() {
    // Fixed once at the start, so the run lasts about as long for any number: 5 moves give steps
    // of 0.15 s, 15 give 0.05 s.
    const double step = COUNT_DOWN_SECONDS / shownMoves;
    while (shownMoves > 0) {
        co_await Seconds(step);
        AudioController::Play("kd_sfx_ui_in_moves_count");
        SetMoveTexts(shownMoves - 1);
    }
}

void UIIngameTopController::PlayAddMoveEffect(int addMove) {
    txtMove->Self().SetActive(false);
    txt5MoveForEffect->Self().SetActive(false);
    FX_MovesUp_Stars->SetActive(true);
    tween::After(STARS_SECONDS, {this, [this] { FX_MovesUp_Stars->SetActive(false); }});
    StartRoutine(CountUp(addMove));
}

Routine UIIngameTopController::CountUp(int addMove) {
    // With 5 moves added and 8 now stored, base is 3 and the loop draws 3 to 8 in six steps.
    const int base = Storage().moveCount.Value() - addMove;
    NumMoves_MovesUp->Self().SetActive(true);
    for (int added = 0; added <= addMove; ++added) {
        NumMoves_MovesUp->SetNumber(base + added);
        co_await Seconds(COUNT_UP_STEP_SECONDS);
    }
    NumMoves_MovesUp->Self().SetActive(false);
    // PlayAddMoveEffect hid both usual texts; this brings back the one that fits the count as it
    // stands now.
    ShowMoves(Storage().moveCount.Value());
}

SOLVANTA_COMPONENT(UIIngameTopController);

}  // namespace solvanta
