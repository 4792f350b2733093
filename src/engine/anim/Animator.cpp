/*
 * Advances one clip at a time and applies it to the objects its tracks name. Bind connects this
 * copy to a ClipSet that the copies share, and Begin poses a clip at time 0. From then on Animate
 * moves the time, fires the events passed, poses again and ends or wraps the clip. Handlers may
 * stop or switch clips in the middle of this, which playCount reveals.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Clip.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace solvanta {
namespace {

// Below 0, so that events at time 0 pass the "later than from" test in FireEvents.
constexpr float BeforeStart = -1;
constexpr float Slack = 1e-5f;

void Emit(Object& emitter) {
    emitter.SetActive(true);
    for (const Ref<ParticleSystem>& system : emitter.GetAllInChildren<ParticleSystem>()) system->Play(false);
}

}  // namespace

void Animator::Bind(Binder& bind) {
    bind.Field("play", defaultClip);
    bind.Field("speed", speed);
    if (!bind.Element()) return;

    const bool firstCopy = !bind.Cache();
    // The first copy parses the clips and leaves them in the cache for the later ones.
    if (firstCopy) bind.Cache() = std::make_shared<ClipSet>(bind);
    const auto set = std::static_pointer_cast<const ClipSet>(bind.Cache());
    // Points at the clips but shares ownership of the whole set.
    clips = {set, &set->clips};
    // Tracks and events refer to these by index, so both lists must keep the order of the set.
    for (const std::string& target : set->targets) targets.push_back(bind.ResolveObject(target));
    for (const std::string& call : set->calls) calls.push_back(bind.ResolveHandler(call));

    if (!firstCopy) return;
    if (!defaultClip.empty()) Require(defaultClip);
    for (const Clip& clip : *clips) {
        if (!clip.next.empty()) Require(clip.next);
    }
}

const Clip* Animator::Find(std::string_view clipOrFlag) const {
    if (!clips) return nullptr;
    // An empty text would match the first clip without a flag, hence the tests for empty names
    // before Play and Require.
    auto match = std::ranges::find(*clips, clipOrFlag, &Clip::flag);
    if (match == clips->end()) match = std::ranges::find(*clips, clipOrFlag, &Clip::name);
    return match == clips->end() ? nullptr : &*match;
}

const Clip* Animator::Require(std::string_view clipOrFlag) const {
    const Clip* clip = Find(clipOrFlag);
    if (!clip) Log::Missing("clip", Self().name + "." + std::string(clipOrFlag));
    return clip;
}

void Animator::Play(std::string_view clip) {
    if (const Clip* match = Require(clip)) Begin(*match);
}

void Animator::SetFlag(std::string_view flag) {
    Play(flag);
}

void Animator::Stop() {
    playing = false;
    // Tells a FireEvents in progress that its clip was stopped.
    ++playCount;
}

bool Animator::HasClip(std::string_view clipOrFlag) const {
    return Find(clipOrFlag) != nullptr;
}

float Animator::ClipLength(std::string_view clipOrFlag) const {
    const Clip* clip = Require(clipOrFlag);
    return clip ? clip->length : 0;
}

std::string Animator::CurrentClip() const {
    return current ? current->name : "";
}

float Animator::Progress() const {
    if (!current) return 0;
    return current->length > 0 ? time / current->length : 1;
}

void Animator::OnEnable() {
    // A clip that was paused, or chosen while the object was inactive, goes on instead of the
    // default.
    if (!playing && !defaultClip.empty()) Play(defaultClip);
}

void Animator::OnDisable() {
    // Merely disabled, the animator pauses.
    if (!Self().IsActive()) Stop();
}

void Animator::Begin(const Clip& clip) {
    current = &clip;
    time = 0;
    playing = justBegun = true;
    ++playCount;
    Pose();
}

void Animator::Pose() {
    for (const Track& track : current->tracks) {
        if (Object* target = targets[track.target].Get()) track.Apply(*target, time);
    }
}

void Animator::Animate() {
    if (!playing) return;
    const float length = current->length;
    const float from = std::exchange(justBegun, false) ? BeforeStart : time;
    const float reached = time + Time::Delta() * speed;
    const bool atEnd = reached + Slack >= length;
    const bool wraps = atEnd && current->loop && length > 0;

    // With length 1, going from 0.9 by 0.3 reaches 1.2 and wraps to 0.2. std::max lifts a time
    // that only Slack counted as the end, so that it wraps to 0 rather than staying just under the
    // length.
    time = wraps ? std::fmod(std::max(reached, length), length) : atEnd ? length : reached;
    // A wrap fires the events up to the end, then those from the start to the new time. If a
    // handler switched clips, Begin has already posed the new one.
    if (!FireEvents(from, atEnd ? length : time) || (wraps && !FireEvents(BeforeStart, time))) return;
    Pose();
    if (atEnd && !current->loop) End();
}

// False when a handler has stopped the clip or started another.
bool Animator::FireEvents(float from, float to) {
    const unsigned thisPlay = playCount;
    for (const Clip::Event& event : current->events) {
        if (event.time <= from || event.time > to) continue;
        if (!event.sound.empty()) AudioController::Play(event.sound);
        if (event.emitter && targets[*event.emitter]) Emit(*targets[*event.emitter]);
        if (event.call) calls[*event.call]({});
        if (playCount != thisPlay) return false;
    }
    return true;
}

void Animator::End() {
    // Kept because Play changes current, while onClipEnd must still name the clip that ended.
    const Clip& ended = *current;
    playing = false;
    // The next clip begins before the handlers are called, so a clip they play replaces it.
    if (!ended.next.empty() && Self().IsActive()) Play(ended.next);
    if (ended.onEnd) calls[*ended.onEnd]({});
    onClipEnd(ended.name);
}

SOLVANTA_COMPONENT(Animator);

}  // namespace solvanta
