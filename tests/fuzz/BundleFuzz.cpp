// A downloaded bundle. A zip's checksums turn nearly every mutation away, so an input that is no zip is taken
// as the content of one entry. Opening a bundle is to catch every fault of its bytes, so anything that
// escapes it is a finding.

#include "data/content/AssetBundle.h"
#include "fuzz/Fuzz.h"

void solvanta::fuzz::Fuzz(std::string_view input) {
    AssetBundlePtr bundle = AssetBundle::Open("bundle", input);
    if (!bundle)
        bundle = AssetBundle::Open("bundle", platform::WriteZip({{"pictures.xml", std::string(input)}}));
    if (bundle && bundle->HasAtlas("pictures")) std::ignore = bundle->LoadAtlas("pictures").Find("sprite");
}
