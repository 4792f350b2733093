// One reward of a mission box.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

class Image;
class Text;

class STMItemPiece final : public Component {
public:
    void Bind(Binder& bind) override;

    // A count of 0 hides the piece.
    void SetItem(int count, int itemType);

private:
    Ref<Text> itemCount;
    Ref<Image> itemIcon;
};

}  // namespace solvanta
