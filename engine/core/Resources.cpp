/*
 * Keeps two independent hook lists and calls each in order of registration.
 */
#include "engine/core/Resources.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& UnloadHooks() {
    // Built on first use, so hooks can be added during static initialisation.
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
std::vector<std::function<void()>>& CollectHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

void Resources::UnloadUnusedAssets() {
    for (auto& hook : UnloadHooks()) hook();
}

void Resources::AddUnloadHook(std::function<void()> hook) {
    // Nothing removes a hook, so whatever it captures by reference must outlive the last call.
    UnloadHooks().push_back(std::move(hook));
}

void GC::Collect() {
    for (auto& hook : CollectHooks()) hook();
}

void GC::AddCollectHook(std::function<void()> hook) {
    CollectHooks().push_back(std::move(hook));
}

}  // namespace engine
