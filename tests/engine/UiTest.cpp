/*
 * Feeds pointer, text and erase events into the input queue, steps the engine and checks what the
 * interface made of them, then measures laid-out text and reads batches and pixels of drawn
 * pictures. Screens are built from XML strings. BuildScreen makes buttons write their object's
 * name to the trace, and Gesture and Tap return that trace, so an empty string means that no
 * button was clicked.
 */
#include "engine/BareEngine.h"
#include "engine/input/Input.h"
#include "engine/render/PictureLimit.h"
#include "engine/render/Renderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

namespace solvanta::test {
namespace {

using Kind = platform::InputEvent::Kind;

class Ui : public BareEngine {
protected:
    // Every button traces its name.
    Ref<Object> BuildScreen(std::string_view xml) {
        const Ref<Object> screen = Build(xml);
        for (const Ref<Button>& button : screen->GetAllInChildren<Button>()) {
            button->onClick.Add(Note(button->Self().name));
        }
        return screen;
    }

    // Taking the trace also empties it, so a gesture reports just its own clicks. The wait must
    // come first, to let the release be handled.
    std::string Gesture(Vec2 from, Vec2 to) {
        Input::Post({Kind::Press, from});
        // The finger rests here so that a pressed button has time to squash before it is released.
        Step(10);
        Input::Post({Kind::Move, to});
        Step();
        Input::Post({Kind::Release, to});
        Wait(0.5);
        return TakeTrace();
    }
    std::string Tap(Vec2 point) { return Gesture(point, point); }
};

TEST_F(Ui, PressAndReleaseNeverShareAFrame) {
    // Both halves of the tap are queued at once, yet must be seen one frame apart.
    Input::PostTap({5, 5});
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::None}) {
        Step();
        EXPECT_EQ(Input::Phase(), phase);
    }
}

TEST_F(Ui, TheTopmostHitWins) {
    const Ref<Object> screen = BuildScreen(R"(<Object>
        <Object name="raised" size="100 100" order="1"><Button/></Object>
        <Object name="wide" size="800 100"><Button/><Object name="face" pos="0 200" size="50 50"><Image/></Object></Object>
        <Object name="glass" pos="200 0" size="50 50"><Image color="#00000000"/></Object>
        <Object name="ghost" pos="-200 0" size="50 50" taps="false"><Button/></Object></Object>)");
    EXPECT_EQ(Tap({0, 0}), "raised");
    EXPECT_EQ(Tap({49, 0}), "raised") << "a squashed button keeps the finger on its edge";
    EXPECT_EQ(Tap({0, 200}), "wide");
    // A fully transparent image still takes the tap from the button below, while an object with
    // taps off lets it through.
    EXPECT_EQ(Tap({200, 0}), "");
    EXPECT_EQ(Tap({-200, 0}), "wide");
    // Pressed on one button and released on another, so neither is clicked.
    EXPECT_EQ(Gesture({0, 0}, {100, 0}), "");

    screen->Find("raised")->Get<Button>()->SetInteractable(false);
    EXPECT_EQ(Tap({0, 0}), "");
}

TEST_F(Ui, DraggingAListScrollsItAndCancelsTheTap) {
    const Ref<Object> list = BuildScreen(R"(<Object size="400 100"><Mask/><ScrollView content="Row"/>
        <Object name="Row"><Layout fit="true"/>
          <Object name="a" size="400 100"><Button/></Object>
          <Object name="b" size="400 100"><Button/></Object></Object></Object>)");
    // Row is 800 wide in a list of 400 that spans -200 to 200. At progress 0, b covers 200 to 600,
    // so x 300 lies on b but outside the mask.
    list->Get<ScrollView>()->SetProgress(0);
    EXPECT_EQ(Tap({0, 0}), "a");
    EXPECT_EQ(Tap({300, 0}), "") << "b is masked";
    EXPECT_EQ(Gesture({150, 0}, {-150, 0}), "");
    Wait(2);
    EXPECT_NEAR(list->Get<ScrollView>()->Progress(), 1, 0.01);
    EXPECT_EQ(Tap({0, 0}), "b");
}

TEST_F(Ui, AFieldTakesTypingOnlyAfterATap) {
    const auto field = Build(R"(<Object size="99 99"><Text/><InputField label="." maxLength="3"/></Object>)")
                           ->Get<InputField>();
    Input::Post({Kind::Text, {}, "x"});
    Tap({0, 0});
    // Three characters fit, so this becomes abé, and the erase takes the whole é, two bytes in
    // UTF-8.
    Input::Post({Kind::Text, {}, "abéd"});
    Input::Post({Kind::Erase});
    Step();
    EXPECT_EQ(field->GetText(), "ab");
}

