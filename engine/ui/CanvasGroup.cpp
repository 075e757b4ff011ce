/*
 * Combines the group settings that apply to an object by walking from it up to the root and
 * folding each enabled group into a running result.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {
// Starts at the object itself, so its own groups count. Disabled groups and those awaiting
// destruction are skipped.
template <class F>
void ForEachGroup(const GameObject& object, F&& f) {
    // Each object's own list, not GetComponents: the UI asks this every frame, without allocating.
    for (const Transform* t = object.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (auto* g = dynamic_cast<CanvasGroup*>(c.get());
                g && g->enabled() && !g->IsDestroyRequested())
                f(*g);
}
}  // namespace

// With no group the result stays 1; two nested groups at 0.5 give 0.25.
float CanvasGroup::AlphaFrom(const GameObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool CanvasGroup::InteractableFrom(const GameObject& object) {
    bool all = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { all = all && g.interactable; });
    return all;
}

bool CanvasGroup::BlocksRaycastsFrom(const GameObject& object) {
    bool all = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { all = all && g.blocksRaycasts; });
    return all;
}

}  // namespace engine
