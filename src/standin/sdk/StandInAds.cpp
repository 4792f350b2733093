/*
 * Answers ad requests from state kept for each format. Load starts a timer, FinishLoading marks
 * the format loaded or reports no fill, and Show uses the loaded ad up and opens the test screen.
 * Notify carries the outcomes to the format's listener on a later Poll.
 */
#include "standin/sdk/StandInAds.h"

#include "engine/Prelude.h"
#include "standin/sdk/TestScreen.h"

namespace solvanta::standin {

using platform::AdFormat;
using platform::AdNotice;

void StandInAds::Initialize(const std::string& /*sdkKey*/, std::function<void()> initialized) {
    Later(std::move(initialized));
}

// A request during a load joins it.
void StandInAds::Load(AdFormat format, const std::string& /*unitId*/) {
    if (!std::exchange(units[format].isLoading, true))
        Later([this, format] { FinishLoading(format); }, loadSeconds);
}

void StandInAds::FinishLoading(AdFormat format) {
    Unit& unit = units[format];
    unit.isLoading = false;
    // A format that still holds an ad reports Loaded again, even offline; a failure is possible
    // only for an empty one.
    if (!unit.isLoaded && (failsToLoad || !IsOnline()))
        return Notify(format, AdNotice::LoadFailed, "No fill");
    unit.isLoaded = true;
    Notify(format, AdNotice::Loaded);
}

bool StandInAds::IsReady(AdFormat format, const std::string& /*unitId*/) const {
    return units.contains(format) && units.at(format).isLoaded;
}

void StandInAds::Show(AdFormat format, const std::string& /*unitId*/) {
    // The exchange comes first and takes the ad even if showing it then fails, so another Show
    // needs another Load.
    if (!std::exchange(units[format].isLoaded, false) || failsToDisplay || screen) {
        return Notify(format, AdNotice::DisplayFailed, "The ad cannot be shown");
    }
    Notify(format, AdNotice::Displayed);
    PlayAd(format);
}

void StandInAds::PlayAd(AdFormat format) {
    screen = TestScreen::Show("TestAd", [this, format](bool) { Notify(format, AdNotice::Hidden); });
    const Ref<Object> ad = screen->Self();
    ad->Find("Reward")->SetActive(format == AdFormat::Rewarded);
    if (format != AdFormat::Rewarded) return;

    const Ref<Image> bar = ad->Find("Fill")->Get<Image>();
    const auto reward = [this, ad] {
        // An ad closed before its 3 seconds are over earns nothing.
        if (ad->IsDoomed()) return;
        ad->Find("Waiting")->SetActive(false);
        ad->Find("Earned")->SetActive(true);
        Notify(AdFormat::Rewarded, AdNotice::RewardEarned);
    };
    tween::Value(ad, 0, 1, AdSeconds, {bar, [bar](float share) { bar->fill = share; }})
        .SetEase(Ease::Linear)
        .OnComplete({ad, reward});
}

void StandInAds::Notify(AdFormat format, AdNotice notice, std::string message) {
    Later([this, format, notice, message] {
        // Looked up as the notice goes out, so a listener set in the meantime gets it. The copy
        // stays intact if the listener calls Listen and replaces itself.
        if (const Listener listener = units[format].listener) listener(notice, message);
    });
}

}  // namespace solvanta::standin
