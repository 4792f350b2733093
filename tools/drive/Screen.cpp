/*
 * Searches the scene tree for objects by name or path, judges whether they can be seen, and finds
 * points where a tap would really reach them. FindOnScreen walks down from the root and keeps the
 * visible fits; FindTap takes these in order and asks TapPoint for each. Points are proved by
 * asking the input system what lies there, so a covered button yields none. Nothing is stored
 * between calls, so a result holds only until the next frame.
 */
#include "drive/Screen.h"

#include "engine/assets/Values.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "framework/popup/PopupManager.h"
#include "framework/ui/UILoadingBlocker.h"

namespace solvanta::drive {

namespace {

constexpr float FaintestAlpha = 0.05f;

// Matches from the last name upwards and may skip ancestors: "Shop/Close" fits a Close in a Panel
// in a Shop. The path must not be empty.
bool Fits(const Object& object, std::span<const std::string_view> path) {
    if (object.name != path.back()) return false;
    size_t wanted = path.size() - 1;
    for (Ref<Object> above = object.Parent(); above && wanted > 0; above = above->Parent()) {
        if (above->name == path[wanted - 1]) --wanted;
    }
    return wanted == 0;
}

void Collect(const Object& parent, std::span<const std::string_view> path, std::vector<Ref<Object>>& found) {
    for (const Ref<Object>& child : parent.Children()) {
        // An inactive object hides its whole subtree, while one that is merely off screen or faded
        // is still searched below.
        if (!child->IsActive()) continue;
        if (Fits(*child, path) && IsOnScreen(*child)) found.push_back(child);
        Collect(*child, path, found);
    }
}

Ref<PointerTarget> ResponderAt(Vec2 point) {
    const Ref<PointerTarget> target = Input::TapTargetAt(point);
    return target && target->IsResponsive() ? target : nullptr;
}

// The centre first; a large target may have other things lying on its middle.
std::optional<Vec2> PointOn(const PointerTarget& target) {
    if (!target.IsResponsive() || !IsOnScreen(target.Self())) return std::nullopt;
    const Rect area = target.Self().WorldRect().Intersection(Rect::Screen());
    for (Vec2 offset : {Vec2(0, 0), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        // The offsets stay inside the visible area: if it is 100 wide, the corners are tried 40
        // from the centre, 10 short of the edge.
        const Vec2 point = area.Centre() + offset * area.Size() * 0.4f;
        if (ResponderAt(point).Get() == &target) return point;
    }
    return std::nullopt;
}

}  // namespace

bool IsOnScreen(const Object& object) {
    if (!object.IsActive() || object.IsDoomed() || object.WorldTransform().IsFlat()) return false;
    float alpha = object.alpha;
    // Alphas multiply up the tree: 0.2 within 0.2 makes 0.04, which is below FaintestAlpha.
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) alpha *= above->alpha;

    const Vec2 overlap = object.WorldRect().Intersection(Rect::Screen()).Size();
    // An overlap of zero still counts, so an object without a size can be on screen.
    return alpha >= FaintestAlpha && overlap.x >= 0 && overlap.y >= 0;
}

std::vector<Ref<Object>> FindOnScreen(std::string_view path) {
    std::vector<Ref<Object>> found;
    if (const auto names = Split(path, "/"); !names.empty()) Collect(SceneRoot(), names, found);
    return found;
}

bool Shows(std::string_view path) {
    return !FindOnScreen(path).empty();
}

Vec2 VisibleCentre(const Object& object) {
    return object.WorldRect().Intersection(Rect::Screen()).Centre();
}

std::optional<Vec2> TapPoint(const Object& object) {
    // An object with a target of its own is judged by that alone, with no recourse to what
    // surrounds it or lies in it.
    if (const Ref<PointerTarget> own = object.Get<PointerTarget>()) return PointOn(*own);

    const Vec2 centre = VisibleCentre(object);
    // For a label on a button: the tap goes to the button, which counts because the label lies
    // within it.
    if (const auto around = ResponderAt(centre); around && object.IsWithin(around->Self())) return centre;
    for (const Ref<PointerTarget>& inner : object.GetAllInChildren<PointerTarget>()) {
        if (const auto point = PointOn(*inner)) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> FindTap(std::string_view path) {
    for (const Ref<Object>& object : FindOnScreen(path)) {
        // An object that takes no tap is passed over, so of two with the same name the covered one
        // does not block the other.
        if (const auto point = TapPoint(*object)) return point;
    }
    return std::nullopt;
}

std::vector<Vec2> AllTapPoints() {
    std::vector<Vec2> points;
    for (const Ref<PointerTarget>& target : FindAllOfType<PointerTarget>()) {
        if (const auto point = PointOn(*target)) points.push_back(*point);
    }
    return points;
}

std::string DescribeScreen() {
    std::string text = "scene " + Scenes::ActiveName();
    if (const auto popup = PopupManager::GetActivePopup()) text += ", popup " + popup->Self().name;
    if (const auto blocker = FindOfType<UILoadingBlocker>(); blocker && blocker->IsShown())
        text += ", loading blocker up";
    return text;
}

}  // namespace solvanta::drive
