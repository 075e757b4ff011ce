/*
 * Asks for real sound output where no device can be opened, and checks that clips still run their
 * normal length on a silent backend, with a single warning for both plays.
 */
#include "AudioFixture.h"

using namespace engine;

namespace {

class AudioFallbackTest : public AudioFixture {
protected:
    AudioFallbackTest() : AudioFixture(AudioOutput::Device) {}
};

TEST_F(AudioFallbackTest, NoDeviceFallsBackToSilenceWithOneWarning) {
    AudioSource* source = AddSource();
    source->clip = Clip(0.5f);
    source->Play();
    source->PlayOneShot(Clip(0.25f));
    const auto* system = driver.engine().FindSystem<AudioSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->backend().isSilent());
    EXPECT_EQ(
        log->Messages(LogLevel::Warning),
        std::vector<std::string>{"Audio: no sound device could be opened; playing silently."});
    // Half a second is 30 frames, so frame 29 still plays.
    Step(29);
    EXPECT_TRUE(source->isPlaying());
    Step();
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
