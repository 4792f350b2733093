#include "platform/Xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

namespace solvanta::platform {
namespace {

// Downloaded documents are parsed too, and must not exhaust the stack.
constexpr int MaxNesting = 64;

// Each element or attribute costs some two hundred bytes once parsed and converted, however few characters it
// takes, so their count is bounded by the length of the text. The densest real documents hold 68 a kilobyte,
// and the one with the most, an atlas index, 658 in all; short texts may hold the free nodes at any density.
constexpr size_t MaxNodesPerKilobyte = 128;
constexpr size_t FreeNodes = 4096;

// Every element opens with a '<' that no '/' follows (comments and declarations count too) and every
// attribute has its '=', so counting those bounds what the parser would make before it runs.
size_t CountNodesAtMost(std::string_view text) {
    size_t nodes = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '=' || (text[at] == '<' && (at + 1 == text.size() || text[at + 1] != '/'))) ++nodes;
    }
    return nodes;
}

void CheckBudget(std::string_view text) {
    if (text.size() > MaxXmlBytes)
        throw XmlError(fmt::format("a text of {} bytes is longer than {}", text.size(), MaxXmlBytes));
    const size_t budget = FreeNodes + text.size() / 1024 * MaxNodesPerKilobyte;
    if (CountNodesAtMost(text) > budget)
        throw XmlError("too many elements and attributes for the length of the text");
}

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
    CheckBudget(text);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        const auto line = 1 + std::ranges::count(text.substr(0, static_cast<size_t>(result.offset)), '\n');
        throw XmlError(fmt::format("line {}: {}", line, result.description()));
    }
    return Convert(document.document_element(), 0);
}

}  // namespace solvanta::platform
