// One entry an event: its name, then its parameters in the order in which they are sent.
#include <fmt/core.h>

#include <cmath>

#include "data/DataManager.h"
#include "data/state/DefineValues.h"
#include "data/state/GameDefine.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "framework/log/TLog.h"
#include "platform/DeviceInfo.h"
#include "platform/Social.h"
#include "services/analytics/AppEventFacts.h"
#include "services/analytics/AppEventManager.h"
#include "services/analytics/HalvexAnalyticsManagerWrapper.h"
#include "services/device/AndroidNativeUtils.h"

namespace solvanta::AppEventManager {
namespace {

using namespace AppEventFacts;
using EnumTypeAssist::ToADTypeString;
using platform::Json;
using Parameter = Json::Member;
using Text = std::string_view;

// Numbers the steps of INITIAL_LAUNCH_FUNNEL_OBJ. It is reached through RunState, and the count
// starts at 0.
struct CutsceneFunnel {
    int cutscentCounter = 0;
};

// The one path from a parameter list to SendEvent, apart from the box events, which share a ready
// object. valueToSum stays empty unless the event has an amount to add up, such as an item's
// price.
void Send(Text name, std::initializer_list<Parameter> parameters, std::optional<float> valueToSum = {}) {
    SendEvent(name, Json::Object(parameters), valueToSum);
}

UserInfo& Player() {
    return DataManager::MyInfo();
}
UserStatisticInfo& Statistics() {
    return DataManager::StatisticInfo();
}

// clang-format off

// The parameters that several events share.
Parameter DevicePlatform()        { return {"DEVICE_PLATFORM", DefineValues::DeviceType}; }
// The same value as DevicePlatform under another key. Each event uses one of the two, so swapping
// them would rename a parameter in what is sent.
Parameter Platform()              { return {"PLATFORM", DefineValues::DeviceType}; }
Parameter PlayerUid()             { return {"PLAYER_UID", DataManager::GetCAUID()}; }
// For callers that bring their own payer flag, as OBJECT_CHANGE does; the overload without an
// argument reads the player's.
Parameter EverPaid(bool isPayer)  { return {"DID_PLAYER_EVER_PAY", isPayer ? "YES" : "NO"}; }
Parameter EverPaid()              { return EverPaid(Player().IsPaymentUser()); }
Parameter LoggedInAs()            { return {"DID_PLAYER_LOGGED_IN_AS", LoginKind()}; }
Parameter VipTier()               { return {"PLAYER_VIP_TIER", GetVIPGroup()}; }
Parameter HighestLevel()          { return {"PLAYER_LEVEL_HIGHEST_PLAYABLE", CurrentLevel()}; }
Parameter JewelBalance()          { return {"PLAYER_JEWEL_BALANCE_BEFORE_EVENT", Player().cash}; }
// The same cash figure as JewelBalance. The two item events send it under the coin key, the
// mission start and the box events under the jewel key.
Parameter JewelsAsCoinBalance()   { return {"PLAYER_COIN_BALANCE_BEFORE_EVENT", Player().cash}; }
// The count comes from the caller because events reckon lives differently: level start and clear
// use LivesPlusOne, the item events LivesForItemEvents, and MOVE_PURCHASED adds one to the stored
// count.
Parameter Lives(int count)        { return {"PLAYER_LIFE_REMAINS", count}; }
Parameter GameMode(int mode)      { return {"LEVEL_GAME_MODE", GameDefine::GetGameModeString(mode)}; }
// Read straight from the statistics, so unlike Level().failCount it doesn't turn into -1 outside a
// level.
Parameter FailCount()             { return {"PREVIOUSLY_FAIL_COUNT", Statistics().current_level_fail_count}; }
Parameter BoxMission()            { return {"IS_BOXMISSION", Player().GetStringSTMStep()}; }
Parameter League()                { return {"IS_LEAGUE_ON", "offline"}; }
// No party time is sent as 0, which can't be told from a step of 0.
Parameter PartyTimeOn()           { return {"IS_PARTYTIME_ON", PartyTimeStep().value_or(0)}; }
Parameter InLevel()               { return {"WHERE", "Ingame - Level"}; }
Parameter SoundState()            { return {"SOUND_CHANGED_STATUS", GetSoundStateForAppEvent()}; }

}  // namespace

// Ads.

void AppEvent_REWARD_AD_WATCHING_STARTED(Enum_AD_Step step, Text type) {
    Send("REWARD_AD_WATCHING_STARTED",
         {{"STEP", EnumTypeAssist::ToADStepString(step)}, {"ACCESSED_BY", type}, DevicePlatform()});
}

void AppEvent_REWARD_AD_WATCHING_STARTED(Enum_AD_Step step, Enum_AD_Type type) {
    // Turns the type into text and goes on to the overload above, so both forms send the same
    // event.
    AppEvent_REWARD_AD_WATCHING_STARTED(step, ToADTypeString(type));
}

void AppEvent_REWARD_AD_WATCHING_COMPLETED(Text type) {
    Send("REWARD_AD_WATCHING_COMPLETED", {{"ACCESSED_BY", type}, DevicePlatform()});
}

void AppEvent_REWARD_AD_WATCHING_COMPLETED(Enum_AD_Type type) {
    AppEvent_REWARD_AD_WATCHING_COMPLETED(ToADTypeString(type));
}

// Goes by the rewarded ad's name, and differs from that only in having no step.
void AppEvent_INTERSTITAL_AD_WATCHING_STARTED(Enum_AD_Type type) {
    Send("REWARD_AD_WATCHING_STARTED", {{"ACCESSED_BY", ToADTypeString(type)}, DevicePlatform()});
    // Besides the event, the wrapper is told of the impression; the rewarded start makes no such
    // call.
    HalvexAnalyticsManagerWrapper::Instance()->LogInterstitialAdsImpression(ToADTypeString(type));
}

void AppEvent_REWARD_AD_LOAD_FAILED(Enum_AD_Type type) {
    Send("REWARD_AD_LOAD_FAILED", {{"ACCESSED_BY", ToADTypeString(type)}, DevicePlatform()});
}

void AppEvent_REWARD_AD_WAIT_POPUP(Text step, Enum_AD_Type type) {
    // The step is the event's name here, not a parameter, so each new step text creates a new
    // event.
    Send(step, {{"ACCESSED_BY", ToADTypeString(type)}, DevicePlatform()});
}

void AppEvent_DAILY_AD_REWARD_GAINED(Text rewardItemType) {
    Send("DAILY_AD_REWARD_GAINED",
         {{"GAINED_ITEM", rewardItemType}, DevicePlatform(),
          {"DID_PLAYER_EVER_PAY", Player().IsPaymentUser() ? "Yes" : "No"},
          {"SHOWN_TO_WHOM", IsInstalledForTwoWeeks() ? "More than 14 days since installed"
                                                     : "Less than 14 days since installed"}});
}

void AppEvent_CrossPromotion(Text step) {
    Send("CROSS_PROMOTION", {{"STEP", step}, PlayerUid(), DevicePlatform()});
}

// Money and jewels.

void AppEvent_PURCHASE_STEP(Text productID, IAP_PURCHASE_STEP step, int receiptID, Text restoreError) {
    Send("PURCHASE_STEP",
         {PlayerUid(), {"STEP", ToStepLabel(step)}, {"RECEIPT_ID", receiptID == -1 ? Json("N/A") : receiptID},
          {"PRODUCT_ID_INTERNAL", productID}, {"RESTORE_ERROR", restoreError.empty() ? "N/A" : restoreError}});
}

void AppEvent_PURCHASES(int purchasedJewelCount, Text productID, Enum_Purchase_Access_Type accessType) {
    // Read once, so that all the level parameters come from one snapshot. For a purchase outside a
    // level, the level, both streaks and the goals are all -1.
    const RunningLevel level = Level();
    Send("PURCHASES",
         {{"PLAYER_TOTAL_PURCHASE_COUNT", Statistics().purchase.totlaPurchaseCount}, HighestLevel(),
          {"HOW_MANY_JEWELS", purchasedJewelCount}, {"PRODUCT_NAME", productID}, PlayerUid(), DevicePlatform(),
          {"LEVEL", level.gid}, {"CONTINUOUS_SUCCESS", level.successCount},
          {"SUCCESSIVE_FAILURE", level.failCount}, {"HOW_MANY_GOAL_REMAINS", level.goalsLeft},
          {"PLAYER_DAYS_SINCE_INSTALL", DaysSinceInstall()}, {"ACCESS_FROM", ToString(accessType)}});
}

void AppEvent_JEWEL_PURCHASED_M(Text productID, Text productType, int jewelCount, Text clickMore) {
    // Only logs: the event is still sent, with IS_PARTY_TIME at -1. The box events use 0 for the
    // same case under the same key.
    if (!PartyTimeStep()) TLog("AppEvent", true).LogError("파티타임 널이다");
    Send("JEWEL_PURCHASED_M",
         {PlayerUid(), Platform(), {"EPISODE_NUMBER", DataManager::EpisodeProgress().currentEpisodeCode},
          {"LEVEL_NUMBER", CurrentLevel()}, {"PLAYER_TOTAL_PURCHASE_COUNT", Player().pay_count},
          {"HOW_MANY_JEWELS", jewelCount}, {"PRODUCT_TYPE", productType}, {"PRODUCT_TYPE_SPECIFIC", productID},
          {"DID_CLICK_MORE_PRODUCT", clickMore}, {"IS_PARTY_TIME", PartyTimeStep().value_or(-1)}});
}

void AppEvent_JEWEL_CONSUMED(Enum_JewelUseType category, int jewelSpendAmont) {
    Send("JEWEL_CONSUMED",
         {PlayerUid(), Platform(), {"EPISODE_NUMBER", DataManager::CurrentEpisodeCode()},
          {"LEVEL_NUMBER", Player().current_game_level}, {"CATEGORY", ToString(category)},
          {"HOW_MANY_JEWELS", jewelSpendAmont}});
}

void AppEvent_MOVE_PURCHASED() {
    constexpr int ReportedPrice = 50;  // Whatever the moves really cost.
    const RunningLevel level = Level();
    Send("MOVE_PURCHASED",
         {{"PRICE_IN_JEWEL", ReportedPrice},
          {"CUMSUM_PURCHASE_COUNT_INCLUDING_THIS", Statistics().bought5MoveCount},
          {"PURCHASE_COUNT_INCLUDING_THIS", level.addMove5}, Lives(DataManager::UserInfo().lifeData.life_count + 1),
          {"LEVEL_NUMBER", level.gid}, {"LEVEL_OBJECTIVE_LEFT", level.goalsLeft},
          {"COUNT_ALREADY_SPENT_INGAME_ITEM", Statistics().ingameItemUseCount}, DevicePlatform()});
}

// The first run on a device.

void AppEvent_FIRST_SESSION_TIME(int time) {
    if (!IsFirstPlay()) return;
    // The time goes out twice, as a parameter and as the value to sum. PLAYER_UID holds the
    // device's ID here, not the one that PlayerUid() gives.
    Send("FIRST_SESSION_TIME", {{"SESSION_TIME_SO_FAR", time}, {"PLAYER_UID", DefineValues::DeviceUniqueID()}},
         time);
}

void AppEvent_INITIAL_LAUNCH_FUNNEL(Text step) {
    // Steps that come before the social service is ready are dropped here, not kept for later.
    // INITIAL_LAUNCH_FUNNEL_OBJ has no such condition.
    if (!IsFirstPlay() || !Service<platform::Social>().IsInitialized()) return;
    Send("INITIAL_LAUNCH_FUNNEL", {{"STEP", step}, DevicePlatform()});
}

void AppEvent_INITIAL_LAUNCH_FUNNEL_forLevelPlay(int currentLevel, bool isStart) {
    // Level numbers start after 99: starting level 1 gives "100.Level Started1", clearing it
    // "101.Level Cleared1", and starting level 2 "101.Level Started2". Clearing one level and
    // starting the next therefore share a number, and the text tells them apart.
    AppEvent_INITIAL_LAUNCH_FUNNEL(fmt::format("{:02}.Level {}{}", currentLevel + (isStart ? 99 : 100),
                                               isStart ? "Started" : "Cleared", currentLevel));
}

void AppEvent_INITIAL_LAUNCH_FUNNEL_OBJ(Text step) {
    // Returns before the counter is touched, so later runs don't use up numbers.
    if (!IsFirstPlay()) return;
    // The counter is read and then raised, so the first step is prefixed 00 and the next 01. The
    // elapsed time is rounded to the nearest second: 12.4 gives 12 and 12.5 gives 13.
    Send("INITIAL_LAUNCH_FUNNEL_OBJ",
         {{"STEP", fmt::format("{:02}.{}", RunState<CutsceneFunnel>().cutscentCounter++, step)}, PlayerUid(),
          {"TIME_ELAPSED_SINCE_LAUNCH_IN_SECONDS", std::lround(Time::Now())}, DevicePlatform()});
}

// Levels.

void AppEvent_LEVEL_STARTED(int currentLevel, int gameMode) {
    // GOAL_COUNT is what is left at the moment of sending, so it is the full count only before
    // play has reduced any goal. It is -1 if the level's storage doesn't exist yet.
    Send("LEVEL_STARTED",
         {{"LEVEL_NUMBER", currentLevel}, GameMode(gameMode), DevicePlatform(), FailCount(),
          Lives(LivesPlusOne()), {"GOAL_COUNT", Level().goalsLeft}, BoxMission()});
}

void AppEvent_LEVEL_CLEARED(int currentLevel, int gameMode, int earnCoinTotal, int earnCoinBonus, int playTime) {
    Send("LEVEL_CLEARED",
         {{"LEVEL_NUMBER", currentLevel}, GameMode(gameMode), {"COIN_EARNED_TOTAL", earnCoinTotal},
          {"COIN_BONUS", earnCoinBonus}, DevicePlatform(), FailCount(), {"PLAYTIME_IN_SECONDS", playTime},
          Lives(LivesPlusOne()), BoxMission()});
}

// Unlike the start and the clear, a failure carries no life count.
void AppEvent_LEVEL_FAILED(int currentLevel, int gameMode, int playTime) {
    Send("LEVEL_FAILED",
         {{"LEVEL_NUMBER", currentLevel}, GameMode(gameMode), DevicePlatform(), FailCount(),
          {"PLAYTIME_IN_SECONDS", playTime}, BoxMission()});
}

void AppEvent_COIN_EARNED(int currentLevel, int coinAmount, bool isNormal) {
    Send("COIN_EARNED", {{"HOW_MANY_COIN", coinAmount}, {"LEVEL_NUMBER", currentLevel},
                         {"EARNED_BY", isNormal ? "Normal" : "Bonus"}});
}

void AppEvent_Start_Item_Used(int gid, Text type, int itemPrice, int remainItemCount) {
    // The level number goes out as text here, while the level events send a number. The price is
    // both a parameter and the value to sum.
    Send("START_ITEM_USED",
         {PlayerUid(), DevicePlatform(), EverPaid(), LoggedInAs(), JewelsAsCoinBalance(),
          {"LEVEL_NUMBER", std::to_string(gid)}, {"NUMBER_OF_THIS_ITEM_AFTER_USED", remainItemCount}, League(),
          PartyTimeOn(), Lives(LivesForItemEvents()), {"ITEM_TYPE", type}, {"ITEM_PRICE_IN_COIN", itemPrice},
          InLevel(), BoxMission()},
         itemPrice);
}

void AppEvent_Ingame_Item_Used(Text type, int itemPrice, int remainItemCount) {
    // One snapshot for both move counts. NUMBER_OF_MOVES_GIVEN can be -1 while
    // NUMBER_OF_MOVES_LEFT is real, if the level's state manager isn't found.
    const RunningLevel level = Level();
    Send("INGAME_ITEM_USED",
         {PlayerUid(), DevicePlatform(), EverPaid(), LoggedInAs(), JewelsAsCoinBalance(), {"ITEM_TYPE", type},
          {"ITEM_PRICE_IN_COIN", itemPrice}, {"NUMBER_OF_THIS_ITEM_AFTER_USED", remainItemCount},
          {"NUMBER_OF_MOVES_GIVEN", level.givenMoveCount}, {"NUMBER_OF_MOVES_LEFT", level.moveCount}, League(),
          PartyTimeOn(), Lives(LivesForItemEvents()), InLevel(), BoxMission()},
         itemPrice);
}

void AppEvent_STM_Started() {
    Send("MISSION_STARTED", {PlayerUid(), VipTier(), EverPaid(), LoggedInAs(), JewelBalance(), HighestLevel()});
}

void AppEvent_STM_Box_Completed(int stmStep) {
    // Built once and passed to each event below, so a milestone carries the same values as the
    // general event. The item IDs don't follow the order of the list: vacuum is 5 and dice is 4.
    // An item without a record is sent as null.
    const Json parameters = Json::Object(
        {PlayerUid(), VipTier(), EverPaid(),
         {"PLAYER_INGAME_ITEM_REMAINS_HAMMER", OwnedCount(2)}, {"PLAYER_INGAME_ITEM_REMAINS_DRILL", OwnedCount(3)},
         {"PLAYER_INGAME_ITEM_REMAINS_VACUUM", OwnedCount(5)}, {"PLAYER_INGAME_ITEM_REMAINS_DICE", OwnedCount(4)},
         {"PLAYER_BOOSTER_REMAINS_ROCKET", OwnedCount(6)}, {"PLAYER_BOOSTER_REMAINS_TNT", OwnedCount(7)},
         {"PLAYER_BOOSTER_REMAINS_MIRRORBALL", OwnedCount(8)}, JewelBalance(), HighestLevel(),
         {"IS_PARTY_TIME", PartyTimeStep().value_or(0)}, {"EVENT_UTC_DATE", EventDate()},
         {"MISSION_LEVEL", stmStep}, Platform()});
    SendEvent("BOX_COMPLETED_M", parameters);
    // The first three boxes send a second event beside the general one: step 2 sends
    // BOX_COMPLETED_M and SECOND_BOX_COMPLETED_M, step 4 only the former.
    if (stmStep == 1) SendEvent("FIRST_BOX_COMPLETED_M", parameters);
    if (stmStep == 2) SendEvent("SECOND_BOX_COMPLETED_M", parameters);
    if (stmStep == 3) SendEvent("THIRD_BOX_COMPLETED_M", parameters);
}

// The lobby and the settings.

void AppEvent_BUTTON_CLICKED(Enum_AppEvent_ButtonType buttonType) {
    Send("BUTTON_CLICKED", {{"CATEGORY", ToString(buttonType)}});
}

void AppEvent_OBJ_INSTALLED(int order, int episodeCode) {
    Send("OBJ_INSTALLED", {{"OBJ_ORDER", order}, {"EPISODE_NUMBER", episodeCode}, Platform()});
}

void AppEvent_OBJECT_CHANGE(int slotID, bool isPayer, int episodeNo) {
    // Only the last four digits of the episode are kept: 20003 is sent as 3, and numbers from 0 to
    // 9999 are unchanged. The payer flag is the caller's.
    Send("OBJECT_CHANGE", {{"SLOT_ID", slotID}, EverPaid(isPayer), {"EPISODE_NUMBER", episodeNo % 10000}});
}

void AppEvent_EpisodeShare(int episodeNumber) {
    // The episode number goes out as given, without the reduction that OBJECT_CHANGE makes.
    Send("SHARE_CLICKED", {{"EPISODE_NUMBER", episodeNumber}, DevicePlatform()});
}

void AppEvent_SESSION_SOUND_CHECK(Text place, int changeCount) {
    Send("SESSION_SOUND_CHECK", {{"LEVEL_NUMBER", CurrentLevel()}, {"WHERE_DID_YOU_CHANGED", place}, SoundState(),
                                 {"DID_SOUND_CHANGED_COUNT", changeCount}});
}

void APPEVENT_SESSION_SOUND_SETTING(Text place) {
    // Has to stay ahead of the send: when it returns true, nothing goes out.
    if (Already__SOUND_SETTING_SEND_ON_LOBBY()) return;
    // Shares its event name with AppEvent_SESSION_SOUND_CHECK but not its parameters. This one has
    // the media volume and the scene, the other the level, the place and the number of changes;
    // only the sound state is in both.
    Send("SESSION_SOUND_CHECK", {{"SOUND_SETTING_STATUS", AndroidNativeUtils::GetMediaVolume()},
                                 {"SOUND_RECORD_SCENCE", place}, SoundState()});
}

void AppEvent_PP_POPUP_FUNNEL_M_1(Text step) {
    // The language is read from the device on each call, so a change between two steps shows in
    // the later one.
    Send("PP_POPUP_FUNNEL_M_1",
         {{"STEP", step}, DevicePlatform(), {"DEVICE_LANGUAGE", platform::DeviceInfo::Read().language}});
}

// clang-format on

}  // namespace solvanta::AppEventManager
