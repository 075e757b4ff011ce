#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/AdRequest.h"
#include "engine/ads/AdReward.h"
#include "engine/ads/FullScreenAd.h"

namespace engine {

// A full-screen advertisement that earns the player a reward when watched to its end.
class RewardedAd final : public FullScreenAd {
public:
    using LoadReport = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
    static void Load(const std::string& unitId, const AdRequest& request, LoadReport onLoaded);

    // As Interstitial::Show; onReward (may be empty) is reported just before closed, unless the
    // stand-in's outcome is ClosedBeforeReward.
    void Show(std::function<void(AdReward)> onReward);

private:
    using FullScreenAd::FullScreenAd;
};

}  // namespace engine
