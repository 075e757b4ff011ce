#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/ads/AdError.h"
#include "engine/ads/AdPosition.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/AdSize.h"
#include "engine/core/SceneEvent.h"

namespace engine {

// A strip advertisement at a fixed place on the screen, visible from its creation until hidden.
// Its reports arrive on the stand-in's worker thread (see AdService). A windowed run draws it
// once it has loaded (see BannerPanels).
class Banner : public std::enable_shared_from_this<Banner> {
public:
    SceneEvent<> onLoaded;
    SceneEvent<AdError> onLoadFailed;

    static std::shared_ptr<Banner> Create(std::string unitId, AdSize size, AdPosition position);

    void Load(const AdRequest& request);
    void Show() { visible_ = true; }
    void Hide() { visible_ = false; }
    // A destroyed banner reports nothing more.
    void Destroy() {
        destroyed_ = true;
        visible_ = false;
    }

    const std::string& unitId() const { return unitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool isVisible() const { return visible_; }
    bool isDestroyed() const { return destroyed_.load(); }
    // Its load succeeded (set on the worker, before onLoaded is reported).
    bool isLoaded() const { return loaded_.load(); }

private:
    Banner(std::string unitId, AdSize size, AdPosition position)
        : unitId_(std::move(unitId)), size_(size), position_(position) {}

    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    bool visible_ = true;
    std::atomic<bool> destroyed_{false};
    std::atomic<bool> loaded_{false};
};

}  // namespace engine
