#pragma once

#include "engine/app/HeadlessDriver.h"

// The scene the render test and the render benchmark draw. The engine's own binary points it at
// its corridor fixture; the game's end-to-end binary and the benchmark point it at "GameScene".
namespace rendertest {

extern const char* const kSceneUnderTest;
void RegisterSceneUnderTest();
// Brings the loaded scene to a view of the corridor (for the game: the tutorial confirmed).
void PrepareSceneUnderTest(engine::HeadlessDriver& driver);

}  // namespace rendertest
