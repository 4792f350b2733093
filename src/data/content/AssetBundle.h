// A loaded bundle: a zip file of XML assets and atlas pages. It is only ever unpacked in memory, and what was
// taken from it stays good after it is unloaded.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Atlas.h"
#include "platform/Archive.h"

namespace solvanta {

class AssetBundle;
using AssetBundlePtr = std::shared_ptr<AssetBundle>;

class AssetBundle {
public:
    // Null unless the bytes are a sound zip file of a bundle's size whose XML assets all parse and whose
    // atlas indexes all read, with the reason in error. It never throws: whatever the bytes, a bundle that
    // opens has nothing left to fail on but a missing asset.
    static AssetBundlePtr Open(std::string name, std::string_view bytes, std::string* error = nullptr);

    // Reads every XML asset and atlas index at once. Throws AssetError for one that is malformed.
    AssetBundle(std::string name, platform::Archive entries);

    const std::string& Name() const { return name; }
    const std::string* Find(std::string_view entry) const;

    // The asset "x" is the entry "x.xml"; a bundle's main asset has the bundle's own name. These throw
    // AssetError for one that is missing or malformed.
    platform::XmlNode LoadXml(const std::string& asset) const;
    const Atlas& LoadAtlas(const std::string& asset) const;
    bool HasAtlas(const std::string& asset) const { return atlases.contains(asset); }

private:
    std::string name;
    std::shared_ptr<const platform::Archive> entries;
    std::map<std::string, Atlas> atlases;
};

}  // namespace solvanta
