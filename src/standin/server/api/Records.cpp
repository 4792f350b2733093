/*
 * Turns accounts and tables into the JSON that the game reads, changing neither. Rows of goods go
 * through SpreadGoods, which replaces their list by numbered columns, and MapRows applies such a
 * conversion to a whole table. PlayerRecord and GameTablesRecord serve both the login reply and
 * the default cache files, so a field changed there changes in both places. The episode records
 * need an account that already holds progress for each episode in the tables.
 */
#include "standin/server/api/Records.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>

#include "platform/RecordJson.h"

namespace solvanta::standin {
namespace {

using platform::Json;
using platform::ToJson;

// How the game wants the goods of a row: in numbered pairs of columns, of which it credits the first few.
struct GoodsColumns {
    // Both names are format patterns, whose braces take the number of the pair, counted from 1.
    const char* code;
    const char* count;
    // All these columns are written, but goods may fill only the credited ones. A package has
    // eight pairs, of which the last two stay without goods.
    size_t columns;
    size_t credited;
};
constexpr GoodsColumns PackageColumns{"bundle_{}_id", "bundle_{}_cnt", 8, 6};
constexpr GoodsColumns MissionColumns{"reward_{}", "reward_{}_num", 5, 5};

constexpr int LevelWindow = 300;
constexpr int FullLives = 5;
constexpr int SecondsPerLife = 1800;

// Takes the row by value, so the table it came from keeps its goods list.
Json SpreadGoods(Json row, const GoodsColumns& layout) {
    std::vector<Good> goods = GoodsOf(row);
    // Goods beyond the credited columns would be shown but not received, so such a row is an
    // error: a package with seven goods throws.
    if (goods.size() > layout.credited) throw std::runtime_error("Too many goods in " + row.Dump());
    // Fills up with default goods so that each column is present. A package with two goods gets
    // bundle_1 and bundle_2 from its list, and bundle_3 to bundle_8 from the default.
    goods.resize(layout.columns);
    row.Remove("goods");
    for (size_t i = 0; i < goods.size(); ++i) {
        // The pattern comes from the layout at run time, which fmt accepts only when told so with
        // fmt::runtime.
        row.Set(fmt::format(fmt::runtime(layout.code), i + 1), goods[i].code);
        row.Set(fmt::format(fmt::runtime(layout.count), i + 1), goods[i].count);
    }
    return row;
}

template <class Convert>
Json MapRows(const Json& rows, Convert convert) {
    Json converted = Json::Array();
    for (const Json& row : rows.Items()) converted.Push(convert(row));
    return converted;
}

// Both ends are included, and the rows keep the order of the table.
Json RowsBetween(const Json& rows, std::string_view key, int64_t first, int64_t last) {
    Json chosen = Json::Array();
    for (const Json& row : rows.Items()) {
        if (row[key].AsInt64() >= first && row[key].AsInt64() <= last) chosen.Push(row);
    }
    return chosen;
}

Json OwnedRecord(int code, int count, int64_t secondsLeft) {
    return Json::Object({{"iid", code},
                         {"item_cnt", count},
                         {"expire_remain_time", secondsLeft},
                         {"itemCountObserver", Json::Object({{"value", count}})}});
}

Json OptionRecord(const Json& row) {
    // Dump turns the value into text, so a number such as 31 is sent as the string "31".
    return Json::Object({{"oid", row["oid"]}, {"option_value", row["value"].Dump()}});
}

Json ShopRecord(const Json& shop) {
    return Json::Object({{"shopCashList", shop["jewels"]},
                         {"shopItemList", shop["items"]},
                         {"shopPackageList", PackageRecords(shop["packages"])},
                         {"shopLineUp", shop["lineUps"]},
                         {"shopSPOLineUp", shop["specialOfferLineUps"]},
                         {"shopPackageSPOList", PackageRecords(shop["specialOffers"])}});
}

}  // namespace

bool IsOpen(const Account& account, const Episode& episode) {
    return episode.IsSpecial() || episode.code <= account.lastCareer;
}

Json PlayerRecord(const Account& account, int64_t now) {
    Json items = Json::Array();
    for (int code = Good::FirstItem; code <= Good::LastItem; ++code)
        items.Push(OwnedRecord(code, account.items.at(code), 0));
    Json lives = Json::Array();
    // Unlimited lives are a matter of time, not number, so the count stays 0. A time already past
    // is sent as 0, not as a negative number.
    lives.Push(OwnedRecord(Good::UnlimitedLives, 0, std::max<int64_t>(account.unlimitedLivesUntil - now, 0)));
    // Dividing by 100.0 keeps the cents: 1000 cents in 3 payments show as 3.33. The division in
    // RenewSale, by contrast, is in whole cents.
    const double averagePayment = account.paidCents / 100.0 / std::max(account.payCount, 1);

    const Json info = Json::Object({
        {"ca_uid", account.id},
        {"current_game_level", account.level},
        {"coin", account.coins},
        {"cash", account.jewels},
        {"avgPayPrice", fmt::format("{:.2f}", averagePayment)},
        {"spoRemainTime", account.specialOffer.SecondsLeft(now)},
        {"myItemList", items},
        {"pay_count", account.payCount},
        {"myLifeList", lives},
        {"mySTMData", MissionRecord(account, now)},
        {"reg_date",
         fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(account.createdAt)))},
    });
    // Login counts itself before this is built, so the first login arrives as 1. A count of 0,
    // before any login, is new as well.
    return Json::Object({{"is_new", account.logins <= 1},
                         {"myInfo", info},
                         {"tutorialProgressList", ToJson(account.pendingTutorials)}});
}

