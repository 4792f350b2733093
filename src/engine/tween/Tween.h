// Changes over time, and timers. A tween starts on the next tick, reads its start value then, and ends
// silently when it is killed or its target is destroyed. It goes on while its target is merely inactive.
// Its clock runs from the moment it is made, so it lasts its whole time at any frame rate.
//
//     tween::Move(Self(), {0, 0}, 0.6f).SetEase(Ease::OutExpo).OnComplete({this, &Popup::Arrived});
//     tween::Sequence(this).Append(tween::Scale(icon, 1.2f, 0.1f)).Append(tween::Scale(icon, 1, 0.2f));
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace solvanta {

class Graphic;
struct TweenState;

enum class LoopType { Restart, Yoyo };

// A handle: copies share the tween, and dropping them does not stop it. An empty handle does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

    Tween& SetEase(Ease ease);  // Out-quadratic unless set.
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);

    // These add to the callbacks that are there already.
    Tween& OnStart(Action<> action);
    Tween& OnUpdate(Action<> action);
    Tween& OnComplete(Action<> action);

    // For sequences. A tween that is added is played by the sequence and no longer by itself, so set its
    // delay and loops first. Join starts it together with the one appended last.
    Tween& Append(const Tween& tween);
    Tween& Join(const Tween& tween);
    Tween& Insert(float atSeconds, const Tween& tween);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(Action<> action);
    Tween& InsertCallback(float atSeconds, Action<> action);

    bool IsActive() const;
    void Kill();

    // Jumps to the end and runs the completions.
    void Complete();

    // Plays again with the same start values, also after it has ended.
    void Restart();

private:
    std::shared_ptr<TweenState> state;
};

namespace tween {

// What a tween lives and dies with.
struct Target {
    Target(const Tracked* target) : handle(target->GetHandle()) {}
    Target(const Tracked& target) : handle(target.GetHandle()) {}
    template <class T>
    Target(const Ref<T>& target) : handle(target ? target->GetHandle() : Gone) {}

    static constexpr Handle Gone{UINT64_MAX, 0};
    Handle handle;
};

enum class Space { Local, World };
enum class PathType { Linear, CatmullRom };

Tween Move(Ref<Object> object, Vec2 to, float seconds, Space space = Space::Local);
Tween MoveX(Ref<Object> object, float to, float seconds);
Tween MoveY(Ref<Object> object, float to, float seconds);
Tween Scale(Ref<Object> object, Vec2 to, float seconds);
Tween Scale(Ref<Object> object, float to, float seconds);
Tween ScaleX(Ref<Object> object, float to, float seconds);
Tween ScaleY(Ref<Object> object, float to, float seconds);
Tween Rotate(Ref<Object> object, float toDegrees, float seconds);
Tween Resize(Ref<Object> object, Vec2 to, float seconds);

// Fade changes the alpha of an object with all below it; the others change one graphic's colour.
Tween Fade(Ref<Object> object, float toAlpha, float seconds);
Tween FadeColor(Ref<Graphic> graphic, float toAlpha, float seconds);
Tween Tint(Ref<Graphic> graphic, Color to, float seconds);

// Hops to a point of the screen in arcs of the given height.
Tween Jump(Ref<Object> object, Vec2 to, float height, int jumps, float seconds, Space space = Space::World);

// From where the object is through the points, at an even speed. onWaypoint hears 0 at the start and then
// 1, 2, ... as the points are reached.
Tween Path(Ref<Object> object, std::vector<Vec2> points, float seconds, PathType type,
           Space space = Space::World, Action<int> onWaypoint = {});

// These swing around the start value, ever less, and end on it.
Tween PunchScale(Ref<Object> object, Vec2 punch, float seconds, int vibrations = 10, float elasticity = 1);
Tween PunchPosition(Ref<Object> object, Vec2 punch, float seconds, int vibrations = 10, float elasticity = 1);
Tween Shake(Ref<Object> object, Vec2 strength, float seconds, int vibrations = 10);

// Anything else: the setter gets the values in between.
Tween Value(Target target, float from, float to, float seconds, Action<float> setter);

// An empty sequence completes on a later tick.
Tween Sequence(Target target);

// Timers live as long as their action's owner. Every fires at most once a frame.
Tween After(float seconds, Action<> action);
Tween Every(float seconds, Action<> action);

void KillAll(Target target);
void CompleteAll(Target target);
bool IsTweening(Target target);

}  // namespace tween
}  // namespace solvanta
