/*
 * Decides how a level ended and runs what follows. A win goes through the finale to LevelSuccess,
 * which sends the report and opens the success popup; a fail goes through the bundle, the streak
 * bundle and the ad, and either returns to play with extra moves or ends in PopUpAskRestart.
 * currentResult marks a result that still waits for flying effects, and RemoveCollectingEffect
 * resumes it when the last one lands. level_finish guards the report: whichever path reaches
 * SendReport first sends it, and later ones send nothing.
 */
#include "levelflow/result/LevelResultChecker.h"

#include <algorithm>
#include <cmath>

#include "crosspromo/TW_CrossPromotionBase.h"
#include "data/DataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "data/state/GameDefine.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "engine/Prelude.h"
#include "framework/popup/PopupManager.h"
#include "framework/scene/CustomSceneManager.h"
#include "level/FinaleController.h"
#include "level/IngameDataStorage.h"
#include "level/IngameStateManager.h"
#include "levelflow/RewardedAd.h"
#include "levelflow/life/LifeSystem.h"
#include "levelflow/offers/PopUpIngameMoveRewardAD.h"
#include "levelflow/offers/PopUpLevelFailSlide.h"
#include "levelflow/result/Interstitials.h"
#include "levelflow/result/PopUpLevelSuccess.h"
#include "levelflow/streak/WinStreak.h"
#include "services/analytics/AppEventManager.h"

namespace solvanta {
namespace {

constexpr float ClearPopupDelay = 0.5f;
const PopupOptions Queued{.showAfterActiveIsClosed = true};

const LevelData& PlayedLevel() {
    return ZezuVirurGlobalDataStorage::Instance()->loadLevelData;
}

int PlayTime() {
    return RoundedPlayTime(Time::Now() - PlayedLevel().startTimeStamp);
}

// What the reply to a win needs. It holds copies, because the level may be long gone by then.
struct ClearedLevel {
    int gid;
    int gameMode;
    int playTime;

