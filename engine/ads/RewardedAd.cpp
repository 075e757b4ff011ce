/*
 * Loads by recording the request and queuing one report, and shows through FullScreenAd::Present
 * with the reward bound into the callback.
 */
#include "engine/ads/RewardedAd.h"

#include "engine/ads/internal/AdServiceSystem.h"

namespace engine {

void RewardedAd::Load(const std::string& unitId, const AdRequest& request, LoadReport onLoaded) {
    AdServiceSystem& s = AdServiceSystem::Get();
    std::optional<AdError> error = s.RecordLoad(AdFormat::Rewarded, unitId, request);
    std::shared_ptr<RewardedAd> ad;
    if (!error) ad.reset(new RewardedAd(unitId));
    s.Report([onLoaded = std::move(onLoaded), ad, error] { onLoaded(ad, error); });
}

void RewardedAd::Show(std::function<void(AdReward)> onReward) {
    std::function<void()> earned;
    // The reward is copied at the show, so later settings do not change it. An empty onReward
    // leaves earned empty, which Present skips.
    if (onReward)
        earned = [onReward = std::move(onReward), reward = AdService::settings.reward] {
            onReward(reward);
        };
    Present("보상형 광고", std::move(earned));
}

}  // namespace engine
