// Chooses what a player without lives is offered: the free bonus until it has been claimed, then lives to
// buy.
#pragma once

#include "framework/popup/PopupManager.h"

namespace solvanta::LifeOffer {

// Gives the five lives of every offer.
void Refill();

bool IsBonusClaimed();
void MarkBonusClaimed();

// afterwards runs when the bonus popup has closed in any way, or when lives have been bought for jewels.
void Open(const PopupOptions& options = {}, Action<> afterwards = {});

}  // namespace solvanta::LifeOffer
