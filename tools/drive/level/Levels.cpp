/*
 * Reads level records from JSON or level sources, and puts the driven game straight into one of
 * them. EnterLevel first prepares the shared state, from the data tables and the player's level to
 * the record and its goals, and only then raises the loading screen and jumps to the scene.
 * AwaitPlay is the step after it, leading from a loaded level to one that takes taps.
 */
#include "drive/level/Levels.h"

#include <fstream>

#include "board/Managers.h"
#include "board/map/DataParsingManager.h"
#include "data/DataManager.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "drive/Driver.h"
#include "engine/core/Random.h"
#include "framework/popup/PopupManager.h"
#include "framework/scene/SceneController.h"
#include "framework/ui/UILoadingBlocker.h"
#include "level/IngameStateManager.h"
#include "level/tutorial/IngameTutorialManager.h"
#include "levels/LevelSource.h"
#include "lobby/hud/UILobbyMain.h"
#include "platform/Files.h"
#include "platform/RecordJson.h"
#include "startup/options/GameOptionInfo.h"

namespace solvanta::drive {
namespace {

template <class Record>
Record ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // A file that cannot be opened and one with the wrong content give different errors, so a
    // wrong path is not mistaken for bad data.
    if (!stream) throw DriveError("cannot read " + file.string());
    std::optional<Record> record =
        platform::FromJsonText<Record>(std::string(std::istreambuf_iterator<char>(stream), {}));
    if (!record) throw DriveError(file.string() + " does not hold the records expected");
    return std::move(*record);
}

// Steps that were written for one board would lock another.
void DropForeignTutorial(const LevelData& level, int number) {
    // A level without tutorial steps leaves here, which spares reading the shipped levels on most
    // of the ways in.
    if (DataManager::GameInfo().GetTargetTutorials(number).empty()) return;
    const std::vector<LevelData> levels = ShippedLevels();
    const auto shipped = std::ranges::find(levels, number, &LevelData::gid);
    // The steps stay if the blocks equal the shipped ones, even when goals or moves differ. They
    // also stay for a number that was never shipped, as there is no board to compare.
    if (shipped == levels.end() || shipped->block_data == level.block_data) return;
    std::erase_if(DataManager::GameInfo().tutorialIngameList,
                  [number](const TutorialIngameData& step) { return step.gid == number; });
}

}  // namespace

std::vector<LevelData> ShippedLevels() {
    return ReadJsonFile<std::vector<LevelData>>(platform::Folders::Locate({}).shipped /
                                                "content/levels.json");
}

LevelData ShippedLevel(int number) {
    const std::vector<LevelData> levels = ShippedLevels();
    const auto level = std::ranges::find(levels, number, &LevelData::gid);
    if (level == levels.end()) throw DriveError(fmt::format("there is no level {}", number));
    // The iterator points into the local list, so the level has to leave as a copy.
    return *level;
}

std::vector<TutorialIngameData> ShippedTutorialSteps() {
    return ReadJsonFile<std::vector<TutorialIngameData>>(platform::Folders::Locate({}).shipped /
                                                         "content/tables/tutorial.json");
}

LevelData LevelFromSource(std::string_view source, int number) {
    // The compiled text is expected to parse. If it does not, value() throws
    // std::bad_optional_access rather than DriveError.
    return platform::FromJsonText<LevelData>(CompileLevel(number, source)).value();
}

LevelData LevelFromFile(const std::filesystem::path& file) {
    if (file.extension() != ".level") return ReadJsonFile<LevelData>(file);
    return platform::FromJsonText<LevelData>(CompileLevelFile(file)).value();
}

void EnterLevel(Driver& driver, const LevelData& level, std::optional<uint64_t> seed) {
    driver.WaitUntil([] { return !SceneController::IsSwitching(); }, "the running switch to end");
    // A login lowers the ready flags again, so ask the records themselves.
    if (DataManager::GameInfo().optionList.empty()) DataManager::InitAllData();
    // A record numbered 0 is entered as level 1. The maximum is only ever raised: with 100
    // reached, entering 120 makes it 120, and entering 5 leaves it at 100.
    const int number = std::max(level.gid, 1);
    GameOptionInfo::Get().MaxLevel = std::max(GameOptionInfo::Get().MaxLevel, number);
    DataManager::UserInfo().SetCurrentGameLevel(number);
    DropForeignTutorial(level, number);

    ZezuVirurGlobalDataStorage& storage = *ZezuVirurGlobalDataStorage::Instance();
    storage.loadLevelData = level;
    // Without this, the goals of the level played before would stay in the map beside the new
    // ones.
    storage.collectGoals.clear();
    for (const CollectObject& goal : DataParsingManager::ConvertCollectObjectString(level.goal_data)) {
        storage.collectGoals[goal.code] = goal.collectCount;
    }

    PopupManager::ClearAll();
    if (const auto hud = UILobbyMain::Instance()) hud->HideObjects();  // The top bar outlives the lobby.
    // Raised before the jump because the wait at the end watches for this screen to go, and could
    // return at once if it had never been shown.
    UILoadingBlocker::Instance()->ShowGameEnterEffect();
    // Seeded right before the jump, so that draws made during the preparation do not shift the
    // sequence.
    if (seed) Random::Shared() = Random(*seed);
    SceneController::JumpToScene(std::string(ToString(EnumSceneNames::Ingame_LandScape)));
    driver.WaitUntil([] { return !UILoadingBlocker::Instance()->IsShown(); }, "the level to load");
}

void AwaitPlay(Driver& driver) {
    constexpr Vec2 BesideTheBoard{0, -530};
    constexpr double TapEvery = 0.3;
    const auto hasBegun = [] {
        return State().GetGameState() != IngameStateManager::GAME_STATE::START ||
               Tutorial().IsTutorialState();
    };
    // TryWaitUntil serves as both the test and the pause between taps. A tap is sent only while a
    // popup is open.
    for (double waited = 0; waited < Driver::Patience && !driver.TryWaitUntil(hasBegun, TapEvery);
         waited += TapEvery) {
        if (PopupManager::GetActivePopup()) driver.TapAt(BesideTheBoard);
    }
    // The loop also ends when patience runs out. This check, with no further waiting, tells that
    // case from a level that has begun.
    driver.WaitUntil(hasBegun, "the level to begin", 0);
}

}  // namespace solvanta::drive
