/*
 * Plays pooling, popup, movement and counting effects on a launched stage and checks positions,
 * scales and finish callbacks after timed waits, many of which end shortly before or after a step
 * is due. The callback count adds to completions, which is not reset within a case, so each
 * expected value is a running total.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/pooling/ObjectPool.h"
#include "framework/pooling/UIEffectPlayer.h"
#include "framework/popup/PopupTween.h"
#include "framework/render/CurlEf.h"
#include "framework/render/TWSortingGroup.h"
#include "framework/tween/BezierMoveTween.h"
#include "framework/tween/Follower.h"
#include "framework/tween/IconJumpTween.h"
#include "framework/tween/NumberAutoCountEffect.h"
#include "framework/ui/UIObjectWithEffectBase.h"
#include "support/GameTest.h"

namespace solvanta::test {
namespace {

class Effects : public StageTest {
protected:
    static Ref<Object> At(Vec2 position) {
        const Ref<Object> object = Object::Create("Mark");
        object->position = position;
        return object;
    }

    const Template spinner{"skin/spinner"};
    int completions = 0;
    const Action<> count = Always([this] { ++completions; });
};

TEST_F(Effects, APoolHandsOutItsOldestLiveCopyAndGrows) {
    ObjectPool::CreatePool(spinner, 3);
    // The pool exists already, so this call changes nothing and it keeps 3 copies.
    ObjectPool::CreatePool(spinner, 9);
    const auto stored = ObjectPool::GetPooled(spinner);
    ASSERT_EQ(stored.size(), 3u);
    // The pool must skip the dead copy. The third spawn then finds the pool empty and makes a new
    // one, which leaves three in use.
    stored[0]->DestroyImmediately();

    EXPECT_EQ(ObjectPool::Spawn(spinner), stored[1]);
    EXPECT_EQ(ObjectPool::Spawn(spinner), stored[2]);
    ObjectPool::Spawn(spinner);
    EXPECT_EQ(ObjectPool::CountSpawned(spinner), 3);

    ObjectPool::RecycleAll(spinner);
    EXPECT_FALSE(stored[1]->IsActive());
    const Ref<Object> parent = At({100, 0});
    // Recycled copies come back in their old order. The position counts from the parent, 100 + 5
    // and 0 + 6.
    EXPECT_EQ(ObjectPool::Spawn(spinner, {5, 6}, parent), stored[1]);
    EXPECT_TRUE(stored[1]->IsActive());
    EXPECT_EQ(stored[1]->WorldPosition(), Vec2(105, 6));
    EXPECT_EQ(ObjectPool::GetSpawned(spinner, {parent}), ObjectPool::Instances{stored[1]});
    EXPECT_EQ(ObjectPool::GetSpawned(spinner, {parent}, true), (ObjectPool::Instances{parent, stored[1]}));
}

TEST_F(Effects, RecyclingWhatHasNoPoolDestroysIt) {
    const Ref<Object> copy = ObjectPool::Spawn(spinner);
    ObjectPool::Recycle(copy);
    Wait(0.1);
    EXPECT_FALSE(copy);
}

TEST_F(Effects, APooledEffectReturnsOnceWhetherStoppedOrPlayedOut) {
    ObjectPool::CreatePool(spinner);
    const Ref<Object> object = ObjectPool::Spawn(spinner);
    const auto player = object->Add<UIEffectPlayer>();
    player->particle = object->Add<ParticleSystem>();
    player->PoolSetting(true, true);
    const float seconds = player->PlayEffect(true);
    // Stopping returns the object to the pool. The wait runs past the effect's natural end, where
    // a second return would raise the count to 2.
    player->StopEffect();
    Wait(seconds + 0.1);
    EXPECT_EQ(ObjectPool::CountPooled(spinner), 1);

    EXPECT_EQ(ObjectPool::Spawn(spinner), object);
    player->PlayEffect(true);
    Wait(seconds + 0.1);
    EXPECT_EQ(ObjectPool::CountPooled(spinner), 1);
}

class EffectWindow : public UIObjectWithEffectBase {
public:
    Ref<UIEffectPlayer> MakeEffect() {
        const auto player = Object::Create("Sparkle", Self())->Add<UIEffectPlayer>();
        player->particle = player->Self().Add<ParticleSystem>();
        return player;
    }
    void SetOpening(Ref<UIEffectPlayer> effect, Action<> end) {
        openEffect = effect;
        eventOpenAnimationEnd = std::move(end);
    }
};

TEST_F(Effects, AWindowsLaterEffectTakesOverAndItsBounceSettles) {
    const auto window = At({})->Add<EffectWindow>();
    const auto first = window->MakeEffect();
    const auto second = window->MakeEffect();
    const float seconds = second->particle->Duration();
    ASSERT_GT(seconds, 0);

    window->PlayEffect({}, count);
    EXPECT_EQ(completions, 1);
    window->PlayEffect(first, Always([] { FAIL() << "the first effect was cut short"; }));
    Wait(seconds / 2);
    // The full length counts anew from here, so the second effect's end falls between the next two
    // waits. The first effect's callback is discarded and fails the case if it runs.
    window->PlayEffect(second, count);
    Wait(seconds - 0.1);
    EXPECT_EQ(completions, 1);
    Wait(0.2);
    EXPECT_EQ(completions, 2);

    window->SetOpening({}, count);
    // A leftover scale must not show in the result: the bounce is still going at 0.1 seconds and
    // rests at exactly 1 by 0.4.
    window->Self().scale = Vec2(3);
    window->UIOpen();
    EXPECT_EQ(completions, 3) << "the open animation's end runs at once";
    Wait(0.1);
    EXPECT_NE(window->Self().scale, Vec2(1));
    Wait(0.3);
    EXPECT_EQ(window->Self().scale, Vec2(1));
}

TEST_F(Effects, AStagedPopupUnfoldsPartByPartAndFoldsAway) {
    const auto staged = At({})->Add<PopupTween>();
    for (Ref<Object>* part : {&staged->MainBG, &staged->UITop, &staged->UiMid, &staged->UIBot,
                              &staged->CharFemale, &staged->CharMale}) {
        *part = Object::Create("Part", staged->Self());
    }
    staged->ShowPopup(count);
    EXPECT_EQ(staged->UiMid->scale, Vec2(0.01f));
    EXPECT_EQ(staged->CharMale->position.y, -ScreenExtent.y);
    // The callback comes between 0.35 and 0.45 seconds, and the longer wait below lets the parts
    // come to rest.
    Wait(0.35);
    EXPECT_EQ(completions, 0);
    Wait(0.1);
    EXPECT_EQ(completions, 1);
    Wait(1);
    for (const Ref<Object>& part : {staged->MainBG, staged->UITop, staged->UiMid, staged->UIBot})
        EXPECT_EQ(part->scale, Vec2(1));
    EXPECT_EQ(staged->CharFemale->position.y, 0);
    EXPECT_EQ(staged->CharMale->position.y, 0);

    staged->ClosePopup(count);
    EXPECT_FALSE(staged->UiMid->IsActiveSelf());
    Wait(0.5);
    EXPECT_EQ(completions, 2);
    EXPECT_NEAR(staged->MainBG->scale.y, 0, 0.001);
}

TEST_F(Effects, ABentMoveBulgesToTheChosenSide) {
    const auto mover = At({0, 0})->Add<BezierMoveTween>();
    mover->PlayBezier({0, 0}, {400, 0}, 100, 1, count, 0.5f, true);
    // Halfway along, the path stands 100 above the straight line. The margin of 5 allows for
    // frames that miss the exact middle.
    Wait(0.5);
    EXPECT_NEAR(mover->Self().position.y, 100, 5);
    Wait(0.6);
    EXPECT_NEAR(mover->Self().position.x, 400, 0.01);

    // Start and end are the same, so there is no direction to bend from. The object stays at 400
    // and the callback still runs.
    mover->PlayBezier({7, 7}, {7, 7}, 100, 1, count);
    Wait(1.1);
    EXPECT_NEAR(mover->Self().position.x, 400, 0.01);
    EXPECT_EQ(completions, 2);
}

TEST_F(Effects, AHiddenIconShowsItselfForEachJump) {
    const auto icon = At({0, 0})->Add<IconJumpTween>();
    icon->Self().SetActive(false);
    icon->DestTransforms = {At({100, 0}), At({200, 50})};
    icon->Delays = icon->Durations = {0.2f, 0.2f};
    icon->jumpPowers = {50, 50};

    std::vector<long> landings;
    const auto land = [&](Ref<IconJumpTween> tween) {
        EXPECT_TRUE(tween->Self().IsActive());
        landings.push_back(std::lround(tween->Self().position.x));
        // Hidden again after landing, so the next jump has to show it anew.
        tween->Self().SetActive(false);
    };
    icon->Do(Always(land), Always([this](Ref<IconJumpTween>) { count(); }));
    // Even one after the other, two delays and two jumps of 0.2 take 0.8 seconds.
    Wait(1);
    EXPECT_EQ(landings, (std::vector<long>{100, 200}));
    EXPECT_EQ(completions, 1);
}

TEST_F(Effects, ACounterEndsOnItsNumberAndSkipsToTheStoredOne) {
    const auto counter = At({})->Add<NumberAutoCountEffect>();
    counter->targetText = counter->Self().Add<Text>();
    // A float cannot hold 123456789, the nearest being 123456792, so the end must be written from
    // the whole number.
    counter->Play(0, 123456789, 0.5f, count);
    Wait(0.6);
    EXPECT_EQ(counter->targetText->GetText(), "123456789");

    counter->Play(0, 50, 0.5f, count);
    counter->SetEndNum(7);
    // Skipping goes to the stored 7, not the 50 being counted to. The wait passes the old end,
    // which must neither overwrite it nor call back a second time.
    counter->Skip();
    Wait(0.6);
    EXPECT_EQ(counter->targetText->GetText(), "7");
    EXPECT_EQ(completions, 2);
}

TEST_F(Effects, AFollowerArrivesOnceAndStaysWithItsTarget) {
    const auto follower = At({})->Add<Follower>();
    const Ref<Object> target = At({300, 0});
    follower->SetTarget(At({}), target, 0.5f, count);
    Wait(0.7);
    target->position = {10, 20};
    Wait(0.1);
    EXPECT_EQ(follower->Self().position, Vec2(10, 20));
    EXPECT_EQ(completions, 1);
}

TEST_F(Effects, ASortingGroupReachesDescendantsButNotItself) {
    const auto group = At({})->Add<TWSortingGroup>();
    // The group gets a renderer of its own, so that its unset order below shows it was passed
    // over. The leaf sits two levels down.
    group->Self().Add<SpriteRenderer>();
    const auto leaf = Object::Create("Leaf", Object::Create("Branch", group->Self()))->Add<SpriteRenderer>();
    group->SortingLayer = Layer::Effects;
    group->orderInLayer = 4;
    group->Apply();
    EXPECT_EQ(leaf->Self().layer, Layer::Effects);
    EXPECT_EQ(leaf->Self().order, 4);
    EXPECT_FALSE(group->Self().order);
}

TEST_F(Effects, APageCurlFollowsItsCornerOnlyWhileItPointsIntoTheFirstQuarter) {
    const auto curl = At({300, 300})->Add<CurlEf>();
    curl->pos = {10, 20};
    curl->front = Object::Create("Front", curl->Self());
    curl->mask = Object::Create("Mask", curl->Self());
    curl->gradOutter = Object::Create("Shade", curl->Self());

    // The corner's position is relative to the holder. Here it points up and left, outside 0 to 90
    // degrees.
    curl->front->position = {-1, 1};
    Driver().Step();
    EXPECT_EQ(curl->Self().WorldPosition(), Vec2(10, 20));
    EXPECT_EQ(curl->mask->WorldPosition(), Vec2(10, 20)) << "a corner at 135 degrees moves nothing";

    // The corner now points at 45 degrees. Mask and shade go halfway to it, 50 and 50, added to
    // the holder at 10 and 20, which gives 60 and 70, and they turn 45 degrees in opposite
    // directions.
    curl->front->position = {100, 100};
    Driver().Step();
    EXPECT_NEAR(curl->front->rotation, -90, 0.01);
    EXPECT_LT(glm::distance(curl->mask->WorldPosition(), Vec2(60, 70)), 0.01f);
    EXPECT_NEAR(curl->mask->rotation, -45, 0.01);
    EXPECT_LT(glm::distance(curl->gradOutter->WorldPosition(), Vec2(60, 70)), 0.01f);
    EXPECT_NEAR(curl->gradOutter->rotation, 45, 0.01);
    EXPECT_EQ(curl->Self().rotation, 0);
}

}  // namespace
}  // namespace solvanta::test
