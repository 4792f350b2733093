/*
 * Keeps the timed event rounds in the account and answers the game's questions about them.
 * RenewEvents replaces the rounds that are due and stores what holds for their whole length, such
 * as end times, the sale tier and the mission goals. The messages and the records built here read
 * that state, and take their settings from the events table on each call. When a level ends,
 * FillPiggyBank, MoveStreak and PayMissionStep move the player's progress. PayMissionStep leaves
 * the step it paid in unreportedStep, where ReportMissionReward picks it up.
 */
#include "standin/server/api/Events.h"

#include <algorithm>
#include <utility>

#include "standin/server/api/Call.h"
#include "standin/server/api/Records.h"

namespace solvanta::standin {
namespace {

using platform::Json;

constexpr int SecondsPerHour = 3600;
constexpr int StreakStartLevel = 31;  // The game has this built in, like the rest.
constexpr int MaxStreak = 3;
constexpr int SaleBonusCoins = 3000;
constexpr int DailyRewardAd = 10;
// Goes into the reply's error field, in place of the 0 that the envelope starts with.
constexpr int ResetDone = 200;

// While the player's level keeps an event out of sight, every login starts it afresh, so that the round
// is not over by the time it shows.
template <class EventRound>
bool Renew(EventRound& round, const Json& rules, int64_t now, bool outOfSight = false) {
    // nextAt marks the end of the pause, not of the round, so a finished round stays as it is
    // until the pause is over. With 24 hours and 48 pause hours, a round begun at 0 ends at 86400
    // and is replaced from 259200 on.
    if (now < round.nextAt && !outOfSight) return false;
    // Drops all progress of the old round; callers fill in what their own event needs after this.
    round = {};
    round.endsAt = now + rules["hours"].AsInt64() * SecondsPerHour;
    round.nextAt = round.endsAt + rules["pauseHours"].AsInt64() * SecondsPerHour;
    return true;
}

void RenewMission(Call& call) {
    Mission& mission = call.account.mission;
    const Json& rules = call.tables.events["mission"];
    const int startLevel = call.tables.GetOption(Option::MissionStartLevel);
    if (!Renew(mission, rules, call.now, call.account.level < startLevel)) return;

    // Winning the current level counts towards the first goal, hence the 1 taken off. At level 40,
    // past the start level, terms of 3, 5 and 7 give the goals 42, 47 and 54.
    int goal = std::max(call.account.level, startLevel) - 1;
    for (const Json& step : rules["steps"].Items())
        mission.goalLevels.push_back(goal += step["level_term"].AsInt());
    // goal now holds the last goal. A mission that would run past the last level is dropped whole,
    // along with the times that Renew has just set.
    if (goal > call.tables.GetOption(Option::MaxLevel)) mission = {};
}

// The tier is settled for the whole round, or buying its first package could replace the second.
void RenewSale(Call& call) {
    Account& account = call.account;
    const Json& rules = call.tables.events["sale"];
    if (!Renew(account.sale, rules, call.now, account.level < rules["unlock_level"].AsInt())) return;

    // The lower bound of 1 avoids a division by zero for a player who has paid nothing. Fractions
    // are cut off: 1000 cents in 3 payments average 333.
    const int64_t averageCents = account.paidCents / std::max(account.payCount, 1);
    // The tier is the number of thresholds reached: with 0, 500 and 2000, an average of 700 gives
    // tier 2.
    account.sale.tier = static_cast<int>(std::ranges::count_if(
        rules["tiersFromPayment"].Items(), [&](const Json& from) { return averageCents >= from.AsInt(); }));
}

bool HasPiggyBank(const Call& call) {
    return call.tables.GetOption(Option::PiggyOn) != 0 &&
           call.account.level >= call.tables.GetOption(Option::PiggyStartLevel);
}

// Each bank that is bought makes way for the next size, up to the largest.
const Json& CurrentBank(const Call& call) {
    const Json& banks = call.tables.events["piggyBank"]["banks"];
    // With three banks, a player who has bought none gets index 0, and one who has bought two or
    // more stays at index 2. The table must hold at least one bank.
    return banks.At(std::min<size_t>(call.account.piggyBanksBought, banks.Size() - 1));
}

void GetPiggyBank(Call& call) {
    const Json& bank = CurrentBank(call);
    // The figures are sent even to a player without a bank; only the code tells the two cases
    // apart.
    call.Answer(Json::Object({{"code", EventCode(HasPiggyBank(call))},
                              {"pid", bank["size"]},
                              {"piggyNum", bank["size"]},
                              {"piggyEachCoin", bank["perWin"]},
                              {"piggyNeedCoin", bank["cash"]},
                              {"piggySavedCoin", call.account.piggyJewels},
                              {"piggyDiscountRate", bank["discount"]}}));
}

void GetStreak(Call& call) {
    const int secondsLeft = call.account.streak.SecondsLeft(call.now);
    call.Answer(Json::Object({{"code", EventCode(secondsLeft > 0)},
                              {"oneClearStep", call.account.streak.step},
                              {"oneClearReainTime", secondsLeft}}));
}

void GetMission(Call& call) {
    call.Answer(MissionRecord(call.account, call.now));
}

// The win has paid already. The game credits whatever it is told here, so it is told once.
void ReportMissionReward(Call& call) {
    // Reading the step also clears it, so a second request finds 0 and gets no reward record.
    // EndLevel clears it too, so a step not asked for by the end of the next level is no longer
    // reported.
    const int step = std::exchange(call.account.mission.unreportedStep, 0);
    Json data = Json::Object({{"code", EventCode(step > 0)}});
    if (call.Allow(step > 0)) {
        data.Set("rewardInfo",
                 MissionStepRecord(FindRow(call.tables.events["mission"]["steps"], "step", step)));
    }
    call.Answer(data);
}

void ResetMission(Call& call) {
    // Without this, the nextAt of the running round would make Renew turn the new one down.
    call.account.mission = {};
    RenewMission(call);
    call.reply.Set("error", ResetDone);
}

void TakeSaleGift(Call& call) {
    Sale& sale = call.account.sale;
    const Json& rules = call.tables.events["sale"];
    // The first row of the steps has to be the gift, since it is handed out here without payment.
    const Json& gift = rules["steps"].At(0);
    const bool available = sale.SecondsLeft(call.now) > 0 &&
                           call.account.level >= rules["unlock_level"].AsInt() &&
                           std::ranges::count(sale.taken, gift["pid"].AsInt()) == 0;
    if (call.Allow(available)) {
        // This entry bars a second gift and also counts towards the extra reward in TakeSaleBonus.
        sale.taken.push_back(gift["pid"].AsInt());
        call.GrantGoodsOf(gift);
    }
    call.Answer(Json::Object({{"success", available}}));
}

void TakeSaleBonus(Call& call) {
    Sale& sale = call.account.sale;
    Json data = Json::Object();
    // SaleSteps lists only what this player's tier offers, so a gift and two packages call for
    // three entries in taken. No pid is entered twice, as both places that add one look for it
    // first.
    if (call.Allow(!sale.bonusTaken && sale.taken.size() >= SaleSteps(call).Size())) {
        sale.bonusTaken = true;
        call.Grant(Good::Coins, SaleBonusCoins);
        data.Set("rewardInfo", Json::Object({{"reward_id", Good::Coins}, {"reward_cnt", SaleBonusCoins}}));
    }
    call.Answer(data);
}

// The other ads pay in moves and lives, which only the game keeps, or through a message of their own.
void ViewAd(Call& call) {
    if (call.Int("aid") != DailyRewardAd) return;
    int& watched = call.account.dailyAds.step;
    const std::vector<Good> rewards = GoodsOf(call.tables.events["dailyAds"]);
    // The step is both the count of ads watched and the index of the next reward: at 2, the third
    // reward is paid and the step becomes 3. Past the last reward nothing more is paid until the
    // round is renewed.
    if (call.Allow(watched < std::ssize(rewards))) call.account.Grant(rewards[watched++], call.now);
}

}  // namespace

void RenewEvents(Call& call) {
    Account& account = call.account;
    const Json& events = call.tables.events;

    // No level hides the daily ads, so they start afresh only when due.
    Renew(account.dailyAds, events["dailyAds"], call.now);
    Renew(account.streak, events["streak"], call.now, account.level < StreakStartLevel);
    Renew(account.specialOffer, events["specialOffer"], call.now,
          account.level < call.tables.shop["specialOffers"].At(0)["unlock_level"].AsInt());
    RenewSale(call);
    RenewMission(call);
}

Json SaleSteps(const Call& call) {
    Json steps = Json::Array();
    // Each step is a copy, so removing its tier leaves the shared table as it was. A step without
    // a tier is offered to every player.
    for (Json step : call.tables.events["sale"]["steps"].Items()) {
        if (step.Has("tier") && step["tier"].AsInt() != call.account.sale.tier) continue;
        step.Remove("tier");
        steps.Push(std::move(step));
    }
    return steps;
}

Json SaleRecord(const Call& call) {
    const Json& rules = call.tables.events["sale"];
    Json taken = Json::Array();
    for (int step : call.account.sale.taken) taken.Push(Json::Object({{"pay_id", step}}));

    Json record = Json::Object({{"remain_time", call.account.sale.SecondsLeft(call.now)},
                                {"expose_list", PackageRecords(SaleSteps(call))},
                                {"expose_group", rules["expose_group"]},
                                {"purchase_list", taken},
                                {"expose_playcount", rules["expose_playcount"]}});
    // The table holds paths only; the origin of the current request makes them full addresses.
    for (const auto& [key, path] : rules["artwork"].Members()) record.Set(key, call.origin + path.AsString());
    record.Set("unlock_level", rules["unlock_level"]);
    return record;
}

Json DailyAdsRecord(const Call& call) {
    const Round& day = call.account.dailyAds;
    Json rewards = Json::Array();
    for (Good good : GoodsOf(call.tables.events["dailyAds"])) {
        // Size() is read before the push, so the steps are numbered from 1.
        rewards.Push(Json::Object({{"step", rewards.Size() + 1}, {"iid", good.code}, {"cnt", good.count}}));
    }
    const Json info = Json::Object(
        {{"nowStep", day.step}, {"rewardInfo", rewards}, {"remainTime", day.SecondsLeft(call.now)}});
    return Json::Object({{"code", EventCode(true)}, {"ADInfo", info}});
}

void FillPiggyBank(Call& call) {
    if (!HasPiggyBank(call)) return;
    const Json& bank = CurrentBank(call);
    // A win never fills the bank past its limit: with 95 saved, 10 per win and a limit of 100, the
    // result is 100.
    call.account.piggyJewels =
        std::min(call.account.piggyJewels + bank["perWin"].AsInt(), bank["cash"].AsInt());
}

// Offline, the game pays from its own table whether or not the time is up.
void PayMissionStep(Call& call) {
    Mission& mission = call.account.mission;
    const auto goal = std::ranges::find(mission.goalLevels, call.account.level);
    // Goals are met by the exact level: with 42, 47 and 54, winning level 47 is step 2. For a
    // level that is no goal this number means nothing, and the next line returns.
    const int step = static_cast<int>(goal - mission.goalLevels.begin()) + 1;
    if (goal == mission.goalLevels.end() || step <= mission.step) return;
    if (mission.SecondsLeft(call.now) == 0 && !call.isReplay) return;

    // step stays for the rest of the round and keeps a goal from being paid twice, while
    // unreportedStep lasts only until it is reported or the next level ends.
    mission.step = mission.unreportedStep = step;
    call.GrantGoodsOf(FindRow(call.tables.events["mission"]["steps"], "step", step));
}

Json MoveStreak(Call& call, bool won) {
    Round& streak = call.account.streak;
    const int secondsLeft = streak.SecondsLeft(call.now);
    const bool running = secondsLeft > 0 && call.account.level >= StreakStartLevel;
    // Outside a running round the step is left alone, so neither a win nor a loss changes it.
    if (running) streak.step = won ? std::min(streak.step + 1, MaxStreak) : 0;

    const Json data = Json::Object({{"code", EventCode(running)},
                                    {"available", running},
                                    {"step", streak.step},
                                    {"oneClearReainTime", secondsLeft}});
    return Json::Object({{"result", true}, {"code", EventCode(running)}, {"error", 0}, {"data", data}});
}

// Serve neither journals BestEffort messages nor treats them as replays, so a repeated request
// runs its handler again. The handlers that must pay once rely on marks in the account for that.
std::vector<Message> EventMessages() {
    return {
        {"/ev_piggy_bank/info", Message::BestEffort, GetPiggyBank},
        {"/ev_one_clear/info", Message::BestEffort, GetStreak},
        {"/ev_short_mission/info", Message::BestEffort, GetMission},
        {"/ev_short_mission/reward", Message::BestEffort, ReportMissionReward},
        {"/ev_short_mission/reset", Message::BestEffort, ResetMission},
        {"/ev_sale/get_free", Message::BestEffort, TakeSaleGift},
        {"/ev_sale/get_extra_reward", Message::BestEffort, TakeSaleBonus},
        {"/ad/view", Message::BestEffort, ViewAd},
    };
}

}  // namespace solvanta::standin
