/*
 * Loads by recording the request and queuing one report, and shows through FullScreenAd::Present
 * without a reward callback.
 */
#include "engine/ads/Interstitial.h"

#include "engine/ads/internal/AdServiceSystem.h"

namespace engine {

void Interstitial::Load(const std::string& unitId, const AdRequest& request, LoadReport onLoaded) {
    AdServiceSystem& s = AdServiceSystem::Get();
    std::optional<AdError> error = s.RecordLoad(AdFormat::Interstitial, unitId, request);
    std::shared_ptr<Interstitial> ad;
    // The constructor is private, which rules out make_shared; on an error ad stays null.
    if (!error) ad.reset(new Interstitial(unitId));
    s.Report([onLoaded = std::move(onLoaded), ad, error] { onLoaded(ad, error); });
}

void Interstitial::Show() {
    Present("광고", nullptr);
}

}  // namespace engine
