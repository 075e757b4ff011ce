/*
 * Passes creation, attachment, activation and destruction on to the current World. The lookups
 * walk World's whole object list, skipping objects that are inactive or already asked to be
 * destroyed.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Assert.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* go = World::Current().CreateGameObject(std::move(name));
    // Relies on CreateGameObject having set transform_ already.
    if (parent) go->transform_->SetParent(parent, false);
    return go;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* go : World::Current().allObjects())
        if (go->activeInHierarchy_ && !go->IsDestroyRequested() && go->tag_ == tag) return go;
    return nullptr;
}

GameObject* GameObject::Find(std::string_view name) {
    for (GameObject* go : World::Current().allObjects())
        if (go->activeInHierarchy_ && !go->IsDestroyRequested() && go->name_ == name) return go;
    return nullptr;
}

void GameObject::SetLayer(int layer) {
    ENGINE_ASSERT(layer >= 0 && layer < 32, "layers are 0 to 31");
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Stored before the call because RefreshActive gets only the object, not the new value.
    activeSelf_ = active;
    World::Current().RefreshActive(this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Ownership moves to World here, so the caller must keep a raw pointer beforehand if it needs
    // one, as AddComponent does.
    World::Current().AttachComponent(this, std::move(component));
}

void GameObject::RequestDestroy() {
    World::Current().QueueDestroy(this);
}

}  // namespace engine
