/*
 * Checks that process-wide settings changed while one engine exists are back at their defaults
 * once the next one is built.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/ads/AdService.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/audio/AudioListener.h"
#include "engine/consent/ConsentInformation.h"
#include "engine/input/Cursor.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSettings.h"

using namespace engine;

namespace {

// What one test leaves in the process-wide settings never reaches the next engine.
TEST(ProcessSettingsTest, ANewEngineStartsFromEveryDefault) {
    {
        // The settings are changed after this engine is built, and the block ends it before the
        // second one starts. Each value has to differ from its default, or its check below would
        // pass without a reset.
        HeadlessDriver first;
        AdService::settings.outcome = AdOutcome::NoFill;
        AdService::settings.latency = std::chrono::milliseconds(70);
        ConsentInformation::settings.outcome = ConsentOutcome::Required;
        ConsentInformation::settings.storeDirectory = "/nowhere";
        Physics::queriesHitTriggers = false;
        AudioListener::pause = true;
        Cursor::lockState = CursorLockMode::Locked;
        Cursor::visible = false;
        RenderSettings::fog = true;
    }
    HeadlessDriver second;
    // Compared with a freshly built settings struct, so a changed default needs no edit here; the
    // plain flags further down are compared with fixed values.
    EXPECT_EQ(AdService::settings.outcome, AdServiceSettings{}.outcome);
    EXPECT_EQ(AdService::settings.latency, AdServiceSettings{}.latency);
    EXPECT_EQ(ConsentInformation::settings.outcome, ConsentSettings{}.outcome);
    EXPECT_EQ(ConsentInformation::settings.storeDirectory, ConsentSettings{}.storeDirectory);
    EXPECT_TRUE(Physics::queriesHitTriggers);
    EXPECT_FALSE(AudioListener::pause);
    EXPECT_EQ(Cursor::lockState, CursorLockMode::None);
    EXPECT_TRUE(Cursor::visible);
    EXPECT_FALSE(RenderSettings::fog);
}

}  // namespace
