// One goods line of a package: an icon and how much of it.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "shop/goods/EnumRewardItem.h"

namespace solvanta {

class Image;
class Text;

class PackageItemPiece : public Component {
public:
    void Bind(Binder& bind) override;

    // An empty line hides the piece.
    void SetItem(GoodsLine line, std::string label);

private:
    Ref<Text> itemCount;
    Ref<Image> itemIcon;
};

}  // namespace solvanta
