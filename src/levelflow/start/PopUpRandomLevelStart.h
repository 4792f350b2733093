// The way into a level drawn from those in store, for a player who has cleared them all.
#pragma once

#include "levelflow/start/LevelEntryPopup.h"

namespace solvanta {

class PopUpRandomLevelStart : public LevelEntryPopup {
private:
    void SetLevelInfo() override;
    void AnnounceWinStreak() override;
    void SetRandomLevel();
};

}  // namespace solvanta
