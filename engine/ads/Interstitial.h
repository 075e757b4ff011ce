#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/AdRequest.h"
#include "engine/ads/FullScreenAd.h"

namespace engine {

// A full-screen advertisement shown between two moments of play.
class Interstitial final : public FullScreenAd {
public:
    // Reports the advertisement, or an error (code AdError::noFillCode when none was served).
    using LoadReport = std::function<void(std::shared_ptr<Interstitial>, std::optional<AdError>)>;
    static void Load(const std::string& unitId, const AdRequest& request, LoadReport onLoaded);

    // Reports opened, impression and paid, later closed; or show failed.
    void Show();

private:
    using FullScreenAd::FullScreenAd;
};

}  // namespace engine
