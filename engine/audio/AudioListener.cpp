/*
 * Searches the current world's components afresh on each call, so nothing is cached or left stale.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/World.h"

namespace engine {

AudioListener* AudioListener::current() {
    for (Component* c : World::Current().allComponents())
        if (auto* l = dynamic_cast<AudioListener*>(c); l && l->isActiveAndEnabled()) return l;
    return nullptr;
}

}  // namespace engine
