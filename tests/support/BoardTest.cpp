/*
 * Builds a level's source from short strings, enters it and plays it by taps, with waits that tell
 * a test when it may look. The game has to be launched first, which SetUp does. Enter notes what
 * each goal asks for, and Collected later subtracts what is left of it.
 */
#include "support/BoardTest.h"

#include "data/DataManager.h"
#include "drive/level/BoardView.h"
#include "drive/level/Bot.h"
#include "drive/level/Levels.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "level/IngameTouchManager.h"

namespace solvanta::test {

void BoardTest::SetUp() {
    constexpr int Items = 5;
    Launch("Stage");
    DataManager::InitAllData();
    for (ITEM_TYPE item : ALL_ITEMS) DataManager::MyInfo().SetItemCount(static_cast<int>(item), Items);
}

void BoardTest::Enter(const std::string& rows, const std::string& settings, uint64_t seed) {
    // With the settings "goals: oc1 1" no default goals are written; the line stays blank and the
    // test's own goals follow.
    const char* goals = settings.find("goals:") == settings.npos ? "goals: R 99, G 99" : "";
    std::string source = fmt::format("moves: 20 / refill: V / {} / {} / {}", goals, settings, rows);
    std::ranges::replace(source, '/', '\n');
    DataManager::StatisticInfo().current_level_success_count = 0;
    drive::EnterLevel(Driver(), drive::LevelFromSource(source, LevelNumber), seed);
    // Every slot is written anew, so a second level does not inherit the targets of the first.
    for (int slot = 0; slot < MAX_GOALS; ++slot)
        targets[slot] = State().GetGoalCode(slot) ? State().GetGoalCode(slot)->count : 0;
}

void BoardTest::Load(const std::string& rows, const std::string& settings, uint64_t seed) {
    Enter(rows, settings, seed);
    Drive("await-board");
}

void BoardTest::Tap(Coordi cell) {
    drive::TapCell(Driver(), cell);
}

void BoardTest::Arm(ITEM_TYPE item) {
    constexpr std::array Buttons{"ItemBar/PunchGun", "ItemBar/DartVer", "ItemBar/Shuffle", "ItemBar/DartHor"};
    Driver().Tap(Buttons.at(ItemSlot(static_cast<int>(item))));
}

double BoardTest::AwaitInput() {
    const double start = Time::Now();
    // A decided level may take no more taps, so the outcome ends the wait as well.
    Driver().WaitUntil([] { return Touch().TakesTaps() || drive::LevelOutcome(); }, "the level to take taps");
    return Time::Now() - start;
}

void BoardTest::Rest() {
    constexpr double LongestFarewell = 4;
    Driver().WaitUntil([] { return drive::LevelOutcome() ? Board().IsSettled() : drive::IsBoardReady(); },
                       "the board to rest");
    // Running out of time here fails nothing by itself; the check below then reports the fault by
    // its text.
    Driver().TryWaitUntil([] { return drive::FindDrawingFault().empty(); }, LongestFarewell);
    EXPECT_EQ(drive::FindDrawingFault(), "");
}

double BoardTest::Play(Coordi cell) {
    Tap(cell);
    const double held = AwaitInput();
    Rest();
    return held;
}

double BoardTest::Use(ITEM_TYPE item, Coordi cell) {
    Arm(item);
    return Play(cell);
}

std::string BoardTest::Rows() const {
    return fmt::format("{}", fmt::join(drive::BoardRows(), " / "));
}

int BoardTest::Collected(int slot) const {
    // The slot must hold a goal: a target of 5 with 3 left gives 2.
    return targets.at(slot) - State().GetGoalCode(slot)->count;
}

std::string BoardTest::ShownGoal(int slot) const {
    // Slots count from 0 but the display from 1, so slot 0 reads "Goal1/Count".
    const Ref<Object> count = FindObject(fmt::format("Goal{}/Count", slot + 1));
    return count ? count->Get<Text>()->GetText() : "done";
}

}  // namespace solvanta::test
