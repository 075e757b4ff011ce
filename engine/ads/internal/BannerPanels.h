#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Banner;
class GameObject;

// Draws the stand-in's banners in a windowed run: a strip of the banner's size at its place,
// while the banner is loaded, shown and not destroyed. A banner that failed draws nothing.
class BannerPanels {
public:
    void Track(const std::shared_ptr<Banner>& banner);
    // Adds and removes the strips to match the banners; called once per frame.
    void Tick(bool draw);
    size_t drawnCount() const;

    static constexpr int sortingOrder = 31000;  // over the game's screens, under full screens
    static constexpr const char* caption = "광고 배너";

private:
    struct Entry {
        std::weak_ptr<Banner> banner;
        Ref<GameObject> panel;
    };
    static GameObject* BuildPanel(const Banner& banner);

    std::vector<Entry> entries_;
};

}  // namespace engine
