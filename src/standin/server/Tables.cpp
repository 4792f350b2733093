#include "standin/server/Tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace solvanta::standin {
namespace {

using platform::Json;

constexpr int SlotIdsPerEpisode = 100;

Json ReadTable(const platform::Path& file) {
    const auto text = platform::Files({}).Read(file);
    std::string error = "cannot be read";
    auto table = text ? Json::Parse(*text, &error) : std::nullopt;
    if (!table) throw std::runtime_error(fmt::format("{}: {}", file.string(), error));
    return std::move(*table);
}

std::vector<Episode> ReadEpisodes(const platform::Path& file) {
    const Json rows = ReadTable(file);
    std::vector<Episode> episodes;
    for (const Json& row : rows.Items()) {
        Episode& episode = episodes.emplace_back(Episode{row["episodeCode"].AsInt()});
        for (const Json& slot : row["slots"].Items()) episode.slotPrices.push_back(slot["price"].AsInt());
    }
    return episodes;
}

}  // namespace

std::vector<Good> GoodsOf(const Json& row) {
    static const std::map<std::string, int> codes = {
        {"punchGun", Good::PunchGun}, {"verticalDart", Good::VerticalDart},
        {"shuffle", Good::Shuffle},   {"horizontalDart", Good::HorizontalDart},
        {"rocket", Good::Rocket},     {"tnt", Good::Tnt},
        {"wild", Good::Wild},         {"unlimitedLives", Good::UnlimitedLives},
        {"coins", Good::Coins},       {"jewels", Good::Jewels},
    };
    std::vector<Good> goods;
    for (const auto& [name, count] : row["goods"].Members()) {
        if (!codes.contains(name)) throw std::runtime_error("A table names unknown goods: " + name);
        goods.push_back({codes.at(name), count.AsInt()});
    }
    return goods;
}

const Json& FindRow(const Json& rows, std::string_view key, const Json& value) {
    const auto found = std::ranges::find_if(rows.Items(), [&](const Json& row) { return row[key] == value; });
    return rows.At(found - rows.Items().begin());
}

Tables Tables::Load(const platform::Path& contentFolder) {
    const auto table = [&](const char* name) { return ReadTable(contentFolder / "tables" / name); };
    Tables tables{
        .ads = table("ads.json"),
        .balancing = table("balancing.json"),
        .clearCoins = table("clearCoins.json"),
        .crossPromotion = table("crossPromotion.json"),
        .events = table("events.json"),
        .items = table("items.json"),
        .newPlayer = table("newPlayer.json"),
        .options = table("options.json"),
        .promotion = table("promotion.json"),
        .shop = table("shop.json"),
        .slotOverrides = table("slotOverrides.json"),
        .tutorial = table("tutorial.json"),
        .version = table("version.json"),
        .levels = ReadTable(contentFolder / "levels.json"),
        .episodes = ReadEpisodes(contentFolder / "episodes.json"),
    };

    // These follow from the content, so nobody has to keep them in step with it.
    const std::vector<int> career = tables.EpisodeCodes(false);
    if (career.empty()) throw std::runtime_error("There is no career episode");
    tables.SetOption(Option::MaxLevel, static_cast<int>(tables.levels.Size()));
    tables.SetOption(Option::FinalEpisodeCode, career.back());
    tables.SetOption(Option::MaxEpisode, career.back());
    return tables;
}

int Tables::GetOption(Option option) const {
    return FindRow(options, "oid", static_cast<int>(option))["value"].AsInt();
}

void Tables::SetOption(Option option, int value) {
    const int oid = static_cast<int>(option);
    std::erase_if(options.Items(), [&](const Json& row) { return row["oid"].AsInt() == oid; });
    options.Push(Json::Object({{"oid", oid}, {"value", value}}));
}

const Episode* Tables::FindEpisode(int code) const {
    const auto found = std::ranges::find(episodes, code, &Episode::code);
    return found == episodes.end() ? nullptr : &*found;
}

std::vector<int> Tables::EpisodeCodes(bool special) const {
    std::vector<int> codes;
    for (const Episode& episode : episodes) {
        if (episode.IsSpecial() == special) codes.push_back(episode.code);
    }
    return codes;
}

int Tables::SlotPrice(const Episode& episode, size_t slot) const {
    const int slotId = episode.code * SlotIdsPerEpisode + static_cast<int>(slot) + 1;
    return FindRow(slotOverrides, "slotID", slotId)["price"].AsInt(episode.slotPrices.at(slot));
}

}  // namespace solvanta::standin
