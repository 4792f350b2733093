// Throws sprites about. A particle's place follows from its age alone, so unseen particles cost nothing.
#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace solvanta {

class ParticleSystem : public Graphic {
public:
    enum class StopBehavior { StopEmittingAndClear, StopEmitting };

    // One of these is picked for each particle. Graphic::color tints them all.
    std::vector<Sprite> sprites;

    void Bind(Binder& bind) override;
    void Draw(Painter& painter) override;

    // Starts again from the beginning; particles still in the air fly on.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);

    // True while it emits or a particle lives.
    bool IsPlaying() const;

    // From Play until the last particle of one round is gone.
    float Duration() const;

    // Particles a second, and the rectangle that they start in.
    float Rate() const { return rate; }
    void SetEmission(float newRate, Vec2 newArea) {
        rate = newRate;
        area = newArea;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        double born;
        uint64_t seed;
        Vec2 origin;
    };

    void Animate() override;
    void Emit(int count);
    void DrawParticle(Painter& painter, const Particle& particle, const Transform& toLocal) const;

    // Pairs are ranges to draw from.
    int burst = 0;
    float rate = 0;
    float duration = 0;
    float delay = 0;
    bool loop = false;
    bool playOnEnable = true;
    Vec2 life{0.6f};
    Vec2 speed{};
    Vec2 direction{0, 360};
    Vec2 area{};
    float radius = 0;
    Vec2 gravity{};
    float drag = 0;
    Vec2 size{32};
    float endScale = 1;
    float growTime = 0;
    float fadeTime = 0.3f;
    Vec2 rotation{};
    Vec2 spin{};
    bool alignToMotion = false;
    bool additive = false;
    bool trail = false;
    std::vector<Color> colors;

    std::vector<Particle> particles;
    float clock = 0;
    float owed = 0;
    bool emitting = false;
    bool burstDue = false;
};

}  // namespace solvanta
