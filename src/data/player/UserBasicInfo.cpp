/*
 * Keeps the coin and jewel balances and reads the average payment from its text. Both kinds of
 * spending go through one helper, so they refuse alike, while coin credits are also remembered for
 * a single later read.
 */
#include "data/player/UserBasicInfo.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

#include "engine/core/Log.h"

namespace solvanta {
namespace {

int Spend(int& balance, int amount, const char* refusal) {
    // Spending the whole balance is allowed: 50 out of 50 leaves 0, while 51 is logged and leaves
    // 50.
    if (balance >= amount) return balance -= amount;
    Log::Error(refusal);
    return balance;
}

}  // namespace

float UserBasicInfo::GetAvgPayPrice() const {
    if (avgPayPrice.empty()) return 0;
    float price = 0;
    const char* end = avgPayPrice.data() + avgPayPrice.size();
    // The whole text must be a number: 12.50 is accepted, but 12.50x stops before the x and gives
    // 0.
    if (std::from_chars(avgPayPrice.data(), end, price).ptr == end) return price;
    Log::Error("The average payment is not a number : " + avgPayPrice);
    return 0;
}

int UserBasicInfo::SpendCoin(int amount) {
    return Spend(coin, amount, "coin is not emough");
}

int UserBasicInfo::SpendCash(int amount) {
    return Spend(cash, amount, "cash is not emough");
}

int UserBasicInfo::EarnCoin(int amount) {
    Log::Info(fmt::format("EarnCoin : {}", amount));
    // Replaces the earlier credit instead of adding to it: after 10 and then 5, the effect gets 5.
    LastEarnCoin = amount;
    return coin += amount;
}

int UserBasicInfo::EarnCash(int amount) {
    Log::Info(fmt::format("EarnCash : {}", amount));
    return cash += amount;
}

int UserBasicInfo::GetLastEarnCoinForEffect() {
    // Reading also clears the value, so a second call returns 0 until coins are earned again.
    return std::exchange(LastEarnCoin, 0);
}

}  // namespace solvanta
