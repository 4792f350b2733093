/*
 * Fills a component's members from the attributes of a template element and turns handler
 * expressions into calls. A component's Bind runs against two kinds of binder: with a source, Take
 * hands out attribute values and marks them as used; without one, Take yields nothing and only
 * Handler can match, which is how FindHandler searches. ResolveHandler joins the two, as it runs
 * that search on components while another one is being bound.
 */
#include "engine/assets/Binder.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Blueprint.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/text/Localization.h"

namespace solvanta {
namespace {

// A local static, since components register while static objects are still being set up, in no
// fixed order between files.
std::map<std::string, ComponentFactory, std::less<>>& Factories() {
    static std::map<std::string, ComponentFactory, std::less<>> factories;
    return factories;
}

Binder::Call FindHandlerOn(const Object& object, std::string_view name) {
    for (const Ref<Component>& component : object.Components()) {
        if (Binder::Call call = Binder::FindHandler(*component, name)) return call;
    }
    return {};
}

// The value travels as text and the handler parses it back. An argument written in the template
// takes its place.
template <class T>
void Connect(Signal<T>& signal, const std::vector<Binder::Call>& calls) {
    for (const Binder::Call& call : calls)
        signal.Add(Always([call](T value) { call(fmt::format("{}", value)); }));
}

}  // namespace

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    if (!Factories().emplace(name, factory).second) {
        throw std::logic_error(fmt::format("Two components are named {}", name));
    }
    return true;
}

ComponentFactory FindComponentFactory(std::string_view name) {
    const auto match = Factories().find(name);
    return match == Factories().end() ? nullptr : match->second;
}

// Bind runs to its end, so of two handlers with one name the last wins: a class that binds its
// base first replaces the base's handler.
Binder::Call Binder::FindHandler(Component& component, std::string_view name) {
    Binder search(component, name);
    component.Bind(search);
    return search.found;
}

// The result points into the element. Blueprint::Bind later rejects the attributes that were not
// marked here.
const std::string* Binder::Take(std::string_view name, bool required) {
    if (!source) return nullptr;
    const auto& attributes = source->element.attributes;
    for (size_t index = 0; index < attributes.size(); ++index) {
        if (attributes[index].name != name) continue;
        source->taken.set(index);
        return &attributes[index].value;
    }
    if (required) throw AssetError(fmt::format("field \"{}\" is not bound", name));
    return nullptr;
}

void Binder::Sound(std::string_view name, std::string& id) {
    const std::string* text = Take(name, false);
    if (!text) return;
    // "none" clears a default. An unknown id is logged but kept.
    id = *text == "none" ? "" : *text;
    if (!id.empty() && !AudioController::Exists(id)) Log::Missing("sound", id);
}

void Binder::TextKey(std::string_view name, std::string& key) {
    const std::string* text = Take(name, false);
    if (!text) return;
    key = *text;
    if (!Localization::Find(key)) Log::Missing("text", key);
}

std::vector<Binder::Call> Binder::TakeHandlers(std::string_view name) {
    std::vector<Call> calls;
    if (const std::string* text = Take(name, false)) {
        for (std::string_view expression : Split(*text, ";")) calls.push_back(ResolveHandler(expression));
    }
    return calls;
}

void Binder::Event(std::string_view name, Signal<>& signal) {
    for (const Call& call : TakeHandlers(name)) signal.Add(Always([call] { call({}); }));
}

void Binder::Event(std::string_view name, Signal<bool>& signal) {
    Connect(signal, TakeHandlers(name));
}

void Binder::Event(std::string_view name, Signal<float>& signal) {
    Connect(signal, TakeHandlers(name));
}

void Binder::Event(std::string_view name, Signal<std::string>& signal) {
    Connect(signal, TakeHandlers(name));
}

const platform::XmlNode* Binder::Element() const {
    return source ? &source->element : nullptr;
}

// Needs a source, so ask Element() first.
std::shared_ptr<const void>& Binder::Cache() {
    return source->cache;
}

Ref<Object> Binder::ResolveObject(std::string_view path) const {
    Object& self = component.Self();
    if (path == ".") return self;
    if (path == ".." && self.Parent()) return self.Parent();

    // Each step looks below the object, then at its own name, so the nearest level wins. The scope
    // is tested last and can itself be named. An object without a parent goes on to the scene
    // root.
    for (Ref<Object> object = self; object; object = object->Parent() ? object->Parent() : SceneRoot()) {
        if (Ref<Object> match = object->Find(path)) return match;
        if (object->name == path) return object;
        if (object.Get() == &source->scope) break;
    }
    throw AssetError(fmt::format("no object \"{}\"", path));
}

Sprite Binder::ResolveSprite(std::string_view name) const {
    // The blueprint's own atlas comes first and hides what Sprite::Named would give for the same
    // name.
    if (Sprite bundled = source->atlas.Find(name)) return bundled;
    return Sprite::Named(name);
}

// "Popup.Close(2)" looks for Close on the object Popup and fixes the argument "2". Without a dot,
// the search climbs from the component's own object through its parents and does not stop at the
// scope. The dot is sought before the parenthesis only, so "Wait(0.5)" has none.
Binder::Call Binder::ResolveHandler(std::string_view expression) const {
    const size_t open = expression.find('(');
    const std::string_view callee = expression.substr(0, open);
    const size_t dot = callee.rfind('.');

    Call call;
    if (dot != callee.npos) {
        call = FindHandlerOn(*ResolveObject(callee.substr(0, dot)), callee.substr(dot + 1));
    } else {
        for (Ref<Object> object = component.Self(); object && !call; object = object->Parent()) {
            call = FindHandlerOn(*object, callee);
        }
    }
    if (!call) throw AssetError(fmt::format("no handler \"{}\"", callee));
    if (open == expression.npos) return call;

    const std::string argument(expression.substr(open + 1, expression.rfind(')') - open - 1));
    return Always([call, argument](std::string_view) { call(argument); });
}

void Binder::Assign(std::string_view text, Template& field) {
    field = Template(std::string(text));
    if (!field.Exists()) Log::Missing("template", text);
}

void Binder::ThrowWrongType(std::string_view path, const std::type_info& type) {
    throw AssetError(fmt::format("\"{}\" has no {}", path, TypeName(type)));
}

std::pair<std::string_view, std::string_view> Binder::SplitPair(std::string_view pair) {
    const size_t equals = pair.find('=');
    if (equals == pair.npos) throw AssetError(fmt::format("\"{}\" is not key=value", pair));
    // Split at the first =, so "a=b=c" gives "a" and "b=c".
    return {pair.substr(0, equals), pair.substr(equals + 1)};
}

}  // namespace solvanta
