#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// Components of type T on active objects (enabled or not), in creation order.
template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    for (Component* c : World::Current().allComponents())
        if (auto* t = dynamic_cast<T*>(c);
            t && c->gameObject()->activeInHierarchy() && !c->IsDestroyRequested())
            out.push_back(t);
    return out;
}

template <class T>
T* FindObjectOfType() {
    for (Component* c : World::Current().allComponents())
        if (auto* t = dynamic_cast<T*>(c);
            t && c->gameObject()->activeInHierarchy() && !c->IsDestroyRequested())
            return t;
    return nullptr;
}

}  // namespace engine
