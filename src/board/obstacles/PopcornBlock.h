// A falling obstacle of up to four layers, which loses at most one in a wave.
#pragma once

#include "board/obstacles/ObstacleBlock.h"

namespace solvanta {

class PopcornBlock : public ObstacleBlock {
public:
    static constexpr int MAX_LAYERS = 4;

    void Bind(Binder& bind) override;

    // The level is the number of layers; 0 stands for all.
    void SetData(BLOCK_COLOR_TYPE color, int level) override;
    void SetBlockState(BLOCK_STATE_TYPE state) override;
    bool TryCollectObstacle(BLOCK_COLOR_TYPE color) override;
    bool TryObstaclePang() override;
    void PangFX() override;
    void Pang() override;

private:
    void ShowLayers(int layers);

    Ref<Animator> fxPopcorn;
    int remainCount = MAX_LAYERS;
    bool needPang = false;
    bool needPangFX = false;
};

}  // namespace solvanta
