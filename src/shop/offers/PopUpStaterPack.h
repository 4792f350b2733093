// Sells the starter pack, whose contents are built into the game.
#pragma once

#include "levelflow/PopUpForIngame.h"

namespace solvanta {

class PackageView;
class Text;

class PopUpStaterPack : public PopUpForIngame {
public:
    static constexpr char STATER_PACK_TIMER[] = "stater_pack_timer";

    void Bind(Binder& bind) override;

    void Buy();

private:
    void OnEnable() override;

    Ref<Text> txtPrice;
    Ref<PackageView> contents;
};

}  // namespace solvanta
