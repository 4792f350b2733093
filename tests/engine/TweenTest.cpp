/*
 * Checks the timing, order and end of tweens, timers, sequences, paths and animation clips.
 * Completions trace words or note the time, and the tests run frames at several rates, some with
 * frames longer than the tween itself. The results must not depend on the frame rate beyond the
 * one frame in which an end is noticed.
 */
#include <fmt/format.h>

#include <optional>

#include "engine/BareEngine.h"
#include "engine/anim/ParticleSystem.h"

namespace solvanta::test {
namespace {

// Starts a 0.7 s move and a 0.5 s one-shot timer during a frame, and writes down how long each took.
class Starter : public Component {
public:
    enum class From { Routine, FrameHook, Callback };

    static constexpr float Flight = 0.7f;
    static constexpr float Delay = 0.5f;

    // Empty until the callback has run, which tells a tween that never ended from one that took
    // some time.
    std::optional<double> flew, waited;

    void StartFrom(From from) {
        switch (from) {
            case From::Routine: StartRoutine(StartNextFrame()); break;
            case From::FrameHook: armed = true; break;
            // Launches from within the callback of another timer, while timers and tweens are
            // being run.
            case From::Callback: tween::After(0, {this, &Starter::Launch}); break;
        }
    }

private:
    Routine StartNextFrame() {
        co_await NextFrame();
        Launch();
    }

    void Update() override {
        // Clears the flag as it reads it, so Update launches once and not in every frame.
        if (std::exchange(armed, false)) Launch();
    }

    void Launch() {
        // Captured by value below, since Launch has long returned when the callbacks run.
        const double startedAt = Time::Now();
        tween::MoveX(Self(), 100, Flight).OnComplete({this, [this, startedAt] {
                                                          flew = Time::Now() - startedAt;
                                                      }});
        tween::After(Delay, {this, [this, startedAt] { waited = Time::Now() - startedAt; }});
    }

