/*
 * Opening and closing both come down to moving the page's loose corner, to the parent's origin or
 * back to its starting place. The close button and the timer share UIClose, and the blocker and
 * lobby objects are restored only once the page has rolled up.
 */
#include "lobby/episode/UIBluePrintEffect.h"

#include "engine/Prelude.h"
#include "lobby/hud/UILobbyMain.h"

namespace solvanta {

void UIBluePrintEffect::Bind(Binder& bind) {
    bind.Field("goBlocker", goBlocker);
    bind.Field("_Front", _Front);
    bind.Field("imageBack", imageBack);
    bind.Handler("UIClose", &UIBluePrintEffect::UIClose);
}

void UIBluePrintEffect::OnCreate() {
    UIObjectBase::OnCreate();
    // Taken before any tween moves the corner, as this is where UIClose sends it back to.
    _originPos = _Front->position;
}

void UIBluePrintEffect::SetImage(Sprite front) {
    imageBack->sprite = std::move(front);
}

void UIBluePrintEffect::UIOpen() {
    goBlocker->SetActive(true);
    Self().SetActive(true);
    MoveCorner({}, OpenTweenTime);
    RegisterCloseButtonEvent({this, &UIBluePrintEffect::UIClose});
    // Reopening starts the full four seconds again, two of which go to unrolling.
    autoClose.Kill();
    autoClose = tween::After(AutoCloseTime, {this, &UIBluePrintEffect::UIClose});
    UILobbyMain::Instance()->HideObjects();
}

void UIBluePrintEffect::UIClose() {
    autoClose.Kill();
    RemoveCloseButtonEvent();
    MoveCorner(_originPos, CloseTweenTime, {this, &UIBluePrintEffect::OnRolledUp});
}

void UIBluePrintEffect::MoveCorner(Vec2 to, float seconds, Action<> onArrival) {
    // A closing tween left running would pull against the new one, and its completion would hide a
    // page that was just reopened.
    tween::KillAll(_Front);
    tween::Move(_Front, to, seconds).OnComplete(std::move(onArrival));
}

void UIBluePrintEffect::OnRolledUp() {
    Self().SetActive(false);
    goBlocker->SetActive(false);
    UILobbyMain::Instance()->ShowObjects(false);
}

SOLVANTA_COMPONENT(UIBluePrintEffect);

}  // namespace solvanta
