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
    std::vector<Sprite> UFOBlock;         // By colour, then one that stands for any.
    std::vector<Sprite> ChocolateBlock;   // Plain, then each colour: from one layer to five.
    std::vector<Sprite> PopcornBlock;     // From one layer to four.
    std::vector<Sprite> SaltJamBlock;     // The jams by colour, then salt.
    std::vector<Sprite> DomePlateBlock;   // Closed, and the bare plate.
    std::vector<Sprite> Pumpkin2x2Block;  // With one hit left, and with two.
};

}  // namespace solvanta
