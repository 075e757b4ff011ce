/*
 * Turns changes of the enabled flag into World calls, and hands routines to the engine's scheduler
 * with this behaviour as their owner.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before Awake, on an inactive object or after removal, only the flag changes and World isn't
    // called.
    if (!awoken_ || !gameObject()->activeInHierarchy() || removed_) return;
    if (value)
        World::Current().EnableBehaviour(this);
    else
        World::Current().Deactivate(this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!gameObject()->activeInHierarchy() || removed_) {
        Log::Error("Routine couldn't be started because the game object '" + name() +
                   "' is inactive.");
        // The caller gets a default handle, and the routine never reaches the scheduler.
        return {};
    }
    return Engine::Current().routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    Engine::Current().routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    Engine::Current().routines().StopAll(this);
}

}  // namespace engine
