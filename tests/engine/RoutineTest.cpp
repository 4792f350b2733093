/*
 * Checks when routines wake, in which order, and what ends them. A Runner component supplies
 * routines that trace a word after each wait, and the tests step frames and compare the words. A
 * missing word shows where a routine was cut off.
 */
#include "engine/BareEngine.h"

namespace solvanta::test {
namespace {

class Runner : public Component {
public:
    Routine Say(std::string word, float delay) {
        co_await Seconds(delay);
        Trace(word);
    }

    // The two words around the second wait tell a routine that was stopped in its step from one
    // that went on: the first still appears, the second does not.
    Routine Run(Action<> step) {
        co_await NextFrame();
        step();
        Trace("same-step");
        co_await NextFrame();
        Trace("next-step");
    }

    Routine Nest(Action<> step) {
        Trace("begin");
        Routine inner = Run(step);
        co_await inner;
        co_await EndOfFrame();
        Trace("end");
    }
};

class Routines : public BareEngine {
protected:
    Ref<Runner> runner = Object::Create("runner")->Add<Runner>();
};

TEST_F(Routines, WakeByDueTimeThenStartOrderAtAnyFrameRate) {
    // At 5 frames a second, 0.29 s and 0.3 s fall due in the same frame, so b can precede c just
    // by its due time. c, d and e tie at 0.3 s and keep their start order.
    for (const double rate : {5, 20, 60, 144}) {
        runner->StartRoutine(runner->Say("c", 0.3f));
        runner->StartRoutine(runner->Say("b", 0.29f));
        runner->StartRoutine(runner->Say("d", 0.1f + 0.1f + 0.1f));
        runner->StartRoutine(runner->Say("e", 0.3f));
        runner->StartRoutine(runner->Say("a", 0));
        // Even a delay of 0 waits for a frame.
        EXPECT_EQ(TakeTrace(), "");
        Wait(0.4, rate);
        EXPECT_EQ(TakeTrace(), "a b c d e") << rate;
    }
}

TEST_F(Routines, RunToTheFirstWaitAtOnceAndReturnFromSubRoutines) {
    // An empty action may be called; Run does so and carries on.
    const RoutineHandle handle = runner->StartRoutine(runner->Nest({}));
    EXPECT_EQ(TakeTrace(), "begin");
    // The second frame ends Run, and Nest goes on in that same frame to its end.
    Step(2);
    EXPECT_EQ(TakeTrace(), "same-step next-step end");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, AStepThatStopsItsOwnRoutineRunsToItsNextWait) {
    RoutineHandle handle;
    // The last way destroys the runner, so it has to stay last. Switching the object off ends its
    // routines, and switching it on again does not revive them.
    const std::vector<Action<>> waysToStop{
        Always([&] { handle.Stop(); }),
        Always([&] { runner->StopAllRoutines(); }),
        Always([&] {
            runner->Self().SetActive(false);
            runner->Self().SetActive(true);
        }),
        Always([&] { runner->Self().DestroyImmediately(); }),
    };
    for (const Action<>& stop : waysToStop) {
        handle = runner->StartRoutine(runner->Nest(stop));
        // Twice the two frames that a full run takes, so a missing word was stopped and is not
        // merely late.
        Step(4);
        EXPECT_EQ(TakeTrace(), "begin same-step");
    }
}

TEST_F(Routines, NoneStartsOnAnInactiveObject) {
    runner->Self().SetActive(false);
    const RoutineHandle handle = runner->StartRoutine(runner->Nest({}));
    runner->Self().SetActive(true);
    Step(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(Routines, AnExceptionEndsOnlyItsOwnRoutine) {
    // Thrown inside the nested routine, it ends the outer one as well: "end" is never traced.
    runner->StartRoutine(runner->Nest([] { throw std::runtime_error("broken"); }));
    runner->StartRoutine(runner->Say("other", 0));
    Step(4);
    EXPECT_EQ(TakeTrace(), "begin other");
    EXPECT_THAT(std::exchange(faults, {}), testing::ElementsAre(testing::HasSubstr("broken")));
}

}  // namespace
}  // namespace solvanta::test
