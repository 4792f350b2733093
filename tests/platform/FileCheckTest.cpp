/*
 * Runs pairs of FileCheck functions over sample texts, one adding a check and the other taking it
 * off. A pair must give back the text it was given, let a text without a check through, and return
 * nothing once a bit is flipped.
 */
#include "platform/FileCheck.h"

#include <gtest/gtest.h>

namespace solvanta::platform {
namespace {

// Every single changed byte of a checked text is found, wherever it lies: in the check, in its frame or in
// what it covers.
TEST(FileCheck, FindsEveryChangedByte) {
    const struct {
        const char* name;
        std::string (*add)(std::string_view);
        std::optional<std::string> (*take)(std::string_view);
        std::string_view text;
    } cases[] = {
        {"an object", FileCheck::AddToObject, FileCheck::TakeFromObject, R"({"coin":48,"level":8})"},
        {"an object as written with indents", FileCheck::AddToObject, FileCheck::TakeFromObject,
         "{\n \"a\": [1, 2],\n \"b\": \"c\"\n}"},
        {"an empty object", FileCheck::AddToObject, FileCheck::TakeFromObject, "{}"},
        {"an empty object with indents", FileCheck::AddToObject, FileCheck::TakeFromObject, "{\n}"},
        {"a line", FileCheck::AddLine, FileCheck::TakeLine, "0123456789abcdef0123456789abcdef"},
    };
    for (const auto& [name, add, take, text] : cases) {
        SCOPED_TRACE(name);
        const std::string checked = add(text);
        EXPECT_EQ(take(checked), std::string(text));
        EXPECT_EQ(take(text), std::string(text)) << "a file of an earlier build, without a check";
        for (size_t place = 0; place < checked.size(); ++place) {
            // One bit at a time: 0x01 turns the digit 0 into 1, and 0x20 turns a into A, which a
            // reader of hex that ignores case would miss.
            for (const unsigned char flip : {0x01, 0x02, 0x04, 0x10, 0x20, 0x80}) {
                std::string changed = checked;
                changed[place] = static_cast<char>(changed[place] ^ flip);
                // A damaged check must not pass for a missing one, since a text without a check is
                // returned as it stands.
                EXPECT_EQ(take(changed), std::nullopt) << "byte " << place << " of " << changed;
            }
        }
    }
}

}  // namespace
}  // namespace solvanta::platform
