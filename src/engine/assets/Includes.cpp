/*
 * Flattens a tree that uses templates into one that uses none. Specialise fills parameters in and
 * drops what its conditions rule out. Resolve then works from the inside out: it fetches a used
 * template, resolves that in turn and merges the using node over it. Templates are copied from a
 * cache of raw parses, since each use has its own arguments. Markers show where added objects go,
 * until ResolveIncludes removes the last of them.
 */
#include "engine/assets/Includes.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/assets/Blueprint.h"
#include "engine/core/RunState.h"

namespace solvanta {
namespace {

using platform::XmlAttribute;
using platform::XmlNode;
using Arguments = std::map<std::string, std::string, std::less<>>;

// Depth counts from 0, so a chain of 25 uses resolves and the 26th throws, whether or not it is a
// cycle.
constexpr int MaxIncludeDepth = 24;

// A <Content/> is renamed once its own file is resolved, to tell it from the marker of the file that uses it.
constexpr std::string_view OwnMarker = "Content";
constexpr std::string_view UsedMarker = "UsedContent";

struct ParsedTemplates {
    std::map<std::string, XmlNode> byName;
};

// The right side of an assignment is evaluated first, so a file that fails to load leaves no empty
// entry.
const XmlNode& ReadTemplate(const std::string& name) {
    auto& parsed = RunState<ParsedTemplates>().byName;
    const auto known = parsed.find(name);
    return known != parsed.end() ? known->second
                                 : parsed[name] = Assets::ReadXml("templates/" + name + ".xml");
}

// "${w}0" with w = 12 gives "120", while "$w0" looks for a parameter w0, and "$5" stays as it is.
// Inserted values are not scanned again.
std::string Substituted(std::string_view text, const Arguments& arguments) {
    const auto isNamePart = [](unsigned char c) { return std::isalnum(c) != 0; };
    std::string result;
    for (size_t dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        const size_t brace = text.starts_with('{') ? 1 : 0;
        const std::string_view rest = text.substr(brace);
        const std::string_view name =
            rest.substr(0, std::ranges::find_if_not(rest, isNamePart) - rest.begin());
        if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) {
            result += '$';  // A price.
            continue;
        }
        const auto argument = arguments.find(name);
        if (argument == arguments.end()) throw AssetError(fmt::format("no parameter \"{}\"", name));
        result += argument->second;
        text.remove_prefix(std::min(text.size(), name.size() + 2 * brace));
    }
    return result += text;
}

// Fills in the arguments, and says whether the element stays.
bool Specialise(XmlNode& node, const Arguments& arguments) {
    // Values come before conditions, so if="$title" drops the element when title is empty or
    // "false".
    for (XmlAttribute& attribute : node.attributes) attribute.value = Substituted(attribute.value, arguments);
    const auto holds = [](const std::string& value) { return !value.empty() && value != "false"; };
    if (!holds(node.Get("if", "true")) || holds(node.Get("unless"))) return false;

    // An attribute that came out empty counts as not written, so the default of the field or
    // parameter holds.
    std::erase_if(node.attributes, [](const XmlAttribute& attribute) {
        return attribute.value.empty() || attribute.name == "if" || attribute.name == "unless";
    });
    for (XmlNode& child : std::exchange(node.children, {})) {
        if (child.name != "Param" && Specialise(child, arguments)) node.children.push_back(std::move(child));
    }
    return true;
}

Arguments Defaults(const XmlNode& root) {
    Arguments arguments;
    for (const XmlNode& child : root.children) {
        if (child.name == "Param") arguments[child.Get("name")] = child.Get("default");
    }
    return arguments;
}

// Gives the marker's parent, because insertion needs the list that the marker is in.
XmlNode* FindHolder(XmlNode& node, std::string_view marker) {
    if (node.Child(marker)) return &node;
    for (XmlNode& child : node.children) {
        if (XmlNode* holder = FindHolder(child, marker)) return holder;
    }
    return nullptr;
}

void RenameAll(XmlNode& node, std::string_view from, std::string_view to) {
    if (node.name == from) node.name = to;
    for (XmlNode& child : node.children) RenameAll(child, from, to);
}

void RemoveAll(XmlNode& node, std::string_view element) {
    std::erase_if(node.children, [&](const XmlNode& child) { return child.name == element; });
    for (XmlNode& child : node.children) RemoveAll(child, element);
}

XmlNode* FindDescendant(XmlNode& root, std::string_view path) {
    const size_t slash = path.find('/');
    std::vector<XmlNode*> pending{&root};
    // Level by level, so the match nearest to the root wins. Indexed because the list grows on the
    // way. "Panel/Title" commits to the first Panel and does not try another if that one has no
    // Title.
    for (size_t index = 0; index < pending.size(); ++index) {
        for (XmlNode& child : pending[index]->children) {
            if (child.name != "Object") continue;
            if (child.Get("name") == path.substr(0, slash)) {
                return slash == path.npos ? &child : FindDescendant(child, path.substr(slash + 1));
            }
            pending.push_back(&child);
        }
    }
    return nullptr;
}

// Moves an object's sprite and color attributes to the component that shows it.
void ExpandShorthand(XmlNode& object) {
    // Sprite comes first: on an object with only a Text, it creates the SpriteRenderer that color
    // then finds ahead of the Text.
    for (std::string_view attribute : {"sprite", "color"}) {
        if (!object.Find(attribute)) continue;
        auto graphic = std::ranges::find_if(object.children, [&](const XmlNode& child) {
            return child.name == "Image" || child.name == "SpriteRenderer" ||
                   (child.name == "Text" && attribute == "color");
        });
        if (graphic == object.children.end()) {
            graphic = object.children.insert(object.children.begin(), XmlNode{"SpriteRenderer"});
        }
        graphic->Set(attribute, object.Get(attribute));
        object.Erase(attribute);
    }
}

void Merge(XmlNode& base, XmlNode changes);

void AddObject(XmlNode& base, XmlNode object) {
    XmlNode* marked = FindHolder(base, UsedMarker);
    std::vector<XmlNode>& siblings = (marked ? *marked : base).children;
    // Before the marker, so several objects keep their order. Without a marker, find gives the
    // end.
    siblings.insert(std::ranges::find(siblings, UsedMarker, &XmlNode::name), std::move(object));
}

void ApplyEdit(XmlNode& base, XmlNode edit) {
    XmlNode* target = FindDescendant(base, edit.Get("name"));
    if (!target) throw AssetError(fmt::format("no object \"{}\" to edit", edit.Get("name")));
    // The name was the path to the target and must not rename it.
    edit.Erase("name");
    Merge(*target, std::move(edit));
}

void MergeComponent(XmlNode& base, XmlNode component) {
    const auto same = std::ranges::find(base.children, component.name, &XmlNode::name);
    if (same == base.children.end()) return base.children.push_back(std::move(component));
    for (XmlAttribute& attribute : component.attributes)
        same->Set(attribute.name, std::move(attribute.value));
    std::ranges::move(component.children, std::back_inserter(same->children));
}

void Merge(XmlNode& base, XmlNode changes) {
    for (XmlAttribute& attribute : changes.attributes) base.Set(attribute.name, std::move(attribute.value));
    for (XmlNode& child : changes.children) {
        if (child.name == "Object" || child.name == OwnMarker) {
            AddObject(base, std::move(child));
        } else if (child.name == "Edit") {
            ApplyEdit(base, std::move(child));
        } else {
            MergeComponent(base, std::move(child));
        }
    }
    // Last, so a sprite given by the using node reaches the component that the template brought
    // and replaces its sprite.
    ExpandShorthand(base);
}

XmlNode Resolve(XmlNode node, int depth);

// The template that the node uses, given the node's arguments. What it does not declare goes on to the
// template that it uses itself.
XmlNode TakeUsedTemplate(XmlNode& node, int depth) {
    const std::string name = node.Get("use");
    if (depth > MaxIncludeDepth) throw AssetError(fmt::format("{} uses itself", name));
    node.Erase("use");

    XmlNode used = ReadTemplate(name);
    Arguments arguments = Defaults(used);
    std::vector<XmlAttribute> passedOn;
    for (XmlAttribute& attribute : std::exchange(node.attributes, {})) {
        const bool declared = arguments.contains(attribute.name);
        if (declared) arguments[attribute.name] = attribute.value;
        // With a declared label, label="Play" fills the parameter in, pos stays on the node for
        // Merge, and an undeclared attribute is passed on. A declared object attribute does both
        // of the first two.
        if (Blueprint::IsObjectAttribute(attribute.name)) {
            node.attributes.push_back(std::move(attribute));
        } else if (!declared) {
            passedOn.push_back(std::move(attribute));
        }
    }
    Specialise(used, arguments);
    // After Specialise, as these values are already final. If the template itself has a use,
    // Resolve treats them as its arguments.
    for (XmlAttribute& attribute : passedOn) used.Set(attribute.name, std::move(attribute.value));

    used = Resolve(std::move(used), depth + 1);
    // A template with a Content of its own decides where objects go, so the places inherited from
    // deeper templates close. Otherwise an inherited one stays open.
    if (FindHolder(used, OwnMarker)) RemoveAll(used, UsedMarker);
    RenameAll(used, OwnMarker, UsedMarker);
    return used;
}

XmlNode Resolve(XmlNode node, int depth) {
    for (XmlNode& child : node.children) {
        if (child.name != "Object" && child.name != "Edit") continue;
        child = Resolve(std::move(child), depth);
        // The child is finished here; objects added by an outer file must not land inside it.
        RemoveAll(child, UsedMarker);
    }
    if (node.Find("use")) {
        XmlNode used = TakeUsedTemplate(node, depth);
        Merge(used, std::move(node));
        return used;
    }
    // An Edit keeps its shorthand until Merge, when the target's components are known.
    if (node.name == "Object") ExpandShorthand(node);
    return node;
}

}  // namespace

XmlNode ResolveIncludes(XmlNode root) {
    Specialise(root, Defaults(root));
    root = Resolve(std::move(root), 0);
    // ReadNode would take a marker left over for a component.
    RemoveAll(root, OwnMarker);
    RemoveAll(root, UsedMarker);
    return root;
}

}  // namespace solvanta
