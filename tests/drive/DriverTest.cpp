/*
 * Runs short drive scripts against the game and checks the text of the DriveError that each one
 * ends with. A script that wrongly succeeds turns into a plain text that matches none of the
 * expected causes, so it shows up as a mismatch.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioController.h"
#include "engine/tween/Tween.h"
#include "support/GameTest.h"

namespace solvanta::test {
namespace {

using testing::HasSubstr;

class DriveScript : public StageTest {
protected:
    std::string FailureOf(const std::string& lines) {
        try {
            Drive(lines);
        } catch (const drive::DriveError& error) {
            return error.what();
        }
        return "no failure";
    }
};

TEST_F(DriveScript, AFailedLineIsNamedWithItsCause) {
    const std::pair<const char*, const char*> cases[] = {
        {"# comment \n\n dance", "line:3: dance: no such command"},
        {"wait soon", "'soon' is not a number"},
        {"tap-at 1", "usage: tap-at X Y"},
        {"expect Nobody 1", "waited in vain for Nobody"},
        {"popup Nonesuch", "popups/Nonesuch"},
        {"popup ErrorPopup \n expect-text Title Hello", "shows \"Oops!\""},
        {"blocker on \n tap Ok", "Ok takes no tap"},
        {"monkey 40", "waited in vain for anything to respond"},
        {"quit \n wait 1", "the game has quit"},
    };
    for (const auto& [lines, cause] : cases) EXPECT_THAT(FailureOf(lines), HasSubstr(cause));
}

TEST_F(DriveScript, AnExceptionOrAMissingAssetFailsIt) {
    // It throws at 0.5 s, inside the second that the script waits.
    tween::After(0.5f, [] { throw std::runtime_error("boom"); });
    EXPECT_THAT(FailureOf("wait 1"), HasSubstr("boom"));

    // The engine itself reports a missing sound as a logged fault without throwing, yet a script
    // must fail on it.
    tween::After(0.5f, [] { AudioController::Play("no_such_sound"); });
    EXPECT_THAT(FailureOf("wait 1"), HasSubstr("no_such_sound"));
}

}  // namespace
}  // namespace solvanta::test
