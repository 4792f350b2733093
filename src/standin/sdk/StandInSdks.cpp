#include "standin/sdk/StandInSdks.h"

#include "standin/sdk/Sinks.h"
#include "standin/sdk/StandInAds.h"
#include "standin/sdk/StandInConsent.h"
#include "standin/sdk/StandInSocial.h"
#include "standin/sdk/StandInStore.h"

namespace solvanta::standin {

void AddStandInSdks(platform::Services& services) {
    services.Add<platform::Store, StandInStore>();
    services.Add<platform::AdNetwork, StandInAds>();
    services.Add<platform::Consent, StandInConsent>();
    services.Add<platform::Social, StandInSocial>();
    services.Add<platform::MobileAnalytics, AnalyticsSink>();
    services.Add<platform::Attribution, AttributionSink>();
}

}  // namespace solvanta::standin
