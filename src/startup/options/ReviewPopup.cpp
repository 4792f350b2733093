#include "startup/options/ReviewPopup.h"

#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "platform/Launcher.h"
#include "platform/Settings.h"

namespace solvanta {

void ReviewPopup::Bind(Binder& bind) {
    DefaultPopup::Bind(bind);
    bind.Handler("OnRateButton", &ReviewPopup::OnRateButton);
}

void ReviewPopup::OnRateButton() {
    Service<platform::Launcher>().OpenUrl(Service<platform::Settings>().Get("store_page_url"));
    DataManager::StatisticInfo().clickedReviewButton = true;
    Close();
}

SOLVANTA_COMPONENT(ReviewPopup);

}  // namespace solvanta
