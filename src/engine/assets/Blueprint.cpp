/*
 * Parses a template or scene once into a tree of nodes and builds objects from it. The constructor
 * resolves includes and runs ReadNode. Build and BuildScene then go through Create, which makes
 * objects and components and lists the unbound ones, and BringToLife, which binds and activates
 * them. Errors gain a name at the levels they pass through, so a message reads from the blueprint
 * inwards.
 */
#include "engine/assets/Blueprint.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/assets/Includes.h"
#include "engine/core/RunState.h"

namespace solvanta {
namespace {

// References to elements of an unordered_map survive later insertions, so what Shipped returned
// stays valid as more is loaded.
struct ShippedBlueprints {
    std::unordered_map<std::string, Blueprint> byPath;
};

// The words go row by row from the bottom left: "top-left" is index 6, so (0, 2) / 2 gives (0, 1).
// The text must not be empty; ResolveIncludes has dropped empty attributes by then.
Vec2 ParsePoint(std::string_view text) {
    if (!std::isalpha(static_cast<unsigned char>(text.front()))) return Parse<Vec2>(text);
    const size_t index = ParseChoice(text, {"bottom-left", "bottom", "bottom-right", "left", "centre",
                                            "right", "top-left", "top", "top-right"});
    return Vec2(index % 3, index / 3) / 2.f;
}

std::optional<float> ParseMargin(std::string_view text) {
    return text == "-" ? std::nullopt : std::optional(Parse<float>(text));
}

}  // namespace

Blueprint::Blueprint(std::string blueprintName, const platform::XmlNode& element, Atlas sprites)
    : name(std::move(blueprintName)), atlas(std::move(sprites)) {
    try {
        root = ReadNode(ResolveIncludes(element));
    } catch (const AssetError& error) {
        throw AssetError(fmt::format("{}: {}", name, error.what()));
    }
}

const Blueprint& Blueprint::Shipped(const std::string& path) {
    auto& blueprints = RunState<ShippedBlueprints>().byPath;
    const auto known = blueprints.find(path);
    if (known != blueprints.end()) return known->second;
    // The file is read and parsed before anything is stored, so after an error the next call tries
    // again.
    return blueprints.try_emplace(path, path, Assets::ReadXml(path + ".xml")).first->second;
}

bool Blueprint::IsLoaded(const std::string& path) {
    return RunState<ShippedBlueprints>().byPath.contains(path);
}

// Must list the same names as ReadAttribute: TakeUsedTemplate keeps these on the object and hands
// undeclared others on to the template.
bool Blueprint::IsObjectAttribute(std::string_view attribute) {
    constexpr std::array names{"name",     "pos",   "size",   "anchor", "pivot", "stretch", "scale",
                               "rotation", "alpha", "active", "layer",  "order", "taps"};
    return std::ranges::find(names, attribute) != names.end();
}

void Blueprint::ReadAttribute(Node& node, const platform::XmlAttribute& attribute) {
    const auto& [key, value] = attribute;
    if (key == "name") return ParseValue(value, node.name);
    if (key == "pos") return ParseValue(value, node.position);
    if (key == "size") return ParseValue(value, node.size);
    if (key == "scale") return ParseValue(value, node.scale);
    if (key == "rotation") return ParseValue(value, node.rotation);
    if (key == "alpha") return ParseValue(value, node.alpha);
    if (key == "active") return ParseValue(value, node.active);
    if (key == "taps") return ParseValue(value, node.takesTaps);
    if (key == "layer") return ParseValue(value, node.layer.emplace());
    // Stays empty unless written, so that an order of 0 differs from none.
    if (key == "order") return ParseValue(value, node.order.emplace());
    if (key == "anchor" || key == "pivot") {
        (key == "anchor" ? node.anchor : node.pivot) = ParsePoint(value);
    } else if (const auto margins = Split(value); key == "stretch" && !margins.empty()) {
        // "10 -" gives x a margin of 10 and y none. A single "10" is both front and back and
        // counts for both.
        node.stretchX = ParseMargin(margins.front());
        node.stretchY = ParseMargin(margins.back());
    } else {
        throw AssetError(fmt::format("unknown attribute \"{}\"", key));
    }
}

Blueprint::Part Blueprint::ReadPart(platform::XmlNode element) {
    const ComponentFactory factory = FindComponentFactory(element.name);
    if (!factory) throw AssetError(fmt::format("unknown component <{}>", element.name));
    const bool enabled = Parse<bool>(element.Get("enabled", "true"));
    // Handled here and taken out, or Bind would report it as an unknown field.
    element.Erase("enabled");
    return {factory, std::move(element), enabled};
}

Blueprint::Node Blueprint::ReadNode(const platform::XmlNode& element) {
    Node node;
    try {
        for (const platform::XmlAttribute& attribute : element.attributes) ReadAttribute(node, attribute);
        for (const platform::XmlNode& child : element.children) {
            if (child.name == "Object") {
                node.children.push_back(ReadNode(child));
            } else {
                node.parts.push_back(ReadPart(child));
            }
        }
    } catch (const AssetError& error) {
        throw AssetError(fmt::format("{}: {}", element.Get("name", element.name), error.what()));
    }
    return node;
}

// Sets no fields of components: it only lists each with its part, parents before children, which
// is the order of binding later. The listed pointers lead into this blueprint's nodes.
Object& Blueprint::Create(const Node& node, Object& parent, Unbound& unbound) {
    Object& object = parent.AddChild(node.name, node.active);
    object.position = node.position;
    object.anchor = node.anchor;
    object.pivot = node.pivot;
    object.scale = node.scale;
    object.rotation = node.rotation;
    object.alpha = node.alpha;
    object.takesTaps = node.takesTaps;
    object.layer = node.layer;
    object.order = node.order;
    object.size = node.size;
    object.Stretch(node.stretchX, node.stretchY);
    for (const Part& part : node.parts) {
        std::unique_ptr<Component> component = part.create();
        component->SetEnabled(part.enabled);
        unbound.emplace_back(&object.Attach(std::move(component)), &part);
    }
    for (const Node& child : node.children) Create(child, object, unbound);
    return object;
}

void Blueprint::Bind(Component& component, const Part& part, const Object& scope) const {
    Binder::Source source{part.element, part.cache, scope, atlas};
    try {
        Binder binder(component, source);
        component.Bind(binder);
        // Checked after the component has asked for its names, so an attribute that is left over
        // is misspelt or belongs elsewhere.
        for (size_t index = 0; index < part.element.attributes.size(); ++index) {
            if (source.taken.test(index)) continue;
            throw AssetError(fmt::format("unknown field \"{}\"", part.element.attributes[index].name));
        }
    } catch (const AssetError& error) {
        throw AssetError(
            fmt::format("{}: {} <{}>: {}", name, component.Self().Path(), part.element.name, error.what()));
    }
}

// Every object exists before any field is set, and every field is set before any hook runs.
void Blueprint::BringToLife(const std::vector<Ref<Object>>& roots, const Unbound& unbound,
                            const Object& scope) const {
    try {
        for (const auto& [component, part] : unbound) Bind(*component, *part, scope);
    } catch (...) {
        // One failed field takes down all roots of this build, so none of them stays behind half
        // bound.
        for (const Ref<Object>& object : roots) object->DestroyImmediately();
        throw;
    }
    std::vector<Ref<Component>> activated;
    for (const Ref<Object>& object : roots) object->MarkActive(activated);
    Object::RefreshAll(activated);
}

Ref<Object> Blueprint::Build(Object& parent, std::optional<Vec2> position, bool allowActive) const {
    Unbound unbound;
    const Ref<Object> object = Create(root, parent, unbound);
    // These overrides come before BringToLife, so hooks already see them and an object held
    // inactive is not activated first.
    if (position) object->position = *position;
    if (!allowActive) object->activeSelf = false;
    // "templates/popups/ErrorPopup" gives "ErrorPopup". Without a slash, npos + 1 wraps to 0 and
    // the whole name is used.
    if (object->name.empty()) object->name = name.substr(name.rfind('/') + 1);
    BringToLife({object}, unbound, *object);
    return object;
}

void Blueprint::BuildScene() const {
    Unbound unbound;
    std::vector<Ref<Object>> roots;
    // SceneRoot() takes the place of the scene's root element, whose own attributes and components
    // are not built; only its children are.
    for (const Node& node : root.children) roots.emplace_back(Create(node, SceneRoot(), unbound));
    BringToLife(roots, unbound, SceneRoot());
}

}  // namespace solvanta
