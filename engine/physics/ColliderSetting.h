#pragma once

namespace engine {

class Collider;

// Tells the collider that one of its shape or trigger settings was assigned.
void MarkColliderSettingsChanged(Collider& collider);

// A collider's shape or trigger setting. It reads like the plain value; assigning it marks the
// collider, so the next physics step or query sees the new value and unchanged colliders cost
// nothing to keep in step.
template <class T>
class ColliderSetting {
public:
    explicit ColliderSetting(Collider* owner, T value = {}) : owner_(owner), value_(value) {}
    ColliderSetting(const ColliderSetting&) = delete;

    ColliderSetting& operator=(const T& value) {
        value_ = value;
        MarkColliderSettingsChanged(*owner_);
        return *this;
    }
    ColliderSetting& operator=(const ColliderSetting& other) { return *this = other.value_; }

    operator const T&() const { return value_; }
    const T& value() const { return value_; }

private:
    Collider* owner_;
    T value_;
};

}  // namespace engine
