/*
 * Opens the store page, notes that in the player's statistics and closes.
 */
#include "startup/options/ReviewPopup.h"

#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "framework/popup/LinkPopup.h"
#include "platform/Settings.h"

namespace solvanta {

void ReviewPopup::Bind(Binder& bind) {
    DefaultPopup::Bind(bind);
    bind.Handler("OnRateButton", &ReviewPopup::OnRateButton);
}

void ReviewPopup::OnRateButton() {
    LinkPopup::Open(Service<platform::Settings>().Get("store_page_url"));
    // Set by the press itself, whether or not a rating follows.
    DataManager::StatisticInfo().clickedReviewButton = true;
    Close();
}

SOLVANTA_COMPONENT(ReviewPopup);

}  // namespace solvanta
