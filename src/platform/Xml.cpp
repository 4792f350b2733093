#include "platform/Xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

namespace solvanta::platform {
namespace {

// Downloaded documents are parsed too, and must not exhaust the stack.
constexpr int MaxNesting = 64;

XmlNode Convert(const pugi::xml_node& source, int depth) {
    if (depth > MaxNesting) throw XmlError("elements are nested too deeply");
    XmlNode node;
    node.name = source.name();
    node.text = source.text().get();
    for (const pugi::xml_attribute& attribute : source.attributes()) {
        node.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node& child : source.children()) {
        if (child.type() == pugi::node_element) node.children.push_back(Convert(child, depth + 1));
    }
    return node;
}

}  // namespace

const std::string* XmlNode::Find(std::string_view attribute) const {
    const auto match = std::ranges::find(attributes, attribute, &XmlAttribute::name);
    return match == attributes.end() ? nullptr : &match->value;
}

std::string XmlNode::Get(std::string_view attribute, std::string_view fallback) const {
    const std::string* value = Find(attribute);
    return value ? *value : std::string(fallback);
}

void XmlNode::Set(std::string_view attribute, std::string value) {
    Erase(attribute);
    attributes.push_back({std::string(attribute), std::move(value)});
}

void XmlNode::Erase(std::string_view attribute) {
    std::erase_if(attributes, [&](const XmlAttribute& each) { return each.name == attribute; });
}

const XmlNode* XmlNode::Child(std::string_view element) const {
    const auto match = std::ranges::find(children, element, &XmlNode::name);
    return match == children.end() ? nullptr : &*match;
}

XmlNode ParseXml(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        const auto line = 1 + std::ranges::count(text.substr(0, static_cast<size_t>(result.offset)), '\n');
        throw XmlError(fmt::format("line {}: {}", line, result.description()));
    }
    return Convert(document.document_element(), 0);
}

}  // namespace solvanta::platform
