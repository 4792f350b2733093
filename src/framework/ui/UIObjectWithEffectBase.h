// A window that opens and closes with a bounce and, if it has them, with particle effects.
#pragma once

#include "framework/ui/UIObjectBase.h"

namespace solvanta {

class UIEffectPlayer;

class UIObjectWithEffectBase : public UIObjectBase {
public:
    void Bind(Binder& bind) override;
    void UIOpen() override;
    void UIClose() override;

    // A later effect takes over, and the earlier one's callback never runs.
    void PlayEffect(Ref<UIEffectPlayer> effect, Action<> effectPlayEnd = {});

    // endAnimation runs at once, while the bounce still plays.
    virtual void PlayOpenAnimation(Action<> endAnimation);
    virtual void PlayCloseAnimation(Action<> endAnimation);

protected:
    Ref<UIEffectPlayer> openEffect;
    Ref<UIEffectPlayer> closeEffect;
    Action<> eventOpenAnimationEnd;
    Action<> eventCloseAnimationEnd;

private:
    Routine EffectRoutine(Ref<UIEffectPlayer> effect, Action<> effectPlayEnd);
    void Punch();

    RoutineHandle currentEffectRoutine;
};

}  // namespace solvanta
