#pragma once

#include <any>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

// The one object of class T that a game keeps across scene loads (a manager that must exist
// once). The running engine holds it, so a new engine starts without one.
template <class T>
class SingleInstance {
public:
    // Unset while no engine runs or nothing was kept; a kept object that was destroyed stays set
    // and fails the presence test.
    static Ref<T> Get() {
        if (!Engine::Exists()) return {};
        const std::any& slot = Engine::Current().singleInstanceSlot(typeid(T));
        return slot.has_value() ? std::any_cast<Ref<T>>(slot) : Ref<T>();
    }
    static void Keep(T* instance) {
        Engine::Current().singleInstanceSlot(typeid(T)) = Ref<T>(instance);
    }
};

}  // namespace engine
