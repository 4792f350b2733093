/*
 * Turns the server's list of numbered options into the fields of one shared GameOptionInfo.
 * InitGameOption passes each entry to DispatchOption, which picks the field by oid and lets Take
 * parse the text of the numeric ones. An option missing from the list leaves its field as it was.
 */
#include "startup/options/GameOptionInfo.h"

#include <fmt/format.h>

#include "data/Lookup.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"

namespace solvanta {
namespace {

// Converts to the type of the field: for a bool, "0" gives false and another number, such as "2",
// gives true. Text that does not parse leaves the field unchanged.
template <class Number>
void Take(const OptionInfo& option, Number& field) {
    if (const std::optional<int> number = ParseInt(option.option_value)) {
        field = static_cast<Number>(*number);
    } else {
        Log::Error(fmt::format("Option {} is not a number : {}", option.oid, option.option_value));
    }
}

}  // namespace

GameOptionInfo& GameOptionInfo::Get() {
    return RunState<GameOptionInfo>();
}

void GameOptionInfo::InitGameOption(const std::vector<OptionInfo>& optionList) {
    for (const OptionInfo& option : optionList) DispatchOption(option);
    // Has to follow the loop, so that option 41 wins over option 4 whatever their order in the
    // list. With 4 as "120" and 41 as "200", FinalEpisodeCode ends at 200.
    Get().FinalEpisodeCode = Get().Intergrated_Max_Episode;
}

void GameOptionInfo::DispatchOption(const OptionInfo& option) {
    GameOptionInfo& values = Get();
    switch (option.oid) {
        case 1: return Take(option, values.MaxLevel);
        case 4: return Take(option, values.FinalEpisodeCode);
        case 5: return Take(option, values.GameLevelVersion);
        case 6: return Take(option, values.Ad_interstitial_on);
        case 7: return Take(option, values.Piggy_on);
        case 8: return Take(option, values.Piggy_start_level);
        case 9: return Take(option, values.Black_Friday_ON);
        case 10: return Take(option, values.Black_Friday_Start_Level);
        case 11: return Take(option, values.Language_ver);
        case 12: return Take(option, values.Episode_thumb_ver);
        case 14: return Take(option, values.Special_Offer_Popup_Freq);
        case 17: return Take(option, values.STMStartLevel);
        // Options 27 and 38 are text and are copied as they come, without Take.
        case 27: values.FAQ_Include_Country_Code = option.option_value; return;
        case 37: return Take(option, values.Intergrated_episode_code);
        case 38: values.Intergrated_build_version = option.option_value; return;
        case 39: return Take(option, values.Intergrated_Episode_thumb_ver);
        case 40: return Take(option, values.Intergrated_Language_Ver);
        case 41: return Take(option, values.Intergrated_Max_Episode);
    }
}

}  // namespace solvanta
