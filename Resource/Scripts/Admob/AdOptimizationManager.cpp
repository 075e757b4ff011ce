/*
 * Decides on an advertisement in three steps: the session cap, the wait since Start, then a random
 * draw.
 */
#include "Resource/Scripts/Admob/AdOptimizationManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

void AdOptimizationManager::Start() {
    sessionStartTime = engine::Time::time;
}

bool AdOptimizationManager::ShouldShowAd() const {
    if (adsShownThisSession >= maxAdsPerSession) return false;
    // The defaults give 300 / 5 = 60 seconds. A cap of 0 has already returned above, so this never
    // divides by zero.
    const float waitingTime = sessionLength / static_cast<float>(maxAdsPerSession);
    if (engine::Time::time - sessionStartTime < waitingTime) return false;
    return engine::Random::value() < optimalAdFrequency;
}

}  // namespace game
