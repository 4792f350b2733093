/*
 * Counts down on a repeating timer, which runs on while paused but then changes nothing.
 */
#include "data/time/TimeCounter.h"

namespace solvanta {

TimeCounter::TimeCounter(float time, float interval) : currentTime(time), interval(interval) {
    CreateObservable();
}

void TimeCounter::CreateObservable() {
    timer = tween::Every(interval, {this, &TimeCounter::OnInterval});
}

void TimeCounter::OnInterval() {
    if (isPause) return;
    // From 2 with interval 1 the listeners hear 1, 0 and -1; the fourth tick comes here.
    if (currentTime < 0) return Dispose();
    tick();
}

void TimeCounter::tick() {
    currentTime -= interval;
    intervalCallBack(currentTime);
}

void TimeCounter::RefreshTime(float time) {
    currentTime = time;
    // Dispose has killed the timer and cleared the listeners, so a revived countdown needs its
    // listeners added again.
    if (!timer.IsActive()) CreateObservable();
}

void TimeCounter::Dispose() {
    timer.Kill();
    intervalCallBack.Clear();
    currentTime = 0;
    isPause = false;
}

}  // namespace solvanta
