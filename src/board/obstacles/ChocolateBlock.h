// A fixed obstacle of up to five layers. One with a colour takes no blast of another.
#pragma once

#include <vector>

#include "board/obstacles/ObstacleBlock.h"

namespace solvanta {

class Graphic;

class ChocolateBlock : public ObstacleBlock {
public:
    static constexpr int MAX_LAYERS = 5;

    void Bind(Binder& bind) override;

    // The level is the number of layers; 0 stands for all.
    void SetData(BLOCK_COLOR_TYPE color, int level) override;
    void SetBlockState(BLOCK_STATE_TYPE state) override;
    bool CanDropableType() const override { return false; }
    bool TryCollectObstacle(BLOCK_COLOR_TYPE color) override;
    // Takes one layer, and leaves any further hits to the passes that follow.
    bool TryObstaclePang() override;
    void PangFX() override;
    void Pang() override;

private:
    // 0 for plain chocolate, then one for each colour.
    int Variety() const { return IsRealColor(colorType) ? static_cast<int>(colorType) + 1 : 0; }
    void ShowLayers(int layers);
    void ShowLostLayer();

    Ref<Animator> fxChocolate;
    Ref<Graphic> fxWrapper;
    std::vector<Color> wrapperColors;  // By variety.
    int remainCount = MAX_LAYERS;
    int shownCount = MAX_LAYERS;  // One less from a hit's effect until the gravity pass.
    int remainComboPang = 0;
    bool needPangFX = false;
};

}  // namespace solvanta
