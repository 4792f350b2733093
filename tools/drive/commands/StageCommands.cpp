// Short cuts that put something on screen without playing up to it.

#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "drive/Command.h"
#include "drive/Driver.h"
#include "framework/popup/PopupManager.h"
#include "framework/scene/SceneController.h"
#include "framework/ui/BackButtonHandler.h"
#include "framework/ui/UILoadingBlocker.h"
#include "levelflow/items/PopUpIngameItemShop.h"

namespace solvanta::drive {
namespace {

// Names that ParseSceneName knows go through the game's own switch and are waited for. Other names
// are jumped to directly, and the command returns without waiting.
void Scene(Driver& driver, const Arguments& arguments) {
    const std::string& name = arguments.Word(0);
    const auto isSettled = [] { return !SceneController::IsSwitching(); };
    // With an earlier switch out of the way, the second wait below can only be about the switch
    // asked for here.
    driver.WaitUntil(isSettled, "the running switch to end");
    const std::optional<EnumSceneNames> scene = ParseSceneName(name);
    if (!scene) return SceneController::JumpToScene(name);

    SceneController::SwitchScene(*scene);
    driver.WaitUntil(isSettled, "the scene " + name);
}

void Popup(Driver& driver, const Arguments& arguments) {
    const std::string& name = arguments.Word(0);
    // "popup Shop" loads popups/Shop, while a name with a slash, such as "other/Shop", is used
    // unchanged.
    PopupManager::ShowPopup(Template(name.find('/') == name.npos ? "popups/" + name : name));
    // Runs a frame, so that the next command in the script finds the popup already on its way.
    driver.Step();
}

// Nothing in the game opens the shop of three bundles yet, so this is the way to look at it.
void ItemShop(Driver& driver, const Arguments& arguments) {
    // The item is set before the step below, so the popup has it when that frame runs.
    PopupManager::ShowPopup<PopUpIngameItemShop>(Template("popups/PopUpIngameItemShop"))
        ->SetData(arguments.Integer(0));
    driver.Step();
}

// The copy is not kept here, so a script that wants to get at it has to find it in the scene.
void Show(Driver& driver, const Arguments& arguments) {
    Template(arguments.Word(0)).Instantiate();
    driver.Step();
}

// Unlike the popup commands, this runs no frame; the change shows once a later command does.
void Blocker(Driver&, const Arguments& arguments) {
    const Ref<UILoadingBlocker> blocker = UILoadingBlocker::Instance();
    arguments.OnOrOff(0) ? blocker->ShowLoadingBlocker(false) : blocker->CloseLoadingBlocker();
}

void Intro(Driver&, const Arguments& arguments) {
    // Set before the effect starts, and written in both cases, so an intro without the word clears
    // what an earlier hard one left behind.
    ZezuVirurGlobalDataStorage::Instance()->loadLevelData.isHardLevel = arguments.Count() > 0;
    UILoadingBlocker::Instance()->ShowGameEnterEffect();
    // The callback is empty because there is no level to set going once the intro is over.
    UILoadingBlocker::Instance()->LetsLevelStart([] {});
}

// Makes the one call and nothing else of what a lobby would set up, so the back key can be tried
// in a scene reached by a short cut.
void WatchBackKey(Driver&, const Arguments&) {
    BackButtonHandler::Instance()->StartBackButtonEvent();
}

// These act on a running game, so none of them is marked as usable before a launch.
const Command stageCommands[] = {
    {"scene NAME", "switches to a scene", Scene},
    {"popup TEMPLATE", "opens a popup; the folder popups/ may be left out", Popup},
    {"item-shop ITEM", "opens the shop of three bundles for that item", ItemShop},
    {"show TEMPLATE", "puts a copy of any template into the scene", Show},
    {"blocker on|off", "shows or closes the loading blocker", Blocker},
    {"intro [hard]", "plays a level intro, with no level behind it", Intro},
    {"watch-back-key", "turns the back key on, as the lobby does", WatchBackKey},
};

}  // namespace
}  // namespace solvanta::drive
