// One reward of a mission box.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

class Image;
class Text;

class STMItemPiece final : public Component {
public:
    // Lays out what that step's box holds, a reward a piece.
    static void ShowRewards(int step, const std::vector<Ref<STMItemPiece>>& pieces);

    void Bind(Binder& bind) override;

    // A count of 0 hides the piece.
    void SetItem(int count, int itemType);

private:
    Ref<Text> itemCount;
    Ref<Image> itemIcon;
};

}  // namespace solvanta
