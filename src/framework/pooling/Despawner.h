// Gives its object back to a named spawner when its time is up.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace solvanta {

class Despawner : public Component {
public:
    static constexpr float SAFETY_QUIT_TIME = 10;

    std::string poolName;
    float lifeTime = 0;  // Seconds; 0 is for ever.

    void Bind(Binder& bind) override;

protected:
    void Start() override;

private:
    Routine Expire();
};

}  // namespace solvanta
