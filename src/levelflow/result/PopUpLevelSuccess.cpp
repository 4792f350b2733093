/*
 * Runs the popup after a win, from the coin count to leaving the level. SetCoin starts it: the
 * piggy bank act if there is one, then the count, then the finale that brings up the buttons; Skip
 * jumps straight to the finale. The player may then raise the coins once, by an ad or by jewels,
 * or close; either sets isSettled, which shuts out any later raise. If the box mission is on, it
 * plays once before LevelFinish ends the level, and beforeSTMRewardEffect tells whether it is
 * still to come.
 */
#include "levelflow/result/PopUpLevelSuccess.h"

#include <fmt/format.h>
#include <cmath>

#include "data/DataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "engine/Prelude.h"
#include "framework/text/UILocalization.h"
#include "framework/tween/IconJumpTween.h"
#include "framework/tween/NumberAutoCountEffect.h"
#include "framework/ui/UILoadingBlocker.h"
#include "framework/util/GlobalFunctions.h"
#include "level/IngameStateManager.h"
#include "level/hud/UIIngameTopController.h"
#include "levelflow/effects/Effector.h"
#include "levelflow/result/ClearMissionShow.h"
#include "levelflow/result/ClearPiggyShow.h"
#include "lobby/hud/UILobbyMain.h"
#include "lobby/mission/MissionState.h"
#include "services/ads/GoogleMobileAdsManager.h"
#include "services/analytics/AppEventManager.h"
#include "shop/ads/PopupRewardADWait.h"
#include "shop/purchase/PaymentManager.h"

