// What this device has counted of the player's play. No login overwrites it.
#pragma once

#include "platform/Record.h"

namespace solvanta {

struct Statistic_PurchaseInfo {
    int totlaPurchaseCount = 0;
    int totlaPurchaseJewelCount = 0;
    RECORD_FIELDS(totlaPurchaseCount, totlaPurchaseJewelCount)

    void UpdatePurchaseInfo(int jewels);
};

struct UserStatisticInfo {
    int current_level_fail_count = 0;     // Fails in a row.
    int current_level_success_count = 0;  // Clears in a row.
    int current_level_try_count = 0;
    int boughtMove = 0;
    int boughtStartPack = 0;
    int bought5MoveCount = 0;
    int ingameItemUseCount = 0;
    int lastPlayedLevel = 0;
    int starter_back_last_close_day = 0;
    int level_try_all_count_this_session = 0;
    bool clickedReviewButton = false;
    Statistic_PurchaseInfo purchase;
    RECORD_FIELDS(current_level_fail_count, current_level_success_count, current_level_try_count, boughtMove,
                  boughtStartPack, bought5MoveCount, ingameItemUseCount, lastPlayedLevel,
                  starter_back_last_close_day, level_try_all_count_this_session, clickedReviewButton,
                  purchase)

    bool didOpenStarterPackPopup = false;
    bool forceOpenStarterPackPopup = false;

    // Takes the two streaks from the preferences, which are written more often than this record.
    void Init();

    void LevelStart();
    void LevelFail();
    void LevelClear();

    // Also raises the player's pay count.
    void UpdatePurchaseInfo(int jewels);

    void IncreaseSoundStateChangeCount();
    int GetSoundStateChangeCount() const;
};

}  // namespace solvanta
