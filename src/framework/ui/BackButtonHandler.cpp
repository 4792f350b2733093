/*
 * Keeps a stack of close actions and a routine that watches the back key. Each accepted press
 * takes the newest action off the stack and runs it; with none left, it falls back to the popups.
 * Windows add and remove their actions as they open and close. A second list, lasting, names the
 * owners whose actions ExecuteAll passes over.
 */
#include "framework/ui/BackButtonHandler.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/assets/Binder.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "framework/popup/PopupManager.h"
#include "framework/scene/SceneController.h"

namespace solvanta {

namespace {

constexpr float PauseAfterPress = 0.3f;

bool IsNamed(Ref<PopupBase> popup, std::string_view prefix) {
    return popup->Self().name.starts_with(prefix);
}

// A popup can ask for the key to be ignored, but one whose name starts with ExitPopup or
// ErrorPopup cannot.
bool IsIgnoredByPopup() {
    const Ref<PopupBase> popup = PopupManager::GetActivePopup();
    return popup && popup->IgnoreBackButton() && !IsNamed(popup, "ExitPopup") &&
           !IsNamed(popup, "ErrorPopup");
}

void PressWithoutAction() {
    Log::Info("종료 팝업 뜬다.");
    if (const Ref<PopupBase> popup = PopupManager::GetActivePopup()) {
        if (IsNamed(popup, "ExitPopup")) popup->Close();
        // Any other active popup stays open, and no options open over it.
        return;
    }
    const bool inLevel = SceneController::ThisSceneName() == EnumSceneNames::Ingame_LandScape;
    PopupManager::ShowPopup(inLevel ? Popups().IngameOptionPopUp : Popups().OptionPopup,
                            {.showAfterActiveIsClosed = true});
}

}  // namespace

void BackButtonHandler::RegisterEvent(Action<> dele) {
    if (std::ranges::find(delegates, dele) == delegates.end()) delegates.push_back(std::move(dele));
}

void BackButtonHandler::RemoveEvent(const Action<>& dele) {
    if (!dele) return;
    const auto newest =
        std::ranges::find(delegates.rbegin(), delegates.rend(), dele.Owner(), &Action<>::Owner);
    // base() of a reverse iterator points one past its element, hence the step back.
    if (newest != delegates.rend()) delegates.erase(std::prev(newest.base()));
    // An owner stays in lasting only while it still has an action here.
    if (std::ranges::find(delegates, dele.Owner(), &Action<>::Owner) == delegates.end())
        std::erase(lasting, dele.Owner());
}

void BackButtonHandler::RemoveEventPop() {
    if (!delegates.empty()) delegates.pop_back();
}

void BackButtonHandler::RemoveAllEvents() {
    Log::Info(fmt::format("[BackButtonHandler] RemoveAllEvents {0}", delegates.size()));
    delegates.clear();
    lasting.clear();
}

void BackButtonHandler::ExecuteAll() {
    const auto isSwept = [this](const Action<>& action) {
        return std::ranges::find(lasting, action.Owner()) == lasting.end();
    };
    // The search starts over each time, because an action may add or remove others and invalidate
    // iterators. With actions A, B and C, and B's owner in lasting, C runs, then A, and B stays.
    for (auto found = std::ranges::find_if(delegates.rbegin(), delegates.rend(), isSwept);
         found != delegates.rend();
         found = std::ranges::find_if(delegates.rbegin(), delegates.rend(), isSwept)) {
        // A copy, since the action may remove its own entry while it runs.
        const Action<> newest = *found;
        newest();
        std::erase(delegates, newest);  // By identity, since most actions remove themselves.
    }
}

void BackButtonHandler::StartBackButtonEvent() {
    bBlockButton = false;
    // WatchKey never returns, so a second start would have two routines answering the same press.
    if (!std::exchange(isInitialized, true)) StartRoutine(WatchKey());
}

Routine BackButtonHandler::WatchKey() {
    while (true) {
        if (!bBlockButton && Input::WasBackReleased() && !IsIgnoredByPopup()) {
            const bool hadAction = RunNewestAction();
            if (!hadAction) Guarded(PressWithoutAction);
            co_await Seconds(PauseAfterPress);
            // After an action the key is tested again straight after the pause, without a further
            // frame's wait.
            if (hadAction) continue;
        }
        co_await NextFrame();
    }
}

// Guarded, because an exception would end the watcher for the rest of the run.
bool BackButtonHandler::RunNewestAction() {
    // Empty actions go first, or one of them would use up a press and keep the options from
    // opening.
    std::erase_if(delegates, [](const Action<>& action) { return !action; });
    if (delegates.empty()) return false;

    const Action<> newest = delegates.back();
    // Taken off before it runs, so an action that registers itself again keeps its new entry.
    delegates.pop_back();
    Guarded(newest);
    return true;
}

SOLVANTA_COMPONENT(BackButtonHandler);

}  // namespace solvanta
