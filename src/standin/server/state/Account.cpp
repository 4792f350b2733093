/*
 * Builds the account of a new player from the tables, brings stored accounts up to date with them,
 * and applies goods to balances. A new account goes through the same catching up as a stored one,
 * which is what gives it its episodes and slots. Every lookup of an episode's progress needs its
 * entry to exist already, so entries are added before anything reads them.
 */
#include "standin/server/state/Account.h"

#include <algorithm>

namespace solvanta::standin {
namespace {

constexpr int64_t MaxBalance = 999'999'999;
constexpr int64_t SecondsPerHour = 3600;

void Add(int& balance, int count) {
    // Adding in 64 bits keeps the sum from overflowing before it is clamped: 5 with -8 gives 0.
    balance = static_cast<int>(std::clamp<int64_t>(int64_t{balance} + count, 0, MaxBalance));
}

}  // namespace

Account Account::New(const Tables& tables, int64_t now) {
    Account account{.createdAt = now};
    account.Grant(GoodsOf(tables.newPlayer), now);
    for (const auto& code : tables.newPlayer["tutorials"].Items())
        account.pendingTutorials.push_back(code.AsInt());
    account.currentCareer = account.lastCareer = tables.EpisodeCodes(false).front();
    if (const auto special = tables.EpisodeCodes(true); !special.empty())
        account.currentSpecial = special.front();
    account.CatchUp(tables);
    return account;
}

void Account::CatchUp(const Tables& tables) {
    // Accounts stored before a purchase was kept as such ended the round at the moment of buying, which left
    // a longer pause before the next round than the tables give.
    const int64_t offerPause = tables.events["specialOffer"]["pauseHours"].AsInt64() * SecondsPerHour;
    if (specialOffer.nextAt - specialOffer.endsAt > offerPause) specialOffer.bought = true;

    for (const Episode& episode : tables.episodes) {
        if (std::ranges::count(episodes, episode.code, &EpisodeProgress::code) == 0)
            episodes.push_back({episode.code});
        // Choices already made stay and new slots are appended: {2, 1} with three prices becomes
        // {2, 1, -1}.
        Progress(episode.code).slots.resize(episode.slotPrices.size(), EpisodeProgress::Unbuilt);
    }
    for (int code : tables.EpisodeCodes(false)) {
        // Each step reads the lastCareer just set, so this relies on ascending codes. From 1, with
        // 1 cleared and 2 not, it stops at 2.
        if (code > lastCareer && Progress(lastCareer).cleared) lastCareer = code;
    }
}

EpisodeProgress& Account::Progress(int episodeCode) {
    // An unknown code makes the index equal the size, which at() refuses by throwing.
    return episodes.at(std::ranges::find(episodes, episodeCode, &EpisodeProgress::code) - episodes.begin());
}

void Account::Grant(Good good, int64_t now) {
    switch (good.code) {
        case Good::Coins: Add(coins, good.count); break;
        case Good::Jewels: Add(jewels, good.count); break;
        case Good::UnlimitedLives:
            // Time still running is extended, while a past end counts from now: until 500, now
            // 1000 and count 3600 give 4600.
            unlimitedLivesUntil = std::max(unlimitedLivesUntil, now) + good.count;
            break;
        default: Add(items.at(good.code), good.count);
    }
}

void Account::Grant(const std::vector<Good>& goods, int64_t now) {
    for (Good good : goods) Grant(good, now);
}

}  // namespace solvanta::standin
