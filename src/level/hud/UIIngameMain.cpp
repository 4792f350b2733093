/*
 * Joins the top and bottom panels, and passes a level's start and finish on to the top one only.
 * ShowAni is also bound as a handler under its name.
 */
#include "level/hud/UIIngameMain.h"

#include "engine/assets/Binder.h"
#include "engine/tween/Tween.h"
#include "level/hud/UIIngameBottomController.h"
#include "level/hud/UIIngameTopController.h"

namespace solvanta {
namespace {

constexpr float SHOW_SECONDS = 1;

}  // namespace

void UIIngameMain::Bind(Binder& bind) {
    bind.Field("uiTopController", _uiTopController);
    bind.Field("uiBottomController", _uiBottomController);
    bind.Optional("btnCheat", _btnCheat);
    bind.Handler("ShowAni", &UIIngameMain::ShowAni);
}

void UIIngameMain::Start() {
    // The button is bound as optional, so it may be absent; otherwise it is removed when the
    // display starts.
    if (!_btnCheat) return;
    _btnCheat->SetActive(false);
    _btnCheat->Destroy();
}

UIIngameTopController& UIIngameMain::Top() const {
    return *_uiTopController;
}

void UIIngameMain::LevelStart() {
    Top().LevelStart();
}

void UIIngameMain::LevelFinish() {
    Top().LevelFinish();
}

// Sets only the final scale of 1; the scale to grow from is not set here.
void UIIngameMain::ShowAni() {
    for (Object* panel : {&Top().Self(), &_uiBottomController->Self()}) {
        tween::Scale(panel, 1, SHOW_SECONDS).SetEase(Ease::OutBounce);
    }
}

SOLVANTA_COMPONENT(UIIngameMain);

}  // namespace solvanta
