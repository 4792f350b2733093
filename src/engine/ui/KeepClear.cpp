#include "engine/ui/KeepClear.h"

#include <algorithm>

#include "engine/assets/Binder.h"
#include "engine/input/Input.h"
#include "engine/render/Graphic.h"
#include "engine/ui/PointerTarget.h"

namespace solvanta {
namespace {

// Fainter than this, a thing is not seen.
constexpr float FaintestAlpha = 0.05f;

bool IsSeenOnScreen(const Object& object) {
    if (!object.IsActive() || object.IsDoomed() || object.WorldTransform().IsFlat()) return false;
    float alpha = object.alpha;
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) alpha *= above->alpha;
    return alpha >= FaintestAlpha && !object.WorldRect().Intersection(Rect::Screen()).IsEmpty();
}

bool IsBackdrop(const Rect& rect) {
    return rect.Intersection(Rect::Screen()).Size() == Rect::Screen().Size();
}

// The object, when it draws or takes taps, and whatever in it draws, but a backdrop behind it all.
void CollectParts(const Object& object, std::vector<Rect>& areas) {
    if (!object.IsActive()) return;
    const Ref<Graphic> graphic = object.Get<Graphic>();
    const Rect rect = object.WorldRect();
    if (graphic && graphic->IsEnabled() && IsSeenOnScreen(object) && !IsBackdrop(rect)) areas.push_back(rect);
    for (const Ref<Object>& child : object.Children()) CollectParts(*child, areas);
}

// A target under a popup takes no taps. One that the overlay lies on still counts, or the overlay would hide
// it for good.
bool TakesTaps(const PointerTarget& target, const Object& overlay) {
    if (!target.IsResponsive()) return false;
    const Rect area = target.Self().WorldRect().Intersection(Rect::Screen());
    for (const Vec2 offset : {Vec2(0, 0), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Ref<PointerTarget> reached = Input::TapTargetAt(area.Centre() + offset * area.Size() * 0.4f);
        if (reached.Get() == &target || (reached && reached->Self().IsWithin(overlay))) return true;
    }
    return false;
}

}  // namespace

std::vector<Rect> KeepClear::AreasBeside(const Object& overlay) {
    std::vector<Rect> areas;
    for (const Ref<KeepClear>& marked : FindAllOfType<KeepClear>()) {
        const Object& object = marked->Self();
        if (object.IsWithin(overlay)) continue;
        // A marked object counts whole, as a cell that draws nothing itself does.
        if (IsSeenOnScreen(object)) areas.push_back(object.WorldRect());
        CollectParts(object, areas);
    }
    for (const Ref<PointerTarget>& target : FindAllOfType<PointerTarget>()) {
        const Object& object = target->Self();
        if (target->IsEnabled() && !object.IsWithin(overlay) && !IsBackdrop(object.WorldRect()) &&
            TakesTaps(*target, overlay))
            CollectParts(object, areas);
    }
    return areas;
}

bool KeepClear::HidesNone(const Rect& area, const std::vector<Rect>& areas) {
    return std::ranges::none_of(areas,
                                [&](const Rect& other) { return !area.Intersection(other).IsEmpty(); });
}

SOLVANTA_COMPONENT(KeepClear);

}  // namespace solvanta
