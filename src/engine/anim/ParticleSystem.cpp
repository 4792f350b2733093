/*
 * Runs sprite effects that store only a birth time, a seed and an origin for each particle. Play
 * resets the clock, Animate drops the dead, moves the clock on and calls Emit, and Draw works out
 * place, angle, size and tint afresh from age and seed. Nothing computed while drawing is kept, so
 * a seed must yield the same random values in every frame.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Binder.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/tween/Ease.h"

namespace solvanta {
namespace {

// Apart from the game's generator, so that effects never change how a level plays.
struct ParticleSeeds : Random {};

float Within(Vec2 range, Random& chance) {
    return chance.Range(range.x, range.y);
}

template <class T>
const T& OneOf(const std::vector<T>& choices, Random& chance) {
    return choices[chance.Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

void ParticleSystem::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Optional("sprites", sprites);
    bind.Field("colors", colors);
    bind.Field("burst", burst);
    bind.Field("rate", rate);
    bind.Field("duration", duration);
    bind.Field("delay", delay);
    bind.Field("loop", loop);
    bind.Field("playOnEnable", playOnEnable);
    bind.Field("life", life);
    bind.Field("speed", speed);
    bind.Field("direction", direction);
    bind.Field("area", area);
    bind.Field("radius", radius);
    bind.Field("gravity", gravity);
    bind.Field("drag", drag);
    bind.Field("size", size);
    bind.Field("endScale", endScale);
    bind.Field("growTime", growTime);
    bind.Field("fadeTime", fadeTime);
    bind.Field("rotation", rotation);
    bind.Field("spin", spin);
    bind.Field("alignToMotion", alignToMotion);
    bind.Field("additive", additive);
    bind.Field("trail", trail);
}

void ParticleSystem::Play(bool withChildren) {
    if (withChildren) {
        for (const Ref<ParticleSystem>& system : Self().GetAllInChildren<ParticleSystem>())
            system->Play(false);
        return;
    }
    emitting = burstDue = true;
    // Below zero the clock counts the delay down: with a delay of 0.5 it starts at -0.5, and
    // Animate emits nothing until it reaches 0.
    clock = -delay;
    owed = 0;

    // A new object is animated from the next frame on, too late for a burst that stands in for a piece.
    if (delay > 0 || trail || !IsActiveAndEnabled()) return;
    // Cleared here so that Animate does not throw the same burst a second time.
    burstDue = false;
    Emit(burst);
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    if (withChildren) {
        for (const auto& system : Self().GetAllInChildren<ParticleSystem>()) system->Stop(false, behavior);
        return;
    }
    emitting = false;
    if (behavior == StopBehavior::StopEmittingAndClear) particles.clear();
}

bool ParticleSystem::IsPlaying() const {
    return emitting || !particles.empty();
}

float ParticleSystem::Duration() const {
    return delay + duration + life.y;
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false, StopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Animate() {
    if (!particles.empty()) {
        // Emit appends in order of birth, so everything past the longest life is a prefix. This
        // runs before the check of emitting, so a stopped system still empties.
        const double oldest = Time::Now() - life.y;
        particles.erase(particles.begin(), std::ranges::upper_bound(particles, oldest, {}, &Particle::born));
    }
    if (!emitting) return;
    clock += Time::Delta();
    if (clock < 0) return;

    if (std::exchange(burstDue, false)) Emit(burst);
    // The fraction is carried over: a rate of 20 at 0.02 s a frame owes 0.4, 0.8, then 1.2, which
    // emits one particle and keeps 0.2.
    owed += rate * Time::Delta();
    Emit(static_cast<int>(owed));
    owed = glm::fract(owed);

    // A loop without a duration of its own bursts again when the last round has died.
    if (clock < (loop && duration <= 0 ? life.y : duration)) return;
    emitting = burstDue = loop;
    // Back to 0 and not to -delay: the delay comes before the first round only.
    clock = 0;
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    const Vec2 origin = trail ? Self().WorldPosition() : Vec2();
    for (int index = 0; index < count; ++index) {
        particles.push_back({Time::Now(), RunState<ParticleSeeds>().Next(), origin});
    }
}

void ParticleSystem::Draw(Painter& painter) {
    if (sprites.empty() || particles.empty()) return;
    // With trail, origins are world positions. The inverse brings them into this object's space,
    // so that starting points stay put when it moves.
    const Transform toLocal = trail ? painter.CurrentTransform().Inverse() : Transform();
    for (const Particle& particle : particles) DrawParticle(painter, particle, toLocal);
}

void ParticleSystem::DrawParticle(Painter& painter, const Particle& particle,
                                  const Transform& toLocal) const {
    // The draws below form one fixed sequence. A draw that depended on age would shift the later
    // ones and make particles jump between frames.
    Random chance(particle.seed);
    const auto age = static_cast<float>(Time::Now() - particle.born);
    const float progress = age / Within(life, chance);
    const Sprite& sprite = OneOf(sprites, chance);
    // Also true for 0 / 0, when a life of 0 is drawn at age 0. Particles with a short life end
    // here, though they stay listed until life.y has passed.
    if (!(progress < 1) || !sprite) return;

    const Vec2 heading = Rotated({1, 0}, Within(direction, chance));
    const Vec2 launch = heading * Within(speed, chance);
    const Vec2 scatter{chance.Range(-0.5f, 0.5f), chance.Range(-0.5f, 0.5f)};
    const Vec2 start = toLocal.Apply(particle.origin) + area * scatter + heading * radius;
    const float slowed = std::exp(-drag * age);
    // The integral of a speed that decays by exp(-drag * age): with drag 2, age 1 and speed 100
    // the launch covers about 43 units instead of 100. Zero drag needs its own case, or it would
    // be divided by.
    const Vec2 place = start + launch * (drag > 0 ? (1 - slowed) / drag : age) + gravity * (age * age / 2);
    const Vec2 velocity = launch * slowed + gravity * age;

    float angle = Within(rotation, chance);
    angle += Within(spin, chance) * age;
    if (alignToMotion) angle += Degrees(std::atan2(velocity.y, velocity.x));

    const float grown = growTime > 0 ? Eased(Ease::OutQuad, progress / growTime) : 1;
    const float width = Within(size, chance) * grown * Lerp(1.f, endScale, progress);
    // The quad runs from -1 to 1, hence the half: a 64 x 32 sprite at width 32 is scaled by (16,
    // 8) and drawn 32 x 16.
    const Transform pose = Transform::From(place, angle, sprite.Size() * (width / 2 / sprite.Size().x));

    Color tint = colors.empty() ? color : color * OneOf(colors, chance);
    if (fadeTime > 0) tint.a *= std::min(1.f, (1 - progress) / fadeTime);
    painter.DrawQuad(sprite,
                     {pose.Apply({-1, -1}), pose.Apply({1, -1}), pose.Apply({1, 1}), pose.Apply({-1, 1})},
                     tint, additive ? Blend::Additive : Blend::Normal);
}

SOLVANTA_COMPONENT(ParticleSystem);

}  // namespace solvanta