    // Runs when the server answers. The level is compared before and after MoveToNextGameLevel,
    // because a win that does not advance the player, such as a replay, must not fetch the mission
    // reward. The coins credited are those of the reply, not the ones the level counted.
    void operator()(bool /*result*/, int coins) const {
        UserInfoContainer& player = DataManager::UserInfo();
        AppEventManager::AppEvent_COIN_EARNED(player.GetCurrentGameLevel(), coins, true);

        const int levelBefore = player.myInfo.GetCurrentGameLevel();
        player.MoveToNextGameLevel();
        const bool hasAdvanced = player.myInfo.GetCurrentGameLevel() > levelBefore;
        player.myInfo.EarnCoin(coins);
        LifeSystem::Instance()->AddLife(1);
        player.statisticInfo.LevelClear();

        NetworkMessageFunctions::Net_PiggyBankInfo();
        if (hasAdvanced && player.myInfo.IsLevelToGetSTMReward(gid))
            NetworkMessageFunctions::Net_STMGetReward();
        AppEventManager::AppEvent_LEVEL_CLEARED(gid, gameMode, coins, 0, playTime);
        player.statisticInfo.ingameItemUseCount = 0;
    }
};

void RecordFail() {
    const LevelData& level = PlayedLevel();
    DataManager::StatisticInfo().LevelFail();
    AppEventManager::AppEvent_INITIAL_LAUNCH_FUNNEL("9998.Level Failed" + std::to_string(level.gid));
    if (LifeSystem::Instance()->CurrentLifeCount() == 0) {
        AppEventManager::AppEvent_INITIAL_LAUNCH_FUNNEL("9999. No More Lives");
    }
    AppEventManager::AppEvent_LEVEL_FAILED(level.gid, level.game_mode, PlayTime());
}

void PlayJingle(std::string_view jingle) {
    AudioController::StopMusic();
    AudioController::PlayMusic(jingle);
}

}  // namespace

int RoundedPlayTime(double seconds) {
    // In the default rounding mode a half goes to the even second: 40.5 becomes 40 and stays 40,
    // while 41.2 becomes 41, and (41 + 9) / 10 * 10 gives 50. Zero stays zero.
    return (static_cast<int>(std::nearbyint(seconds)) + 9) / 10 * 10;
}

void LevelResultChecker::Bind(Binder& bind) {
    bind.Field("finaleController", finaleController);
    bind.Field("popUpLevelSuccess", popUpLevelSuccess);
}

void LevelResultChecker::Start() {
    popUpLevelSuccess->Self().SetActive(false);
    LevelStart();
}

// The lobby has shown the ad break that was due. A loss must not bring the same one back.
void LevelResultChecker::LevelStart() {
    ZezuVirurGlobalDataStorage::Instance()->canShowInterstitialAD = false;
}

void LevelResultChecker::execute() {
    const auto& goals = ZezuVirurGlobalDataStorage::Instance()->collectGoals;
    // A goal is met when its number has come down to zero. Goals are tested before moves, so
    // meeting the last goal with the last move is a win; an empty goal list counts as met too.
    if (std::ranges::all_of(goals, [](const auto& goal) { return goal.second <= 0; })) {
        DoFinale();
    } else if (IngameStateManager::Instance()->GetMoveCount() <= 0) {
        DoFail();
    }
}

void LevelResultChecker::RemoveCollectingEffect(Ref<Object> effect) {
    // Goes on only when this call removed the last effect. An unknown effect, or a second removal
    // of the same one, must not trigger the result again.
    if (std::erase(collectingEffectObject, effect) == 0 || !collectingEffectObject.empty()) return;
    if (currentResult == CURRENT_LEVEL_RESULT::SUCCESS) LevelSuccess();
    if (currentResult == CURRENT_LEVEL_RESULT::FAIL) DoFail();
}

NetLevelEndParams LevelResultChecker::MakeReport(bool isWon) const {
    const auto level = IngameDataStorage::Instance();
    const auto& specials = finaleController->GetRemainSpecialBlocks();

    NetLevelEndParams report;
    report.gid = PlayedLevel().gid;
    report.gameResult = isWon;
    report.remainItems.assign(specials.begin(), specials.end());
    // A loss reports no coins and no moves; GiveUp puts the real move count back afterwards.
    report.earnCoins = isWon ? level->totalCoin : 0;
    report.remainMoves = isWon ? IngameStateManager::Instance()->GetMoveCount() : 0;
    report.tableVersion = DataManager::GameInfo().GetTableVersion(Enum_TableType::GameResulCalcTable);
    report.ingameItem1 = level->ingameItem1;
    report.ingameItem2 = level->ingameItem2;
    report.ingameItem3 = level->ingameItem3;
    report.ingameItem4 = level->ingameItem4;
    report.addMove3 = level->addMove3;
    report.addMove5 = level->addMove5;
    report.bigQuery = level->bigQueriesDatas;
    return report;
}

void LevelResultChecker::SendReport(const NetLevelEndParams& report, Action<bool, int> onComplete) {
    // The first report wins. A later call returns here without sending, and its onComplete is
    // dropped. The loss is remembered only after this test, so one level cannot be remembered as
    // lost twice.
    if (std::exchange(level_finish, true)) return;
    if (!report.gameResult) WinStreak::RememberLoss();
    NetworkMessageFunctions::Net_LevelEnd(report, std::move(onComplete));
}

void LevelResultChecker::OnCloseContinuePopUp() {
    SendReport(MakeReport(false));
}

void LevelResultChecker::OnLevelFailclousePopUp() {
    IngameStateManager::Instance()->LevelFinish();
}

void LevelResultChecker::GiveUp() {
    NetLevelEndParams report = MakeReport(false);
    // Unlike a loss by moves, leaving reports no special blocks but does report the moves left
    // unused.
    report.remainItems.clear();
    report.remainMoves = IngameStateManager::Instance()->GetMoveCount();
    IngameStateManager::Instance()->LevelFinish();
    SendReport(report);
}

void LevelResultChecker::DoFinale() {
    finaleController->AddEventListener(FinaleController::ON_COMPLETE_FINALE,
                                       {this, &LevelResultChecker::OnFinaleComplete});
    finaleController->StartFinale();
    AppEventManager::AppEvent_INITIAL_LAUNCH_FUNNEL_forLevelPlay(PlayedLevel().gid, false);
}

void LevelResultChecker::OnFinaleComplete(const std::string& event) {
    finaleController->RemoveEventListener(event, {this, &LevelResultChecker::OnFinaleComplete});
    LevelSuccess();
}

void LevelResultChecker::LevelSuccess() {
    // Set before the test below: if effects are still flying, this is what lets
    // RemoveCollectingEffect call back in.
    currentResult = CURRENT_LEVEL_RESULT::SUCCESS;
    if (level_finish || !collectingEffectObject.empty()) return;

    // Taken before the report, because the reply advances the level and asks for new piggy bank
    // data, while the popup has to show things as they stood before the win.
    const BeforeTheWin before{DataManager::MyInfo().current_game_level,
                              DataManager::ContentsDataInfo().PiggyBankInfo().piggyBankData};
    SendReport(MakeReport(true),
               Always(ClearedLevel{PlayedLevel().gid, PlayedLevel().game_mode, PlayTime()}));
    Interstitials::CheckAfterClear();

    tween::After(ClearPopupDelay, {this, [this, before] { ShowLevelSuccessPopUp(before); }});
}

void LevelResultChecker::ShowLevelSuccessPopUp(const BeforeTheWin& before) {
    currentResult = CURRENT_LEVEL_RESULT::END;
    popUpLevelSuccess->Self().SetActive(true);
    popUpLevelSuccess->SetCoin(IngameDataStorage::Instance()->totalCoin, PlayedLevel(), before);
    PlayJingle("kd_in_popup_clear_jingle");
}

void LevelResultChecker::DoFail() {
    currentResult = CURRENT_LEVEL_RESULT::FAIL;
    if (level_finish || !collectingEffectObject.empty()) return;

    // Counts each time the moves run out, not each level lost: a player who buys moves and runs
    // out again raises the count twice in one level.
    ++ZezuVirurGlobalDataStorage::Instance()->levelFailTotalCount;
    if (!CustomSceneManager::IS_FROM_TEST_LOBBY()) RecordFail();
    ShowContinuePopUp();
}

void LevelResultChecker::ShowContinuePopUp() {
    // From here an effect that lands late finds neither SUCCESS nor FAIL, and cannot start the
    // chain twice.
    currentResult = CURRENT_LEVEL_RESULT::END;
    PlayJingle("kd_in_popup_fail_jingle");
    OfferBundle(Popups().LevelFailSlidePopup, {this, &LevelResultChecker::CheckPartyTimeOffer});
}

void LevelResultChecker::CheckPartyTimeOffer() {
    if (WinStreak::Step() <= 0) return CheckAdOffer();
    OfferBundle(Popups().PopUpPartyTimeBuyMove, {this, &LevelResultChecker::CheckAdOffer});
}

void LevelResultChecker::OfferBundle(const Template& offer, Action<> onRefused) {
    const auto popup = PopupManager::ShowPopup<PopUpLevelFailSlide>(offer, Queued);
    // The popup is asked after it has closed whether it sold anything. If it did, play resumes
    // with its bundle; if not, onRefused moves the chain on to the next offer.
    const auto closed = [this, popup, onRefused] {
        popup->IsBuy() ? ContinueWithBundle(popup->RewardData()) : onRefused();
    };
    popup->SetPopupClosedAction({this, closed});
}

void LevelResultChecker::ContinueWithBundle(const MovePhaseRewardListData& bundle) {
    const auto level = IngameDataStorage::Instance();
    const auto state = IngameStateManager::Instance();
    ++level->addMove5;
    AppEventManager::AppEvent_MOVE_PURCHASED();

    Play3MoveAddEffect();
    currentResult = CURRENT_LEVEL_RESULT::DEFAULT;
    state->AddMoveCountUsingCoin(bundle.moveAmount);
    if (ZezuVirurGlobalDataStorage::Instance()->HasNormalBooster()) state->RunBoosterFromBundleMove();
    // The phase rises by one per purchase and stays at BuyMoveMaxPhase once there.
    level->currentBuyMovePhase = std::min(level->currentBuyMovePhase + 1, GameDefine::BuyMoveMaxPhase);
}

void LevelResultChecker::Play3MoveAddEffect() {
    AudioController::Play("kd_sfx_ui_in_moves_add");
}

// The ad is offered on every other pass that comes this far.
void LevelResultChecker::CheckAdOffer() {
    if (RewardedAd::IsLimited(SPEC_AD_ID::LEVEL_FAIL_MOVE_3)) return PopUpAskRestart();
    // The flag starts false, so the first pass shows the ad, the second skips it and the third
    // shows it again. A pass stopped by the limit returns earlier and does not use up a turn.
    shown3moveAD = !shown3moveAD;
    if (!shown3moveAD) return PopUpAskRestart();

    const auto popup = PopupManager::ShowPopup<PopUpIngameMoveRewardAD>(Popups().PopUpIngameMoveRewardAD);
    popup->SetPopupClosedAction({this, [this, popup] { OnAdOfferClosed(popup->isAdded); }});
}

void LevelResultChecker::OnAdOfferClosed(bool isEarned) {
    if (!isEarned) {
        TW_CrossPromotionBase::UpdateAdditionalConditionValue(CrossPromotionType::FailLobby, 1);
        return PopUpAskRestart();
    }
    currentResult = CURRENT_LEVEL_RESULT::DEFAULT;
    IngameStateManager::Instance()->Add3MoveCountWatchAD();
}

void LevelResultChecker::PopUpAskRestart() {
    // ForceGameOverOnCantShuffle comes in here directly, past the offers and the count in DoFail.
    // The test must precede OnCloseContinuePopUp, which sets level_finish itself.
    if (level_finish) return;
    Interstitials::CheckAfterFail();
    OnCloseContinuePopUp();
    PopupManager::ShowPopup<DefaultPopup>(Popups().PopUpLevelRestart, Queued)
        ->SetPopupClosedAction({this, &LevelResultChecker::OnLevelFailclousePopUp});
}

SOLVANTA_COMPONENT(LevelResultChecker);

}  // namespace solvanta
