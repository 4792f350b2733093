#include "standin/server/Keys.h"

#include <openssl/crypto.h>

#include "platform/Signature.h"

namespace solvanta::standin {
namespace {

constexpr size_t ApiKeyBytes = 20;
constexpr size_t SdkKeyBytes = 8;

std::string ReadOrKeep(platform::Files& files, const platform::Path& file, std::string fresh) {
    // A key has the length of a fresh one, so a longer file is damaged and need not be read.
    if (auto kept = files.Read(file, fresh.size()); kept && kept->size() == fresh.size()) return *kept;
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
    keys.crossPromotionKey =
        ReadOrKeep(files, folder / "cross-promotion", platform::RandomToken(SdkKeyBytes));
    return keys;
}

bool IsSameKey(const std::string& given, const std::string& key) {
    return given.size() == key.size() && CRYPTO_memcmp(given.data(), key.data(), key.size()) == 0;
}

}  // namespace solvanta::standin
