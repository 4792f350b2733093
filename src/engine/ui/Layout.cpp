/*
 * Places the shown children line by line in a block centred on the object. Arrange first cuts the
 * children into lines and measures them, then resizes the object if asked, and only then walks a
 * cursor through the lines to set positions. It overwrites each shown child's anchor and position,
 * so values set elsewhere last only until the next run.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <span>

#include "engine/assets/Binder.h"
#include "engine/ui/Text.h"

namespace solvanta {
namespace {

// Scale is left out, so that a child can pop and pulse without pushing its neighbours. A text without a width
// takes the room it needs.
Vec2 RoomFor(const Object& child) {
    const Ref<Text> text = child.Size().x == 0 ? child.Get<Text>() : nullptr;
    return text ? text->Extent() : child.Size();
}

Vec2 LineExtent(std::span<const Ref<Object>> line, int along, float gap) {
    Vec2 extent{};
    // Starting one gap below zero cancels the gap added after the last child: three children of
    // 100 with a gap of 10 give -10 + 330 = 320.
    extent[along] = -gap;
    for (const Ref<Object>& child : line) {
        extent[along] += RoomFor(*child)[along] + gap;
        extent[1 - along] = std::max(extent[1 - along], RoomFor(*child)[1 - along]);
    }
    return extent;
}

}  // namespace

void Layout::Bind(Binder& bind) {
    bind.Choice("direction", direction, {"row", "column"});
    bind.Choice("align", align, {"start", "centre", "end"});
    bind.Field("spacing", spacing);
    bind.Field("wrapAfter", wrapAfter);
    bind.Field("fit", fit);
    bind.Field("padding", padding);
}

void Layout::Arrange() {
    std::vector<Ref<Object>> shown = Self().Children();
    std::erase_if(shown,
                  [](const Ref<Object>& child) { return !child->IsActiveSelf() || child->IsDoomed(); });
    if (shown.empty()) return;

    const int along = direction == Direction::Row ? 0 : 1;
    const int across = 1 - along;
    const size_t perLine = wrapAfter > 0 ? static_cast<size_t>(wrapAfter) : shown.size();
    // These spans point into shown, which must not change while they are in use.
    std::vector<std::span<const Ref<Object>>> lines;
    Vec2 total{};
    total[across] = -spacing[across];
    for (size_t first = 0; first < shown.size(); first += perLine) {
        lines.emplace_back(&shown[first], std::min(perLine, shown.size() - first));
        const Vec2 extent = LineExtent(lines.back(), along, spacing[along]);
        total[along] = std::max(total[along], extent[along]);
        total[across] += extent[across] + spacing[across];
    }
    if (fit) Self().SetSize(total + 2.f * padding);

    // The cursor runs like reading: to the right and down.
    const Vec2 reading{1, -1};
    // Read after the resize above, so that a fitted object aligns its lines within its new size.
    const float room = Self().Size()[along] - 2 * padding[along];
    Vec2 cursor = -total / 2.f;
    for (const auto& line : lines) {
        const Vec2 extent = LineExtent(line, along, spacing[along]);
        // The enum's values 0, 1 and 2 put none, half or all of the spare room before the line.
        // With a room of 400 and a line of 320, the cursor starts at -200, -160 or -120.
        cursor[along] = -room / 2 + (room - extent[along]) * static_cast<float>(align) / 2;
        for (const Ref<Object>& child : line) {
            Vec2 cell = RoomFor(*child);
            // Each cell is as deep as its whole line, which centres smaller children across it.
            cell[across] = extent[across];
            child->anchor = {0.5f, 0.5f};
            // The cursor counts downwards while y points up, hence the flip. The pivot term moves
            // from the cell's centre to the child's pivot; a pivot of 0.5 adds nothing.
            child->position = (cursor + cell / 2.f) * reading + (child->pivot - 0.5f) * child->Size();
            cursor[along] += cell[along] + spacing[along];
        }
        cursor[across] += extent[across] + spacing[across];
    }
}

SOLVANTA_COMPONENT(Layout);

}  // namespace solvanta