Json MissionRecord(const Account& account, int64_t now) {
    const Mission& mission = account.mission;
    std::vector<int> cleared = mission.goalLevels;
    // The cleared goals are the first ones in the list: with goals 42, 47 and 54 and step 2, they
    // are 42 and 47. The step must not exceed the number of goals, or resize would add zeros;
    // PayMissionStep keeps to this by taking it from a position in that list.
    cleared.resize(mission.step);
    return Json::Object({{"code", EventCode(mission.SecondsLeft(now) > 0)},
                         {"stmGoalLevels", ToJson(mission.goalLevels)},
                         {"stmClearLevels", ToJson(cleared)},
                         {"stmRemainTime", mission.SecondsLeft(now)},
                         {"clearedStep", mission.step}});
}

Json EpisodesRecord(const Account& account, const Tables& tables, bool special) {
    const std::vector<int> codes = tables.EpisodeCodes(special);
    Json list = Json::Array();
    for (int code : codes) {
        // The result of the search is used without a check, so a code in the tables needs its
        // entry in account.episodes before this runs. Serve calls CatchUp ahead of the handlers.
        const EpisodeProgress& progress = *std::ranges::find(account.episodes, code, &EpisodeProgress::code);
        list.Push(Json::Object({{"episodeCode", code},
                                {"isProloguePlayed", progress.prologuePlayed},
                                {"isEpiloguePlayed", progress.cleared},
                                {"isOpened", IsOpen(account, *tables.FindEpisode(code))},
                                {"selectedSlotItems", ToJson(progress.slots)}}));
    }
    // back() is undefined for an empty list, so having no episodes gives 0.
    const int final = codes.empty() ? 0 : codes.back();
    // Special episodes are not unlocked one after another, so their last open episode is simply
    // the final one.
    return Json::Object({{"currentEpisodeCode", special ? account.currentSpecial : account.currentCareer},
                         {"lastEpisodeCode", special ? final : account.lastCareer},
                         {"finalEpisodeCode", final},
                         {"episodeProgressInfo", list}});
}

Json GameTablesRecord(const Tables& tables) {
    return Json::Object({
        {"optionList", MapRows(tables.options, OptionRecord)},
        {"shopInfo", ShopRecord(tables.shop)},
        {"itemInfoDesc", tables.items},
        {"gameResultCalcTable", tables.clearCoins},
        {"tutorialIngameList", tables.tutorial},
        {"gameMoveFail", tables.balancing["afterFails"]},
        {"gameMoveSuccess", tables.balancing["afterWins"]},
        {"adList", tables.ads},
        {"useCashMoveInfo", tables.shop["moves"]},
        {"bundleVer", tables.version["bundle_ver"]},
        {"stmRewardInfo", MapRows(tables.events["mission"]["steps"], MissionStepRecord)},
    });
}

Json LevelRecords(const Tables& tables, int first, int last) {
    return RowsBetween(tables.levels, "gid", first, last);
}

Json SlotOverrideRecords(const Tables& tables, int newerThan) {
    // Widened before the 1 is added, since the largest int would overflow. For version 7, the rows
    // from 8 upwards are chosen.
    return RowsBetween(tables.slotOverrides, "version", int64_t{newerThan} + 1, INT64_MAX);
}

Json PackageRecords(const Json& rows) {
    return MapRows(rows, [](const Json& row) { return SpreadGoods(row, PackageColumns); });
}

Json MissionStepRecord(const Json& row) {
    return SpreadGoods(row, MissionColumns);
}

std::map<std::string, Json> DefaultCacheFiles(const Tables& tables) {
    // No player is behind this account: it only supplies the starting values for the files, and
    // PlayerRecord below gets the same time 0.
    const Account account = Account::New(tables, 0);

    // These parts are the game's own, and no login touches them.
    Json player = PlayerRecord(account, 0);
    player.Set("statisticInfo", Json::Object());
    player.Set("lifeData", Json::Object({{"life_count", FullLives},
                                         {"remainTime", SecondsPerLife},
                                         {"unlimitedLifeEndDate", -1},
                                         {"lastUpdatedDate", -1}}));
    Json game = GameTablesRecord(tables);
    // Added to the cache file only; the login reply sends the game tables without it.
    game.Set("localOption",
             Json::Object({{"server_version", 0}, {"Option_BGM", true}, {"Option_SFX", true}}));

    return {
        {"cacheUserInfo.dat", player},
        {"cacheGameInfo.dat", game},
        {"cacheLevelData.dat",
         Json::Object({{"currentLevelDataVersion", tables.GetOption(Option::GameLevelVersion)},
                       {"levelDataList", LevelRecords(tables, 1, LevelWindow)}})},
        {"cacheEpisodeProgress.dat", EpisodesRecord(account, tables, false)},
        {"cacheSpecialEpisodeProgress.dat", EpisodesRecord(account, tables, true)},
        {"cacheAlteredDecorationSlotInfo.dat", Json::Object({{"listAlteredSlots", tables.slotOverrides}})},
    };
}

}  // namespace solvanta::standin
