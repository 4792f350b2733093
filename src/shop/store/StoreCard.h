// What the cards of both stores share: a picture, a price on a buy button, and perhaps a name and a tag.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace solvanta {

class Button;
class Image;
class Text;

enum class Enum_ItemTag { None, Best, Most };

class StoreCard : public Component {
public:
    void Bind(Binder& bind) override;

    void SetTag(Enum_ItemTag tag);

protected:
    // The card takes its product's name. Rank counts the products of its kind from the smallest, 0.
    void SetProduct(const std::string& productID, int rank, std::string_view nameKey,
                    Action<> onClickPurchase);

private:
    Ref<Text> itemName;
    Ref<Image> itemIcon;
    Ref<Text> price;
    Ref<Object> goBestTag;
    Ref<Object> goMostTag;
    Ref<Button> onPurchase;
    std::vector<Sprite> icons;  // By rank.
};

}  // namespace solvanta
