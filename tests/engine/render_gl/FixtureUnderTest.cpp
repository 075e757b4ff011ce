#include "CorridorFixture.h"
#include "SceneUnderTest.h"

namespace rendertest {

const char* const kSceneUnderTest = kCorridorFixtureScene;
void RegisterSceneUnderTest() {
    RegisterCorridorFixture();
}
void PrepareSceneUnderTest(engine::HeadlessDriver&) {}

}  // namespace rendertest
