/*
 * These tests pin down how JSON text is parsed and written, and how records with listed fields
 * pass through it. The first group feeds raw text to the parser and checks what it keeps and what
 * it refuses. The second group converts a derived record to text and back, so its base fields,
 * enum, list and optional are covered together.
 */
#include <gtest/gtest.h>

#include "platform/RecordJson.h"

namespace solvanta::platform {
namespace {

enum class Colour { Red = 1, Blue = 7 };

struct Point {
    int x = 0;
    float weight = 0.1f;
    RECORD_FIELDS(x, weight)
};

struct Shape : Point {
    std::string name = "none";
    Colour colour = Colour::Red;
    std::vector<Point> corners;
    std::optional<Point> centre;
    bool filled = false;
    // Left out of the field list below, so it is neither written nor read; a key of this name in
    // the text counts as unknown.
    int unlisted = 0;
    RECORD_FIELDS_AFTER(Point, name, colour, corners, centre, filled)
};

TEST(Json, KeepsKeysInOrderAndTextIntact) {
    // The number is 2^53 + 1, which a double would round to 9007199254740992, so equal text shows
    // that integers do not pass through one.
    const std::string text = R"({"z":[1,-2.5,null,true],"a":{"b":"한\"\n"},"big":9007199254740993})";
    EXPECT_EQ(Json::Parse(text)->Dump(), text);
}

TEST(Json, RefusesBadInputWithoutThrowing) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // In turn: nesting 100000 deep, an object cut off, a byte that is not UTF-8, a number too
    // large for a double, text after the value, and nothing at all.
    for (const std::string& text : {deep, std::string("{\"a\":"), std::string("\"\xff\""),
                                    std::string("1e999"), std::string("{} x"), std::string()}) {
        std::string error;
        EXPECT_FALSE(Json::Parse(text, &error));
        EXPECT_NE(error, "");
    }
}

std::string ArrayOfOnes(size_t count, std::string_view separator) {
    std::string text = "[1";
    for (size_t i = 1; i < count; ++i) text.append(separator).append("1");
    return text + "]";
}

// Each value takes far more memory than its two characters, so a text is refused for its length and for
// the density of its values before they are all built; the densest real texts have some 80 a kilobyte.
TEST(Json, RefusesTextThatWouldTakeFarMoreMemoryThanItsLength) {
    struct Case {
        std::string text;
        bool isRead;
    };
    const Case cases[] = {
        {ArrayOfOnes(4000, ","), true},                       // Short texts may be dense.
        {ArrayOfOnes(400'000, ","), false},                   // 500 values a kilobyte.
        {ArrayOfOnes(400'000, ",    "), true},                // 170.
        {std::string(Json::MaxTextBytes, ' ') + "1", false},  // One value, but too long a text.
    };
    for (const Case& test : cases) {
        std::string error;
        EXPECT_EQ(Json::Parse(test.text, &error).has_value(), test.isRead) << test.text.size() << error;
        EXPECT_EQ(error.empty(), test.isRead);
    }
}

TEST(Record, WritesBaseFieldsFirstAndReadsThemBack) {
    Shape shape;
    shape.colour = Colour::Blue;
    shape.corners = {{3, 2}};
    // An empty optional is left out rather than written as null, and the enum goes out as its
    // number, 7.
    const std::string text =
        R"({"x":0,"weight":0.1,"name":"none","colour":7,"corners":[{"x":3,"weight":2.0}],"filled":false})";
    EXPECT_EQ(ToJsonText(shape), text);
    EXPECT_EQ(ToJsonText(*FromJsonText<Shape>(text)), text);
}

TEST(Record, MissingAndNullKeysKeepDefaultsAndUnknownOnesAreIgnored) {
    const auto shape = FromJsonText<Shape>(R"({"unlisted":4,"name":null,"centre":{"x":5}})");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->name, "none");
    EXPECT_EQ(shape->unlisted, 0);
    EXPECT_EQ(shape->centre->x, 5);
}

TEST(Record, AValueOfTheWrongTypeOrRangeFailsTheRead) {
    // 4294967296 is 2^32, one more than 32 bits can hold.
    for (const char* text : {"[]", R"({"x":"3"})", R"({"x":4294967296})", R"({"x":1e30})",
                             R"({"corners":[1]})", R"({"corners":{}})", R"({"filled":1})"}) {
        EXPECT_FALSE(FromJsonText<Shape>(text)) << text;
    }
}

}  // namespace
}  // namespace solvanta::platform
