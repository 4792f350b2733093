/*
 * Looks up, reads and lists shipped files through the platform's file service, turning a failed
 * read or parse into an AssetError that names the file.
 */
#include "engine/assets/Assets.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/render/Atlas.h"
#include "platform/Files.h"

namespace solvanta {

bool Assets::Exists(const std::string& path) {
    const auto& files = Service<platform::Files>();
    return files.Exists(files.Shipped() / path);
}

std::string Assets::Read(const std::string& path) {
    const auto& files = Service<platform::Files>();
    std::optional<std::string> bytes = files.Read(files.Shipped() / path);
    if (!bytes) throw AssetError(fmt::format("Cannot read {}", (files.Shipped() / path).string()));
    return std::move(*bytes);
}

platform::XmlNode Assets::ReadXml(const std::string& path) {
    try {
        // An AssetError from Read passes through unchanged, as its message already names the file.
        return platform::ParseXml(Read(path));
    } catch (const platform::XmlError& error) {
        throw AssetError(fmt::format("{}: {}", path, error.what()));
    }
}

// Only the last extension goes, so "a.b.xml" gives "a.b", and two files that differ only in it
// give the same name twice.
std::vector<std::string> Assets::Names(const std::string& folder) {
    const auto& files = Service<platform::Files>();
    const platform::Path base = files.Shipped() / folder;
    std::vector<std::string> names;
    for (const platform::Path& file : files.ListFilesBelow(base)) {
        names.push_back(file.lexically_relative(base).replace_extension().string());
    }
    return names;
}

void Assets::UnloadUnused() {
    Atlas::UnloadUnused();
}

}  // namespace solvanta