namespace solvanta {
namespace {

constexpr float CountSeconds = 2.5f;
constexpr float MoveCoinDelay = 0.8f;
constexpr float JumpingCoinScale = 1.2f;
constexpr float CoinGrowSeconds = 0.5f;
constexpr float BackLightDelay = 0.6f;
constexpr float ButtonDelay = 1;
constexpr float RaiseSeconds = 0.5f;
constexpr float LeaveSeconds = 1;
constexpr float MakeRoomSeconds = 0.5f;
constexpr float ButtonsBackDelay = 0.2f;
constexpr float SlideOutSeconds = 0.4f;

float AdRate() {
    return DataManager::GameInfo().gameResultCalcTable.GetClearAddCoinRateByAD();
}

// Runs on the server's reply, so the jewels are spent only now, although AddCoinByJewel has
// checked them before. The coins come on top of those that the reply to the win credits.
void CreditRaise(int extraCoins, bool useCash) {
    if (useCash) {
        AppEventManager::AppEvent_JEWEL_CONSUMED(Enum_JewelUseType::X2Coin, PopUpLevelSuccess::DoublePrice);
        DataManager::MyInfo().SpendCash(PopUpLevelSuccess::DoublePrice);
        UILobbyMain::UpdateCashInfo();
    }
    DataManager::MyInfo().EarnCoin(extraCoins);
    if (useCash) UILobbyMain::UpdateTopUIInfo();
}

}  // namespace

void PopUpLevelSuccess::Bind(Binder& bind) {
    DefaultPopup::Bind(bind);
    adButtons.Bind(bind);
    bind.Field("txtLevel", txtLevel);
    bind.Field("coinPanel", coinPanel);
    bind.Field("coinIcon", coinIcon);
    bind.Field("autoCoinCountEffect", autoCoinCountEffect);
    bind.Field("jumpingCoins", jumpingCoins);
    bind.Field("CoinEffectContainerOnGoal", CoinEffectContainerOnGoal);
    bind.Field("CoinEffectContainerOnMove", CoinEffectContainerOnMove);
    bind.Field("TabToSkipObject", TabToSkipObject);
    bind.Field("womanAni", womanAni);
    bind.Field("manAni", manAni);
    bind.Field("txtGreat", txtGreat);
    bind.Field("coinBackLight", coinBackLight);
    bind.Field("coinBoomParticle", coinBoomParticle);
    bind.Field("buttonPanel", buttonPanel);
    bind.Field("ADButtonPanel", ADButtonPanel);
    bind.Field("txtAdRate", txtAdRate);
    bind.Field("jewelButton", jewelButton);
    bind.Field("txtJewelPrice", txtJewelPrice);
    bind.Field("piggyShow", piggyShow);
    bind.Field("missionShow", missionShow);
    bind.Handler("Skip", &PopUpLevelSuccess::Skip);
    bind.Handler("OnShowADFor2XCoin", &PopUpLevelSuccess::OnShowADFor2XCoin);
    bind.Handler("AddCoinByJewel", &PopUpLevelSuccess::AddCoinByJewel);
    bind.Handler("PlayCloseAnimation", &PopUpLevelSuccess::PlayCloseAnimation);
}

void PopUpLevelSuccess::OnEnable() {
    ADButtonPanel->SetActive(!RewardedAd::IsLimited(SPEC_AD_ID::COIN_50_PERCENT));
    txtAdRate->SetText(fmt::format("x{:.3g}", AdRate()));
    txtJewelPrice->SetNumber(DoublePrice);
}

void PopUpLevelSuccess::OnDisable() {
    // A blocker raised for an ad or a report must not outlive the popup that would have closed it.
    if (UILoadingBlocker::HasInstance() && UILoadingBlocker::Instance()->IsShown()) {
        UILoadingBlocker::Instance()->CloseLoadingBlocker();
    }
}

void PopUpLevelSuccess::SetCoin(int earnedCoin, const LevelData& level, const BeforeTheWin& before) {
    nEarnedCoin = earnedCoin;
    gid = level.gid;
    // A replayed level earns no box, so it must not be shown opening one.
    isSTMMode = gid == before.playerLevel && IsMissionRunning(gid);
    txtLevel->SetText(gid);
    adButtons.CheckNetworkForAd();

    if (DataManager::ContentsDataInfo().PiggyBankInfo().CanUsePiggy() && !GlobalFunctions::IsOffline()) {
        piggyShow->Play(before.piggyBank, {this, &PopUpLevelSuccess::CountCoins});
    } else {
        CountCoins();
    }
}

void PopUpLevelSuccess::CountCoins() {
    // Also needed when the piggy act has run to its end, since Hide is what deactivates it.
    piggyShow->Hide();
    coinIcon->SetActive(true);
    JumpCoins(CoinEffectContainerOnGoal);
    if (IngameStateManager::Instance()->GetMoveCount() > 0) {
        const auto cashInMoves = [this] {
            JumpCoins(CoinEffectContainerOnMove);
            FindOfType<UIIngameTopController>()->DeCreaseMoveCountPerform();
        };
        moveCoinTimer = tween::After(MoveCoinDelay, {this, cashInMoves});
    }
    autoCoinCountEffect->Play(0, nEarnedCoin, CountSeconds, {this, &PopUpLevelSuccess::PlayFinaleEffect});
}

void PopUpLevelSuccess::JumpCoins(const std::vector<Ref<IconJumpTween>>& coins) {
    const auto landed = [this](Ref<IconJumpTween> coin) {
        coin->Self().SetActive(false);
        // Coins still in the air when the player skips land without sound or bounce.
        if (IsSkip) return;
        AudioController::Play("kd_sfx_ui_in_moves_get_coin");
        coinIcon->Get<Animator>()->Play("Catch");
    };
    for (const Ref<IconJumpTween>& coin : coins) {
        tween::Scale(coin->Self(), JumpingCoinScale, CoinGrowSeconds);
        coin->Do({this, landed}, {});
    }
}

void PopUpLevelSuccess::Skip() {
    if (std::exchange(IsSkip, true) || WasPlayedFinaleEffect) return;
    piggyShow->Hide();
    jumpingCoins->SetActive(false);
    moveCoinTimer.Kill();
    // The tap may come during the piggy act, before CountCoins has shown the icon or given the
    // counter its target, so both are done here.
    coinIcon->SetActive(true);
    autoCoinCountEffect->SetEndNum(nEarnedCoin);
    autoCoinCountEffect->Skip();
    PlayFinaleEffect();
}

void PopUpLevelSuccess::PlayFinaleEffect() {
    // Both the end of the count and Skip lead here, so the flag keeps the finale from starting
    // twice.
    if (!std::exchange(WasPlayedFinaleEffect, true)) StartRoutine(RevealFinale());
}

Routine PopUpLevelSuccess::RevealFinale() {
    TabToSkipObject->SetActive(false);
    AudioController::Play("kd_sfx_ui_in_finale");
    manAni->Self().SetActive(true);
    womanAni->Self().SetActive(true);
    txtGreat->Self().SetActive(true);
    co_await Seconds(BackLightDelay);

    coinBackLight->Self().SetActive(true);
    coinBoomParticle->SetActive(true);
    // The waits add up: 0.6 seconds to the light, then 0.4 more, so the buttons come 1 second
    // after the start.
    co_await Seconds(ButtonDelay - BackLightDelay);

    buttonPanel->SetActive(true);
}

void PopUpLevelSuccess::OnShowADFor2XCoin() {
    if (isSettled) return;
    // Locked against a second tap while the ad is on. An ad that ends without a reward unlocks
    // them in RewardADResult.
    adButtons.SetInteractable(false);
    if (RewardedAd::RefuseOffline()) return adButtons.CheckNetworkForAd();
    if (RewardedAd::IsLimited(SPEC_AD_ID::COIN_50_PERCENT)) return;

    // Not for the popup that waits for an ad, whose cancel button must stay within reach.
    if (GoogleMobileAdsManager::Instance()->IsReadyRewardAD())
        UILoadingBlocker::Instance()->ShowLoadingBlocker(true);
    PopupRewardADWait::ShowRewardAD(Enum_AD_Type::x2_Coin, {this, &PopUpLevelSuccess::RewardADResult});
}

void PopUpLevelSuccess::RewardADResult(bool isRewarded) {
    // An ad result that arrives after the popup has been settled is dropped, so the coins cannot
    // be raised twice.
    if (isSettled) return;
    if (!isRewarded) {
        UILoadingBlocker::Instance()->CloseLoadingBlocker();
        return adButtons.SetInteractable(true);
    }
    RewardedAd::CountView(TO_SERVER_LOG_ADID::ADD_COIN, SPEC_AD_ID::COIN_50_PERCENT);
    // The result is the new total, not the extra. With a rate of 1.5, 123 coins make 184.5, which
    // nearbyint takes to the even 184 in the default rounding mode.
    RaiseCoins(static_cast<int>(std::nearbyint(AdRate() * static_cast<float>(nEarnedCoin))), Raise::ByAd);
}

void PopUpLevelSuccess::AddCoinByJewel() {
    if (!isSettled && PaymentManager::CheckJewel(DoublePrice)) RaiseCoins(2 * nEarnedCoin, Raise::ByJewels);
}

void PopUpLevelSuccess::RaiseCoins(int raisedCoin, Raise raise) {
    isSettled = true;
    UILoadingBlocker::Instance()->ShowLoadingBlocker(true);
    AudioController::Play("kd_sfx_ui_coin_collect");
    // By jewels, 120 coins become 240: nEarnOriginCoin keeps 120 for the report and as the start
    // of the count, which runs up to 240.
    nEarnOriginCoin = std::exchange(nEarnedCoin, raisedCoin);
    autoCoinCountEffect->Play(nEarnOriginCoin, nEarnedCoin, RaiseSeconds,
                              {this, [this, raise] { ReportToServerAndClose(raise); }});
}

void PopUpLevelSuccess::ReportToServerAndClose(Raise raise) {
    const bool useCash = raise == Raise::ByJewels;
    // Holds a Ref that is tested when the reply comes. If the popup is gone by then, the coins and
    // jewels are still booked and only the popup's own steps are left out.
    const auto credit = [popup = Ref(this), useCash](bool, int extraCoins) {
        CreditRaise(extraCoins, useCash);
        if (popup) popup->OnRaiseReported();
    };
    UILoadingBlocker::Instance()->ShowLoadingBlocker();
    NetworkMessageFunctions::Net_LevelEnd_ExtraCoins(gid, nEarnOriginCoin, !useCash, useCash, Always(credit));
}

void PopUpLevelSuccess::OnRaiseReported() {
    UILoadingBlocker::Instance()->CloseLoadingBlocker();
    if (!isSTMMode) return IngameStateManager::Instance()->LevelFinish();
    CloseOriginalCharAnim(MakeRoomSeconds, {this, &PopUpLevelSuccess::PlaySTMEffects});
}

// May be pressed twice with a mission on. The first press sends the cast away, and Close starts
// the mission instead of leaving; when the buttons are back, the second press finds
// beforeSTMRewardEffect false, dismisses the character, and Close ends the level.
void PopUpLevelSuccess::PlayCloseAnimation() {
    isSettled = true;
    if (beforeSTMRewardEffect) return CloseOriginalCharAnim(LeaveSeconds, {this, &PopUpLevelSuccess::Close});
    missionShow->DismissCharacter();
    buttonPanel->SetActive(false);
    tween::After(LeaveSeconds, {this, &PopUpLevelSuccess::Close});
}

void PopUpLevelSuccess::CloseOriginalCharAnim(float seconds, Action<> then) {
    manAni->Play("LevelSuccessB_Down");
    womanAni->Play("LevelSuccessA_Down");
    txtGreat->Play("LevelSuccessC_Down");
    coinBackLight->Play("LevelSuccessD2_Down");
    buttonPanel->SetActive(false);
    tween::After(seconds, std::move(then));
}

void PopUpLevelSuccess::Close() {
    if (isSTMMode && beforeSTMRewardEffect) return PlaySTMEffects();
    IngameStateManager::Instance()->LevelFinish();
}

void PopUpLevelSuccess::PlaySTMEffects() {
    // Cleared first, so that the next Close leaves the level instead of playing the mission again.
    beforeSTMRewardEffect = false;
    coinPanel->SetActive(false);
    missionShow->Play({this, &PopUpLevelSuccess::AfterSTMEffects});
}

void PopUpLevelSuccess::AfterSTMEffects() {
    jewelButton->SetActive(false);
    ADButtonPanel->SetActive(false);
    tween::After(ButtonsBackDelay, {this, [this] { buttonPanel->SetActive(true); }});
}

Tween PopUpLevelSuccess::PlayPopupOutAnimation() {
    // Ends at y = -(half the height + ScreenExtent.y): a height of 400 and an extent of 640 give
    // -840.
    return tween::Move(Self(), {0, -(Self().Size().y / 2 + ScreenExtent.y)}, SlideOutSeconds);
}

SOLVANTA_COMPONENT(PopUpLevelSuccess);

}  // namespace solvanta
