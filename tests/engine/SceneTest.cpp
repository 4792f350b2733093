/*
 * Checks the life of objects and components: hook order, physics steps, scene loads, signals,
 * reparenting and spawning. Probe components report their hooks as words in the trace, while
 * counters compare the physics steps they took with the steps that ran. Destroying is mostly
 * deferred to the end of the frame, so the tests step the engine before they look at the result.
 */
#include <fmt/format.h>

#include "engine/BareEngine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Spawner.h"

namespace solvanta::test {
namespace {

// Traces its hooks as "name.hook".
class HookProbe : public Component {
public:
    bool tracesFrames = false;
    bool throws = false;
    std::string tag;  // Shows in the create hook, which therefore sees the template's fields.

    void Bind(Binder& bind) override {
        bind.Field("tracesFrames", tracesFrames);
        bind.Field("throws", throws);
        bind.Optional("tag", tag);
    }
    void Ping() { Say("ping"); }

private:
    void OnCreate() override { Say(tag.empty() ? "create" : "create:" + tag); }
    void OnEnable() override { Say("enable"); }
    void Start() override { Say("start"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroyed() override { Say("destroy"); }
    void OnAppQuit() override { Say("quit"); }
    void PhysicsUpdate() override { SayEachFrame("physics"); }
    void Update() override { SayEachFrame("update"); }
    void LateUpdate() override { SayEachFrame("late"); }

    void SayEachFrame(const char* hook) {
        // Comes before the trace, so a throwing probe leaves a fault and no word.
        if (throws) throw std::runtime_error(hook);
        if (tracesFrames) Say(hook);
    }
    void Say(const std::string& hook) { Trace(Self().name + "." + hook); }
};
// Lets templates name the component as an element. The counters below do without, as they are
// added in code.
SOLVANTA_COMPONENT(HookProbe);

using SceneTree = BareEngine;

// Counts the physics steps that it takes part in.
class StepCounter : public Component {
public:
    int taken = 0;

private:
    void PhysicsUpdate() override { ++taken; }
};

// Counts every physics step, and makes a counter of its own at every chance it is given: in its frame hook,
// in a routine once a frame, or in a routine after every physics step.
class CounterMaker : public Component {
public:
    enum class From { Outside, FrameHook, Routine, PhysicsStep };

    struct Made {
        Ref<StepCounter> counter;
        // The value of steps when the counter was made. The counter owes every step after that.
        int stepsBefore;
    };

    From from = From::Outside;
    // Cleared near the end of a run, so that the last counters still get steps to take.
    bool making = true;
    int steps = 0;
    std::vector<Made> made;

    // Made as children of the maker, so they go when it is destroyed.
    void Make() { made.push_back({Object::Create("made", Self())->Add<StepCounter>(), steps}); }

    Routine CountSteps() {
        while (true) {
            co_await PhysicsStep();
            // Counted before a counter is made, so the step that has just run is not expected of
            // the new one.
            ++steps;
            if (making && from == From::PhysicsStep) Make();
        }
    }

    Routine MakeEachFrame() {
        while (true) {
            co_await NextFrame();
            if (making && from == From::Routine) Make();
        }
    }

private:
    void Update() override {
        if (making && from == From::FrameHook) Make();
    }
};

TEST_F(SceneTree, HandlesEmptyAtTheFramesEndAndNeverComeBack) {
    const Ref<Object> parent = Object::Create("parent");
    const Ref<HookProbe> probe = Object::Create("child", parent)->Add<HookProbe>();
    parent->Destroy();
    // Destroy takes effect at the end of the frame, and until then references still work.
    EXPECT_TRUE(probe);

    Step();
    // New objects might take over the freed places. The old references must stay empty and not
    // point to one of them.
    for (int reuse = 0; reuse < 10; ++reuse) Object::Create("other");
    EXPECT_FALSE(parent);
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Ping(), EmptyRefError);
}

TEST_F(SceneTree, HooksRunInOrderAndStartOnlyOnce) {
    WriteAsset("scenes/one", R"(<Scene>
        <Object name="a"><HookProbe tag="set"/><Object name="hidden" active="false"><HookProbe/></Object></Object>
        <Object name="b"><HookProbe/></Object></Scene>)");
    Scenes::Load("one");
    Step();
    // Create and enable run object by object, while the starts follow once the whole scene is
    // there. The probe on the inactive object gets no hook and is not found either, hence two of
    // three.
    EXPECT_EQ(TakeTrace(), "a.create:set a.enable b.create b.enable a.start b.start");
    EXPECT_EQ(FindAllOfType<HookProbe>().size(), 2u);

    const Ref<Object> b = FindObject("b");
    b->SetActive(false);
    b->SetActive(true);
    b->Get<HookProbe>()->tracesFrames = true;
    Wait(0.05, 20);
    // Enabled again, b is not started again. The one frame of 0.05 s holds three physics steps,
    // which run before Update and LateUpdate.
    EXPECT_EQ(TakeTrace(), "b.disable b.enable b.physics b.physics b.physics b.update b.late");

    engine->Quit();
    // Quitting twice must not run the hooks twice.
    engine->Quit();
    EXPECT_EQ(TakeTrace(), "a.quit b.quit");
}

TEST_F(SceneTree, ANewComponentTakesPartInEveryPhysicsStepAfterItWasMade) {
    using enum CounterMaker::From;
    constexpr int Frames = 12;
    // Indexed by the value of From, so the order must match the enum.
    constexpr std::array Names{"between frames", "in a frame hook", "in a routine", "after a physics step"};
    // A frame at 20 a second spans several physics steps, while at 144 some frames have none. Both
    // must leave the count right.
    for (const double rate : {20, 60, 144}) {
        for (const CounterMaker::From from : {Outside, FrameHook, Routine, PhysicsStep}) {
            SCOPED_TRACE(
                fmt::format("made {} at {} frames a second", Names.at(static_cast<int>(from)), rate));
            const Ref<CounterMaker> maker = Object::Create("maker")->Add<CounterMaker>();
            maker->from = from;
            maker->StartRoutine(maker->CountSteps());
            maker->StartRoutine(maker->MakeEachFrame());
            for (int frame = 0; frame < Frames; ++frame) {
                // Stands for code that runs between frames, before the engine has begun the next
                // one.
                if (from == Outside) maker->Make();
                engine->Frame(1 / rate);
            }
            maker->making = false;
            Wait(0.1, rate);

            // The steps that each counter missed.
            std::vector<int> missed;
            for (const auto& [counter, stepsBefore] : maker->made)
                missed.push_back(maker->steps - stepsBefore - counter->taken);
            EXPECT_THAT(missed, testing::Each(0));
            // Each(0) also holds for an empty list, so this makes sure that counters were made at
            // all.
            EXPECT_FALSE(missed.empty());
            maker->Self().Destroy();
        }
    }
}

TEST_F(SceneTree, ALoadDestroysTheOldSceneFirstAndSparesKeptRoots) {
    WriteAsset("scenes/one", R"(<Scene><Object name="a"><HookProbe/></Object></Scene>)");
    const Ref<Object> kept = Object::Create("kept");
    kept->KeepAcrossScenes();
    Scenes::Load("one");
    Step();
    // Drops the words of the first load, so that what follows shows the reload alone.
    TakeTrace();

    // Without permission to activate, the load stays unfinished however many frames pass, and the
    // old scene lives on. Once permitted, it is through within one frame.
    const auto reload = Scenes::LoadAsync("one", false);
    Step(3);
    EXPECT_FALSE(reload->isDone);
    reload->allowActivation = true;
    Step();
    EXPECT_EQ(TakeTrace(), "a.disable a.destroy a.create a.enable a.start");
    EXPECT_TRUE(kept);
}

TEST_F(SceneTree, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    Build(R"(<Object name="a"><HookProbe throws="true"/><HookProbe tracesFrames="true"/></Object>)");
    Step();
    EXPECT_THAT(TakeTrace(), testing::EndsWith("a.update a.late"));
    // One fault from Update and one from LateUpdate. The second probe on the same object still
    // gets both hooks.
    EXPECT_EQ(std::exchange(faults, {}).size(), 2u);
}

TEST_F(SceneTree, ActionsCompareByOwnerAndMemberAndDieWithTheOwner) {
    const Ref<HookProbe> a = Object::Create("a")->Add<HookProbe>();
    const Ref<HookProbe> b = Object::Create("b")->Add<HookProbe>();
    Signal<> signal;
    signal.Add({a, &HookProbe::Ping});
    // Removes b's listener with a newly made action, which works because actions are compared by
    // owner and member. It happens during the call, so b is still called this once.
    signal.Add(Always([&] { signal.Remove({b, &HookProbe::Ping}); }));
    signal.Add({b, &HookProbe::Ping});
    signal.Add(Note("ownerless"));
    TakeTrace();

    signal();
    EXPECT_EQ(TakeTrace(), "a.ping b.ping ownerless") << "listeners are called from a snapshot";
    a->Self().DestroyImmediately();
    // Drops the words that destroying a has traced. In the second call a is gone and b removed,
    // which leaves the action without an owner.
    TakeTrace();
    signal();
    EXPECT_EQ(TakeTrace(), "ownerless");
}

TEST_F(SceneTree, ReparentingCanKeepThePlaceOnScreen) {
    const Ref<Object> root = Build(R"(<Object>
        <Object name="from" pos="100 50" scale="2" rotation="90" size="40 40">
          <Object name="moved" anchor="right" pos="10 0"/></Object>
        <Object name="to" pos="-300 0" scale="0.5" size="100 100"/></Object>)");
    const Ref<Object> moved = root->Find("moved");
    moved->SetParentKeepingPlace(root->Find("to"));
    // The right anchor is 20 from the centre, plus 10 makes (30, 0). Scaled by 2 and turned by 90
    // degrees that is (0, 60), and from (100, 50) it comes to (100, 110).
    EXPECT_LT(glm::distance(moved->WorldPosition(), Vec2(100, 110)), 0.01f);
    // A world scale of 2 under a parent of scale 0.5 needs a local scale of 4.
    EXPECT_NEAR(moved->scale.x, 4, 0.001);
    EXPECT_NEAR(moved->rotation, 90, 0.01);
}

TEST_F(SceneTree, ASpawnShowsNothingOfAnEarlierLife) {
    WriteAsset("templates/pieces/block", R"(<Object scale="2"/>)");
    const Ref<Spawner> spawner = Build(R"(<Object><Spawner folder="pieces"/></Object>)")->Get<Spawner>();
    const Ref<Object> first = spawner->Spawn("block");
    // Would shrink the block to 0 within the two frames below if it outlived the despawn.
    tween::Scale(first, 0, 0.01f).OnComplete(Note("stale"));
    spawner->Despawn(first);
    EXPECT_FALSE(spawner->IsSpawned(first));

    const Ref<Object> second = spawner->Spawn("block");
    Step(2);
    // A reference from the earlier life must not despawn the later one.
    spawner->Despawn(first);
    EXPECT_TRUE(spawner->IsSpawned(second));
    EXPECT_EQ(second->scale.x, 2);
    EXPECT_EQ(TakeTrace(), "");
}

}  // namespace
}  // namespace solvanta::test
