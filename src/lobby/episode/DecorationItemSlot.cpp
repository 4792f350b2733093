/*
 * Works out which sprite or animation stands for a slot, and merges newer server rows into it. The
 * pictures depend on whether the slot is built, its category and the chosen variant, with names
 * derived from ids and looked up in two atlases. A missing atlas or an index outside itemList
 * gives an empty result, so callers need not check first.
 */
#include "lobby/episode/DecorationItemSlot.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "framework/util/GlobalFunctions.h"
#include "lobby/progress/AlteredDecorationItemSlotInfoContainer.h"

namespace solvanta {
namespace {

Sprite Find(const std::shared_ptr<const Atlas>& atlas, const std::string& name) {
    return atlas ? atlas->Find(name) : Sprite();
}

}  // namespace

Sprite DecorationItemSlot::GetSlotDecorationImage() const {
    if (!IsBuilt()) return GetDefaultDecorationImage();
    // A built demolition slot shows nothing, as the thing that stood there is gone.
    return IsDemolitionSlot() ? Sprite() : GetSlotDecorationImage(CurrnetSelectedItemIdx);
}

Sprite DecorationItemSlot::GetSlotDecorationImage(int idx) const {
    if (!HasItem(idx)) return {};
    return Find(episodeAtlas, GlobalFunctions::GetSlotImageName(itemList[idx].itemID));
}

Sprite DecorationItemSlot::GetDefaultDecorationImage() const {
    if (!hasDefaultImage) return {};
    // The default picture takes the id formed by adding a zero to the slot's, so slot 103 asks for
    // 1030.
    return Find(episodeAtlas, GlobalFunctions::GetSlotImageName(slotID * 10));
}

Sprite DecorationItemSlot::GetItemIcon(int idx) const {
    if (!HasItem(idx)) return {};
    return Find(episodeAtlas, GlobalFunctions::GetSlotImageIconName(itemList[idx].itemID));
}

Sprite DecorationItemSlot::GetSlotIcon() const {
    return Find(slotAtlas, GlobalFunctions::GetSlotTypeImageName(slotCategory));
}

Template DecorationItemSlot::TryGetAnimationObj(int nIdx) const {
    // Variant 0 decides for the whole slot: if it has no template, later variants give none even
    // where they have their own.
    return GetSlotDecorationAnimatopmObject(0) ? GetSlotDecorationAnimatopmObject(nIdx) : Template();
}

Template DecorationItemSlot::GetSlotDecorationAnimatopmObject(int idx) const {
    return HasItem(idx) ? itemList[idx].prefItem : Template();
}

void DecorationItemSlot::UpdateSlotInfo(const AlteredDecorationItemSlotInfo& newInfo) {
    if (newInfo.slotID != slotID) return Log::Error(fmt::format("{0} slot sync error!", slotID));
    // This compares the raw version, where SlotVersion() would report 1 for 0. A row of version 1
    // is therefore still applied to a slot at 0.
    if (newInfo.version == slotVersion) return;
    if (newInfo.version < slotVersion) {
        return Log::Error(
            fmt::format("{0} slot version sync error! : {1}, {2}", slotID, slotVersion, newInfo.version));
    }
    price = newInfo.price;
    priority_1 = newInfo.priority_1;
    priority_2 = newInfo.priority_2;
    slotVersion = newInfo.version;
}

}  // namespace solvanta
