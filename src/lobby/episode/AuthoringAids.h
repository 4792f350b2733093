// Components for laying out an episode by hand. The game itself uses neither.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace solvanta {

class Atlas;
class Image;

class EpisoderEditorSlot : public Component {
public:
    int slotID = 0;
    int slotType = 0;
    std::shared_ptr<const Atlas> slotAtlas;
    Ref<Image> slotImage;

    void Bind(Binder& bind) override;
    Sprite SetSlotAtlas(int slot) const;
    void OnClickButton();
};

class GetEpisodeObjectInfo : public Component {
public:
    // Logs the sprite, index and position of each child, for copying into an episode's slots.
    void ShowInfo() const;
};

}  // namespace solvanta
