// The saved record of the player's lives. Each update turns the seconds since the last one into lives, so
// they come back while the game is closed too.
#pragma once

#include <cstdint>

#include "engine/core/Action.h"
#include "platform/Record.h"

namespace solvanta {

struct LifeInfo {
    static constexpr int64_t Unset = -1;

    int life_count = 0;
    int remainTime = 0;  // Seconds to the next life, counted from lastUpdatedDate.
    int64_t unlimitedLifeEndDate = 0;
    int64_t lastUpdatedDate = 0;
    RECORD_FIELDS(life_count, remainTime, unlimitedLifeEndDate, lastUpdatedDate)

    Action<> onUpdateLifeCount;

    void UpdateLifeInfo();
    void UpdateLastDate();
    void SetAsMaxLife();
    bool IsFull() const;

    // False when there is none to use. Costs nothing during unlimited time.
    bool UseLife();
    void AddLife(int count);

    void AddUnlimitedLife(int seconds);
    void UpdateUnlimitedLifeFromServer();

    // Negative when there is no unlimited time.
    int64_t GetUnlimitedTimeLeft() const;

    // The seconds still to wait for the next life.
    int GetSecondsSInceLastSaved() const;
    int GetRemainTimeToFull() const;
};

}  // namespace solvanta
