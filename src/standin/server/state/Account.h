// Everything the server knows of one player. Times are Unix seconds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Record.h"
#include "standin/server/Tables.h"

namespace solvanta::standin {

struct EpisodeProgress {
    static constexpr int Unbuilt = -1;

    int code = 0;
    bool prologuePlayed = false;
    bool cleared = false;
    std::vector<int> slots;  // Unbuilt, or the chosen variant counted from 1.
    RECORD_FIELDS(code, prologuePlayed, cleared, slots)
};

// One run of a timed event, and how far the player has come in it.
struct Round {
    int64_t endsAt = 0;
    int64_t nextAt = 0;  // The first login from then on starts another.
    int step = 0;
    RECORD_FIELDS(endsAt, nextAt, step)

    int SecondsLeft(int64_t now) const { return endsAt > now ? static_cast<int>(endsAt - now) : 0; }
};

// An offer that is sold once a round. Whether it was bought is kept as such: a time would reopen it whenever
// the clock went back.
struct Offer : Round {
    bool bought = false;
    RECORD_FIELDS_AFTER(Round, bought)

    int SecondsLeft(int64_t now) const { return bought ? 0 : Round::SecondsLeft(now); }
};

struct Mission : Round {
    std::vector<int> goalLevels;
    int unreportedStep = 0;  // Paid by the last win, and not yet asked about.
    RECORD_FIELDS_AFTER(Round, goalLevels, unreportedStep)
};

struct Sale : Round {
    int tier = 1;
    std::vector<int> taken;
    bool bonusTaken = false;
    RECORD_FIELDS_AFTER(Round, tier, taken, bonusTaken)
};

struct Account {
    std::string id;
    int64_t createdAt = 0;
    bool inUse = false;  // A device has shown that it knows the id.
    int logins = 0;

    int level = 1;
    int coins = 0;
    int jewels = 0;
    std::vector<int> items = std::vector<int>(Good::LastItem + 1);  // By goods code.
    int64_t unlimitedLivesUntil = 0;
    int payCount = 0;
    int64_t paidCents = 0;
    std::vector<int> pendingTutorials;

    int currentCareer = 0;
    int lastCareer = 0;  // The latest that is open.
    int currentSpecial = 0;
    std::vector<EpisodeProgress> episodes;

    int piggyBanksBought = 0;
    int piggyJewels = 0;
    Round streak;
    Round dailyAds;
    Offer specialOffer;
    Mission mission;
    Sale sale;

    RECORD_FIELDS(id, createdAt, inUse, logins, level, coins, jewels, items, unlimitedLivesUntil, payCount,
                  paidCents, pendingTutorials, currentCareer, lastCareer, currentSpecial, episodes,
                  piggyBanksBought, piggyJewels, streak, dailyAds, specialOffer, mission, sale)

    static Account New(const Tables& tables, int64_t now);

    // Makes room for episodes and slots that were added since the account was stored.
    void CatchUp(const Tables& tables);

    // Throws std::out_of_range for a code that is no episode.
    EpisodeProgress& Progress(int episodeCode);

    // A negative count takes away, down to none.
    void Grant(Good good, int64_t now);
    void Grant(const std::vector<Good>& goods, int64_t now);
};

}  // namespace solvanta::standin
