#pragma once

namespace engine {

// A module's per-frame work (physics, input, audio, rendering). Modules attach theirs to the
// engine when their first component appears, so a scene pulls in only what it uses.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Lower runs first within a phase.
    virtual int order() const { return 0; }
    // First in the frame.
    virtual void ReadInput() {}
    // After the main-loop queue: the physics step and its trigger callbacks.
    virtual void StepPhysics() {}
    // After LateUpdate: render, UI and audio.
    virtual void Present() {}
    // Before the objects of the unloading scene are destroyed.
    virtual void OnSceneUnloading() {}
};

}  // namespace engine
