// Tells the player, for as long as it lasts, that progress cannot be saved and why, while the game keeps
// trying.
#pragma once

#include "engine/scene/Component.h"

namespace solvanta {

class UnsavedNotice : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    void Update() override;

private:
    Ref<Object> banner;
    Ref<Object> diskFull;
    Ref<Object> notAllowed;
    Ref<Object> deviceFault;
    Ref<Object> otherFault;
};

}  // namespace solvanta
