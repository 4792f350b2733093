// The server's numbered options as typed values. All are empty until the first login reply of the run.
#pragma once

#include <string>
#include <vector>

#include "platform/Record.h"

namespace solvanta {

struct OptionInfo {
    int oid = 0;
    std::string option_value;
    RECORD_FIELDS(oid, option_value)
};

struct GameOptionInfo {
    static GameOptionInfo& Get();
    static void InitGameOption(const std::vector<OptionInfo>& optionList);

    // An unknown option is ignored; a number that is none is logged and skipped.
    static void DispatchOption(const OptionInfo& option);

    int MaxLevel = 0;
    int FinalEpisodeCode = 0;
    int GameLevelVersion = 0;
    bool Ad_interstitial_on = false;
    bool Piggy_on = false;
    int Piggy_start_level = 0;
    bool Black_Friday_ON = false;
    int Black_Friday_Start_Level = 0;
    int Language_ver = 0;
    int Episode_thumb_ver = 0;
    int Special_Offer_Popup_Freq = 0;
    int STMStartLevel = 0;
    std::string FAQ_Include_Country_Code;
    int Intergrated_episode_code = 0;  // The first episode of the integrated content set; 0 for none.
    std::string Intergrated_build_version;
    int Intergrated_Episode_thumb_ver = 0;
    int Intergrated_Language_Ver = 0;
    int Intergrated_Max_Episode = 0;
};

}  // namespace solvanta
