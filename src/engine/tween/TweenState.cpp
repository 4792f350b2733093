#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace solvanta {
namespace {

// Durations are floats and frame times add up with rounding; this keeps an end from slipping a frame.
constexpr double Slack = 1e-6;

}  // namespace

void TweenState::Seek(double time) {
    time -= delay;
    if (!IsActive() || time < -Slack) return;
    if (!std::exchange(started, true)) {
        onStart();
        if (!IsActive()) return;
        if (begin && !apply) apply = begin();
    }

    // A round without length still takes one tick when the tween loops for ever.
    const bool endless = loops == Tween::Forever;
    int wantedRound = endless ? round + 1 : loops;
    if (duration > 0) wantedRound = static_cast<int>((time + Slack) / duration);
    const bool finished = !endless && wantedRound >= loops;
    if (finished) wantedRound = loops - 1;

    if (wantedRound > round) {
        Show(duration);
        round = wantedRound;
        for (const Part& part : parts) part.tween->Rewind();
        if (IsActive()) onRound();
    }
    if (IsActive()) Show(finished ? duration : time - round * duration);
    if (IsActive()) onUpdate();
    if (finished && IsActive()) {
        ended = true;
        onComplete();
    }
}

void TweenState::Show(double timeInRound) {
    const bool backwards = loopType == LoopType::Yoyo && round % 2 == 1;
    const double progress = duration > 0 ? timeInRound / duration : 1;
    const float eased = Eased(ease, static_cast<float>(backwards ? 1 - progress : progress));
    if (apply) apply(eased);

    const double time = ease == Ease::Linear && !backwards ? timeInRound : eased * duration;
    if (backwards) {
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            if (time - part->at <= part->tween->Length() || time == 0)
                part->tween->ShowSilently(time - part->at);
        }
        return;
    }
    // By index, because a callback may add parts.
    for (size_t index = 0; index < parts.size() && IsActive(); ++index) {
        const Part part = parts[index];
        part.tween->Seek(time - part.at);
    }
}

void TweenState::ShowSilently(double time) {
    if (!HasTarget() || duration <= 0) return;
    if (apply) apply(Eased(ease, static_cast<float>((time - delay) / duration)));
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        part->tween->ShowSilently(time - delay - part->at);
    }
}

void TweenState::Rewind() {
    round = 0;
    started = ended = false;
    for (const Part& part : parts) part.tween->Rewind();
}

Tween TweenPlayer::Start(Handle target, double seconds, std::function<TweenState::Apply()> begin) {
    const auto tween = std::make_shared<TweenState>();
    tween->target = target;
    tween->duration = std::max(seconds, 0.0);
    tween->begin = std::move(begin);
    Add(tween);
    return Tween(tween);
}

void TweenPlayer::Add(const std::shared_ptr<TweenState>& tween) {
    // A tween made during a frame is not owed the part of the frame that went before it.
    tween->madeAt = Time::Now();
    if (!std::exchange(tween->listed, true)) playing.push_back(tween);
}

void TweenPlayer::Tick() {
    const double now = Time::Now();
    // Tweens that the callbacks start wait for the next tick.
    for (size_t index = 0, count = playing.size(); index < count; ++index) {
        TweenState& tween = *playing[index];
        if (!tween.nested) Guarded([&] { tween.Seek(now - tween.madeAt); });
    }
    std::erase_if(playing, [](const auto& tween) {
        tween->listed = !tween->nested && tween->IsActive();
        return !tween->listed;
    });
}

std::vector<Tween> TweenPlayer::Of(Handle target) const {
    std::vector<Tween> matches;
    for (const auto& tween : playing) {
        if (tween->target == target && !tween->nested && tween->IsActive()) matches.emplace_back(tween);
    }
    return matches;
}

}  // namespace solvanta
