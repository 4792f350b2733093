#include "standin/server/Keys.h"

#include <openssl/crypto.h>

#include "platform/Signature.h"

namespace solvanta::standin {
namespace {

constexpr size_t ApiKeyBytes = 20;
constexpr size_t SdkKeyBytes = 8;

bool IsAnyKey(const std::string& /*key*/) {
    return true;
}

bool IsSigningKey(const std::string& key) {
    try {
        platform::PublicKeyOf(key);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// A damaged key, or something else in its place, is set aside for a look and made afresh, rather than keep
// the server from starting: the old key is lost either way, and the player's progress is not in it.
std::string ReadOrKeep(platform::Files& files, const platform::Path& file, std::string fresh,
                       bool (*isGood)(const std::string& key) = IsAnyKey) {
    // A key has the length of a fresh one, so a longer file is damaged and need not be read.
    const std::optional<std::string> kept = files.Read(file, fresh.size());
    if (kept && kept->size() == fresh.size() && isGood(*kept)) return *kept;
    std::error_code absent;
    if (std::filesystem::symlink_status(file, absent).type() != std::filesystem::file_type::not_found)
        files.SetAside(file);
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
    keys.storeSigningKey = ReadOrKeep(files, folder / "store", platform::NewSigningKey(), IsSigningKey);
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
