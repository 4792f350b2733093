/*
 * Keeps the scene tree, in which each parent owns its children and components. Activity flows down
 * from the root: a change marks the whole subtree first and then refreshes the components it
 * touched. Sizes are pushed down to stretched children when they change, while transforms are
 * worked out on demand by climbing to the root. Moving an object takes its owning pointer out of
 * one list and puts it in another, so its address stays the same. Destruction is left to the
 * World.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/core/RunState.h"
#include "engine/render/Graphic.h"
#include "engine/scene/World.h"

namespace solvanta {

Object& SceneRoot() {
    return RunState<World>().Root();
}

Ref<Object> FindObject(std::string_view path) {
    const size_t slash = path.find('/');
    std::vector<Ref<Object>> pending = SceneRoot().Children();
    // Breadth first, so an object nearer the top wins. The list grows during the walk, which is
    // why it goes by index.
    for (size_t index = 0; index < pending.size(); ++index) {
        const Ref<Object> object = pending[index];
        // An inactive object's children are not queued either, since none of them can be active.
        if (!object->IsActive()) continue;
        if (object->name == path.substr(0, slash)) {
            // For "A/B", an A without an active B below it does not end the search; the next A
            // gets its turn.
            const Ref<Object> match = slash == path.npos ? object : object->Find(path.substr(slash + 1));
            if (match && match->IsActive()) return match;
        }
        std::ranges::copy(object->Children(), std::back_inserter(pending));
    }
    return {};
}

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    // The child starts out inactive inside, and the refresh turns it on only if its parent is
    // active.
    Object& object = (parent ? *parent : SceneRoot()).AddChild(std::move(name), true);
    object.RefreshActive();
    return object;
}

Object::~Object() = default;

Object& Object::AddChild(std::string childName, bool activeChild) {
    Object& child = *children.emplace_back(new Object());
    child.name = std::move(childName);
    child.parent = this;
    child.activeSelf = activeChild;
    return child;
}

// Runs no hooks: the caller refreshes the component once it is ready.
Component& Object::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphics.push_back(graphic);
    return *components.emplace_back(std::move(component));
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    // Taken out before the erase, which would otherwise destroy this very object. The object must
    // have a parent, and the caller now owns it.
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

void Object::SetSize(Vec2 newSize) {
    size = newSize;
    // Goes on down the tree through FitToParent, and ends at children that have no margin set.
    for (const auto& child : children) child->FitToParent();
}

void Object::Stretch(std::optional<float> marginX, std::optional<float> marginY) {
    stretchX = marginX;
    stretchY = marginY;
    FitToParent();
}

void Object::FitToParent() {
    if (!parent || (!stretchX && !stretchY)) return;
    // In a parent 400 wide, a margin of 20 gives a width of 360. An axis without a margin keeps
    // its size.
    SetSize({stretchX ? parent->size.x - 2 * *stretchX : size.x,
             stretchY ? parent->size.y - 2 * *stretchY : size.y});
}

Transform Object::LocalTransform() const {
    // Measured from the parent's pivot, which is the origin of its space. In a parent of 200 by
    // 100 with its pivot in the middle, the anchor (1, 1) lies at (100, 50).
    const Vec2 anchorPoint = parent ? (anchor - parent->pivot) * parent->size : Vec2{};
    return Transform::From(anchorPoint + position, rotation, scale * squash);
}

Transform Object::WorldTransform() const {
    return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Object::PositionFor(Vec2 worldPoint) const {
    if (!parent) return worldPoint;
    // Undoes LocalTransform: back into the parent's space, then less the anchor's offset.
    return parent->WorldTransform().Inverse().Apply(worldPoint) - (anchor - parent->pivot) * parent->size;
}

void Object::SetActive(bool activate) {
    // Remembered even under an inactive parent, and takes effect when that parent becomes active.
    activeSelf = activate;
    RefreshActive();
}

// The whole subtree changes state before any hook runs, so that a hook sees a consistent tree.
void Object::RefreshActive() {
    std::vector<Ref<Component>> changed;
    MarkActive(changed);
    RefreshAll(changed);
}

void Object::RefreshAll(const std::vector<Ref<Component>>& changed) {
    for (const Ref<Component>& component : changed) {
        // A hook that ran earlier in this loop may have destroyed the component, and its handle is
        // then empty.
        if (component) component->Refresh();
    }
}

void Object::MarkActive(std::vector<Ref<Component>>& changed) {
    const bool wanted = activeSelf && !dying && parent && parent->active;
    // An unchanged object ends the walk, because its descendants depend on it and on their own
    // flags alone.
    if (std::exchange(active, wanted) == wanted) return;
    for (const auto& component : components) {
        // Routines end here, before any OnDisable runs, and activating the object again does not
        // bring them back.
        if (!active) component->StopAllRoutines();
        changed.emplace_back(component.get());
    }
    for (const auto& child : children) child->MarkActive(changed);
}

Ref<Object> Object::Parent() const {
    // The root stays hidden, so a top-level object appears to have no parent.
    return parent == &SceneRoot() ? nullptr : parent;
}

std::vector<Ref<Object>> Object::Children() const {
    // A copy, so callers may move or reorder the children while they go through it.
    std::vector<Ref<Object>> all;
    all.reserve(children.size());
    for (const auto& child : children) all.emplace_back(child.get());
    return all;
}

Ref<Object> Object::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<Object> Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Holds the objects whose children are still to be looked at, level by level, so the nearest
    // match wins.
    std::vector<const Object*> pending{this};
    for (size_t index = 0; index < pending.size(); ++index) {
        for (const auto& child : pending[index]->children) {
            if (child->name == first) {
                if (slash == path.npos) return child.get();
                // If this child has the first name but lacks the rest of the path, the search goes
                // on to others of that name.
                if (Ref<Object> match = child->Find(path.substr(slash + 1))) return match;
            }
            if (!child->children.empty()) pending.push_back(child.get());
        }
    }
    return {};
}

std::string Object::Path() const {
    // Ends at the top-level object, so the root's name is never part of a path.
    return Parent() ? parent->Path() + "/" + name : name;
}

void Object::SetParent(Ref<Object> newParent) {
    Object& target = newParent ? *newParent : SceneRoot();
    if (dying) return;
    // Checked before anything is detached: below its own descendant, the object would be cut off
    // from the tree and own itself in a circle.
    if (target.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
    std::unique_ptr<Object> self = Detach();
    target.children.push_back(std::move(self));
    parent = &target;
    // Before the refresh, so that hooks see the new size.
    FitToParent();
    RefreshActive();
}

void Object::SetParentKeepingPlace(Ref<Object> newParent) {
    // Both transforms are taken before the move, which changes the parent that they depend on.
    const Transform world = WorldTransform();
    const Transform local = (newParent ? newParent->WorldTransform().Inverse() : Transform()) * world;
    SetParent(newParent);
    SetWorldPosition(world.origin);
    // The signs of the old scale are kept, and taken out of the axis before the angle is measured.
    // An unrotated object with scale.x -1 has the x axis (-1, 0); without the sign that is
    // atan2(0, 1), so 0 degrees and not 180.
    const Vec2 mirror{scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1};
    // LocalTransform multiplies the squash in again, so it is divided out here.
    scale = local.Scale() * mirror / squash;
    if (!local.IsFlat()) rotation = Degrees(std::atan2(local.xAxis.y * mirror.x, local.xAxis.x * mirror.x));
}

int Object::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (dying) return;
    Object* owner = parent;
    std::unique_ptr<Object> self = Detach();
    // The index counts without this object. Of four siblings three remain after Detach, so the
    // range is 0 to 3, and 3 puts it last.
    owner->children.insert(owner->children.begin() + std::clamp(index, 0, owner->ChildCount()),
                           std::move(self));
    // Detach cleared it. Neither size nor activity needs a refresh, as the parent is the same.
    parent = owner;
}

void Object::BringToFront() {
    // The count still includes this object, so among four it asks for 4 and is clamped to 3.
    if (parent) SetSiblingIndex(parent->ChildCount());
}

void Object::KeepAcrossScenes() {
    if (Parent()) SetParentKeepingPlace({});
    persistent = true;
}

void Object::Destroy() {
    // A second call queues nothing.
    if (!std::exchange(doomed, true)) RunState<World>().DestroyLater(*this);
}

void Object::DestroyChildren() {
    for (const auto& child : children) child->Destroy();
}

void Object::DestroyImmediately() {
    RunState<World>().DestroyNow({this});
}

void Object::ExpireTree() {
    Expire();
    for (const auto& component : components) component->Expire();
    for (const auto& child : children) child->ExpireTree();
}

std::vector<Ref<Component>> Object::Components() const {
    std::vector<Ref<Component>> all;
    for (const auto& component : components) all.emplace_back(component.get());
    return all;
}

std::vector<Component*> Object::ComponentsBelow(bool activeOnly) const {
    // Plain pointers, unlike the handles from Components, so use them before anything can be
    // destroyed.
    std::vector<Component*> found;
    CollectComponents(found, activeOnly);
    return found;
}

void Object::CollectComponents(std::vector<Component*>& found, bool activeOnly) const {
    // Skips no active object, since nothing below an inactive one is active.
    if (activeOnly && !active) return;
    // An object's own components come before its children's, so a search that takes the first
    // match prefers the object itself.
    for (const auto& component : components) found.push_back(component.get());
    for (const auto& child : children) child->CollectComponents(found, activeOnly);
}

}  // namespace solvanta
