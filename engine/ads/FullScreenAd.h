#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ads/AdError.h"
#include "engine/ads/AdRevenue.h"
#include "engine/core/SceneEvent.h"

namespace engine {

// A loaded advertisement that covers the screen when shown. Its reports arrive on the
// stand-in's worker thread (see AdService); subscribing is safe from any thread.
// Operations are for the main loop.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    SceneEvent<> onOpened;
    SceneEvent<> onImpression;
    SceneEvent<AdRevenue> onPaid;
    SceneEvent<> onClicked;
    SceneEvent<> onClosed;
    SceneEvent<AdError> onShowFailed;

    virtual ~FullScreenAd() = default;

    const std::string& unitId() const { return unitId_; }
    // Loaded, not yet shown and not destroyed.
    bool CanShow() const { return !shown_ && !destroyed_; }
    bool isOnScreen() const { return onScreen_; }
    bool isDestroyed() const { return destroyed_; }
    // Releases it; one on screen stays there until it closes and still reports that.
    void Destroy() { destroyed_ = true; }

protected:
    explicit FullScreenAd(std::string unitId) : unitId_(std::move(unitId)) {}
    // Shows it under title; onEarned (may be empty) is reported just before the close.
    void Present(const std::string& title, std::function<void()> onEarned);

private:
    std::string unitId_;
    bool shown_ = false;
    bool destroyed_ = false;
    bool onScreen_ = false;
};

}  // namespace engine
