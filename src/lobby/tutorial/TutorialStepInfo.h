// One step of a tutorial: what it lights up and points at. Its object's children show for as long as it
// lasts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Signal.h"

namespace solvanta {

struct TutorialBlockerInfo {
    bool showTargetCircle = false;
    bool blockingEnable = false;  // Whether the dimmer keeps taps from what lies beneath.
    Vec2 pos{};                   // A step with finger targets puts the circle on the first of them.
    int scale = 1;
};

struct TutorialSpeakerInfo {
    std::string spriteName;
    std::string description;
    Vec2 pos{};
};

class TutorialStepInfo : public Component {
public:
    static constexpr int KeepDepth = -999;

    TutorialBlockerInfo blockInfo;
    std::optional<TutorialSpeakerInfo> speakerInfo;
    std::vector<Ref<Object>> showingObjects;  // Raised above the dimmer.
    std::vector<Ref<Object>> fingerTargets;
    Template prefFinger;
    Vec2 fingerPos{};
    int TargetDepth = KeepDepth;  // The order that the finger targets get.
    Signal<> onCustomAction;

    void Bind(Binder& bind) override;
    void Show(Object& goBlocker);

private:
    void SetObjectsSortingOrder();
    void SetBlocker(Object& goBlocker) const;
    void SetSpeaker() const;
    void ShowFingers();
    void SetTargetDepth();
};

}  // namespace solvanta
