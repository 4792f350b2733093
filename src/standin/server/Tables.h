// The game's rules and content as the server holds them: content/tables, the levels and the episodes.
#pragma once

#include <vector>

#include "platform/Files.h"
#include "platform/Json.h"

namespace solvanta::standin {

// The numbers under which the game knows its options.
enum class Option {
    MaxLevel = 1,
    FinalEpisodeCode = 4,
    GameLevelVersion = 5,
    InterstitialsOn = 6,
    PiggyOn = 7,
    PiggyStartLevel = 8,
    SeasonalPackOn = 9,
    SeasonalPackStartLevel = 10,
    LanguageVersion = 11,
    ThumbnailVersion = 12,
    SpecialOfferFrequency = 14,
    MissionStartLevel = 17,
    IntegratedEpisodeCode = 37,
    IntegratedThumbnailVersion = 39,
    IntegratedLanguageVersion = 40,
    MaxEpisode = 41,
};

// Goods codes. Those from FirstItem to LastItem are things that a player owns a count of.
struct Good {
    static constexpr int PunchGun = 2, VerticalDart = 3, Shuffle = 4, HorizontalDart = 5;
    static constexpr int Rocket = 6, Tnt = 7, Wild = 8;
    static constexpr int FirstItem = PunchGun, LastItem = Wild;
    static constexpr int UnlimitedLives = 19;  // Counted in seconds.
    static constexpr int Coins = 1000, Jewels = 1001;

    int code = 0;
    int count = 0;
};

// The "goods" member of a table row, in its order. Throws std::runtime_error for an unknown name.
std::vector<Good> GoodsOf(const platform::Json& row);

// The first row with that value under the key; null when there is none.
const platform::Json& FindRow(const platform::Json& rows, std::string_view key, const platform::Json& value);

struct Episode {
    int code = 0;
    std::vector<int> slotPrices;

    bool IsSpecial() const { return code >= 20000; }
};

// The JSON members are the files of the same name, which content/tables/README.md describes.
struct Tables {
    platform::Json ads, balancing, clearCoins, crossPromotion, events, items, newPlayer, options, promotion,
        shop, slotOverrides, tutorial, version;
    platform::Json levels;
    std::vector<Episode> episodes;  // In the order of play.

    // Throws std::runtime_error, naming the file that is missing or malformed.
    static Tables Load(const platform::Path& contentFolder);

    int GetOption(Option option) const;
    void SetOption(Option option, int value);

    const Episode* FindEpisode(int code) const;
    std::vector<int> EpisodeCodes(bool special) const;
    int SlotPrice(const Episode& episode, size_t slot) const;
};

}  // namespace solvanta::standin
