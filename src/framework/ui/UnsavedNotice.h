// Tells the player that progress cannot be saved and why, for as long as that lasts, while the game keeps
// trying. The words show for a few seconds, then step aside to a small sign that brings them back when
// tapped. Words and sign each take the first of their places that hides nothing the player taps, plays or
// must see, and move as the screen changes; where no place is free for the words, the sign opens them on a
// panel.
#pragma once

#include <optional>
#include <vector>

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
    void TapSign();
    void HideWords();
    Routine StepAside();
    void ShowReason(platform::WriteFault fault);
    void Hide();

    // Shows the first of the places that is free, keeping the one shown while it stays free, and says whether
    // one was.
    bool Place(const std::vector<Ref<Object>>& candidates, const std::vector<Rect>& seen);

    std::vector<Ref<Object>> places;
    std::vector<Ref<Object>> signs;
    Ref<Object> panel;

    // What the player was last told: a new reason shows the words again.
    std::optional<platform::WriteFault> told;
    bool wordsUp = false;
    RoutineHandle stepping;
};

}  // namespace solvanta
