/*
 * Turns the game's player data and the server's account into the same map of names to printed
 * values, then compares two such maps. InGame and OnServer read differently named fields, but both
 * pass them through ListGoods and ListEpisode, so equal holdings give equal strings. A value that
 * is to be compared has to be added for both sides, or it will be reported as a difference.
 */
#include "drive/journey/Holdings.h"

#include <fmt/ranges.h>

#include "data/DataManager.h"
#include "drive/DriveError.h"
#include "standin/server/state/Account.h"

namespace solvanta::drive {
namespace {

// The item count comes in as a callable because the game asks a method for it and the account
// indexes a container.
template <class ItemCount>
std::map<std::string, std::string> ListGoods(int level, int coins, int jewels, int payCount,
                                             ItemCount itemCount) {
    std::map<std::string, std::string> values{{"level", fmt::to_string(level)},
                                              {"coins", fmt::to_string(coins)},
                                              {"jewels", fmt::to_string(jewels)},
                                              {"pay count", fmt::to_string(payCount)}};
    // LastItem is included, so both sides must be able to answer for that number too.
    for (int item = standin::Good::FirstItem; item <= standin::Good::LastItem; ++item)
        values[fmt::format("item {}", item)] = fmt::to_string(itemCount(item));
    return values;
}

// An untouched episode is left out, since only one side may have heard of it.
void ListEpisode(std::map<std::string, std::string>& values, int code, const std::vector<int>& slots,
                 bool isCleared) {
    // A list that is empty or holds only zeros counts as untouched, even when the episode is
    // marked as cleared.
    if (std::ranges::none_of(slots, [](int variant) { return variant > 0; })) return;
    // Slots 0, 2 and 1 of a cleared episode become "[0, 2, 1] cleared", so a different variant, a
    // different number of slots or a missing celebration each shows up as a difference.
    values[fmt::format("episode {}", code)] = fmt::format("{}{}", slots, isCleared ? " cleared" : "");
}

}  // namespace

// The player's cash is listed as jewels, the name under which the server's side is compared.
Holdings Holdings::InGame() {
    const UserInfo& player = DataManager::MyInfo();
    Holdings holdings;
    holdings.values = ListGoods(player.current_game_level, player.coin, player.cash, player.pay_count,
                                [&](int item) { return player.GetItemCount(item); });
    // Ordinary and special episodes go into one map under their code alone, as the server keeps
    // both in one list. The codes of the two kinds must therefore not overlap, or one entry would
    // replace the other.
    for (const auto* episodes : {&DataManager::EpisodeProgress().episodeProgressInfo,
                                 &DataManager::SpecialEpisodeProgress().episodeProgressInfo}) {
        for (const EpisodeProgressInfo& episode : *episodes)
            ListEpisode(holdings.values, episode.episodeCode, episode.selectedSlotItems,
                        episode.isEpiloguePlayed);
    }
    return holdings;
}

Holdings Holdings::OnServer(const standin::Account& account) {
    Holdings holdings;
    holdings.values = ListGoods(account.level, account.coins, account.jewels, account.payCount,
                                [&](int item) { return account.items[item]; });
    for (const standin::EpisodeProgress& episode : account.episodes)
        ListEpisode(holdings.values, episode.code, episode.slots, episode.cleared);
    return holdings;
}

// Joins both maps by name first, so that a name known to just one side is compared as well.
void Holdings::ExpectSameAs(const Holdings& others, std::string_view whose) const {
    std::map<std::string, std::pair<std::string, std::string>> pairs;
    // A name that one side lacks keeps an empty string in its half of the pair and so differs from
    // any printed value.
    for (const auto& [name, value] : values) pairs[name].first = value;
    for (const auto& [name, value] : others.values) pairs[name].second = value;

    std::vector<std::string> differences;
    for (const auto& [name, pair] : pairs) {
        // With `whose` as "on the server", a level of 12 against 13 reads: level: '12', but '13'
        // on the server.
        if (pair.first != pair.second)
            differences.push_back(fmt::format("{}: '{}', but '{}' {}", name, pair.first, pair.second, whose));
    }
    if (!differences.empty()) throw DriveError(fmt::to_string(fmt::join(differences, "; ")));
}

}  // namespace solvanta::drive
