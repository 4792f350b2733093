// Keyframed changes to objects, as read from an <Animator> element.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Binder.h"
#include "engine/tween/Ease.h"

namespace solvanta {

struct Track {
    // clang-format off
    enum class Property {
        X, Y, Position, Scale, ScaleX, ScaleY, Rotation, Alpha, Width, Height, Size, Color, Fill, Active, Sprite,
    };
    // clang-format on

    struct Key {
        float time = 0;
        Ease ease = Ease::Linear;  // On the way to this key.
        Vec2 numbers{};
        Color color;
        Sprite sprite;
    };

    size_t target;
    Property property;
    std::vector<Key> keys;

    void Apply(Object& object, float time) const;
};

struct Clip {
    struct Event {
        float time;
        std::string sound;
        std::optional<size_t> emitter;
        std::optional<size_t> call;
    };

    std::string name;
    std::string flag;
    std::string next;
    float length = 0;
    bool loop = false;
    std::optional<size_t> onEnd;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

// Shared by all copies of a template. Targets and calls are indices into the lists here, which each copy
// resolves for itself.
struct ClipSet {
    explicit ClipSet(const Binder& bind);

    std::vector<Clip> clips;
    std::vector<std::string> targets;
    std::vector<std::string> calls;
};

}  // namespace solvanta
