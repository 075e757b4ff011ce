/*
 * Defines the scene object and the templates that add and look up its components. AddComponent
 * builds a component, records which update steps its class overrides, and gives up ownership
 * through Attach. Lookups try dynamic_cast on each component, so T may also be a base class, and
 * they pass over components marked as removed. Component's own lookup templates are defined at the
 * end because they need the complete GameObject.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

// An object of a scene: a name, a tag, a layer, an active flag, a transform and components.
class GameObject final : public Object {
public:
    // Created in the current scene, under parent when given.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The first active object with the tag, in creation order, or nullptr.
    static GameObject* FindWithTag(std::string_view tag);
    // The first active object with the name, or nullptr.
    static GameObject* Find(std::string_view name);

    const std::string& name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string ToString() const override { return name_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* transform() const { return transform_; }

    // Awake runs inside this call when the object is active (outside a scene build).
    template <class T>
    T* AddComponent();
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Own object first, then descendants depth first (active ones unless includeInactive).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Includes components already marked as removed, which the lookups leave out.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    ~GameObject() override;

protected:
    void RequestDestroy() override;

private:
    friend class World;
    friend class Transform;
    // Private, so other code has to go through Create and World.
    explicit GameObject(std::string name);
    template <class T>
    static void FlagOverrides(T* component);
    void Attach(std::unique_ptr<Component> component);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    // The object's own setting; lookups that filter by activity read activeInHierarchy_ instead.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dontDestroyOnLoad_ = false;
    bool deleting_ = false;  // in the batch that World is deleting now
    // Null until set during creation; the child searches use it without a check.
    Transform* transform_ = nullptr;
    // Owns the components, so the pointers that AddComponent and the lookups return are borrowed.
    std::vector<std::unique_ptr<Component>> components_;
};

// When T only inherits Update, &T::Update has type void (Behaviour::*)(); an override in T or in a
// class between them changes the class in that type. The answer is known at compile time, without
// a call. Update and LateUpdate must be accessible in T and not overloaded, or the decltype
// doesn't compile.
template <class T>
void GameObject::FlagOverrides(T* component) {
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        Behaviour* b = component;
        b->hasUpdate_ = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
        b->hasLateUpdate_ = !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
    }
}

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    // T needs a default constructor.
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    // Must come before Attach, which sees only a Component and can't tell what T overrides.
    FlagOverrides(raw);
    Attach(std::move(owned));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->removed_) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->removed_) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // An inactive object ends the search of its whole branch. Only the object's activity counts,
    // so a disabled behaviour is still found.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_->children_)
        if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive))
            return found;
    return nullptr;
}

// Each level collects its own matches and then appends those of each child's branch. With children
// B and D under A, and C under B, the order is A, B, C, D. No match gives an empty vector.
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* c : GetComponents<T>()) out.push_back(c);
    for (Transform* child : transform_->children_)
        for (T* c : child->gameObject()->GetComponentsInChildren<T>(includeInactive))
            out.push_back(c);
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

// Without includeInactive, a component on an inactive object finds nothing, not even itself,
// whereas GetComponent ignores activity.
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
