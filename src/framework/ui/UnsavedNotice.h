// Tells the player that progress cannot be saved and why, for as long as that lasts, while the game keeps
// trying. The words show for a few seconds, then step aside to a small sign in a spot that no screen uses, so
// that nothing the player must see or tap stays covered; the sign brings the words back when tapped.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "platform/Files.h"

namespace solvanta {

class UnsavedNotice : public Component {
public:
    // How long the words stay up each time they show.
    static constexpr float WordsSeconds = 5;

    void Bind(Binder& bind) override;

protected:
    void Update() override;

private:
    void ShowWords();
    Routine StepAside();
    void ShowReason(platform::WriteFault fault);

    Ref<Object> banner;
    Ref<Object> sign;
    Ref<Object> diskFull;
    Ref<Object> notAllowed;
    Ref<Object> deviceFault;
    Ref<Object> otherFault;

    // What the player was last told: a new reason shows the words again.
    std::optional<platform::WriteFault> told;
    RoutineHandle stepping;
};

}  // namespace solvanta
