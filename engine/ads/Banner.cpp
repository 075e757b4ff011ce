/*
 * Registers each new banner with the panel drawer and turns a load into one queued report, which
 * ends in onLoaded or onLoadFailed.
 */
#include "engine/ads/Banner.h"

#include <optional>

#include "engine/ads/internal/AdServiceSystem.h"

namespace engine {

std::shared_ptr<Banner> Banner::Create(std::string unitId, AdSize size, AdPosition position) {
    std::shared_ptr<Banner> banner(new Banner(std::move(unitId), size, position));
    AdServiceSystem::Get().banners.Track(banner);
    return banner;
}

void Banner::Load(const AdRequest& request) {
    if (destroyed_) return;
    AdServiceSystem& s = AdServiceSystem::Get();
    std::optional<AdError> error = s.RecordLoad(AdFormat::Banner, unitId_, request);
    // The report owns a strong reference, so the banner outlives the wait; destruction is tested
    // again inside because Destroy may be called in between.
    s.Report([self = shared_from_this(), error] {
        if (self->isDestroyed()) return;
        if (error) {
            self->onLoadFailed.Invoke(*error);
            return;
        }
        self->loaded_.store(true);
        self->onLoaded.Invoke();
    });
}

}  // namespace engine
