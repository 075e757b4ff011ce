/*
 * Checks how an AudioSource keeps time for its own clip and for the one-shots laid over it. The
 * tests start playback, step whole frames of 1/60 second and look at the last frame that must
 * still play and the first that must not. A clip of n frames therefore appears as Step(n - 1),
 * still playing, then Step(), finished. isPlaying covers the clip and the one-shots together,
 * while time follows the clip alone. The remaining tests cover stopping, inactive objects, missing
 * clips and the lifetime of clip data.
 */
#include <cmath>
#include <memory>

#include "AudioFixture.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class AudioSourceTest : public AudioFixture {};

// The frame count is the length in frames rounded up, and at least 1: 0.51 s is 30.6 frames, so it
// ends on frame 31.
struct LengthCase {
    float seconds;
    int framesUntilDone;  // first frame (after the Play frame) on which it no longer plays
};

class ClipLengthTest : public AudioSourceTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(ClipLengthTest, PlaysUntilItsLengthHasPassedAndNotAfter) {
    const LengthCase c = GetParam();
    AudioSource* source = AddSource();
    source->clip = Clip(c.seconds);
    Step();
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);
    // For a count of 1 this steps no frame at all, so even an empty clip must count as playing
    // right after Play.
    Step(c.framesUntilDone - 1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), (c.framesUntilDone - 1) * kFrame, 1e-4);
    Step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ClipLengthTest,
                         ::testing::Values(LengthCase{0.5f, 30},  // whole frames
                                           LengthCase{0.25f, 15},
                                           LengthCase{0.51f, 31},  // ends inside a frame
                                           LengthCase{kFrame, 1},
                                           LengthCase{0.0f, 1}),  // empty clip: over next frame
                         [](const auto& tested) {
                             // The index keeps the names unique: the clip of one frame and the
                             // empty clip both have a count of 1 and would otherwise share the
                             // name "Frames1".
                             return "Frames" + std::to_string(tested.param.framesUntilDone) + "_" +
                                    std::to_string(tested.index);
                         });

TEST_F(AudioSourceTest, PlayPositionsRunOnRealTimeWhileGameTimeStands) {
    // The pause menu stops game time; its sounds and music must still finish.
    AudioSource* source = AddSource();
    source->clip = Clip(0.5f);
    Time::timeScale = 0;
    source->Play();
    Step(29);
    EXPECT_TRUE(source->isPlaying());
    Step();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotOnTopDoesNotCutTheSourcesOwnClip) {
    AudioSource* source = AddSource();
    source->clip = Clip(1.0f, "music");
    source->Play();
    Step(12);
    source->PlayOneShot(Clip(0.25f, "knock"), 0.5f);
    ASSERT_EQ(source->oneShots().size(), 1u);
    // The knock lasts 15 frames and ends here, at frame 27 of the music. The music has 60 frames,
    // so 32 more lead to frame 59, the last on which it plays.
    Step(15);
    EXPECT_TRUE(source->oneShots().empty());  // the knock is over
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 27 * kFrame, 1e-4);  // the music went on through it
    Step(60 - 27 - 1);
    EXPECT_TRUE(source->isPlaying());
    Step();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayDuringAOneShotRestartsTheClipButKeepsTheOneShot) {
    AudioSource* source = AddSource();
    source->clip = Clip(0.5f);
    source->PlayOneShot(Clip(1.0f, "long"));
    Step(10);
    source->Play();
    Step(10);
    source->Play();  // from the beginning again
    EXPECT_FLOAT_EQ(source->time(), 0);
    ASSERT_EQ(source->oneShots().size(), 1u);
    // The one-shot has run through both stretches of 10 frames, untouched by the restart of the
    // clip.
    EXPECT_NEAR(source->oneShots()[0].position, 20 * kFrame, 1e-4);
}

