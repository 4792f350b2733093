// Digests and unguessable ids, as lower-case hexadecimal text.
#pragma once

#include <string>
#include <string_view>

namespace solvanta::platform {

// Names a version of some content; no defence against forgery.
std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

// From the system's generator: for ids and keys, never for play, which must be repeatable.
std::string RandomHex(size_t byteCount);

}  // namespace solvanta::platform
