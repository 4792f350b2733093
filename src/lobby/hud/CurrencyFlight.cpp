/*
 * Spawns the icons at random offsets, sends them to the target and then waits a little, so ten
 * icons take about 1 + 0.2 + 0.5 + 0.8 = 2.5 seconds.
 */
#include "lobby/hud/CurrencyFlight.h"

#include "engine/core/Random.h"
#include "framework/pooling/ObjectPool.h"
#include "shop/goods/UICollectEffect.h"

namespace solvanta {

constexpr float SecondsBefore = 1;
constexpr float SecondsBetweenPops = 0.02f;
constexpr float SecondsBetweenDepartures = 0.05f;
constexpr float SecondsAfter = 0.8f;
constexpr int Scatter = 200;

Routine FlyCurrency(Template effect, int iconCount, Ref<Object> parent, Vec2 around, Ref<Object> target) {
    co_await Seconds(SecondsBefore);
    // Read once, after the first wait; icons do not follow a target that moves later.
    const Vec2 destination = target->WorldPosition();

    std::vector<Ref<UICollectEffect>> icons;
    for (int i = 0; i < iconCount; ++i) {
        const Vec2 offset{Random::Shared().Range(-Scatter, Scatter),
                          Random::Shared().Range(-Scatter, Scatter)};
        icons.push_back(ObjectPool::Spawn<UICollectEffect>(effect, around + offset, parent));
        icons.back()->Init();
        co_await Seconds(SecondsBetweenPops);
    }
    for (const Ref<UICollectEffect>& icon : icons) {
        // An icon may have gone during the waits, so each is checked before it leaves.
        if (icon) icon->MoveEffect(destination);
        co_await Seconds(SecondsBetweenDepartures);
    }
    co_await Seconds(SecondsAfter);
}

}  // namespace solvanta
