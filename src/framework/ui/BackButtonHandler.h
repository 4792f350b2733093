// The back key: it runs the newest close action, or opens the options when there is none.
#pragma once

#include <vector>

#include "engine/core/Action.h"
#include "framework/core/Singleton.h"

namespace solvanta {

class BackButtonHandler : public Singleton<BackButtonHandler> {
public:
    // Set until the lobby first starts, and while the loading blocker shows.
    bool bBlockButton = true;

    // An action that is there already keeps its place.
    void RegisterEvent(Action<> dele);

    // Removes the newest action with the same owner, whichever member that calls.
    void RemoveEvent(const Action<>& dele);
    void RemoveEventPop();
    void RemoveAllEvents();

    // Runs and removes every action, newest first, but those of owners that answer the player and stay until
    // the player closes them.
    void ExecuteAll();
    void KeepThroughExecuteAll(Handle owner) { lasting.push_back(owner); }

    // Unblocks the key, and starts watching it the first time.
    void StartBackButtonEvent();

    void BlockBackButton(bool bSet) { bBlockButton = bSet; }
    bool IsBackButtonBlocking() const { return bBlockButton; }

private:
    Routine WatchKey();
    bool RunNewestAction();

    std::vector<Action<>> delegates;
    std::vector<Handle> lasting;
    bool isInitialized = false;
};

}  // namespace solvanta
