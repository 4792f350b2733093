/*
 * Makes copies of an object tree from the blueprint a template holds itself, or else from one
 * fetched by name under templates/. The three ways to copy differ only in the position and active
 * flag handed to Build.
 */
#include "engine/assets/Template.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Blueprint.h"

namespace solvanta {

// The blueprint is built from the member name, since templateName has been moved from by then, so
// name must stay declared before bundled.
Template::Template(std::string templateName, const platform::XmlNode& root, const Atlas& atlas)
    : name(std::move(templateName)), bundled(std::make_shared<Blueprint>(name, root, atlas)) {}

bool Template::Exists() const {
    return bundled || Blueprint::IsLoaded("templates/" + name) ||
           Assets::Exists("templates/" + name + ".xml");
}

const Blueprint& Template::Load() const {
    return bundled ? *bundled : Blueprint::Shipped("templates/" + name);
}

Ref<Object> Template::Instantiate(Ref<Object> parent) const {
    return Load().Build(parent ? *parent : SceneRoot(), std::nullopt, true);
}

Ref<Object> Template::Instantiate(Ref<Object> parent, Vec2 position) const {
    return Load().Build(parent ? *parent : SceneRoot(), position, true);
}

Ref<Object> Template::InstantiateInactive(Ref<Object> parent) const {
    return Load().Build(parent ? *parent : SceneRoot(), std::nullopt, false);
}

}  // namespace solvanta
