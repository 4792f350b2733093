// The bottom panel of the level's display, and the item buttons that it can hold.
#pragma once

#include <vector>

#include "levelflow/items/UIHardItem.h"

namespace solvanta {

class Button;

class UIHammer : public UIHardItem {};
class UIBomb : public UIHardItem {};
class UIRowRemover : public UIHardItem {};
class UIColRemover : public UIHardItem {};

class UIIngameBottomController : public Component {
public:
    void Bind(Binder& bind) override;

private:
    std::vector<Ref<UIHardItem>> uIHardItems;
    Ref<Button> btnPause;
};

}  // namespace solvanta
