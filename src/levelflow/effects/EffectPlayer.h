// Plays an animator's clips by trigger, and knows how long each counts as playing. The clip of the trigger
// "Up" is named "FX_Up".
#pragma once

#include <string>

#include "framework/util/Dictionaries.h"

namespace solvanta {

class Animator;

class EffectPlayer : public Component {
public:
    void Bind(Binder& bind) override;
    void Stop();
    void AddChild(Ref<Object> child) { child->SetParent(childContainer); }

protected:
    void OnCreate() override;

    // Returns the play time, which is 0 for a trigger without a clip.
    float Fire(const std::string& trigger);
    virtual void OnMissingClip() {}

private:
    StringFloatDictionary triggerAndEndTimeDic;  // An end beyond the clip's means the whole clip.
    StringFloatDictionary playTimes;
    Ref<Object> childContainer;
    Ref<Animator> animator;
};

}  // namespace solvanta