TEST_F(AudioSourceTest, GlobalPauseStopsEveryClockAndResumesIt) {
    AudioSource* music = AddSource("Music");
    AudioSource* effects = AddSource("Effects");
    music->clip = Clip(1.0f);
    music->Play();
    effects->PlayOneShot(Clip(0.5f));
    Step(10);
    AudioListener::pause = true;
    Step(120);  // far beyond both lengths
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(effects->isPlaying());
    EXPECT_NEAR(music->time(), 10 * kFrame, 1e-4);
    EXPECT_NEAR(effects->oneShots()[0].position, 10 * kFrame, 1e-4);
    AudioListener::pause = false;
    // The 120 paused frames do not count. The effect goes on from frame 10, still plays at 29 and
    // ends at 30, halfway through the music.
    Step(19);
    EXPECT_TRUE(effects->isPlaying());
    Step();
    EXPECT_FALSE(effects->isPlaying());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), 30 * kFrame, 1e-4);
    Step(30);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioSourceTest, LoopWrapsUntilStoppedOrUnlooped) {
    AudioSource* source = AddSource();
    source->clip = Clip(0.5f);
    source->loop = true;
    source->Play();
    // The clip has 30 frames, so after 40 it is 10 frames into its second pass. With loop off, the
    // 20 frames left are played out.
    Step(40);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 10 * kFrame, 1e-4);
    source->loop = false;  // lets the current pass finish
    Step(19);
    EXPECT_TRUE(source->isPlaying());
    Step();
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    Step(100);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, StopEndsOneShotsToo) {
    AudioSource* source = AddSource();
    source->clip = Clip(1.0f);
    source->Play();
    source->PlayOneShot(Clip(1.0f));
    Step(5);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->oneShots().empty());
}

TEST_F(AudioSourceTest, DisablingOrDeactivatingStopsTheSource) {
    AudioSource* source = AddSource();
    source->clip = Clip(1.0f);
    source->Play();
    Step(5);
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // Enabled again so that the second half starts from a working source. It uses a one-shot,
    // which shows that deactivating the object ends those as well.
    source->SetEnabled(true);
    source->PlayOneShot(Clip(1.0f));
    Step(5);
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAnInactiveObjectWarnsAndPlaysNothing) {
    AudioSource* source = AddSource();
    source->clip = Clip(1.0f);
    source->gameObject()->SetActive(false);
    source->Play();
    source->PlayOneShot(Clip(1.0f));
    EXPECT_FALSE(source->isPlaying());
    // One warning for each of the two calls.
    EXPECT_EQ(log->Messages(LogLevel::Warning).size(), 2u);
}

TEST_F(AudioSourceTest, PlayWithoutAClipDoesNothing) {
    AudioSource* source = AddSource();
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    // A missing clip is ignored without any log entry, unlike playing on an inactive object.
    EXPECT_TRUE(log->entries.empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheScene) {
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> clip = Clip(0.5f);
    LoadFixture([&] {
        source = AddSource();
        // The clip and the flag are set after the component was added, so playback can begin only
        // once the scene has been built.
        source->clip = clip;
        source->playOnAwake = true;
    });
    EXPECT_TRUE(source->isPlaying());
    Step(30);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DestroyingAPlayingSourceLeavesTheSystemSound) {
    AudioSource* doomed = AddSource("Doomed");
    AudioSource* other = AddSource("Other");
    // Both sources share one clip, so destroying the first must neither end the second nor change
    // its 30 frames.
    doomed->clip = other->clip = Clip(0.5f);
    doomed->Play();
    other->Play();
    Object::Destroy(doomed->gameObject());
    Step(29);
    EXPECT_TRUE(other->isPlaying());
    Step();
    EXPECT_FALSE(other->isPlaying());
}

TEST_F(AudioSourceTest, UnloadUnusedAssetsDropsOnlyClipsNothingHolds) {
    AudioSource* source = AddSource();
    source->clip = Clip(0.5f, "held");
    std::weak_ptr<AudioClip> held = source->clip;
    // The temporary shared pointer ends with this statement. If the clip is still alive
    // afterwards, something other than the test holds it.
    std::weak_ptr<AudioClip> dropped = Clip(0.5f, "dropped");
    EXPECT_FALSE(dropped.expired());  // generated assets stay until unloaded
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(dropped.expired());
    EXPECT_FALSE(held.expired());
}

TEST_F(AudioSourceTest, ClipLengthCountsFramesNotSamples) {
    // 88201 samples in two channels make 44100 whole frames, which is one second at 44100 Hz, with
    // one sample left over.
    auto stereo = AudioClip::Create("stereo", std::vector<float>(44100 * 2 + 1, 0.0f), 2, 44100);
    EXPECT_FLOAT_EQ(stereo->length(), 1.0f);  // the odd trailing sample is dropped
    EXPECT_EQ(stereo->samples.size(), 88200u);
    // With 0 channels no frame count can be worked out, so the clip gets length 0 and one error is
    // logged.
    auto broken = AudioClip::Create("broken", std::vector<float>(100, 0.0f), 0, 44100);
    EXPECT_FLOAT_EQ(broken->length(), 0);
    EXPECT_EQ(log->Messages(LogLevel::Error).size(), 1u);
}

}  // namespace
