/*
 * Puts one tutorial step on the screen: the blocked area, the speaker, the text and the pointers.
 * Show first hides the pointers left from the step before, so a finger, arrow or item mark has to
 * be placed after it and not ahead of it. Hide takes down the panel and the pointers together.
 */
#include "level/tutorial/TutorialOverlay.h"

#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "data/tables/TutorialIngameData.h"
#include "engine/Prelude.h"
#include "framework/text/LocalizationText.h"

namespace solvanta {
namespace {

// Values of a step's location. Any other value leaves all three blockers off.
enum Location { BOARD = 0, GOALS = 4, MOVES = 5 };

constexpr std::array SPEAKER_NAMES{"Common_Character_Name_Josh", "Common_Character_Name_Sam",
                                   "Common_Character_Name_Pesto"};

}  // namespace

void TutorialOverlay::Bind(Binder& bind) {
    bind.Field("Switch", Switch);
    bind.Field("blocker", blocker);
    bind.Field("blockerGoal", blockerGoal);
    bind.Field("blockerMove", blockerMove);
    bind.Field("frame", frame);
    bind.Field("topPos", topPos);
    bind.Field("botPos", botPos);
    bind.Field("characters", characters);
    bind.Field("textName", textName);
    bind.Field("textTutorial", textTutorial);
    bind.Field("tabObject", tabObject);
    bind.Field("tabY", tabY);
    bind.Field("tabLowY", tabLowY);
    bind.Field("finger", finger);
    bind.Field("arrow", arrow);
    bind.Field("iconArrow", iconArrow);
    bind.Field("items", items);
}

void TutorialOverlay::Show(const TutorialIngameData& step) {
    HidePointers();
    Switch->SetActive(true);
    blocker->SetActive(step.location == BOARD);
    blockerGoal->SetActive(step.location == GOALS);
    blockerMove->SetActive(step.location == MOVES);
    tabObject->SetActive(!step.is_action);

    // An index past the names falls back to the last one: with three names, 5 becomes 2.
    const size_t speaker = std::min<size_t>(step.character_index, SPEAKER_NAMES.size() - 1);
    for (size_t i = 0; i < characters.size(); ++i) characters[i]->SetActive(i == speaker);
    textName->SetText(LocalizationText::GetText(SPEAKER_NAMES[speaker]));
    textTutorial->SetText(LocalizationText::GetText(step.text_key));
    // Every value but 0 puts the frame at the bottom position.
    frame->SetParent(step.text_location == 0 ? topPos : botPos);
    frame->Get<Animator>()->Play("Speak");
}

void TutorialOverlay::Hide() {
    HidePointers();
    Switch->SetActive(false);
}

// The board adopts the finger and the arrow, so they do not go with the rest.
void TutorialOverlay::HidePointers() {
    finger->SetActive(false);
    arrow->SetActive(false);
    PointAtItem(ITEM_TYPE::NONE);
}

void TutorialOverlay::PointFinger(Coordi cell) {
    Board().SetTutorialFinger(cell, finger);
    // A cell without a tile leaves the finger hidden, even though the board has been handed it.
    finger->SetActive(Board().IsTileExist(cell));
}

void TutorialOverlay::PointArrow(Coordi cell) {
    Board().SetTutorialArrow(cell, arrow);
    arrow->SetActive(Board().IsTileExist(cell));
}

void TutorialOverlay::PointAtItem(ITEM_TYPE item) {
    const int slot = ItemSlot(static_cast<int>(item));
    // A negative slot matches no index, so every item mark goes off, and the arrow with them.
    for (int i = 0; i < std::ssize(items); ++i) items[i]->SetActive(i == slot);
    iconArrow->SetActive(slot >= 0);
    // The test is needed because at() throws on a negative slot.
    if (slot >= 0) iconArrow->position = items.at(slot)->position;
}

SOLVANTA_COMPONENT(TutorialOverlay);

}  // namespace solvanta
