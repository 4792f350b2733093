/*
 * Handles that write straight into a shared TweenState, which the run's TweenPlayer ticks.
 * Settings chained onto a new tween are in time because its first tick comes later. Sequences
 * collect other tweens as parts with start times, and the functions at the end make timers or look
 * up playing tweens by target.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/RunState.h"
#include "engine/tween/TweenState.h"

namespace solvanta {

Tween& Tween::SetEase(Ease ease) {
    if (state) state->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (state) state->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (!state) return *this;
    state->loops = count < 0 ? Forever : std::max(count, 1);
    state->loopType = type;
    return *this;
}

Tween& Tween::OnStart(Action<> action) {
    if (state) state->onStart.Add(std::move(action));
    return *this;
}

Tween& Tween::OnUpdate(Action<> action) {
    if (state) state->onUpdate.Add(std::move(action));
    return *this;
}

Tween& Tween::OnComplete(Action<> action) {
    if (state) state->onComplete.Add(std::move(action));
    return *this;
}

Tween& Tween::Append(const Tween& tween) {
    // The old end becomes the start of the new part. After appending 0.1 and then 0.2 seconds, the
    // duration is 0.3 and a Join starts at 0.1.
    if (state) state->lastAppendedAt = state->duration;
    return Join(tween);
}

Tween& Tween::Join(const Tween& tween) {
    return state ? Insert(static_cast<float>(state->lastAppendedAt), tween) : *this;
}

Tween& Tween::Insert(float atSeconds, const Tween& tween) {
    if (!state || !tween.state) return *this;
    // Makes the player pass over the part and drop it from its list on the next tick.
    tween.state->nested = true;
    // Parts with equal times keep the order in which they were added.
    const auto place = std::ranges::upper_bound(state->parts, atSeconds, {}, &TweenState::Part::at);
    state->parts.insert(place, {atSeconds, tween.state});
    // Length counts an endless part as one round.
    state->duration = std::max(state->duration, atSeconds + tween.state->Length());
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    // The exchange hands back the old end, so a following Join starts together with the interval.
    if (state) state->lastAppendedAt = std::exchange(state->duration, state->duration + seconds);
    return *this;
}

Tween& Tween::AppendCallback(Action<> action) {
    return Append(tween::After(0, std::move(action)));
}

Tween& Tween::InsertCallback(float atSeconds, Action<> action) {
    return Insert(atSeconds, tween::After(0, std::move(action)));
}

bool Tween::IsActive() const {
    return state && state->IsActive();
}

void Tween::Kill() {
    // Only marks the tween: completions do not run, and the player drops it when it next ticks.
    if (state) state->ended = true;
}

void Tween::Complete() {
    // A copy, because a completion may overwrite this handle.
    if (const auto running = state; running && running->loops != Forever) running->Seek(running->Length());
}

void Tween::Restart() {
    if (!state) return;
    // Rewind keeps apply, which holds the start values; Add then sets the clock anew without
    // listing the tween twice.
    state->Rewind();
    RunState<TweenPlayer>().Add(state);
}

namespace tween {

Tween Sequence(Target target) {
    return RunState<TweenPlayer>().Start(target.handle, 0).SetEase(Ease::Linear);
}

Tween After(float seconds, Action<> action) {
    return RunState<TweenPlayer>().Start(action.Owner(), seconds).OnComplete(action);
}

Tween Every(float seconds, Action<> action) {
    const auto timer = std::make_shared<TweenState>();
    // The owner is read before the action is moved away below.
    timer->target = action.Owner();
    timer->duration = seconds;
    timer->loops = Tween::Forever;
    timer->onRound.Add(std::move(action));
    RunState<TweenPlayer>().Add(timer);
    return Tween(timer);
}

void KillAll(Target target) {
    for (Tween& tween : RunState<TweenPlayer>().Of(target.handle)) tween.Kill();
}

void CompleteAll(Target target) {
    // Of returns a list of its own, so completions may start tweens during the loop.
    for (Tween& tween : RunState<TweenPlayer>().Of(target.handle)) tween.Complete();
}

bool IsTweening(Target target) {
    return !RunState<TweenPlayer>().Of(target.handle).empty();
}

}  // namespace tween
}  // namespace solvanta
