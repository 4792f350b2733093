/*
 * Unpacks a zip file into a map of entries and builds its atlases from them up front, so that
 * faults show when the bundle is opened. Open turns whatever the constructor throws as a standard
 * exception into null and a message. Afterwards nothing changes the entries or atlases: LoadXml
 * parses its entry anew at each call, while LoadAtlas hands out the one already built.
 */
#include "data/content/AssetBundle.h"

#include <fmt/format.h>

#include "data/content/ContentLimits.h"
#include "engine/assets/Assets.h"

namespace solvanta {

namespace {

constexpr std::string_view XmlSuffix = ".xml";
constexpr std::string_view AtlasElement = "Atlas";

}  // namespace

// Any fault of a downloaded file is the file's, so none may escape to end the game.
AssetBundlePtr AssetBundle::Open(std::string name, std::string_view bytes, std::string* error) {
    std::optional<platform::Archive> entries =
        platform::ReadZip(bytes, ContentLimits::MaxUnpackedBundleBytes, error);
    if (!entries) return nullptr;
    try {
        return std::make_shared<AssetBundle>(std::move(name), std::move(*entries));
    } catch (const std::exception& fault) {
        if (error) *error = fault.what();
    }
    return nullptr;
}

AssetBundle::AssetBundle(std::string name, platform::Archive entries)
    : name(std::move(name)), entries(std::make_shared<platform::Archive>(std::move(entries))) {
    // Captures the shared pointer and not the bundle, so a copy of this reader keeps the entries
    // alive by itself. The member needs this-> here, since the parameter of the same name has been
    // moved from.
    const auto readPage = [entries = this->entries](const std::string& file) {
        const auto page = entries->find(file);
        return page == entries->end() ? std::string() : page->second;
    };
    for (const auto& [entry, content] : *this->entries) {
        if (!entry.ends_with(XmlSuffix)) continue;
        const std::string asset = entry.substr(0, entry.size() - XmlSuffix.size());
        // Stays outside the try block, because LoadXml's own AssetError already names the asset
        // and the bundle and would be wrapped a second time.
        const platform::XmlNode root = LoadXml(asset);
        try {
            if (root.name == AtlasElement)
                atlases.emplace(asset, Atlas(root, readPage, Atlas::Pages::Downloaded));
        } catch (const AssetError& fault) {
            throw AssetError(fmt::format("{} in the bundle {}: {}", asset, this->name, fault.what()));
        }
    }
}

const std::string* AssetBundle::Find(std::string_view entry) const {
    const auto found = entries->find(entry);
    return found == entries->end() ? nullptr : &found->second;
}

platform::XmlNode AssetBundle::LoadXml(const std::string& asset) const {
    // Both "x" and "x.xml" lead to the entry "x.xml".
    const std::string* text = Find(asset.ends_with(".xml") ? asset : asset + ".xml");
    if (!text) throw AssetError(fmt::format("The bundle {} has no asset {}", name, asset));
    try {
        return platform::ParseXml(*text);
    } catch (const platform::XmlError& error) {
        throw AssetError(fmt::format("{} in the bundle {}: {}", asset, name, error.what()));
    }
}

const Atlas& AssetBundle::LoadAtlas(const std::string& asset) const {
    // Atlases are keyed without the suffix, so unlike LoadXml this does not find "x" when asked
    // for "x.xml".
    const auto atlas = atlases.find(asset);
    if (atlas == atlases.end()) throw AssetError(fmt::format("The bundle {} has no atlas {}", name, asset));
    return atlas->second;
}

}  // namespace solvanta
