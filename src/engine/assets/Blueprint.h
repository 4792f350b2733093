// A template or scene with its includes resolved and its attributes parsed, ready to be built many times.
#pragma once

#include <bitset>

#include "engine/assets/Binder.h"
#include "engine/render/Atlas.h"

namespace solvanta {

// What a Binder needs while one component is bound. It borrows all but the bits, so it must not
// outlive the Blueprint::Bind call that makes it.
struct Binder::Source {
    // Index 127 is the last that fits; from 128 on, set and test throw std::out_of_range.
    static constexpr size_t MaxAttributes = 128;

    const platform::XmlNode& element;
    std::shared_ptr<const void>& cache;
    const Object& scope;  // Objects are looked for no higher than this.
    const Atlas& atlas;
    // Bit 3 stands for the fourth attribute of the element.
    std::bitset<MaxAttributes> taken{};
};

class Blueprint {
public:
    Blueprint(std::string name, const platform::XmlNode& root, Atlas atlas = {});

    // "templates/popups/ErrorPopup" or "scenes/_2_Lobby", read once a run.
    static const Blueprint& Shipped(const std::string& path);
    static bool IsLoaded(const std::string& path);
    static bool IsObjectAttribute(std::string_view attribute);

    Ref<Object> Build(Object& parent, std::optional<Vec2> position, bool allowActive) const;
    void BuildScene() const;

private:
    struct Part {
        ComponentFactory create;
        platform::XmlNode element;
        bool enabled;
        // Mutable because binding goes through a const blueprint. It belongs to the part and not
        // to a component, so all objects built from the part share it.
        mutable std::shared_ptr<const void> cache{};
    };

    struct Node {
        std::string name;
        Vec2 position{}, size{}, anchor{0.5f}, pivot{0.5f}, scale{1};
        // Empty for an axis written as "-" or when stretch is left out.
        std::optional<float> stretchX, stretchY;
        float rotation = 0, alpha = 1;
        bool active = true, takesTaps = true;
        std::optional<Layer> layer;
        std::optional<int> order;
        std::vector<Part> parts;
        std::vector<Node> children;
    };

    using Unbound = std::vector<std::pair<Component*, const Part*>>;

    static Node ReadNode(const platform::XmlNode& element);
    static void ReadAttribute(Node& node, const platform::XmlAttribute& attribute);
    static Part ReadPart(platform::XmlNode element);
    static Object& Create(const Node& node, Object& parent, Unbound& unbound);
    void Bind(Component& component, const Part& part, const Object& scope) const;
    void BringToLife(const std::vector<Ref<Object>>& roots, const Unbound& unbound,
                     const Object& scope) const;

    std::string name;
    Atlas atlas;
    // Must not change during a build, since Create hands out pointers to its parts.
    Node root;
};

}  // namespace solvanta
