/*
 * Presents one tutorial step: raises objects, places the blocker, spawns fingers and then fires
 * the step's own action.
 */
#include "lobby/tutorial/TutorialStepInfo.h"

#include "data/state/DefineValues.h"
#include "engine/Prelude.h"

namespace solvanta {

void TutorialStepInfo::Bind(Binder& bind) {
    bind.Field("showTargetCircle", blockInfo.showTargetCircle);
    bind.Field("blockingEnable", blockInfo.blockingEnable);
    bind.Field("circlePos", blockInfo.pos);
    bind.Field("circleScale", blockInfo.scale);
    bind.Optional("showingObjects", showingObjects);
    bind.Optional("fingerTargets", fingerTargets);
    bind.Optional("prefFinger", prefFinger);
    bind.Field("fingerPos", fingerPos);
    bind.Field("TargetDepth", TargetDepth);
    bind.Event("onCustomAction", onCustomAction);
}

void TutorialStepInfo::Show(Object& goBlocker) {
    Self().SetActive(true);
    SetObjectsSortingOrder();
    SetBlocker(goBlocker);
    SetSpeaker();
    ShowFingers();
    // Comes after SetObjectsSortingOrder, so an object in both lists ends up with TargetDepth and
    // not its raised order.
    SetTargetDepth();
    onCustomAction();
}

void TutorialStepInfo::SetObjectsSortingOrder() {
    for (const Ref<Object>& object : showingObjects) {
        // An object without an order counts as 0, so it gets exactly TutorialSortingOrderPlus.
        object->order = object->order.value_or(0) + DefineValues::TutorialSortingOrderPlus;
    }
}

void TutorialStepInfo::SetBlocker(Object& goBlocker) const {
    // Without a circle the whole blocker is hidden, even though the manager showed it at the
    // start, and blockingEnable has no effect.
    goBlocker.SetActive(blockInfo.showTargetCircle);
    if (!blockInfo.showTargetCircle) return;
    goBlocker.Get<Image>()->blocksTaps = blockInfo.blockingEnable;
    goBlocker.scale = Vec2(blockInfo.scale);
    goBlocker.SetWorldPosition(fingerTargets.empty() ? blockInfo.pos
                                                     : fingerTargets.front()->WorldPosition());
}

void TutorialStepInfo::SetSpeaker() const {
    if (speakerInfo) Log::Error("아직 준비 안됨");
}

void TutorialStepInfo::ShowFingers() {
    if (!prefFinger) return;
    for (const Ref<Object>& target : fingerTargets) {
        // Fingers are created under this step's object, so they disappear when the scenario
        // deactivates it.
        prefFinger.Instantiate(Self())->SetWorldPosition(target->WorldPosition() + fingerPos);
    }
}

void TutorialStepInfo::SetTargetDepth() {
    if (TargetDepth == KeepDepth) return;
    for (const Ref<Object>& target : fingerTargets) target->order = TargetDepth;
}

SOLVANTA_COMPONENT(TutorialStepInfo);

}  // namespace solvanta