TEST_F(Ui, TextWrapsAndShrinksToItsBox) {
    const Ref<Text> text = Build(R"(<Object size="300 120"><Text fontSize="50"/></Object>)")->Get<Text>();
    text->SetText("Hi");
    EXPECT_EQ(text->Extent().y, 50);
    for (const std::string& words :
         {std::string("Several words that need more than a line"), std::string(90, 'W')}) {
        text->SetText(words);
        EXPECT_LE(text->Extent().x, 300);
        EXPECT_THAT(text->Extent().y, testing::AllOf(testing::Gt(50), testing::Le(120)));
    }
}

// An address has no spaces: cut across lines it keeps its size, where plain text would shrink to fit one
// line.
TEST_F(Ui, TextThatMayCutWordsBreaksAnywhereBeforeItShrinks) {
    const Ref<Text> text =
        Build(R"(<Object size="300 120"><Text fontSize="40" cutWords="true"/></Object>)")->Get<Text>();
    // Three lines of 40 fill the box, and a height over 80 rules out two.
    text->SetText("https://a.example/" + std::string(20, 'w'));
    EXPECT_LE(text->Extent().x, 300);
    EXPECT_THAT(text->Extent().y, testing::AllOf(testing::Gt(80), testing::Le(120)))
        << "lines of a readable size";
}

TEST_F(Ui, CentredTextWrapsIntoEvenLines) {
    const Ref<Text> text = Build(R"(<Object size="320 120"><Text fontSize="50"/></Object>)")->Get<Text>();
    text->SetText("on on on");
    // Five words split evenly give lines of three and two, so the widest must match this one.
    // Filling the first line would give four and one.
    const float threeWords = text->Extent().x;
    text->SetText("on on on on on");  // Four would fit on the first line.
    EXPECT_NEAR(text->Extent().x, threeWords, 2);
}

TEST_F(Ui, DrawsInOrderWithYUpAndBatchesOneAtlas) {
    Build(R"(<Object>
        <Object sprite="ui/white" color="#00f" size="200 200" layer="Popup"/>
        <Object sprite="ui/white" color="#f00" stretch="0"/>
        <Object sprite="ui/white" color="#0f0" pos="0 300" size="400 900"/></Object>)")
        ->Stretch(0, 0);
    EXPECT_EQ(Renderer::BuildDrawList().batches.size(), 1u);

    const platform::Bitmap shot = Renderer::Capture();
    // Blue comes first in the tree, but its Popup layer puts it on top. Rows count from the top:
    // row 5 meets green, and row 265 lies below green's lower edge at -150, on red.
    EXPECT_EQ(shot.At(240, 135).b, 255);
    EXPECT_EQ(shot.At(240, 5).g, 255);
    EXPECT_EQ(shot.At(240, 265).r, 255);
    constexpr PictureLimit Shot{.use = "screenshot", .width = 480, .height = 270, .maxBytes = 1 << 20};
    EXPECT_EQ(Sprite::Decode(Service<platform::Images>().EncodeJpeg(shot), Shot).Size(), Vec2(480, 270));
    EXPECT_FALSE(Sprite::Decode(Service<platform::Images>().EncodePng(shot).substr(0, 100), Shot));
}

TEST_F(Ui, ShapesShareABatchUnlessSomethingLiesBetweenThem) {
    const Ref<Object> screen = Build(R"(<Object>
        <Object sprite="ui/white" color="#f00" pos="-400 0" size="200 200"/>
        <Object pos="-400 0"><Text text="H" fontSize="150" color="#00f"/></Object>
        <Object name="Second" sprite="ui/white" color="#0f0" pos="400 0" size="200 200"/>
        <Object pos="400 0"><Text text="H" fontSize="150" color="#00f"/></Object></Object>)");
    EXPECT_EQ(Renderer::BuildDrawList().batches.size(), 2u);
    EXPECT_EQ(Renderer::Capture().At(340, 135).b, 255) << "the second letter is on its square";

    // Now green must be drawn after the first letter. The second letter, left alone at x 400, can
    // still join the first, which gives three batches: red, letters, green.
    screen->Find("Second")->position.x = -400;
    EXPECT_EQ(Renderer::BuildDrawList().batches.size(), 3u);
    EXPECT_EQ(Renderer::Capture().At(140, 135).g, 255) << "the square hides the first letter";
}

}  // namespace
}  // namespace solvanta::test
