// An XML document as a plain tree of values.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace solvanta::platform {

struct XmlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct XmlAttribute {
    std::string name;
    std::string value;
};

struct XmlNode {
    std::string name;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlNode> children;
    std::string text;

    const std::string* Find(std::string_view attribute) const;
    std::string Get(std::string_view attribute, std::string_view fallback = "") const;
    void Set(std::string_view attribute, std::string value);
    void Erase(std::string_view attribute);
    const XmlNode* Child(std::string_view element) const;
};

// The longest text that ParseXml reads. The largest real one, the list of sounds, takes 12 KB.
constexpr size_t MaxXmlBytes = 1 << 20;

// The document's root element. Throws XmlError, naming the line, for malformed text, and before parsing for
// one that is too long or holds more elements and attributes than its length allows.
XmlNode ParseXml(std::string_view text);

}  // namespace solvanta::platform
