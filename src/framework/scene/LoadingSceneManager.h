// For a loading scene that stands between scenes named "Lobby" and "Ingame". The game ships none of them.
#pragma once

#include "engine/scene/Component.h"

namespace solvanta {

class LoadingSceneManager : public Component {
public:
    // With a network, the scene waits for OnComplete or OnFail instead.
    void Load();
    void OnComplete(int level);
    void OnFail();

protected:
    void Start() override;
};

}  // namespace solvanta
