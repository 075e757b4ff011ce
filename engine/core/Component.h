#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a GameObject. Plain components have no lifecycle; see Behaviour.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    // The class name without its namespace, for log lines.
    std::string ClassName() const;
    std::string ToString() const override;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

protected:
    void RequestDestroy() override;
    // Set with the Destroy call, so the frame phases skip it without touching the token.
    bool removed_ = false;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine
