// A named node of the scene tree: a place, a rectangle, children and components.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace solvanta {

class Graphic;

// Pictures are drawn by layer, then by order, then in tree order; the topmost one takes a tap.
enum class Layer { Background, World, Effects, Hud, Window, Popup, Overlay, Blocker, System };

class Object final : public Tracked {
public:
    std::string name;

    // In the parent's space, from the anchor: a point of the parent's rectangle, (0, 0) its bottom left and
    // (1, 1) its top right. The pivot is the point of this object's rectangle that sits at the position.
    Vec2 position{};
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 scale{1, 1};
    float rotation = 0;  // Degrees, counter-clockwise.
    float squash = 1;    // A second scale, for press feedback, so that it never fights an animation.

    // These reach all descendants. A layer or an order that is not set is the parent's; setting a layer
    // starts again at order 0.
    float alpha = 1;
    bool takesTaps = true;
    std::optional<Layer> layer;
    std::optional<int> order;

    // A new, empty, active object; at the top of the scene when there is no parent.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    ~Object();

    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize);

    // Makes the size follow the parent's, less a margin on each side, on the axes that have one.
    void Stretch(std::optional<float> marginX, std::optional<float> marginY);

    Rect LocalRect() const { return {-pivot * size, (1.f - pivot) * size}; }
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
    Transform LocalTransform() const;
    Transform WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 point) { position = PositionFor(point); }

    // The position that would put this object on a point of the screen.
    Vec2 PositionFor(Vec2 worldPoint) const;

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const { return active; }  // Itself and all its ancestors.
    void SetActive(bool activate);

    Ref<Object> Parent() const;
    std::vector<Ref<Object>> Children() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Object> Child(int index) const;
    bool IsWithin(const Object& ancestor) const;  // True for the object itself too.

    // The nearest descendant of that name, active or not. In "A/B", B is looked for below A.
    Ref<Object> Find(std::string_view path) const;
    std::string Path() const;

    // Becomes the last child, keeping its local values.
    void SetParent(Ref<Object> newParent);
    void SetParentKeepingPlace(Ref<Object> newParent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // Clamped.
    void BringToFront();

    // Moves the object to the top of the tree, where scene loads leave it alone.
    void KeepAcrossScenes();

    // At the frame's end; until then the object works as before.
    void Destroy();
    void DestroyChildren();
    bool IsDoomed() const { return doomed; }

    // Hooks run and handles empty now. The memory stays until the frame's end, so callers up the stack are
    // safe.
    void DestroyImmediately();

    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Ref<T> added = component;
        Attach(std::unique_ptr<Component>(component)).Refresh();
        return added;
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    // These search the object itself too, depth first, and inactive objects as well.
    template <class T>
    Ref<T> GetInChildren() const {
        const std::vector<Ref<T>> all = GetAllInChildren<T>();
        return all.empty() ? Ref<T>() : all.front();
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> matches;
        for (Component* component : ComponentsBelow(false)) {
            if (T* match = dynamic_cast<T*>(component)) matches.emplace_back(match);
        }
        return matches;
    }

    template <class T>
    Ref<T> GetInParents() const {
        for (const Object* each = this; each; each = each->parent) {
            if (Ref<T> match = each->Get<T>()) return match;
        }
        return {};
    }

    std::vector<Ref<Component>> Components() const;
    std::vector<Component*> ComponentsBelow(bool activeOnly) const;

private:
    friend class Blueprint;
    friend class DrawOrder;
    friend class World;

    Object() = default;
    Object& AddChild(std::string childName, bool activeChild);
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void FitToParent();
    void RefreshActive();
    static void RefreshAll(const std::vector<Ref<Component>>& changed);
    void MarkActive(std::vector<Ref<Component>>& changed);
    void CollectComponents(std::vector<Component*>& found, bool activeOnly) const;
    void ExpireTree();

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Graphic*> graphics;
    Vec2 size{};
    std::optional<float> stretchX, stretchY;
    bool activeSelf = true;
    bool active = false;
    bool persistent = false;
    bool doomed = false;
    bool dying = false;
};

// The invisible object above all top-level objects. Its rectangle is the screen.
Object& SceneRoot();

// Searches of the whole tree. They see active objects only, and are too slow for every frame.
Ref<Object> FindObject(std::string_view path);

template <class T>
std::vector<Ref<T>> FindAllOfType() {
    std::vector<Ref<T>> matches;
    for (Component* component : SceneRoot().ComponentsBelow(true)) {
        if (T* match = dynamic_cast<T*>(component)) matches.emplace_back(match);
    }
    return matches;
}

template <class T>
Ref<T> FindOfType() {
    for (Component* component : SceneRoot().ComponentsBelow(true)) {
        if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return {};
}

}  // namespace solvanta
