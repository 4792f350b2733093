/*
 * Keeps the lobby's pig icon and its caption in step with the piggy bank data. SetCount does the
 * drawing and reads the bank afresh at each call, so it can run at any time. It is called when the
 * object is enabled and again whenever the bank's change observer fires.
 */
#include "shop/piggy/UILobbyBtnPiggyBank.h"

#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "framework/text/LocalizationText.h"
#include "shop/piggy/PigIcons.h"

namespace solvanta {

void UILobbyBtnPiggyBank::Bind(Binder& bind) {
    bind.Field("pigIcons", pigIcons);
    bind.Field("txtCount", txtCount);
}

void UILobbyBtnPiggyBank::OnCreate() {
    DataManager::ContentsDataInfo().PiggyBankInfo().dataChangeObserver.Add(
        {this, &UILobbyBtnPiggyBank::SetCount});
}

void UILobbyBtnPiggyBank::OnEnable() {
    if (!DataManager::ContentsDataInfo().PiggyBankInfo().IsOnPiggy()) return Self().SetActive(false);
    SetCount();
}

void UILobbyBtnPiggyBank::Start() {
    AudioController::Play("kd_sfx_piggy_icon_jewel_get");
}

void UILobbyBtnPiggyBank::SetCount() {
    const PiggyBankInfo& bank = DataManager::ContentsDataInfo().PiggyBankInfo();
    if (!bank.CanUsePiggy()) {
        ShowPigIcon(pigIcons, PigState::Empty);
        return txtCount->SetText("Refresh");
    }

    // A number is shown for every state but Full: with 120 saved in a bank that is not full, the
    // caption reads "120".
    const int saved = bank.piggyBankData.piggySavedCoin;
    const PigState state = GetPigState(saved, bank.piggyBankData.piggyNeedCoin);
    ShowPigIcon(pigIcons, state);
    txtCount->SetText(state == PigState::Full ? LocalizationText::GetText("Life_UI_Full")
                                              : std::to_string(saved));
}

SOLVANTA_COMPONENT(UILobbyBtnPiggyBank);

}  // namespace solvanta
