// Looking at the game.

#include "drive/Command.h"
#include "drive/Driver.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Console.h"
#include "platform/Images.h"
#include "platform/Json.h"

namespace solvanta::drive {
namespace {

using platform::Json;

// Rounds to the nearest whole number, halves away from zero, so (12.5, -3.5) comes out as [13,
// -4].
Json Rounded(Vec2 vector) {
    return Json::Array({std::lround(vector.x), std::lround(vector.y)});
}

// Calls itself for the children, so the JSON nests as the scene does. Size, alpha, text and sprite
// are left out in the plain case: a size of zero, an alpha of 1, no Text component, no Image with
// a sprite.
Json Describe(const Object& object) {
    Json json = Json::Object({{"name", object.name}, {"at", Rounded(object.WorldRect().Centre())}});
    if (object.Size() != Vec2{}) json.Set("size", Rounded(object.WorldRect().Size()));
    if (object.alpha != 1) json.Set("alpha", object.alpha);
    if (const auto text = object.Get<Text>()) json.Set("text", text->GetText());
    if (const auto image = object.Get<Image>(); image && image->sprite)
        json.Set("sprite", image->sprite.Name());

    Json children = Json::Array();
    // An inactive child is skipped together with everything below it. The object the description
    // starts from is printed whether it is active or not.
    for (const Ref<Object>& child : object.Children()) {
        if (child->IsActive()) children.Push(Describe(*child));
    }
    if (children.Size() > 0) json.Set("children", std::move(children));
    return json;
}

void PrintTree(Driver& driver, const Arguments& arguments) {
    // The word "tree" is itself Word(0), so a name brings the count to two and is Word(1).
    const Object& root = arguments.Count() > 1 ? *driver.Expect(arguments.Word(1)) : SceneRoot();
    Console::Print("{}\n", Describe(root).Dump());
}

void Shot(Driver&, const Arguments& arguments) {
    const std::string png = Service<platform::Images>().EncodePng(Renderer::Capture());
    // A relative name is resolved against the current directory of the process before it is handed
    // on.
    Service<platform::Files>().Write(std::filesystem::absolute(arguments.Word(0)), png);
}

const Command lookCommands[] = {
    {"print tree [NAME]", "prints the active objects, or those below one, as JSON", PrintTree},
    {"shot FILE.png", "saves a screenshot", Shot},
};

}  // namespace
}  // namespace solvanta::drive
