// Opens a popup in stages: the panel unfolds, the title widens, the characters rise and the rest bounces in.
#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Object.h"

namespace solvanta {

class PopupTween : public Component {
public:
    // Any of these may be missing. The characters come to rest at a y of 0.
    Ref<Object> MainBG, UITop, UiMid, UIBot, CharFemale, CharMale;

    void Bind(Binder& bind) override;
    void ShowPopup(Action<> callback = {});
    void ClosePopup(Action<> callback = {});

private:
    Routine Open(Action<> callback);
    Routine Fold(Action<> callback);
};

}  // namespace solvanta
