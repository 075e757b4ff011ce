/*
 * Reconciles the drawn strips with the state of the tracked banners. Tick builds a panel when a
 * banner becomes drawable and destroys it when any of the conditions stops holding, so showing and
 * hiding a banner needs no call into this code. Entries hold their banner weakly, so tracking does
 * not keep it alive.
 */
#include "engine/ads/internal/BannerPanels.h"

#include <algorithm>

#include "engine/ads/Banner.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Anchor (and pivot) of a banner placed at position, in canvas fractions with y up.
Vector2 AnchorOf(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return {0.5f, 1};
        case AdPosition::Bottom:
            return {0.5f, 0};
        case AdPosition::TopLeft:
            return {0, 1};
        case AdPosition::TopRight:
            return {1, 1};
        case AdPosition::BottomLeft:
            return {0, 0};
        case AdPosition::BottomRight:
            return {1, 0};
        case AdPosition::Center:
            return {0.5f, 0.5f};
    }
    // Reached only by a value outside the cases above, which is then placed at the bottom centre.
    return {0.5f, 0};
}
}  // namespace

void BannerPanels::Track(const std::shared_ptr<Banner>& banner) {
    entries_.push_back(Entry{banner, nullptr});
}

void BannerPanels::Tick(bool draw) {
    for (Entry& e : entries_) {
        // A banner whose last owner has let go locks to null, which makes wanted false and takes
        // its panel down.
        std::shared_ptr<Banner> banner = e.banner.lock();
        const bool wanted =
            draw && banner && banner->isLoaded() && banner->isVisible() && !banner->isDestroyed();
        if (wanted && !e.panel) e.panel = BuildPanel(*banner);
        if (!wanted && e.panel) Object::Destroy(e.panel.Get());
    }
    // An entry goes only when its panel is gone as well; dropping it earlier would lose the
    // reference needed to destroy the strip. A hidden banner keeps its entry, since it may be
    // shown again.
    std::erase_if(entries_, [](const Entry& e) {
        std::shared_ptr<Banner> banner = e.banner.lock();
        return (!banner || banner->isDestroyed()) && !e.panel;
    });
}

size_t BannerPanels::drawnCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.panel; }));
}

GameObject* BannerPanels::BuildPanel(const Banner& banner) {
    GameObject* root = GameObject::Create("BannerScreen");
    root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    auto* rootRect = root->AddComponent<RectTransform>();
    rootRect->StretchToParent();
    Object::DontDestroyOnLoad(root);

    GameObject* strip = GameObject::Create("Banner", root->transform());
    auto* rect = strip->AddComponent<RectTransform>();
    // Anchors and pivot share one point, so a zero offset sets the strip flush against its edge or
    // corner: TopRight gives {1, 1}, which pins the strip's top right corner to the canvas's.
    rect->anchorMin = rect->anchorMax = rect->pivot = AnchorOf(banner.position());
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {static_cast<float>(banner.size().width),
                       static_cast<float>(banner.size().height)};
    strip->AddComponent<Image>()->color = Color(0.93f, 0.91f, 0.85f, 1);

    GameObject* label = GameObject::Create("Caption", strip->transform());
    label->AddComponent<RectTransform>()->StretchToParent();
    auto* text = label->AddComponent<Text>();
    text->text = caption;
    text->fontSize = 24;
    text->color = Color(0.1f, 0.1f, 0.12f, 1);
    text->alignment = TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    return root;
}

}  // namespace engine
