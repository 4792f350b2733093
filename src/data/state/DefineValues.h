// Constants of the whole app, and the few values that are fixed once a run has started.
#pragma once

#include <string>
#include <string_view>

#include "data/state/EPISODE_TYPE.h"

namespace solvanta::DefineValues {

// The app's version as the server knows it. The first scene sets it.
int& Version();

// The digits of a version text as one number: "2.10.5" gives 2105.
int ParseVersion(std::string_view text);

constexpr const char* DeviceType = "android";

// A random id, made on the first run and kept with the installation, twice over.
const std::string& DeviceUniqueID();
// The same once this run has read it, and empty before: for a crash, which must not go to the disk for it.
const std::string& RecalledDeviceUniqueID();
// Whether that id is new because every copy of the old one was damaged or deleted, which orphans the old
// account.
bool IsDeviceIDLost();
// The server refused the account to the new id. The player is told so once, at the next title.
void OweDeviceIDLossNotice();
bool TakeDeviceIDLossNotice();

float& CanvasScaleFactor();

// Cache files, and the shipped folder of their default copies.
constexpr const char* DEF_CacheFolder = "SolvantaLife/";
constexpr const char* DEF_UserInfoCacheFileName = "cacheUserInfo.dat";
constexpr const char* DEF_LevelDataCacheFileName = "cacheLevelData.dat";
constexpr const char* DEF_GameInfoCacheFileName = "cacheGameInfo.dat";
constexpr const char* DEF_EpisodeProgressCacheFileName = "cacheEpisodeProgress.dat";
constexpr const char* DEF_SpecialEpisodeProgressCacheFileName = "cacheSpecialEpisodeProgress.dat";
constexpr const char* DEF_AlteredDecorationSlotCacheFileName = "cacheAlteredDecorationSlotInfo.dat";
constexpr bool UserInfoCompression = false;
constexpr bool LevelDataCompression = false;
constexpr bool GameInfoCompression = false;
constexpr bool EpisodeProgressCompression = false;

// The roots of the two content sets, below the setting "content_url". Both end in a slash.
std::string S3URL();
std::string S3URL_Intergrated();

constexpr const char* CutSceneCharacterLegacyAtlasName = "cutscenecharacteratlas";
constexpr const char* CutSceneCharacterIntergratedAtlasName = "cutscenecharacteratlas_intergrated";
constexpr int DefaultDownloadFileCode = 10000;
constexpr int FirstCareerEpisodeCode = 10011;
constexpr int FirstSpecialEpisodeCode = 20011;

constexpr int MAX_LIFE = 5;
constexpr int MAX_LIFE_PRICE = 50;
constexpr int LIFE_GENERATION_TIME = 1800;
constexpr const char* BonusLifeKey = "BonusLifeKey";
constexpr int BOOSTER_UNLOCK_LEVEL = 30;
constexpr int ADD_COIN_LEVEL_SUCCESS_JEWEL_PRICE = 10;
constexpr const char* STM_TIMER = "stm_timer";
constexpr int STM_ALL_CLEAR_STEP = 3;
constexpr int SlotItemShowingNum = 3;
constexpr int TutorialSortingOrderPlus = 50;

constexpr const char* GetEpisodeMoveURI(EPISODE_TYPE type) {
    return type == EPISODE_TYPE::CAREER ? "/episode/move" : "/episode_special/move";
}
constexpr const char* GetEpisodeSaveURI(EPISODE_TYPE type) {
    return type == EPISODE_TYPE::CAREER ? "/episode/save" : "/episode_special/save";
}
constexpr const char* GetEpisodeClearURI(EPISODE_TYPE type) {
    return type == EPISODE_TYPE::CAREER ? "/episode/clear" : "/episode_special/clear";
}
constexpr const char* GetEpisodePrologueURI(EPISODE_TYPE) {
    return "/logs/set_prologue";
}

// Sounds.
constexpr const char* BGM_Title = "BGM_Title";
constexpr const char* BGM_Ingame = "BGM_Ingame";
constexpr const char* BGM_PopUp_Level_Start = "kd_in_start_popup_jingle";
constexpr const char* BGM_PopUp_Level_Fail = "kd_in_popup_fail_jingle";
constexpr const char* BGM_PopUp_Level_Clear = "kd_in_popup_clear_jingle";
constexpr const char* SFX_LOBBY_OUTSIDE = "quillolifel_ambience";
constexpr const char* SFX_LoginScene = "quillolife_loading";
constexpr const char* SFX_PopupOpen = "kd_sfx_ui_common_popup_open";
constexpr const char* SFX_PopupClose = "kd_sfx_ui_common_popup_close";
constexpr const char* SFX_Click = "kd_sfx_ui_common_click";
constexpr const char* SFX_Slot_Drop = "kd_sfx_ui_deco_slot_drop_install";
constexpr const char* SFX_Slot_Click = "kd_sfx_ui_deco_choose_click";
constexpr const char* SFX_Cutscene_In = "kd_sfx_ui_common_tutorial_in";
constexpr const char* SFX_Cutscene_Out = "kd_sfx_ui_common_tutorial_out";
constexpr const char* SFX_UI_GET_GOAL_COMPLETE = "kd_sfx_ui_in_goal_complete";
constexpr const char* SFX_UI_ADD_MOVE_EFFECT = "kd_sfx_ui_in_moves_add";
constexpr const char* SFX_ITEM_VACCUM = "kd_sfx_in_item_vacuum";
constexpr const char* SFX_ITEM_DRILL = "kd_sfx_in_item_drill";
constexpr const char* SFX_ITEM_HAMMER = "kd_sfx_in_item_hammer";
constexpr const char* SFX_FINALE_MOVE_COUNT = "kd_sfx_ui_in_moves_count";
constexpr const char* SFX_FINALE_GET_COIN = "kd_sfx_ui_in_moves_get_coin";
constexpr const char* SFX_FINALE = "kd_sfx_ui_in_finale";
constexpr const char* SFX_COIN_COLLECT = "kd_sfx_ui_coin_collect";
constexpr const char* SFX_PIGGY_FULL = "kd_sfx_piggy_full";
constexpr const char* SFX_LOBBY_PIGGY_ICON_GET = "kd_sfx_piggy_icon_jewel_get";
constexpr const char* SFX_PIGGY_JEWEL_IN = "kd_sfx_piggy_jewel_in";
constexpr const char* SFX_PIGGY_JEWEL_REJECT = "kd_sfx_piggy_jewel_reject";
constexpr const char* SFX_party_time_get = "kd_sfx_party_time_get_item";
constexpr const char* sfx_party_time_loss = "kd_sfx_party_time_get_lose";
constexpr const char* SFX_IN_FLOWER_SPROUT = "sfx_in_flower_sprout_";
constexpr const char* SFX_MISSION_GAUGE_BAR = "sfx_mission gauge_bar";

}  // namespace solvanta::DefineValues
