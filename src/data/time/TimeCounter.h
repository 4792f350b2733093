// One countdown. Its listeners hear every value down to the first below 0; the tick after that ends it.
#pragma once

#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"

namespace solvanta {

class TimeCounter : public Tracked {
public:
    using ListenerDelegate = Action<float>;

    TimeCounter(float time, float interval);
    TimeCounter(const TimeCounter&) = delete;
    TimeCounter& operator=(const TimeCounter&) = delete;

    float GetRemainTime() const { return currentTime; }

    // Also brings an ended countdown back to life.
    void RefreshTime(float time);
    void Start() { isPause = false; }
    void Pause() { isPause = true; }

    // One step, now.
    void tick();

    void AddIntervalListener(ListenerDelegate listener) { intervalCallBack.Add(std::move(listener)); }
    void RemoveIntervalListener(const ListenerDelegate& listener) { intervalCallBack.Remove(listener); }

    // Ends the countdown at 0 and drops its listeners.
    void Dispose();
    void Remove() { Dispose(); }

private:
    void CreateObservable();
    void OnInterval();

    Signal<float> intervalCallBack;
    Tween timer;
    float currentTime;
    float interval;
    bool isPause = false;
};

}  // namespace solvanta
