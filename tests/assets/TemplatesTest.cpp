// Builds every template and scene without running its hooks. That alone checks each field, handler, sprite,
// sound, clip and text key that the file names.

#include "engine/assets/Assets.h"
#include "engine/assets/Blueprint.h"
#include "engine/core/Guarded.h"
#include "framework/popup/DefaultPopup.h"
#include "support/GameTest.h"

namespace solvanta::test {
namespace {

void CollectIncludes(const platform::XmlNode& element, std::set<std::string>& included) {
    if (const std::string* name = element.Find("use")) included.insert("templates/" + *name);
    for (const platform::XmlNode& child : element.children) CollectIncludes(child, included);
}

using ShippedTemplates = StageTest;

TEST_F(ShippedTemplates, NameOnlyWhatExists) {
    std::vector<std::string> files;
    for (const std::string folder : {"templates", "scenes"}) {
        for (const std::string& name : Assets::Names(folder)) files.push_back(folder + "/" + name);
    }
    ASSERT_FALSE(files.empty());

    // A part may rely on its user's fields and handlers, so it is checked where it is used.
    std::set<std::string> included;
    for (const std::string& file : files) CollectIncludes(Assets::ReadXml(file + ".xml"), included);

    // Parts of the skin that nothing uses yet expect a popup around them.
    const Ref<Object> popup = Object::Create("Popup")->Add<DefaultPopup>()->Self();

    for (const std::string& file : files) {
        if (included.contains(file)) continue;
        Object& parent = file.starts_with("templates/skin/") ? *popup : SceneRoot();
        Guarded([&] { Blueprint::Shipped(file).Build(parent, std::nullopt, false); });
        for (const std::string& fault : App().TakeFaults()) ADD_FAILURE() << file << ": " << fault;
    }
}

}  // namespace
}  // namespace solvanta::test
