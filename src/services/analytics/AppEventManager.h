// The catalogue of app events. Each goes to the social network and, once that is ready, to mobile analytics.
// Dashboards know the names, keys and steps as they are spelt here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Json.h"
#include "platform/MobileAnalytics.h"
#include "services/ads/Enum_AD_Type.h"
#include "services/analytics/AppEventTypes.h"

namespace solvanta::AppEventManager {

bool& MobileAnalyticsInitialized();
bool& Already__SOUND_SETTING_SEND_ON_LOBBY();

// The first call of a run decides for the whole run.
bool IsFirstPlay();

// The parameters are a JSON object; a null goes out as "0".
void SendEvent(std::string_view eventName, platform::Json param, std::optional<float> valueToSum = {});
void LogAnalyticsEvent(std::string_view eventName, const platform::Json& param);
platform::MobileAnalytics::Parameters ParseAsAnalyticsParameters(const platform::Json& param);

// Ads.
void AppEvent_REWARD_AD_WATCHING_STARTED(Enum_AD_Step step, std::string_view type);
void AppEvent_REWARD_AD_WATCHING_STARTED(Enum_AD_Step step, Enum_AD_Type type);
void AppEvent_REWARD_AD_WATCHING_COMPLETED(std::string_view type);
void AppEvent_REWARD_AD_WATCHING_COMPLETED(Enum_AD_Type type);
void AppEvent_INTERSTITAL_AD_WATCHING_STARTED(Enum_AD_Type type);
void AppEvent_REWARD_AD_LOAD_FAILED(Enum_AD_Type type);
void AppEvent_REWARD_AD_WAIT_POPUP(std::string_view step, Enum_AD_Type type);
void AppEvent_DAILY_AD_REWARD_GAINED(std::string_view rewardItemType);
void AppEvent_CrossPromotion(std::string_view step);

// Money and jewels.
void AppEvent_PURCHASE_STEP(std::string_view productID, IAP_PURCHASE_STEP step, int receiptID = -1,
                            std::string_view restoreError = {});
void AppEvent_PURCHASES(int purchasedJewelCount, std::string_view productID,
                        Enum_Purchase_Access_Type accessType);
void AppEvent_JEWEL_PURCHASED_M(std::string_view productID, std::string_view productType, int jewelCount,
                                std::string_view clickMore);
void AppEvent_JEWEL_CONSUMED(Enum_JewelUseType category, int jewelSpendAmont);
void AppEvent_MOVE_PURCHASED();

// The first run on a device; these send nothing in any other.
void AppEvent_FIRST_SESSION_TIME(int time);
void AppEvent_INITIAL_LAUNCH_FUNNEL(std::string_view step);
void AppEvent_INITIAL_LAUNCH_FUNNEL_forLevelPlay(int currentLevel, bool isStart);
void AppEvent_INITIAL_LAUNCH_FUNNEL_OBJ(std::string_view step);

// Levels.
void AppEvent_LEVEL_STARTED(int currentLevel, int gameMode);
void AppEvent_LEVEL_CLEARED(int currentLevel, int gameMode, int earnCoinTotal, int earnCoinBonus,
                            int playTime);
void AppEvent_LEVEL_FAILED(int currentLevel, int gameMode, int playTime);
void AppEvent_COIN_EARNED(int currentLevel, int coinAmount, bool isNormal);
void AppEvent_Start_Item_Used(int gid, std::string_view type, int itemPrice, int remainItemCount);
void AppEvent_Ingame_Item_Used(std::string_view type, int itemPrice, int remainItemCount);
void AppEvent_STM_Started();
void AppEvent_STM_Box_Completed(int stmStep);

// The lobby and the settings.
void AppEvent_BUTTON_CLICKED(Enum_AppEvent_ButtonType buttonType);
void AppEvent_OBJ_INSTALLED(int order, int episodeCode);
void AppEvent_OBJECT_CHANGE(int slotID, bool isPayer, int episodeNo);
void AppEvent_EpisodeShare(int episodeNumber);
void AppEvent_SESSION_SOUND_CHECK(std::string_view place, int changeCount);
void APPEVENT_SESSION_SOUND_SETTING(std::string_view place);
void AppEvent_PP_POPUP_FUNNEL_M_1(std::string_view step);

}  // namespace solvanta::AppEventManager
