// A downloaded bundle. A zip's checksums turn nearly every mutation away, so an input that is no zip is taken
// as the content of one entry.

#include "data/content/AssetBundle.h"
#include "engine/assets/Assets.h"
#include "fuzz/Fuzz.h"

void solvanta::fuzz::Fuzz(std::string_view input) {
    AssetBundlePtr bundle = AssetBundle::Open("bundle", input);
    if (!bundle)
        bundle =
            std::make_shared<AssetBundle>("bundle", platform::Archive{{"pictures.xml", std::string(input)}});
    try {
        bundle->LoadAtlas("pictures");
    } catch (const AssetError&) {
    }
}
