/*
 * Tells web and loopback addresses from others, escapes and unescapes text for them, and builds
 * the bodies of form posts. Both address checks rest on Authority, which gives lower-case text or
 * nothing, so the case of scheme and host makes no difference to them. EncodeForm and
 * MultipartPost pass names through EscapeUrl, and DecodeForm reads back what EncodeForm writes.
 */
#include "platform/Url.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "platform/Hash.h"

namespace solvanta::platform {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

// What stands between the scheme and the path; empty for anything but a web address.
std::string Authority(std::string_view url) {
    const size_t separator = url.find("://");
    const std::string scheme = Lower(url.substr(0, separator));
    if (separator == url.npos || (scheme != "http" && scheme != "https")) return {};
    url.remove_prefix(separator + 3);
    return Lower(url.substr(0, url.find_first_of("/?#")));
}

}  // namespace

bool IsWebUrl(std::string_view url) {
    // Refuses spaces and control characters, line breaks among them, anywhere in the address;
    // bytes from 0x80 up pass.
    const auto isUnsafe = [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; };
    return !Authority(url).empty() && std::ranges::none_of(url, isUnsafe);
}

bool IsLoopbackUrl(std::string_view url) {
    const std::string authority = Authority(url);
    // What stands before an @ is user information, so in localhost:1@other the host is other.
    if (authority.find('@') != authority.npos) return false;
    if (authority == "[::1]" || authority.starts_with("[::1]:")) return true;
    const std::string host = authority.substr(0, authority.find(':'));
    in_addr address{};
    // The prefix alone would also let through a name such as 127.example, so the whole host must
    // parse as an IPv4 address.
    return host == "localhost" ||
           (host.starts_with("127.") && inet_pton(AF_INET, host.c_str(), &address) == 1);
}

std::string UrlFileName(std::string_view url) {
    // The query is cut off first, since it may hold a slash of its own. Where no slash is left,
    // rfind gives npos, and npos + 1 is 0, so the whole text is the name.
    url = url.substr(0, url.find_first_of("?#"));
    return std::string(url.substr(url.rfind('/') + 1));
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const unsigned char letter : text) {
        // The bound keeps bytes beyond ASCII out of isalnum, whose answer for them depends on the
        // locale. They are escaped one by one: é in UTF-8 becomes %C3%A9.
        const bool plain =
            letter < 0x80 && (std::isalnum(letter) || std::string_view("-._~").find(letter) != text.npos);
        escaped += plain ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* at = text.data() + i;
        unsigned char byte = 0;
        // Both digits must be read for the escape to count: %41 gives A, while %zz or a % near the
        // end stays as written.
        if (*at == '%' && i + 2 < text.size() && std::from_chars(at + 1, at + 3, byte, 16).ptr == at + 3) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += *at == '+' ? ' ' : *at;
        }
    }
    return plain;
}

std::string EncodeForm(const FormFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", EscapeUrl(name), EscapeUrl(value));
    }
    return text;
}

FormFields DecodeForm(std::string_view text) {
    FormFields fields;
    while (!text.empty()) {
        const std::string_view pair = text.substr(0, text.find('&'));
        const std::string_view name = pair.substr(0, pair.find('='));
        // A pair without an equals sign, such as b in a=1&b, gets an empty value; without the min,
        // substr would start past the end and throw.
        fields.emplace_back(UnescapeUrl(name),
                            UnescapeUrl(pair.substr(std::min(name.size() + 1, pair.size()))));
        text.remove_prefix(std::min(pair.size() + 1, text.size()));
    }
    return fields;
}

HttpRequest FormPost(std::string url, const FormFields& fields) {
    return {
        "POST", std::move(url), {{"Content-Type", "application/x-www-form-urlencoded"}}, EncodeForm(fields)};
}

HttpRequest MultipartPost(std::string url, const FormFields& fields, const std::vector<FormFile>& files) {
    // Values and file bytes go into the body unescaped, so the boundary must be text that occurs
    // in none of them.
    const std::string boundary = RandomHex(16);
    std::string body;
    const auto open = [&](std::string_view name) {
        // Escaping keeps a quote or line break in the name from ending the header early. The line
        // is left open, so that a file can add its name to it.
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, EscapeUrl(name));
    };
    for (const auto& [name, value] : fields) {
        open(name);
        body += fmt::format("\r\n\r\n{}\r\n", value);
    }
    for (const FormFile& file : files) {
        open(file.field);
        body += fmt::format("; filename=\"{}\"\r\nContent-Type: {}\r\n\r\n{}\r\n", EscapeUrl(file.fileName),
                            file.contentType, file.bytes);
    }
    body += fmt::format("--{}--\r\n", boundary);
    return {"POST",
            std::move(url),
            {{"Content-Type", "multipart/form-data; boundary=" + boundary}},
            std::move(body)};
}

}  // namespace solvanta::platform
