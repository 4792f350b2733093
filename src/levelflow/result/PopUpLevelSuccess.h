// Celebrates a cleared level: counts its coins up, offers to raise them once, and leads back to the lobby.
// It lies hidden in the level scene, outside the popup stack, so that shops and ads can open above it.
#pragma once

#include "framework/popup/DefaultPopup.h"
#include "levelflow/RewardedAd.h"
#include "shop/piggy/PiggyBankData.h"

namespace solvanta {

class ClearMissionShow;
class ClearPiggyShow;
class Effector;
class IconJumpTween;
class NumberAutoCountEffect;
class Text;
class UILocalization;
struct LevelData;

// A quick server has credited the win by the time the popup shows it, so the popup works from these copies.
struct BeforeTheWin {
    int playerLevel = 0;
    PiggyBankData piggyBank;
};

class PopUpLevelSuccess : public DefaultPopup {
public:
    static constexpr int DoublePrice = 10;

    void Bind(Binder& bind) override;

    // Starts the show. The popup has just been activated.
    void SetCoin(int earnedCoin, const LevelData& level, const BeforeTheWin& before);

    void Skip();
    void OnShowADFor2XCoin();
    void AddCoinByJewel();
    void PlayCloseAnimation();
    void Close() override;
    Tween PlayPopupOutAnimation() override;

private:
    enum class Raise { ByAd, ByJewels };

    void OnEnable() override;
    void OnDisable() override;

    void CountCoins();
    void JumpCoins(const std::vector<Ref<IconJumpTween>>& coins);
    void PlayFinaleEffect();
    Routine RevealFinale();

    void RewardADResult(bool isRewarded);
    void RaiseCoins(int raisedCoin, Raise raise);
    void ReportToServerAndClose(Raise raise);
    void OnRaiseReported();

    void CloseOriginalCharAnim(float seconds, Action<> then);
    void PlaySTMEffects();
    void AfterSTMEffects();

    Ref<UILocalization> txtLevel;
    Ref<Object> coinPanel;
    Ref<Object> coinIcon;
    Ref<NumberAutoCountEffect> autoCoinCountEffect;
    Ref<Object> jumpingCoins;
    std::vector<Ref<IconJumpTween>> CoinEffectContainerOnGoal;
    std::vector<Ref<IconJumpTween>> CoinEffectContainerOnMove;
    Ref<Object> TabToSkipObject;

    Ref<Effector> womanAni;
    Ref<Effector> manAni;
    Ref<Effector> txtGreat;
    Ref<Effector> coinBackLight;
    Ref<Object> coinBoomParticle;

    Ref<Object> buttonPanel;
    Ref<Object> ADButtonPanel;
    AdButtons adButtons;
    Ref<Text> txtAdRate;
    Ref<Object> jewelButton;
    Ref<Text> txtJewelPrice;

    Ref<ClearPiggyShow> piggyShow;
    Ref<ClearMissionShow> missionShow;

    int gid = 0;
    int nEarnedCoin = 0;
    int nEarnOriginCoin = 0;
    Tween moveCoinTimer;
    bool isSTMMode = false;
    bool beforeSTMRewardEffect = true;
    bool IsSkip = false;
    bool WasPlayedFinaleEffect = false;
    bool isSettled = false;  // The coins have been raised, or the chance has been passed up.
};

}  // namespace solvanta
