#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/Xml.h"
#include "support/Folders.h"

namespace solvanta::platform {
namespace {

std::string Repeat(std::string_view piece, size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    while (times-- > 0) text += piece;
    return text;
}

std::string Document(std::string_view piece, size_t times) {
    return "<r>" + Repeat(piece, times) + "</r>";
}

// Each element and attribute takes far more memory than its few characters, so a text is refused for its
// length and for the density of its nodes before the parser makes any of them.
TEST(Xml, RefusesTextThatWouldTakeFarMoreMemoryThanItsLength) {
    const struct {
        const char* name;
        std::string text;
        bool isRead;
    } cases[] = {
        {"short texts may be dense", Document("<a/>", 4000), true},
        {"250 elements a kilobyte", Document("<a/>", 200'000), false},
        {"100 elements a kilobyte", Document("<a/>      ", 100'000), true},
        {"200 attributes a kilobyte", "<r" + Repeat(" a=''", 200'000) + "/>", false},
        {"one element, but too long a text", "<r>" + std::string(MaxXmlBytes, 'x') + "</r>", false},
    };
    for (const auto& [name, text, isRead] : cases) {
        if (isRead) {
            EXPECT_NO_THROW(ParseXml(text)) << name;
        } else {
            EXPECT_THROW(ParseXml(text), XmlError) << name;
        }
    }
}

// Templates, scenes, atlas indexes and the list of sounds: every document that ships, at the full density of
// its kind. Those of the served bundles are read with their bundles.
TEST(Xml, EveryShippedDocumentIsWithinTheBudget) {
    size_t shipped = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::ShareFolder())) {
        if (entry.path().extension() != ".xml") continue;
        std::stringstream read;
        read << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        EXPECT_NO_THROW(ParseXml(read.str())) << entry.path();
        ++shipped;
    }
    EXPECT_GT(shipped, 200u);
}

}  // namespace
}  // namespace solvanta::platform
