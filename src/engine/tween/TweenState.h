// The inside of a tween, and the list of those that are playing.
#pragma once

#include <functional>

#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"

namespace solvanta {

struct TweenState {
    // Shows the eased progress.
    using Apply = std::function<void(float)>;

    struct Part {
        double at;
        std::shared_ptr<TweenState> tween;
    };

    Handle target;
    double duration = 0;  // Of one round.
    double delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;

    // Reads the start value on the first tick. A sequence has parts instead, by start time.
    std::function<Apply()> begin;
    Apply apply;
    std::vector<Part> parts;
    double lastAppendedAt = 0;

    Signal<> onStart, onUpdate, onRound, onComplete;

    double madeAt = 0;  // Game time at which the tween was made or restarted; its clock runs from there.
    int round = 0;
    bool started = false;
    bool ended = false;
    bool nested = false;
    bool listed = false;

    bool IsActive() const { return !ended && HasTarget(); }
    double Length() const { return delay + duration * std::max(loops, 1); }

    // Moves forward to a time since the tween was made, running the callbacks on the way.
    void Seek(double time);
    void Rewind();

private:
    bool HasTarget() const { return !target.IsSet() || target.IsAlive(); }
    void Show(double timeInRound);
    void ShowSilently(double time);
};

class TweenPlayer {
public:
    Tween Start(Handle target, double seconds, std::function<TweenState::Apply()> begin = {});
    void Add(const std::shared_ptr<TweenState>& tween);
    void Tick();
    std::vector<Tween> Of(Handle target) const;

private:
    std::vector<std::shared_ptr<TweenState>> playing;
};

}  // namespace solvanta
