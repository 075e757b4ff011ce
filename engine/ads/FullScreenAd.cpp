/*
 * Carries one showing from request to close: Present refuses the ad or uses it up, queues the
 * opening reports and opens a screen, whose close callback queues the reward and then onClosed.
 */
#include "engine/ads/FullScreenAd.h"

#include "engine/ads/internal/AdServiceSystem.h"

namespace engine {

void FullScreenAd::Present(const std::string& title, std::function<void()> onEarned) {
    AdServiceSystem& s = AdServiceSystem::Get();
    std::shared_ptr<FullScreenAd> self = shared_from_this();
    if (!CanShow()) {
        s.Report([self] {
            self->onShowFailed.Invoke(
                AdError{AdError::notShowableCode, "The ad was already shown or destroyed."});
        });
        return;
    }
    // Set before the outcome is looked at, so a failed show uses the ad up too, and a second
    // Present reports notShowableCode.
    shown_ = true;
    if (AdService::settings.outcome == AdOutcome::ShowFailure) {
        s.Report([self] {
            self->onShowFailed.Invoke(
                AdError{AdError::internalErrorCode, "The ad could not be shown."});
        });
        return;
    }
    onScreen_ = true;
    s.Report([self, revenue = AdService::settings.revenuePerShow] {
        self->onOpened.Invoke();
        self->onImpression.Invoke();
        self->onPaid.Invoke(revenue);
    });
    s.screens.Open(title, s.screenOptions(), [self, onEarned = std::move(onEarned)] {
        self->onScreen_ = false;
        AdServiceSystem& system = AdServiceSystem::Get();
        // The outcome is read at the close, not at the show. Queuing onEarned first puts it ahead
        // of onClosed.
        if (onEarned && AdService::settings.outcome != AdOutcome::ClosedBeforeReward)
            system.Report(onEarned);
        system.Report([self] { self->onClosed.Invoke(); });
    });
}

}  // namespace engine
