// The player's account, level and purse.
#pragma once

#include <string>

#include "platform/Record.h"

namespace solvanta {

struct UserBasicInfo {
    std::string ca_uid;
    int current_game_level = 0;  // The next level to play, counted from 1.
    int coin = 0;
    int cash = 0;  // Jewels.
    std::string avgPayPrice = "0.00";
    int spoRemainTime = 0;
    RECORD_FIELDS(ca_uid, current_game_level, coin, cash, avgPayPrice, spoRemainTime)

    int LastEarnCoin = 0;

    int GetCoin() const { return coin; }
    int GetCash() const { return cash; }
    void SetCoin(int amount) { coin = amount; }
    int GetCurrentGameLevel() const { return current_game_level; }
    void SetCurrentGameLevel(int level) { current_game_level = level; }
    int IncvreaseCurrentGameLevel() { return ++current_game_level; }
    int GetSpecialOfferRemainTime() const { return spoRemainTime; }
    float GetAvgPayPrice() const;

    bool IsEnoughToSpendCoin(int price) const { return coin >= price; }
    bool IsEnoughToSpendCash(int price) const { return cash >= price; }

    // Each returns the balance. Spending more than there is changes nothing.
    int SpendCoin(int amount);
    int SpendCash(int amount);
    int EarnCoin(int amount);
    int EarnCash(int amount);

    // The last coin credit, once.
    int GetLastEarnCoinForEffect();
};

}  // namespace solvanta
