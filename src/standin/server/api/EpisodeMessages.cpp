// Decorating: progress, slots and the reward for a finished episode. An episode's code tells career from
// special, so the two families of paths share their handlers.
#include <algorithm>

#include "standin/server/api/Call.h"
#include "standin/server/api/Records.h"

namespace solvanta::standin {
namespace {

using platform::Json;

constexpr int ClearCoins = 100;
constexpr int ClearLivesSeconds = 3600;

const Episode& EpisodeNamedBy(const Call& call, std::string_view key, int divisor = 1) {
    const Episode* episode = call.tables.FindEpisode(call.Int(key) / divisor);
    if (!episode) call.RefuseField(key);
    return *episode;
}

bool Enter(Call& call, const Episode& episode) {
    if (!call.Allow(IsOpen(call.account, episode))) return false;
    (episode.IsSpecial() ? call.account.currentSpecial : call.account.currentCareer) = episode.code;
    return true;
}

void GetCareer(Call& call) {
    call.Answer(EpisodesRecord(call.account, call.tables, false));
    call.reply.Set("renewedSlotInfo", SlotOverrideRecords(call.tables, call.Int("slot_version")));
}

void GetSpecial(Call& call) {
    call.Answer(EpisodesRecord(call.account, call.tables, true));
}

void Move(Call& call) {
    Enter(call, EpisodeNamedBy(call, "episodeCode"));
}

void PlayPrologue(Call& call) {
    const Episode& episode = EpisodeNamedBy(call, "episodeCode");
    if (Enter(call, episode)) call.account.Progress(episode.code).prologuePlayed = true;
}

// An item's digits are its episode's code, two for the slot and one for the variant, both counted from 1.
void SaveSlot(Call& call) {
    const Episode& episode = EpisodeNamedBy(call, "itemID", 1000);
    const int item = call.Int("itemID");
    const int slot = item / 10 % 100 - 1;
    const int variant = item % 10;
    if (slot < 0 || slot >= std::ssize(episode.slotPrices) || variant == 0) call.RefuseField("itemID");

    int& built = call.account.Progress(episode.code).slots.at(slot);
    const int price = built == EpisodeProgress::Unbuilt ? call.tables.SlotPrice(episode, slot) : 0;
    if (Enter(call, episode) && call.Charge(call.account.coins, price)) built = variant;
    call.Answer(Json::Object({{"remain_coin", call.account.coins}}));
}

void Clear(Call& call) {
    EpisodeProgress& progress = call.account.Progress(EpisodeNamedBy(call, "episodeCode").code);
    if (progress.cleared || !call.Allow(std::ranges::count(progress.slots, EpisodeProgress::Unbuilt) == 0))
        return;
    progress.cleared = true;
    call.Grant(Good::Coins, ClearCoins);
    call.Grant(Good::UnlimitedLives, ClearLivesSeconds);
    call.account.CatchUp(call.tables);  // Opens the next one.
}

}  // namespace

std::vector<Message> EpisodeMessages() {
    return {
        {"/episode/info", Message::BestEffort, GetCareer},
        {"/episode/move", Message::BestEffort, Move},
        {"/episode/save", Message::MustSend, SaveSlot},
        {"/episode/clear", Message::MustSend, Clear},
        {"/episode_special/info", Message::BestEffort, GetSpecial},
        {"/episode_special/move", Message::BestEffort, Move},
        {"/episode_special/save", Message::MustSend, SaveSlot},
        {"/episode_special/clear", Message::MustSend, Clear},
        {"/logs/set_prologue", Message::MustSend, PlayPrologue},
    };
}

}  // namespace solvanta::standin
