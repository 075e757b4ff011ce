#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Answers whether an advertisement should be shown now: at most maxAdsPerSession per play
// session (the component's lifetime), none before sessionLength / maxAdsPerSession seconds of
// game time have passed since its start, then with the chance optimalAdFrequency. Nothing of the
// game consults it; a caller that shows an advertisement reports it with OnAdShown.
class AdOptimizationManager : public engine::Behaviour {
public:
    // 수익 최적화
    float optimalAdFrequency = 0.15f;
    int maxAdsPerSession = 5;
    float sessionLength = 300;  // seconds

    // Draws one random value when the cap and the waiting time allow; changes nothing here.
    bool ShouldShowAd() const;
    void OnAdShown() { ++adsShownThisSession; }

    void Start() override;

    int adsShown() const { return adsShownThisSession; }

private:
    int adsShownThisSession = 0;
    float sessionStartTime = 0;
};

}  // namespace game
