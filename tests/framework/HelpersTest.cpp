/*
 * Builds small objects from inline XML and drives one helper component at a time, through direct
 * calls, simulated time or a scripted tap. Results are read back from the object's scale, position
 * or text, or from the counts of logged lines and played sounds.
 */
#include "engine/render/Atlas.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/pooling/Despawner.h"
#include "framework/sound/UIClickSound.h"
#include "framework/text/UILocalization.h"
#include "framework/tween/TweenPathControl.h"
#include "framework/tween/UIZoom.h"
#include "platform/Xml.h"
#include "support/GameTest.h"

namespace solvanta::test {
namespace {

class Helpers : public StageTest {
protected:
    static Ref<Object> Make(std::string_view xml) {
        return Template("Made", platform::ParseXml(xml), Atlas()).Instantiate();
    }
};

TEST_F(Helpers, AZoomStaysBetweenItsFirstSizeAndItsLimit) {
    // The limit is a multiple of the starting scale: 2 * 3 = 6. SetVal adds a tenth of its
    // argument, so 5 moves the scale from 2 to 2.5.
    const auto zoom = Make(R"(<Object scale="2"><UIZoom maxZoom="3"/></Object>)")->Get<UIZoom>();
    zoom->SetVal(-1000);
    EXPECT_EQ(zoom->Self().scale, Vec2(2));
    zoom->SetVal(5);
    EXPECT_EQ(zoom->Self().scale, Vec2(2.5f));
    zoom->SetVal(1000);
    EXPECT_EQ(zoom->Self().scale, Vec2(6));

    // The step of -10 takes 1 off the scale of 6. Applied again on later frames, it would sink
    // below 5.
    zoom->deltaF = -10;
    Wait(0.1);
    EXPECT_EQ(zoom->Self().scale, Vec2(5)) << "a change of the step is taken once";
}

TEST_F(Helpers, APathRefusesAWaypointOutOfRangeAndAnnouncesTheChosenOne) {
    const auto path =
        Make(R"(<Object><TweenPathControl wayPoints="100 0, 100 100" duration="0.5"/></Object>)")
            ->Get<TweenPathControl>();
    // With two waypoints the valid indexes are 0 and 1, so these are the nearest wrong ones on
    // both sides. The point (9, 9) must not reach the list.
    for (const int wrong : {-1, 2}) path->UpdateWayPoint(wrong, {9, 9});
    EXPECT_EQ(CountLogged("Index is wrong"), 2);
    const Ref<Object> goal = Object::Create("Goal");
    goal->position = {-50, 60};
    // The goal's position replaces the last waypoint; the earlier one stays.
    path->SetDestinationObject(goal);
    EXPECT_EQ(path->wayPoints, (std::vector<Vec2>{{100, 0}, {-50, 60}}));

    int reached = 0, done = 0;
    // The first callback runs once although the path has two waypoints, so it answers to the
    // chosen one and not to each.
    path->Do(1, Always([&] { ++reached; }), Always([&] { ++done; }));
    Wait(1);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(path->Self().position, Vec2(-50, 60));
}

TEST_F(Helpers, ADespawnerGivesUpAtItsSafetyTime) {
    // The life time of 15 is longer than the safety limit, which ends the wait at about 10
    // seconds.
    Make(R"(<Object name="Stuck"><Despawner lifeTime="15"/></Object>)");
    Wait(9.9);
    EXPECT_EQ(CountLogged("[Despawner] SAFE QUIT Stuck"), 0);
    Wait(0.2);
    EXPECT_EQ(CountLogged("[Despawner] SAFE QUIT Stuck"), 1);
}

TEST_F(Helpers, ALocalizedTextFillsItsPlaceholdersAndKeepsItsOwnKey) {
    Localization::Import("Key,English\nTest_Pair,{1} then {0}\nTest_Empty,\n");
    // Both components write to the same Text. Get returns the first, and the last entry of the
    // list is the second.
    const Ref<Object> label = Make(R"(<Object><Text text="before" bestFit="false"/>
        <UILocalization key="Test_Empty"/><UILocalization key="Test_Pair"/></Object>)");
    const auto empty = label->Get<UILocalization>();
    const auto pair = label->GetAllInChildren<UILocalization>().back();
    const auto text = label->Get<Text>();

    // A key without a translation leaves the text and its bestFit setting as they were.
    empty->SetText();
    EXPECT_EQ(text->GetText(), "before");
    EXPECT_FALSE(text->bestFit);
    // Arguments fill placeholders by number, not by place: 1 goes to {0} and "two" to {1}. Setting
    // a text also turns bestFit on.
    pair->SetText(1, "two");
    EXPECT_EQ(text->GetText(), "two then 1");
    EXPECT_TRUE(text->bestFit);
    // SetNewText shows another entry for now, without replacing the component's own key.
    pair->SetNewText("Test_Empty");
    EXPECT_EQ(text->GetText(), "");
    EXPECT_EQ(pair->Key(), "Test_Pair");
}

TEST_F(Helpers, AButtonWithItsOwnClickSoundClicksOnce) {
    Make(R"(<Object name="Tapped" size="200 200"><Image/><Button/>
        <UIClickSound ClickSoundName="sfx_qxr_ui_button_close"/></Object>)");
    Drive("tap Tapped \n wait 0.2");
    EXPECT_EQ(CountPlayed("sfx_qxr_ui_button_close"), 1);
    EXPECT_EQ(CountPlayed("kd_sfx_ui_common_click"), 0) << "the button's own sound gives way";
}

}  // namespace
}  // namespace solvanta::test
