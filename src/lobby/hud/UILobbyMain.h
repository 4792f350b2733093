// The lobby's HUD. It slides away for whatever needs the whole room, and flies in the rewards of a level.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace solvanta {

class UIBluePrintEffect;
class UISaleIcon;
class UITopUIGroupInfo;

class UILobbyMain : public Component {
public:
    // Empty outside the lobby.
    static Ref<UILobbyMain> Instance();

    // These work in every scene, and do nothing where there is no top bar.
    static void UpdateTopUIInfo();
    static void UpdateCashInfo();
    static void PlayJewelObtainEffect(int obtainJewel);

    void Bind(Binder& bind) override;

    // The buttons are off from the end of a hide to the end of the next show.
    void HideObjects();
    // On arriving in the lobby, the coins of the last level fly in.
    void ShowObjects(bool isFirstInLobby);
    void DisableColliders() { SetButtonsEnabled(false); }
    void EnableColliders() { SetButtonsEnabled(true); }

    void TopUISortingOrder_UpFront();
    void TopUISortingOrder_Restore();

    void ShowCoinEffect() { CheckAndShowCoinEffect(); }
    // False when no coins were earned since the last time.
    bool CheckAndShowCoinEffect();
    void CheckAndShowSTMRewardFX();

    void ControlRandomLevelStartButton();
    void SetSaleButton();
    void OnShowBluePrint();

protected:
    void OnCreate() override;

private:
    void SetButtonsEnabled(bool enable);
    void SlideColumns(float outwards);
    Routine CoCoinCollectEffect(int lastEarnCoin);
    Routine ShowFXRoutine(Ref<Object> icon, Ref<Object> target);

    Tween inSequence;
    Ref<Object> bottomObjects;
    Ref<Object> lobbyContentsButtons;  // The column on the right.
    Ref<Object> lobbyEventButtons;     // The column on the left.
    Ref<Object> btnMaxLevel;
    Ref<UITopUIGroupInfo> topUIGroupInfo;
    Ref<UIBluePrintEffect> bluePrintEffect;
    Ref<UISaleIcon> saleButton;
};

}  // namespace solvanta
