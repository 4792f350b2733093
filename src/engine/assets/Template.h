// Names an object tree described in assets/templates, and makes copies of it. See docs/templates.md.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Object.h"

namespace solvanta {

class Atlas;
class Blueprint;
namespace platform {
struct XmlNode;
}

class Template {
public:
    Template() = default;

    // "popups/ErrorPopup". The file is not read before the first copy is made.
    explicit Template(std::string name) : name(std::move(name)) {}

    // A template that came in a bundle. Sprite names without a folder are looked up in its atlas.
    Template(std::string name, const platform::XmlNode& root, const Atlas& atlas);

    const std::string& Name() const { return name; }
    bool Exists() const;
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Template& other) const { return name == other.name; }
    bool operator<(const Template& other) const { return name < other.name; }

    // The create and enable hooks run inside the call. These throw AssetError for a broken template.
    Ref<Object> Instantiate(Ref<Object> parent = {}) const;
    Ref<Object> Instantiate(Ref<Object> parent, Vec2 position) const;

    // No hook runs until the copy is activated.
    Ref<Object> InstantiateInactive(Ref<Object> parent = {}) const;

    template <class T>
    Ref<T> Instantiate(Ref<Object> parent = {}) const {
        return Instantiate(parent)->template Get<T>();
    }

private:
    const Blueprint& Load() const;

    std::string name;
    std::shared_ptr<const Blueprint> bundled;
};

}  // namespace solvanta
