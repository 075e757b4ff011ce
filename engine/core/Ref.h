#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/MissingReferenceError.h"
#include "engine/core/Object.h"

namespace engine {

// A weak handle to a scene object or component.
//   if (ref)      the engine presence test: false when unset or destroyed (from the Destroy call
//   on) ref.IsSet()   the plain reference test: false only when unset
// Using an unset or destroyed Ref throws MissingReferenceError.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), token_(object ? object->lifeToken() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : ptr_(other.ptr_), token_(other.token_) {}

    explicit operator bool() const { return token_ && !token_->destroyRequested; }
    bool IsSet() const { return token_ != nullptr; }

    T* Get() const {
        if (!token_) throw MissingReferenceError(std::string("The reference is not set."));
        if (token_->destroyed)
            throw MissingReferenceError(
                std::string("The object of the reference has been destroyed."));
        return ptr_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    // The object while it exists (even after a Destroy call), else nullptr; never throws.
    T* TryGet() const { return token_ && !token_->destroyed ? ptr_ : nullptr; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return TryGet() == other.TryGet() && token_ == other.token_;
    }
    bool operator==(const T* other) const { return TryGet() == other; }

private:
    template <class U>
    friend class Ref;
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
