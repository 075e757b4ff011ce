#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and every Ref to it, so a Ref can tell when the object is gone.
struct LifeToken {
    Object* object = nullptr;
    bool destroyRequested = false;  // presence tests answer false from here on
    bool destroyed = false;         // the object itself is gone
};

// Base of everything that lives in a scene: objects and their components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int64_t GetInstanceID() const { return instanceId_; }
    virtual const std::string& name() const = 0;
    // "Name (ClassName)" for components, the name for objects.
    virtual std::string ToString() const = 0;
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
    bool IsDestroyRequested() const { return life_->destroyRequested; }

    // Takes effect at the end of the frame; presence tests answer false at once.
    static void Destroy(Object* object);
    static void Destroy(Object& object) { Destroy(&object); }
    // Keeps the object's root across scene loads.
    static void DontDestroyOnLoad(Object* object);

protected:
    friend class World;
    virtual void RequestDestroy() = 0;

private:
    int64_t instanceId_;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
