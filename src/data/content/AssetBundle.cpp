#include "data/content/AssetBundle.h"

#include <fmt/format.h>

#include "data/content/ContentLimits.h"
#include "engine/assets/Assets.h"

namespace solvanta {

AssetBundlePtr AssetBundle::Open(std::string name, std::string_view bytes, std::string* error) {
    std::optional<platform::Archive> entries =
        platform::ReadZip(bytes, ContentLimits::MaxUnpackedBundleBytes, error);
    return entries ? std::make_shared<AssetBundle>(std::move(name), std::move(*entries)) : nullptr;
}

AssetBundle::AssetBundle(std::string name, platform::Archive entries)
    : name(std::move(name)), entries(std::make_shared<platform::Archive>(std::move(entries))) {}

const std::string* AssetBundle::Find(std::string_view entry) const {
    const auto found = entries->find(entry);
    return found == entries->end() ? nullptr : &found->second;
}

platform::XmlNode AssetBundle::LoadXml(const std::string& asset) const {
    const std::string* text = Find(asset.ends_with(".xml") ? asset : asset + ".xml");
    if (!text) throw AssetError(fmt::format("The bundle {} has no asset {}", name, asset));
    try {
        return platform::ParseXml(*text);
    } catch (const platform::XmlError& error) {
        throw AssetError(fmt::format("{} in the bundle {}: {}", asset, name, error.what()));
    }
}

const Atlas& AssetBundle::LoadAtlas(const std::string& asset) {
    if (!atlases.contains(asset)) {
        const auto readPage = [entries = entries](const std::string& file) {
            const auto page = entries->find(file);
            return page == entries->end() ? std::string() : page->second;
        };
        atlases.emplace(asset, Atlas(LoadXml(asset), readPage, Atlas::Pages::Downloaded));
    }
    return atlases.at(asset);
}

}  // namespace solvanta
