#include "engine/physics/CharacterController.h"

#include "engine/core/Engine.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

CollisionFlags CharacterController::Move(Vector3 motion) {
    if (!isActiveAndEnabled()) return CollisionFlags::None;
    flags_ = Engine::Current().GetOrAddSystem<PhysicsWorld>().MoveCharacter(*this, motion);
    return flags_;
}

}  // namespace engine
