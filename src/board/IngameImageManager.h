// The pictures that pieces choose among while a level runs, one list for each class of piece.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "framework/core/Singleton.h"

namespace solvanta {

class IngameImageManager : public Singleton<IngameImageManager> {
public:
    void Bind(Binder& bind) override;

    std::vector<Sprite> GenericBlock;  // For each colour: plain, then the rocket, TNT and UFO hints.
    std::vector<Sprite> RocketBlock;   // Horizontal, vertical.
    std::vector<Sprite> TNTBlock;
    std::vector<Sprite> UFOBlock;  // By colour, then one that stands for any.
};

}  // namespace solvanta
