/*
 * Gives each object a unique id and a life token that its Refs share and that can outlive it.
 * Destroy only passes the request on to RequestDestroy, and the destructor marks the token.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::atomic<int64_t> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId++), life_(std::make_shared<LifeToken>()) {
    life_->object = this;
}

Object::~Object() {
    // Set here too, so Refs test false even when no Destroy call came first.
    life_->destroyRequested = true;
    life_->destroyed = true;
    life_->object = nullptr;
}

void Object::Destroy(Object* object) {
    if (object == nullptr || object->life_->destroyRequested) return;
    object->RequestDestroy();
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object == nullptr) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (go == nullptr) {
        // A component stands for the GameObject that holds it.
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    }
    if (go != nullptr) World::Current().MarkDontDestroyOnLoad(go);
}

}  // namespace engine
