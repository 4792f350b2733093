// Public-key signatures (Ed25519). Keys and signatures travel as base64 text.
#pragma once

#include <string>
#include <string_view>

namespace solvanta::platform {

// These three throw std::runtime_error for a key that is not one, or when the system has no randomness.
std::string NewSigningKey();
std::string PublicKeyOf(std::string_view signingKey);
std::string Sign(std::string_view signingKey, std::string_view message);

// False also for a malformed key or signature.
bool VerifySignature(std::string_view publicKey, std::string_view message, std::string_view signature);

// Unguessable bytes as hexadecimal digits, two a byte.
std::string RandomToken(size_t bytes);

}  // namespace solvanta::platform
