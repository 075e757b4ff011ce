/*
 * Checks a character's motion before PhysicsWorld sweeps it, and keeps the resulting flags for
 * isGrounded and the next move.
 */
#include "engine/physics/CharacterController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

CollisionFlags CharacterController::Move(Vector3 motion) {
    if (!isActiveAndEnabled()) return CollisionFlags::None;
    const bool finite =
        std::isfinite(motion.x) && std::isfinite(motion.y) && std::isfinite(motion.z);
    if (!finite || motion.magnitude() > maxMotion) {
        // One warning while such motions come frame after frame (a held axis), not one a frame.
        if (Time::frameCount > lastRefusedFrame_ + 1)
            Log::Warning(
                Format("Physics: {0} refused the motion ({1}, {2}, {3}); it stays where it is.",
                       ToString(), motion.x, motion.y, motion.z));
        // Recorded at each refusal, warned or not: refusals in frames 10, 11 and 12 warn only in
        // 10, and one in frame 14 warns again.
        lastRefusedFrame_ = Time::frameCount;
        // The flags of the last accepted move stay, so a grounded character remains grounded.
        return flags_;
    }
    flags_ = Engine::Current().GetOrAddSystem<PhysicsWorld>().MoveCharacter(*this, motion);
    return flags_;
}

}  // namespace engine