    bool armed = false;
};

class Tweens : public BareEngine {
protected:
    Ref<Object> object = Object::Create("object");
};

TEST_F(Tweens, ReadTheStartOnTheFirstTickAndEaseOutByDefault) {
    tween::MoveX(object, 200, 1);
    // Set after the tween was made but before its first tick, so it counts as the start. Halfway,
    // easing out has covered three quarters: 100 + 0.75 * 100 = 175. From 0 it would be 150.
    object->position.x = 100;
    Wait(0.5);
    EXPECT_NEAR(object->position.x, 175, 0.01);
    Wait(0.5);
    EXPECT_EQ(object->position.x, 200);
}

TEST_F(Tweens, TheLaterWinsAndCompletionsRunInStartOrder) {
    Tween first = tween::MoveX(object, 10, 0.1f).OnComplete(Note("a"));
    tween::MoveX(object, 20, 0.1f).OnComplete(Note("c"));
    // Adds to the first completion and does not replace it. Though registered last, b runs before
    // c because its tween started earlier.
    first.OnComplete(Note("b"));
    Wait(0.1);
    EXPECT_EQ(TakeTrace(), "a b c");
    EXPECT_EQ(object->position.x, 20);
}

TEST_F(Tweens, ThoseStartedDuringAFrameLastTheirWholeTimeAtAnyFrameRate) {
    using enum Starter::From;
    constexpr double Rounding = 1e-5;
    constexpr std::array Names{"a routine", "a frame hook", "a callback"};
    for (const double rate : {20, 60, 144}) {
        for (const Starter::From from : {Routine, FrameHook, Callback}) {
            SCOPED_TRACE(
                fmt::format("started from {} at {} frames a second", Names.at(static_cast<int>(from)), rate));
            const Ref<Starter> starter = Object::Create("starter")->Add<Starter>();
            starter->StartFrom(from);
            Wait(1, rate);
            const std::pair<std::optional<double>, float> timings[]{{starter->flew, Starter::Flight},
                                                                    {starter->waited, Starter::Delay}};
            for (const auto& [took, length] : timings) {
                // Stops the test here, as reading an empty optional below would be undefined.
                ASSERT_TRUE(took);
                EXPECT_GE(*took, length - Rounding);
                // An end is noticed at a frame, so up to one frame may be added: at 20 frames a
                // second, 0.7 s may take up to 0.75 s. It must not come early.
                EXPECT_LE(*took, length + 1 / rate + Rounding);
            }
            starter->Self().Destroy();
        }
    }
}

TEST_F(Tweens, KilledOrOrphanedTheyEndSilently) {
    tween::Scale(object, 2, 0.1f).OnComplete(Note("killed")).Kill();
    const Ref<Object> doomed = Object::Create("doomed");
    tween::Scale(doomed, 2, 0.1f).OnComplete(Note("orphan"));
    tween::Every(0.1f, {doomed, [] { Trace("timer"); }});
    // The sequence belongs to the object that lives on, but its part moves the doomed one. The
    // part ends without its completion, and the sequence still reaches its own.
    tween::Sequence(object)
        .Append(tween::Scale(doomed, 3, 0.1f).OnComplete(Note("part")))
        .OnComplete(Note("rest"));
    doomed->Destroy();
    Wait(1);
    EXPECT_EQ(TakeTrace(), "rest");
    // The killed tween has never changed the scale.
    EXPECT_EQ(object->scale.x, 1);
}

TEST_F(Tweens, ASequencePlaysItsPartsInOrderEvenInOneLongFrame) {
    // Even an empty sequence completes in a frame and not at once, so the trace is still empty
    // below.
    tween::Sequence(object).OnComplete(Note("empty"));
    Tween sequence = tween::Sequence(object)
                         .Append(tween::MoveX(object, 10, 0.1f).OnComplete(Note("x")))
                         .Join(tween::MoveY(object, 10, 0.2f).OnComplete(Note("y")))
                         .AppendInterval(0.1f)
                         .AppendCallback(Note("callback"))
                         .Append(tween::MoveX(object, -5, 0.1f))
                         .OnComplete(Note("done"));
    EXPECT_EQ(TakeTrace(), "");
    // One frame of a whole second covers the sequence. Both moves start at 0 and end at 0.1 s and
    // 0.2 s, the callback comes at 0.3 s and the last move ends at 0.4 s.
    Wait(1, 1);
    EXPECT_EQ(TakeTrace(), "empty x y callback done");
    EXPECT_EQ(object->position, Vec2(-5, 10));

    sequence.Restart();
    // Stops between the callback at 0.3 s and the end at 0.4 s, so "done" is not there yet.
    Wait(0.35);
    EXPECT_EQ(TakeTrace(), "x y callback");
}

TEST_F(Tweens, LoopsTimersAndSwingsEndWhereTheyShould) {
    tween::MoveY(object, 50, 0.1f).SetLoops(2, LoopType::Yoyo).OnComplete(Note("back"));
    tween::PunchScale(object, {0.5f, 0.5f}, 0.25f);
    tween::Every(0.4f, Note("tick"));
    Wait(1);
    // Out and back count as two loops with a single completion. The timer ticks at 0.4 s and 0.8
    // s, and the next tick would come after the second is over.
    EXPECT_EQ(TakeTrace(), "back tick tick");
    EXPECT_EQ(object->position.y, 0);
    EXPECT_EQ(object->scale, Vec2(1));
}

TEST_F(Tweens, APathAnnouncesEveryWaypointOnce) {
    // Two waypoints are the same, so one stretch has no length, and it must still be announced.
    tween::Path(object, {{100, 0}, {100, 0}, {100, 300}}, 1, tween::PathType::CatmullRom, tween::Space::World,
                [](int waypoint) { Trace(std::to_string(waypoint)); });
    Wait(1, 3);
    // The start counts as 0. With four numbers in three frames, at least one frame announces more
    // than one.
    EXPECT_EQ(TakeTrace(), "0 1 2 3");
    EXPECT_EQ(object->position, Vec2(100, 300));
}

TEST_F(Tweens, AFlagPlaysItsClipOnceWithEventsAndHoldsThePose) {
    const Ref<Object> piece = Build(R"(<Object>
        <Animator><Clip name="Pop" flag="isPang" length="0.5">
          <Track target="Body" property="scale" keys="0: 2 | 0.2: 4 0 | 0.4: 3 OutBack"/>
          <Event time="0" sound="sfx_pop" emit="Body"/></Clip></Animator>
        <Object name="Body"><ParticleSystem burst="3" life="0.2" playOnEnable="false"/></Object></Object>)");
    const Ref<Animator> animator = piece->Get<Animator>();
    const Ref<Object> body = piece->Find("Body");
    AudioController::Played().Add([](std::string id) { Trace(id); });
    animator->onClipEnd.Add([](std::string clip) { Trace(clip); });

    animator->SetFlag("isPang");
    // The first key is applied as soon as the flag is set, before a frame has run.
    EXPECT_EQ(body->scale, Vec2(2));
    Wait(0.1);
    // Halfway between the keys at 0 s and 0.2 s: from (2, 2) to (4, 0) gives (3, 1).
    EXPECT_LT(glm::distance(body->scale, Vec2(3, 1)), 0.001f);
    EXPECT_TRUE(body->Get<ParticleSystem>()->IsPlaying());
    // Far longer than the clip's 0.5 s, so a repeat would show as a second "sfx_pop". The scale
    // stays at the last key, 3.
    Wait(2);
    EXPECT_EQ(TakeTrace(), "sfx_pop Pop");
    EXPECT_EQ(body->scale, Vec2(3));
    EXPECT_FALSE(body->Get<ParticleSystem>()->IsPlaying());
    EXPECT_EQ(animator->ClipLength("Pop"), 0.5f);
}

}  // namespace
}  // namespace solvanta::test
