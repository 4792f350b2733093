/*
 * Decides at start whether the starter pack button stays, and afterwards only hides it. A button
 * that stays makes sure the offer's countdown is running, then checks twice a second whether the
 * pack has been bought.
 */
#include "shop/offers/LobbyStaterPackButton.h"

#include "data/DataManager.h"
#include "data/time/Now.h"
#include "data/time/TimeManager.h"
#include "engine/Prelude.h"
#include "framework/popup/PopupLibrary.h"
#include "framework/popup/PopupManager.h"
#include "shop/offers/PopUpStaterPack.h"

namespace solvanta {

bool LobbyStaterPackButton::CheckEnableUser() {
    constexpr int LastLevelWithoutPack = 23;
    const std::chrono::year_month_day today = std::chrono::floor<std::chrono::days>(LocalNow());
    const UserStatisticInfo& statistics = DataManager::StatisticInfo();
    // The stored close day is a bare day of the month in local time: a stored 14 hides the button
    // while today is a 14th. Past that, a player qualifies with boughtMove at 1 on any level, or
    // otherwise from level 24.
    return statistics.starter_back_last_close_day != static_cast<int>(static_cast<unsigned>(today.day())) &&
           statistics.boughtStartPack != 1 &&
           (statistics.boughtMove == 1 || DataManager::MyInfo().GetCurrentGameLevel() > LastLevelWithoutPack);
}

void LobbyStaterPackButton::Bind(Binder& bind) {
    bind.Handler("PopUpStarterPack", &LobbyStaterPackButton::PopUpStarterPack);
}

void LobbyStaterPackButton::Start() {
    if (!CheckEnableUser()) return Self().SetActive(false);
    AddStarterPackTimer();
    // The pack can also be bought without this button, through the jewel shop or on entering the lobby.
    tween::Every(0.5f, {this, &LobbyStaterPackButton::HideIfBought});
}

void LobbyStaterPackButton::AddStarterPackTimer() {
    constexpr float OfferSeconds = 3600;
    // A countdown that already exists is left alone, so returning to the lobby does not start the
    // hour again.
    if (!TimeManager::HasTimer(PopUpStaterPack::STATER_PACK_TIMER))
        TimeManager::Add(PopUpStaterPack::STATER_PACK_TIMER, OfferSeconds);
}

void LobbyStaterPackButton::HideIfBought() {
    if (DataManager::StatisticInfo().boughtStartPack == 1) Self().SetActive(false);
}

void LobbyStaterPackButton::PopUpStarterPack() {
    PopupManager::ShowPopup(Popups().PopUpStaterPack);
}

SOLVANTA_COMPONENT(LobbyStaterPackButton);

}  // namespace solvanta
