// The sale's icon, with the time that is left.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

class Text;

class UISaleIcon : public Component {
public:
    void Bind(Binder& bind) override;
    void SetSaleButton(bool show) { Self().SetActive(show); }  // WAITING
    void OnClickSaleIcon() {}                                  // WAITING

private:
    Ref<Text> saleTimeText;
};

}  // namespace solvanta
