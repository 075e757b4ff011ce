#pragma once

namespace engine {

// The modules' process-wide settings: static fields that a game or a test sets. Each settings
// class registers how to put its own back to the defaults; a new engine puts back all of them,
// a scene switch those that belong to a scene, so no test or scene builder does it by hand.
class ProcessSettings {
public:
    enum class Lifetime { Engine, Scene };
    using Reset = void (*)();

    // Meant for a static inline member of the settings class, so every program that touches the
    // settings registers them. Returns true.
    static bool Register(Lifetime lifetime, Reset reset);

    // Used by Engine: on creation, and on each scene switch before the next scene is built.
    static void ResetAll();
    static void ResetSceneSettings();
};

}  // namespace engine
