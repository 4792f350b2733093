#include "standin/server/Keys.h"

#include "platform/Signature.h"

namespace solvanta::standin {
namespace {

constexpr size_t ApiKeyBytes = 20;

std::string ReadOrKeep(platform::Files& files, const platform::Path& file, std::string fresh) {
    if (auto kept = files.Read(file); kept && kept->size() == fresh.size()) return *kept;
    files.Write(file, fresh);
    return fresh;
}

}  // namespace

Keys Keys::LoadOrCreate(const platform::Path& dataFolder) {
    platform::Files files({});
    const platform::Path folder = dataFolder / "keys";
    files.CreateFolder(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);

    Keys keys;
    keys.storeSigningKey = ReadOrKeep(files, folder / "store", platform::NewSigningKey());
    keys.storePublicKey = platform::PublicKeyOf(keys.storeSigningKey);
    keys.analyticsApiKey = ReadOrKeep(files, folder / "analytics", platform::RandomToken(ApiKeyBytes));
    return keys;
}

}  // namespace solvanta::standin
