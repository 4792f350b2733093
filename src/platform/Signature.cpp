/*
 * Makes and checks Ed25519 signatures with OpenSSL, taking and giving keys and signatures as
 * base64 text. Text that comes in passes through Decode, which checks its length before OpenSSL
 * sees the bytes, and results leave through Encode. A malformed signing key throws, while a
 * malformed public key or signature just fails the check. No state is kept between calls.
 */
#include "platform/Signature.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace solvanta::platform {
namespace {

constexpr size_t KeySize = 32;
constexpr size_t SignatureSize = 64;

using Bytes = std::vector<unsigned char>;
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

const unsigned char* Data(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Base64 turns each started group of three bytes into four characters: 32 bytes give 34 / 3 * 4 =
// 44, and 64 bytes give 88.
size_t EncodedSize(size_t size) {
    return (size + 2) / 3 * 4;
}

std::string Encode(const Bytes& bytes) {
    // EVP_EncodeBlock ends its text with a zero byte, which needs the extra place here and is left
    // off the result.
    Bytes text(EncodedSize(bytes.size()) + 1);
    EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.end() - 1};
}

// Nothing unless the text holds exactly that many bytes.
std::optional<Bytes> Decode(std::string_view text, size_t size) {
    if (text.size() != EncodedSize(size)) return std::nullopt;
    Bytes bytes(text.size());
    // The count returned includes the bytes that padding stands for, so the 44 characters of a
    // 32-byte key give 33. Hence the test is for too few, and the resize cuts the surplus.
    if (EVP_DecodeBlock(bytes.data(), Data(text), static_cast<int>(text.size())) < static_cast<int>(size)) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

Bytes RandomBytes(size_t size) {
    Bytes bytes(size);
    if (RAND_bytes(bytes.data(), static_cast<int>(size)) != 1) throw std::runtime_error("No randomness");
    return bytes;
}

Key LoadSigningKey(std::string_view text) {
    const auto raw = Decode(text, KeySize);
    Key key(raw ? EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, raw->data(), KeySize) : nullptr,
            EVP_PKEY_free);
    if (!key) throw std::runtime_error("Not a signing key");
    return key;
}

}  // namespace

// Any 32 bytes make a valid Ed25519 private key, so random ones need no further check.
std::string NewSigningKey() {
    return Encode(RandomBytes(KeySize));
}

std::string PublicKeyOf(std::string_view signingKey) {
    Bytes raw(KeySize);
    size_t size = raw.size();
    if (EVP_PKEY_get_raw_public_key(LoadSigningKey(signingKey).get(), raw.data(), &size) != 1) {
        throw std::runtime_error("Not a signing key");
    }
    return Encode(raw);
}

std::string Sign(std::string_view signingKey, std::string_view message) {
    const Key key = LoadSigningKey(signingKey);
    const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Bytes signature(SignatureSize);
    size_t size = signature.size();
    // Ed25519 hashes the message itself, so no digest is named, and the whole message goes in with
    // one call.
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), signature.data(), &size, Data(message), message.size()) != 1) {
        throw std::runtime_error("Signing failed");
    }
    return Encode(signature);
}

bool VerifySignature(std::string_view publicKey, std::string_view message, std::string_view signature) {
    const auto rawKey = Decode(publicKey, KeySize);
    const auto rawSignature = Decode(signature, SignatureSize);
    if (!rawKey || !rawSignature) return false;

    const Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, rawKey->data(), KeySize),
                  EVP_PKEY_free);
    const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // A failed verification may return 0 or a negative number, so only 1 counts as valid.
    return key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), rawSignature->data(), SignatureSize, Data(message),
                            message.size()) == 1;
}

std::string RandomToken(size_t bytes) {
    std::string token;
    for (unsigned char byte : RandomBytes(bytes)) token += fmt::format("{:02x}", byte);
    return token;
}

}  // namespace solvanta::platform
