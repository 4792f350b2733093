// Sells the seasonal pack, any number of times while the server has it switched on.
#pragma once

#include "framework/popup/DropInPopup.h"
#include "services/analytics/AppEventTypes.h"

namespace solvanta {

class PackageView;
class Text;

class PopUpBlackFriday : public DropInPopup {
public:
    static bool IsOnOffer();

    void Bind(Binder& bind) override;
    void SetAccessType(Enum_Purchase_Access_Type type) { accessType = type; }

    void Buy();

private:
    void Start() override;

    Ref<Text> txtPrice;
    Ref<PackageView> contents;
    Enum_Purchase_Access_Type accessType{};
};

}  // namespace solvanta
