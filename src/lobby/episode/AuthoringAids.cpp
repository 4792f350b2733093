/*
 * The slot component looks up a slot type's picture and logs its button's clicks, while the other
 * component prints its image children as lines of text.
 */
#include "lobby/episode/AuthoringAids.h"

#include <fmt/core.h>

#include "engine/Prelude.h"
#include "engine/render/Atlas.h"
#include "framework/util/GlobalFunctions.h"

namespace solvanta {

void EpisoderEditorSlot::Bind(Binder& bind) {
    bind.Field("slotID", slotID);
    bind.Field("slotType", slotType);
    bind.Optional("slotImage", slotImage);
    bind.Handler("OnClickButton", &EpisoderEditorSlot::OnClickButton);
}

Sprite EpisoderEditorSlot::SetSlotAtlas(int slot) const {
    // Without an atlas the result is an empty sprite, so the lookup is never made through a null
    // pointer.
    return slotAtlas ? slotAtlas->Find(GlobalFunctions::GetSlotTypeImageName(slot)) : Sprite();
}

void EpisoderEditorSlot::OnClickButton() {
    Log::Info("click button");
}

void GetEpisodeObjectInfo::ShowInfo() const {
    // Sorting by sprite name puts equal pictures next to each other, and a multimap keeps every
    // child where several share a sprite. Children without an Image are left out.
    std::multimap<std::string, Ref<Object>> bySpriteName;
    for (const Ref<Object>& child : Self().Children()) {
        if (const auto image = child->Get<Image>()) bySpriteName.emplace(image->sprite.Name(), child);
    }
    for (const auto& [name, child] : bySpriteName) {
        Log::Info(
            fmt::format("{} {} ({}, {})", name, child->SiblingIndex(), child->position.x, child->position.y));
    }
}

SOLVANTA_COMPONENT(EpisoderEditorSlot);
SOLVANTA_COMPONENT(GetEpisodeObjectInfo);

}  // namespace solvanta
