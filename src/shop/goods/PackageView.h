// Shows what a package holds: its jewels, and as many of its goods lines as there are pieces below this
// object.
#pragma once

#include "engine/scene/Component.h"
#include "shop/goods/PackageGoods.h"

namespace solvanta {

class Text;

class PackageView : public Component {
public:
    void Bind(Binder& bind) override;

    void Show(int jewels, const PackageContents& goods,
              std::string (*label)(GoodsLine) = GetPackageLineLabel);

private:
    Ref<Text> jewelCount;
};

}  // namespace solvanta
