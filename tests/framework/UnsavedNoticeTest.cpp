#include <fmt/format.h>

#include <set>

#include "board/GAME_STATIC_VARS.h"
#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "drive/Screen.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeepClear.h"
#include "framework/ui/UnsavedNotice.h"
#include "support/GameTest.h"

namespace solvanta::test {
namespace {

// Long enough for the words to have stepped aside.
constexpr double AfterTheWords = UnsavedNotice::WordsSeconds + 1;

struct Area {
    std::string name;
    Rect rect;
};

bool Overlaps(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

bool IsDrawn(const Object& object) {
    const Ref<Graphic> graphic = object.Get<Graphic>();
    return graphic && graphic->IsEnabled() && drive::IsOnScreen(object);
}

void CollectDrawn(const Object& object, std::vector<Area>& parts) {
    if (!object.IsActive()) return;
    if (IsDrawn(object)) parts.push_back({object.name, object.WorldRect()});
    for (const Ref<Object>& child : object.Children()) CollectDrawn(*child, parts);
}

// The object and what lies in it.
std::vector<Area> DrawnParts(const Object& root) {
    std::vector<Area> parts;
    CollectDrawn(root, parts);
    return parts;
}

// A backdrop that hears the taps that miss everything else.
bool FillsTheScreen(const Rect& rect) {
    return rect.Intersection(Rect::Screen()).Size() == Rect::Screen().Size();
}

// Every button that a tap reaches now, with what it draws: an offer's price and name belong to it.
std::vector<Area> ButtonsThatTakeTaps(const Object& notice) {
    std::vector<Area> buttons;
    for (const Ref<Button>& button : FindAllOfType<Button>()) {
        const Object& object = button->Self();
        const Rect rect = object.WorldRect();
        if (object.IsWithin(notice) || rect.IsEmpty() || FillsTheScreen(rect) || !drive::TapPoint(object))
            continue;
        buttons.push_back({object.name, rect});
        for (const Area& part : DrawnParts(object)) buttons.push_back({object.name, part.rect});
    }
    return buttons;
}

std::vector<Area> BoardCells() {
    std::vector<Area> cells;
    for (const Coordi cell : ALL_CELLS) {
        if (!Board().IsTileExist(cell)) continue;
        cells.push_back({fmt::format("cell {} {}", cell.col, cell.row),
                         Rect::Around(CellPosition(cell), Vec2(CELL_PIXELS))});
    }
    return cells;
}

// What the level's tutorial shows: its speech, pointers and lit items, not the shade over the screen.
std::vector<Area> TutorialArt() {
    std::vector<Area> art;
    const Ref<Object> tutorial = FindObject("Tutorial");
    if (!tutorial) return art;
    for (const Area& part : DrawnParts(*tutorial)) {
        const bool isShade = part.name.starts_with("Over");
        if (!isShade && !FillsTheScreen(part.rect)) art.push_back({"tutorial " + part.name, part.rect});
    }
    return art;
}

class UnsavedNoticeTest : public GameTest {
protected:
    // A refusal of no common kind: the write is refused, and so is every save behind it.
    void RefuseSaves() {
        RefuseWrites({Blocker().filename().string()}, std::errc::not_a_directory);
        Service<platform::Files>().WriteSoon(Blocker(), "", {});
    }

    // Forgets the refused write, so that the saves behind it go through.
    void AllowSaves() {
        RefuseWrites({});
        Service<platform::Files>().Remove(Blocker());
    }

    static platform::Path Blocker() { return Service<platform::Files>().Persistent() / "refused.dat"; }

    // The board cells and the buttons that take taps that some part of the notice lies over.
    static std::set<std::string> Covered(bool hasBoard) {
        const Object& notice = FindOfType<UnsavedNotice>()->Self();
        std::vector<Area> targets = ButtonsThatTakeTaps(notice);
        if (hasBoard) std::ranges::move(BoardCells(), std::back_inserter(targets));
        std::ranges::move(TutorialArt(), std::back_inserter(targets));

        std::set<std::string> covered;
        for (const Area& part : DrawnParts(notice)) {
            for (const Area& target : targets) {
                if (Overlaps(part.rect, target.rect)) covered.insert(target.name);
            }
        }
        return covered;
    }
};

// While the words show, once they have stepped aside to the sign, and after a tap on the sign.
TEST_F(UnsavedNoticeTest, TellsAtOnceAndCoversNothingThatIsTappedOrPlayedAtAnyMoment) {
    struct Screen {
        const char* name;
        const char* lines;  // From the screen before, or from the title when it starts again.
        bool hasBoard;
        bool startsAgain = false;
    };
    const Screen screens[] = {
        {"lobby", "lobby 13", false},
        {"options popup", "tap Options \n expect OptionPopup/Close", false},
        {"level-entry popup", "back \n tap Button_GameStart \n expect LevelStartPopup/Play", false},
        {"9-row level", "tap LevelStartPopup/Play \n await-board", true},
        {"win popup", "decide won \n expect PopUpLevelSuccess/Continue 30", false},
        {"heart board with its tutorial",
         "lobby 4 \n tap Button_GameStart \n tap LevelStartPopup/Play \n await-board \n expect "
         "Tutorial/Speech",
         true, true},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        if (screen.startsAgain) EndProgram();
        Drive(screen.lines);
        RefuseSaves();
        Drive("wait 0.1 \n expect UnsavedNotice/Banner/OtherFault 0");
        EXPECT_EQ(Covered(screen.hasBoard), std::set<std::string>{}) << "as the words show";
        Wait(UnsavedNotice::WordsSeconds / 2);
        EXPECT_EQ(Covered(screen.hasBoard), std::set<std::string>{}) << "while the words show";

        Wait(AfterTheWords);
        EXPECT_TRUE(drive::Shows("UnsavedNotice/Sign"));
        EXPECT_EQ(Covered(screen.hasBoard), std::set<std::string>{}) << "with the sign alone";

        Drive("tap UnsavedNotice/Sign \n expect UnsavedNotice/Banner/OtherFault 0");
        EXPECT_FALSE(drive::Shows("UnsavedNotice/Panel"));
        EXPECT_EQ(Covered(screen.hasBoard), std::set<std::string>{}) << "after a tap on the sign";
        AllowSaves();
        Drive("expect-gone UnsavedNotice/Banner 1 \n expect-gone UnsavedNotice/Sign 0");
    }
}

TEST_F(UnsavedNoticeTest, TheSignShowsTheWordsAgainAndANewRefusalShowsThemInFull) {
    Drive("lobby 13");
    RefuseSaves();
    Wait(AfterTheWords);
    Drive(
        "expect-gone UnsavedNotice/Banner 0 \n tap UnsavedNotice/Sign \n expect "
        "UnsavedNotice/Banner/OtherFault 0");
    EXPECT_FALSE(drive::Shows("UnsavedNotice/Sign"));
    Wait(AfterTheWords);
    Drive("expect-gone UnsavedNotice/Banner 0 \n expect UnsavedNotice/Sign 0");

    AllowSaves();
    Drive("expect-gone UnsavedNotice/Sign 1");
    RefuseSaves();
    Drive("wait 0.5 \n expect UnsavedNotice/Banner/OtherFault 0");
    EXPECT_FALSE(drive::Shows("UnsavedNotice/Sign"));
}

// A screen so full that only the corner at the top right is free: the words have no place, so the sign alone
// shows there, and a tap on it opens them on a panel that the player closes.
TEST_F(UnsavedNoticeTest, WordsWithNoFreePlaceOpenFromTheSign) {
    Launch("Stage");
    const Ref<Object> crowd = Object::Create("Crowd");
    crowd->Add<KeepClear>();
    crowd->SetSize({1780, 1080});
    crowd->position = {-70, 0};

    RefuseSaves();
    Drive("wait 0.1 \n expect UnsavedNotice/Sign 0");
    EXPECT_FALSE(drive::Shows("UnsavedNotice/Banner"));
    EXPECT_TRUE(
        KeepClear::HidesNone(FindObject("UnsavedNotice/Sign/Edge")->WorldRect(), {crowd->WorldRect()}));

    Drive("tap UnsavedNotice/Sign \n expect UnsavedNotice/Panel/OtherFault 0");
    EXPECT_FALSE(drive::Shows("UnsavedNotice/Sign"));
    Drive("tap UnsavedNotice/Panel/Ok \n expect-gone UnsavedNotice/Panel 0 \n expect UnsavedNotice/Sign 0");
    EXPECT_FALSE(drive::Shows("UnsavedNotice/Banner"));

    // The back key closes the panel as it closes a popup.
    Drive("watch-back-key \n tap UnsavedNotice/Sign \n expect UnsavedNotice/Panel/OtherFault 0");
    Drive("back \n expect-gone UnsavedNotice/Panel 0.5 \n expect UnsavedNotice/Sign 0.5");
}

}  // namespace
}  // namespace solvanta::test
