// Celebrates a finished episode: the room turns shabby again behind a flash, and is rebuilt piece by piece
// while the view pulls back. It lives on the object that it zooms.
#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace solvanta {

class Animator;
class UIEpisodeSlotItem;

class UIEpisodeClearEffect : public Component {
public:
    using SlotList = std::vector<Ref<UIEpisodeSlotItem>>;

    void Bind(Binder& bind) override;

    // Holds all input until it is over.
    void PlayEpisodeClearEffect(SlotList slotList, Action<> onCompleteAction);

private:
    Routine CoEpisodeClearEffect(SlotList slotList);
    Routine CoSlotEffect(SlotList slotList);

    Ref<Animator> clearEffectAnimator;
    std::string slotSound;
    Action<> onComplete;
};

}  // namespace solvanta
