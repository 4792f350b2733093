// The closing act of the level-clear popup: the box mission moves on, and a finished step opens its box.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

class Animator;
class Effector;
class LevelSuccessSTMCharacter;
class STMItemPiece;

class ClearMissionShow : public Component {
public:
    void Bind(Binder& bind) override;
    void Play(Action<> completion);
    void DismissCharacter();

private:
    Routine ShowSTMRewardEffects(int step);

    Ref<LevelSuccessSTMCharacter> stmCharacter;
    Ref<Effector> characterExit;
    std::vector<Ref<Animator>> stmRewardBox;
    Ref<Object> stmRewardTitle;
    Ref<Animator> animSTMReward;
    std::vector<Ref<STMItemPiece>> stmItemPieces;
    Action<> onComplete;
    bool isCharacterDismissed = false;
};

}  // namespace solvanta
