/*
 * Runs the real first scene with two tiny scenes behind it, and checks how switches, reloads and
 * restarts replace objects. Requests go to SceneController, frames are then stepped, and the
 * outcome is read from Refs to old objects, which turn false on destruction, and from the number
 * of TopBar roots, which shows whether a lasting object was lost or doubled.
 */
#include "framework/scene/SceneController.h"

#include "framework/core/DoNotDestroyObjects.h"

#include <fstream>

#include "engine/scene/Object.h"
#include "framework/popup/PopupManager.h"
#include "support/GameTest.h"

namespace solvanta::test {
namespace {

namespace fs = std::filesystem;
using enum EnumSceneNames;

// The game's own first scene, with bare scenes in place of the login and the lobby.
class SceneSwitch : public GameTest {
protected:
    // Links the shared entries into a temporary folder but makes a real scenes folder, since
    // writing through a link would change the shared files. The streams are temporaries, so both
    // scene files are closed before Launch reads them.
    void SetUp() override {
        for (const auto& entry : fs::directory_iterator(ShareFolder())) {
            if (entry.path().filename() != "scenes")
                fs::create_symlink(entry, share.Path() / entry.path().filename());
        }
        const fs::path scenes = share.Path() / "scenes";
        fs::create_directory(scenes);
        fs::copy(ShareFolder() / "scenes/_0_Init.xml", scenes);
        std::ofstream(scenes / "_1_Login.xml")
            << R"(<Scene><Object name="Login"/><Object name="TopBar"><DoNotDestroyObjects/></Object></Scene>)";
        std::ofstream(scenes / "_2_Lobby.xml") << R"(<Scene><Object name="Lobby"/></Scene>)";
        options.shareFolder = share.Path();
        Launch("_1_Login");
        Wait(0.1);
    }

    // The program quits here, while the temporary folder still exists; the folder goes later, with
    // the fixture.
    void TearDown() override { App().Quit(); }

    // One is right after any switch: zero means the bar was lost, two that a reloaded login scene
    // added another.
    static int CountTopBars() {
        return std::ranges::count_if(SceneRoot().Children(),
                                     [](const auto& root) { return root->name == "TopBar"; });
    }

    TempFolder share;
};

TEST_F(SceneSwitch, RequestsForTheCurrentSceneOrDuringASwitchAreDropped) {
    SceneController::SwitchScene(_1_Login);
    EXPECT_FALSE(SceneController::IsSwitching());

    SceneController::SwitchScene(_2_Lobby);
    // The lobby switch is still under way, so this request is dropped and not queued.
    SceneController::SwitchScene(Ingame_LandScape);
    Drive("expect-scene _2_Lobby \n wait 0.5 \n expect Lobby 0 \n expect-gone Login 0");
    EXPECT_EQ(SceneController::ThisSceneName(), _2_Lobby);
    EXPECT_EQ(CountTopBars(), 1);

    Driver().Step();
    SceneController::SwitchScene(_1_Login);
    EXPECT_TRUE(SceneController::IsSwitching()) << "a switch right after another is taken";
    Drive("expect-scene _1_Login \n expect Login 0");
}

TEST_F(SceneSwitch, ALoadCanBeHeldBack) {
    // The last argument holds the loaded scene back, so the login scene stays until ActivateScene
    // is called.
    SceneController::SwitchScene(_2_Lobby, {}, false);
    Drive("wait 1 \n expect Login 0");
    SceneController::ActivateScene();
    Drive("expect-scene _2_Lobby");
}

TEST_F(SceneSwitch, AReloadMakesTheSceneAnew) {
    Drive("scene _2_Lobby");
    const Ref<Object> old = FindObject("Lobby");
    // SwitchScene drops a request for the current scene, so loading it again needs this call. The
    // dead Ref proves that the lobby was rebuilt.
    SceneController::ReloadScene();
    Drive("expect-scene _2_Lobby \n expect Lobby 0");
    EXPECT_FALSE(old);
}

TEST_F(SceneSwitch, ARestartInTheLoginSceneLoadsItAgain) {
    const Ref<Object> old = FindObject("Login");
    const Ref<Object> shown = PopupManager::ShowPopup(Popups().ErrorPopup);
    const Ref<Object> waiting =
        PopupManager::ShowPopup(Popups().ErrorPopup, {.showAfterActiveIsClosed = true});
    // The lasting roots go within the call itself, before the login scene loads and brings a new
    // TopBar.
    SceneController::ResetAndRestartGame();
    EXPECT_EQ(CountTopBars(), 0);

    Drive("expect-scene _1_Login");
    EXPECT_FALSE(old || shown || waiting);
    EXPECT_EQ(CountTopBars(), 1);
    EXPECT_EQ(CountLogged("RemoveAllEvents 2"), 1);
}

TEST_F(SceneSwitch, ARestartSparesOnlyTheRootsNamedForTheFirstScene) {
    std::map<std::string, Ref<Object>> roots;
    // Names that begin with "DoNotDestroyObjects_Init" are spared, longer ones included. The same
    // words in another order are not enough.
    for (const char* name : {"DoNotDestroyObjects", "DoNotDestroyObjects_Init", "DoNotDestroyObjects_Initial",
                             "Init_DoNotDestroyObjects"}) {
        roots[name] = Object::Create(name);
        roots[name]->Add<DoNotDestroyObjects>();
    }
    roots["Kept"] = Object::Create("Kept");
    // This root lasts through the other component and is left alone whatever its name.
    roots["Kept"]->Add<DontDestroy>();
    Wait(0.1);
    SceneController::ResetAndRestartGame();
    EXPECT_FALSE(roots["DoNotDestroyObjects"] || roots["Init_DoNotDestroyObjects"]);
    EXPECT_TRUE(roots["DoNotDestroyObjects_Init"] && roots["DoNotDestroyObjects_Initial"] && roots["Kept"]);
    EXPECT_EQ(CountLogged("Init_DoNotDestroyObjects"), 1);

    Drive("expect-scene _1_Login");
    EXPECT_TRUE(roots["Kept"]) << "it lasts across scenes";
}

TEST_F(SceneSwitch, ARestartAtAnyStepOfASwitchEndsInOneFreshLoginScene) {
    for (const bool toLobby : {true, false}) {
        // Restarts 0 to 9 frames into a lobby switch, then into another restart, to hit the steps
        // between request and finished load. Each round ends in the login scene, where the next
        // begins.
        for (int frames = 0; frames < 10; ++frames) {
            toLobby ? SceneController::SwitchScene(_2_Lobby) : SceneController::ResetAndRestartGame();
            for (int frame = 0; frame < frames; ++frame) Driver().Step();
            // Late in a switch the login object may already be gone; the Ref is then empty and the
            // TopBar count carries the check.
            const Ref<Object> old = FindObject("Login");
            SceneController::ResetAndRestartGame();
            Drive("wait 0.5 \n expect-scene _1_Login 0");
            EXPECT_FALSE(old) << frames;
            EXPECT_EQ(CountTopBars(), 1) << frames;
        }
    }
}

}  // namespace
}  // namespace solvanta::test
