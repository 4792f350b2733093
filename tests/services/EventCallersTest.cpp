// The events as real play raises them, with the values of a running level.

#include "levelflow/LevelFlowTest.h"
#include "services/ServicesFixture.h"

namespace solvanta::test {
namespace {

using Texts = std::vector<std::string>;

// Gives one text for each event of that name, in the order sent, so a list compare checks order
// and count at once. Text comes back as it is and other JSON as its dump, so the number 5 and the
// text "5" both read as 5.
Texts Values(std::string_view eventName, std::string_view key) {
    Texts values;
    for (const auto& event : Sdk<standin::StandInSocial, platform::Social>().events) {
        const platform::Json& value = event.parameters[key];
        if (event.name == eventName) values.push_back(value.IsString() ? value.AsString() : value.Dump());
    }
    return values;
}

using EventCallers = LevelFlowTest;

TEST_F(EventCallers, AFirstRunWalksDownTheFunnel) {
    Drive("login \n skip-cutscene \n build-slot \n tap Button_GameStart \n tap LevelStartPopup/Play");
    Drive("await-board \n autoplay \n expect PopUpLevelSuccess 30");

    // The prologue starts while the episode is set up, just before the loading counts as finished.
    EXPECT_EQ(Values("INITIAL_LAUNCH_FUNNEL", "STEP"),
              (Texts{"00. App Launched", "01. Title Screen is Disaplyed", "02-4. Game Start Button Clicked",
                     "04. First Cutscene Started", "03. Loading Resources Finished",
                     "05. First Cutscene Ended", "06. Lobby Tutorial Started", "07. Second Cutscene Started",
                     "08. Second Cutscene Ended", "09. Lobby Tutorial Ended", "101.Level Cleared1"}));
    EXPECT_THAT(
        Values("INITIAL_LAUNCH_FUNNEL_OBJ", "STEP"),
        ElementsAre("00.Cutscene Started", "01.Cutscene Ended", "02.Cutscene Started", "03.Cutscene Ended"));
    EXPECT_THAT(Values("SESSION_SOUND_CHECK", "SOUND_RECORD_SCENCE"),
                ElementsAre("1. Game Start Scene", "2. Lobby Scence"));
    // Exactly two clicks may be reported, although the script also taps Play after the start
    // button.
    EXPECT_THAT(Values("BUTTON_CLICKED", "CATEGORY"), ElementsAre("Slot", "LevelStart"));
    EXPECT_THAT(Values("OBJ_INSTALLED", "EPISODE_NUMBER"), ElementsAre("10011"));

    EXPECT_THAT(Values("LEVEL_STARTED", "PLAYER_LIFE_REMAINS"), ElementsAre("5"));
    // With at(0), a level start that was not reported throws and fails the test; plain indexing
    // would read past the end of an empty list.
    EXPECT_GT(std::stoi(Values("LEVEL_STARTED", "GOAL_COUNT").at(0)), 0);
    EXPECT_THAT(Values("LEVEL_CLEARED", "LEVEL_NUMBER"), ElementsAre("1"));
    // The line above proves there is one cleared event, so this cannot pass by comparing two empty
    // lists.
    EXPECT_EQ(Values("COIN_EARNED", "HOW_MANY_COIN"), Values("LEVEL_CLEARED", "COIN_EARNED_TOTAL"));
}

}  // namespace
}  // namespace solvanta::test
