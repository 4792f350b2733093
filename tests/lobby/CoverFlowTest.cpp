// The cover flow by itself: twenty cards with the default settings, moved by a finger.
#include <algorithm>

#include "engine/input/Input.h"
#include "lobby/coverflow/CellPoolService.h"
#include "lobby/coverflow/CoverFlowLayout.h"
#include "lobby/coverflow/UICollectionView.h"
#include "support/GameTest.h"

namespace solvanta::test {
namespace {

using Kind = platform::InputEvent::Kind;

// Shows the demo row and holds its view and layout for the tests, which set the state through them
// and read the result back.
class CardRow : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The short wait lets the row come up before its parts are looked for.
        Drive("show coverflow/Demo \n wait 0.1");
        view = FindOfType<CoverFlow::UICollectionView>();
        layout = FindOfType<CoverFlow::CoverFlowLayout>();
    }

    // Waits out the glide, so that a test starts from a row at rest.
    void Focus(int index) {
        view->SelectCellIndex(index);
        Wait(1);
    }

    // Above the cards, so that no tap comes of it.
    void Finger(Kind kind, float x) {
        // One frame is run for each event, so press, move and release are handled in separate
        // frames.
        Input::Post({kind, {x, 400}});
        Driver().Step();
    }

    // The cards may come in any order, but their count must match the span of their indexes, so a
    // gap fails. At least one card must be live, as minmax needs an element.
    std::pair<int, int> LiveCards() const {
        const auto [first, last] =
            std::ranges::minmax(view->Cells(), {}, [](auto cell) { return cell->Index; });
        EXPECT_EQ(std::ssize(view->Cells()), last->Index - first->Index + 1);
        return {first->Index, last->Index};
    }

    Ref<CoverFlow::UICollectionView> view;
    Ref<CoverFlow::CoverFlowLayout> layout;
};

TEST_F(CardRow, KeepsOnlyTheCardsAroundTheFocus) {
    // Seventeen cards stay live. Focus 10 has eight on either side, 2 to 18; near an end the
    // window shifts instead of shrinking, so focus 3 gives 0 to 16 and focus 15 gives 3 to 19.
    for (const auto& [focus, first, last] : {std::tuple{10, 2, 18}, {3, 0, 16}, {15, 3, 19}}) {
        Focus(focus);
        EXPECT_EQ(LiveCards(), std::pair(first, last)) << focus;
        EXPECT_EQ(layout->Self().ChildCount(), last - first + 1);
    }
    // With fewer cards than the window holds, all five are live.
    view->SetData(CoverFlow::DataList(5, 0));
    Wait(0.1);
    EXPECT_EQ(LiveCards(), std::pair(0, 4));
    EXPECT_THROW(CoverFlow::CellPoolService::Instance()->CreateCell("Unknown", {}), std::runtime_error);
}

TEST_F(CardRow, AFlickStepsAndASlowSwipeSnapsBack) {
    // Start, distance, seconds and the card expected. The same 100 units turn a card in 0.15
    // seconds but not in 0.4, and at cards 0 and 19 there is nothing further to turn to.
    const std::tuple<int, float, double, int> swipes[] = {
        {5, -100, 0.15, 6}, {5, 100, 0.15, 4}, {5, -100, 0.4, 5}, {0, 100, 0.15, 0}, {19, -100, 0.15, 19}};
    for (const auto& [from, distance, seconds, to] : swipes) {
        Focus(from);
        Finger(Kind::Press, 0);
        Finger(Kind::Move, distance);
        Wait(seconds);
        Finger(Kind::Release, distance);
        Wait(0.1);
        EXPECT_EQ(layout->CurrentIndex, to) << from << " by " << distance << " in " << seconds;
    }
}

TEST_F(CardRow, ADragIsLimitedEachFrameAndAHalfSnapsToTheEvenCard) {
    for (const auto& [letGoAt, snapped] : {std::pair{2.5f, 2}, {3.5f, 4}}) {
        Focus(1);
        Finger(Kind::Press, 0);
        // Nearly a third of the screen in one frame moves the row by only 0.2 of a card, from 1 to
        // 1.2.
        Finger(Kind::Move, -0.3f * ScreenExtent.x);
        EXPECT_FLOAT_EQ(layout->CurrentIndex, 1.2f);
        // Held longer than a flick, so the release snaps to a card instead of stepping on.
        Wait(0.5);
        // Placed on an exact half by hand, since dragging would hardly hit it: 2.5 goes down to 2
        // and 3.5 up to 4.
        layout->CurrentIndex = letGoAt;
        Finger(Kind::Release, -0.3f * ScreenExtent.x);
        EXPECT_EQ(layout->CurrentIndex, snapped);
    }
}

TEST_F(CardRow, ATappedCardGlidesToTheMiddleAndLearnsOfIt) {
    Drive("tap-at 768 0 \n wait 1.5 \n expect-text Demo 2 : DemoCard");
    // The window starts at card 0 here, so position 2 in the list is also card 2.
    const Object& card = view->Cells()[2]->Self();
    EXPECT_NEAR(card.position.x, 0, 0.1);
    EXPECT_NEAR(card.scale.x, 1.16, 0.01);
}

TEST_F(CardRow, WrapsAroundOnlyWhenToldTo) {
    layout->wrap = true;
    view->StepLeft();
    Wait(1);
    EXPECT_EQ(layout->CurrentIndex, 19);
    // Having gone left past card 0, the first live cell carries an offset of 1.
    EXPECT_EQ(view->Cells().front()->FlowIndexOffset, 1);
    view->StepRight();
    // Read without a wait: the index must be back at 0 as soon as the step is made.
    EXPECT_EQ(layout->CurrentIndex, 0);
}

}  // namespace
}  // namespace solvanta::test
