/*
 * Writes digests and random bytes as lower-case hex text, two characters a byte. When the crypto
 * library fails, a runtime_error is thrown, so a caller never gets a partial text.
 */
#include "platform/Hash.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace solvanta::platform {
namespace {

std::string Hex(const std::vector<unsigned char>& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Digest(std::string_view bytes, const EVP_MD* kind) {
    // The size comes from the kind: 16 bytes for MD5 make 32 characters, 32 for SHA-256 make 64.
    std::vector<unsigned char> digest(EVP_MD_get_size(kind));
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, kind, nullptr)) {
        throw std::runtime_error("The digest is not available");
    }
    return Hex(digest);
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}

std::string Sha256Hex(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

std::string RandomHex(size_t byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    // RAND_bytes takes an int, so byteCount must fit in one.
    if (RAND_bytes(bytes.data(), static_cast<int>(byteCount)) != 1) {
        throw std::runtime_error("The system has no randomness to give");
    }
    return Hex(bytes);
}

}  // namespace solvanta::platform
