// The level's title and its move counter, which turns into a warning when few moves are left.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

class Text;
class UIIngameTopGoal;
class UIIngameTopScore;
class UILocalization;

class UIIngameTopController : public Component {
public:
    void Bind(Binder& bind) override;

    void LevelStart();
    void LevelFinish();
    void SetHardLevel();
    void SetGoals();
    void SetScore();

    // Runs the number on display down to 0, as the leftover moves become coins.
    void DeCreaseMoveCountPerform();
    // Counts up over moves that have just been added.
    void PlayAddMoveEffect(int addMove);

private:
    void ShowMoves(int moves);
    void SetMoveTexts(int moves);
    Routine CountDown();
    Routine CountUp(int addMove);

    Ref<UILocalization> txtLevel;
    Ref<Text> txtMove;
    Ref<Text> txt5MoveForEffect;
    Ref<Text> NumMoves_MovesUp;
    Ref<Object> FX_MovesUp_Stars;
    Ref<Object> bgHardLevel;
    Ref<UIIngameTopGoal> goal;
    Ref<UIIngameTopScore> score;
    int shownMoves = 0;
};

}  // namespace solvanta
