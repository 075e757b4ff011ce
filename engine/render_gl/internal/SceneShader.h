#pragma once

namespace engine {

// The lit, fogged surface shader of every primitive; each variant defines LIGHT_COUNT and
// TEXTURED. Shared with the render benchmark's bare GL floor, so both draw with the same code.
extern const char* const kSceneVertexShader;
extern const char* const kSceneFragmentShader;

}  // namespace engine
