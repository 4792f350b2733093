// Connects a component's members to the names that templates use:
//
//     void ErrorPopup::Bind(Binder& bind) {
//         DefaultPopup::Bind(bind);
//         bind.Field("errorMessage", errorMessage);
//         bind.Handler("Retry", &ErrorPopup::Retry);
//     }
//     SOLVANTA_COMPONENT(ErrorPopup);
#pragma once

#include <map>
#include <type_traits>

#include "engine/assets/Template.h"
#include "engine/assets/Values.h"
#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"

namespace solvanta {

class Binder {
public:
    // A handler as templates see it: its argument, if it takes one, is still text.
    using Call = Action<std::string_view>;

    struct Source;

    // Sets fields from a template's element.
    Binder(Component& component, Source& source) : component(component), source(&source) {}

    // Looks for one handler of a component.
    static Call FindHandler(Component& component, std::string_view name);

    // Numbers, flags, texts, points and colours keep their default when the template leaves them out. A Ref,
    // Sprite or Template that is still empty must be named, and so must a list or map of those. Lists are
    // separated by blanks (lists of points by commas), and a map is a list of key=value.
    template <class T>
    void Field(std::string_view name, T& field) {
        if (const std::string* text = Take(name, IsUnbound(field))) Assign(*text, field);
    }

    template <class T>
    void Optional(std::string_view name, T& field) {
        if (const std::string* text = Take(name, false)) Assign(*text, field);
    }

    // An enum by word; the words stand in the order of its values, from 0.
    template <class Enum>
    void Choice(std::string_view name, Enum& field, std::initializer_list<std::string_view> words) {
        if (const std::string* text = Take(name, false)) field = static_cast<Enum>(ParseChoice(*text, words));
    }

    // Texts that are checked against the sounds and the text tables.
    void Sound(std::string_view name, std::string& id);
    void TextKey(std::string_view name, std::string& key);

    // Offers a member to templates, for onClick="Name" or onClick="Name(2)" and the like.
    template <class Owner, class Result, class... Args>
    void Handler(std::string_view name, Result (Owner::*member)(Args...)) {
        static_assert(sizeof...(Args) <= 1);
        if (name != wanted) return;
        auto* owner = static_cast<Owner*>(&component);
        found = Call(owner, [owner, member]([[maybe_unused]] std::string_view argument) {
            (owner->*member)(Parse<std::decay_t<Args>>(argument)...);
        });
    }

    // Lets templates attach handlers to a signal.
    void Event(std::string_view name, Signal<>& signal);
    void Event(std::string_view name, Signal<bool>& signal);
    void Event(std::string_view name, Signal<float>& signal);
    void Event(std::string_view name, Signal<std::string>& signal);

    // For components with child elements of their own: the element (none while a handler is looked for), a
    // place to keep what was parsed from it for all copies, and the lookups that fields use.
    const platform::XmlNode* Element() const;
    std::shared_ptr<const void>& Cache();
    Ref<Object> ResolveObject(std::string_view path) const;
    Sprite ResolveSprite(std::string_view name) const;
    Call ResolveHandler(std::string_view expression) const;

private:
    Binder(Component& component, std::string_view wanted) : component(component), wanted(wanted) {}

    const std::string* Take(std::string_view name, bool required);
    std::vector<Call> TakeHandlers(std::string_view name);
    [[noreturn]] static void ThrowWrongType(std::string_view path, const std::type_info& type);
    static std::pair<std::string_view, std::string_view> SplitPair(std::string_view pair);

    template <class T>
    static bool IsUnbound(const T& field) {
        if constexpr (requires { typename T::mapped_type; }) {
            return field.empty() && IsUnbound(typename T::mapped_type{});
        } else if constexpr (requires { field.emplace_back(); }) {
            return field.empty() && IsUnbound(typename T::value_type{});
        } else if constexpr (requires { field.Get(); } || std::is_same_v<T, Sprite> ||
                             std::is_same_v<T, Template>) {
            return !field;
        } else {
            return false;
        }
    }

    template <class T>
    void Assign(std::string_view text, T& field) {
        if constexpr (requires { ParseValue(text, field); }) {
            ParseValue(text, field);
        } else {
            static_assert(std::is_enum_v<T>, "Templates cannot spell this type");
            field = static_cast<T>(Parse<int>(text));
        }
    }

    void Assign(std::string_view text, Sprite& field) { field = ResolveSprite(text); }
    void Assign(std::string_view text, Template& field);
    void Assign(std::string_view text, Ref<Object>& field) { field = ResolveObject(text); }

    template <class T>
    void Assign(std::string_view text, Ref<T>& field) {
        const Ref<Object> object = ResolveObject(text);
        field = object->Get<T>();
        if (!field) field = object->GetInChildren<T>();
        if (!field) ThrowWrongType(text, typeid(T));
    }

    template <class T>
    void Assign(std::string_view text, std::vector<T>& field) {
        field.clear();
        for (std::string_view item : std::is_same_v<T, Vec2> ? Split(text, ",") : Split(text)) {
            Assign(item, field.emplace_back());
        }
    }

    template <class Key, class T, class Less>
    void Assign(std::string_view text, std::map<Key, T, Less>& field) {
        field.clear();
        for (std::string_view item : Split(text)) {
            const auto [keyText, valueText] = SplitPair(item);
            Key key{};
            Assign(keyText, key);
            Assign(valueText, field[key]);
        }
    }

    Component& component;
    Source* source = nullptr;
    std::string_view wanted;
    Call found;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

bool RegisterComponent(std::string_view name, ComponentFactory factory);
ComponentFactory FindComponentFactory(std::string_view name);

}  // namespace solvanta

// Makes a component usable in templates under its class name. Goes in its .cpp file, inside its namespace.
#define SOLVANTA_COMPONENT(Class)                                                         \
    [[maybe_unused]] static const bool registered##Class = ::solvanta::RegisterComponent( \
        #Class, [] { return std::unique_ptr<::solvanta::Component>(new Class()); })
