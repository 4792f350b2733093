// Web addresses, and the encodings that travel in them and in forms.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Http.h"

namespace solvanta::platform {

// An http or https address with a host and without blanks or control characters.
bool IsWebUrl(std::string_view url);

// Whether a web address names this machine, the only place where plain HTTP is accepted.
bool IsLoopbackUrl(std::string_view url);

// The last segment of the path, without the query. It comes from outside: check it with IsPlainFileName.
std::string UrlFileName(std::string_view url);

// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

// Also reads "+" as a blank. A malformed escape stays as it is.
std::string UnescapeUrl(std::string_view text);

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct FormFile {
    std::string field;
    std::string fileName;
    std::string contentType;
    std::string bytes;
};

std::string EncodeForm(const FormFields& fields);
FormFields DecodeForm(std::string_view text);

HttpRequest FormPost(std::string url, const FormFields& fields);
HttpRequest MultipartPost(std::string url, const FormFields& fields, const std::vector<FormFile>& files = {});

}  // namespace solvanta::platform
