/*
 * Plays generated clips through the OpenAL backend, first by way of an AudioSource in a running
 * engine and then by calling the backend directly. The first test checks that a real device is
 * used and that clip timing matches the silent one; the second checks how voice numbers are given
 * out and freed.
 */
#include "AudioFixture.h"
#include "engine/audio/internal/OpenAlAudioBackend.h"

using namespace engine;

namespace {

class OpenAlBackendTest : public AudioFixture {
protected:
    OpenAlBackendTest() : AudioFixture(AudioOutput::Device) {}
};

TEST_F(OpenAlBackendTest, PlaysAGeneratedClipPlacedInThreeDimensions) {
    GameObject* head = GameObject::Create("Head");
    head->AddComponent<AudioListener>();
    AudioSource* source = AddSource();
    source->transform()->SetPosition({3, 0, 4});
    source->spatialBlend = 1;
    auto clip = AudioSynth::Sweep("scream", 800, 300, 0.5f);
    AudioSynth::ApplyEnvelope(*clip, 0.01f, 0.1f);
    source->clip = clip;
    source->Play();
    source->PlayOneShot(AudioSynth::Noise("step", 0.1f));
    Step();
    const auto* system = driver.engine().FindSystem<AudioSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->backend().isSilent());
    EXPECT_TRUE(log->Contains("Audio: playing on OpenAL Soft."));
    AudioListener::pause = true;
    Step(10);
    AudioListener::pause = false;
    source->transform()->SetPosition({-3, 1, -4});
    // The ten paused frames do not count: 1 and 28 make 29, the last frame on which the
    // half-second clip plays.
    Step(28);
    EXPECT_TRUE(source->isPlaying());
    Step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log->Messages(LogLevel::Warning).empty());
    EXPECT_TRUE(log->Messages(LogLevel::Error).empty());
}

TEST_F(OpenAlBackendTest, BackendStartsPlacesAndStopsVoicesDirectly) {
    auto backend = OpenAlAudioBackend::Open();
    ASSERT_NE(backend, nullptr);
    auto stereo = AudioClip::Create("stereo", std::vector<float>(4410 * 2, 0.1f), 2, 44100);
    int a = backend->Start(stereo, true, 0.05);
    int b = backend->Start(AudioSynth::Tone("t", 220, 0.2f), false, 0);
    EXPECT_NE(a, b);
    backend->Place(a, 0.5f, true, {1, 2, 3});
    backend->SetPaused(true);
    backend->SetPaused(false);
    backend->Stop(a);
    backend->Stop(a);  // twice is harmless
    int c = backend->Start(stereo, false, 0);
    // Voice b still holds its own slot, so the one freed by stopping a is given out again. A
    // number kept after Stop may thus refer to a newer voice.
    EXPECT_EQ(c, a);  // the freed slot is reused
    backend->Stop(b);
    backend->Stop(c);
}

}  // namespace
