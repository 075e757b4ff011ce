/*
 * Plays a jump scare along its two paths and times what the player would see and hear. Without a
 * director, or with useTimelineFallback set, the figure glides to the player for about 90 frames,
 * the scream sounds, and the figure is hidden about 60 frames later. With a director the timeline
 * moves the figure instead, and its duration decides when the figure is hidden. The tests start a
 * path with Activate, move time on with Step and read the figure, the scream source and the
 * director.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "Resource/Scripts/Impact/Anomaly/ImpactAnomaly_JumpScare.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/timeline/TimelinePlayer.h"

using namespace engine;
using game::ImpactAnomaly_JumpScare;

namespace {

// A player object, the hidden figure 10 m ahead of him, a scream on its own source and,
// when asked, a director whose timeline moves the figure.
class JumpScareTest : public EngineFixture {
protected:
    // The duration matters only with a director; without one, director stays null and the anomaly
    // has to glide.
    void Load(bool withDirector, double timelineSeconds = 1.0) {
        LoadFixture([=, this] {
            player = GameObject::Create("Player");
            player->SetTag("Player");
            figure = GameObject::Create("Figure");
            figure->transform()->SetPosition({0, 1, 10});
            figure->SetActive(false);
            scream = GameObject::Create("Scream")->AddComponent<AudioSource>();
            anomaly =
                GameObject::Create("Anomaly_JumpScare")->AddComponent<ImpactAnomaly_JumpScare>();
            anomaly->npcObject = figure;
            anomaly->screamSource = scream;
            anomaly->screamClip = AudioSynth::Tone("Scream", 900, 0.8f);
            if (withDirector) {
                director = GameObject::Create("Director")->AddComponent<TimelinePlayer>();
                director->playableAsset = TimelineAsset::Create(timelineSeconds);
                TransformTrack track;
                track.target = figure->transform();
                // A straight move from 10 m to 1 m ahead. With a duration of 0 both keys fall at
                // time 0.
                track.keys = {{0, {0, 1, 10}, {}}, {timelineSeconds, {0, 1, 1}, {}}};
                director->playableAsset->transformTracks.push_back(track);
                anomaly->director = director;
            }
        });
        Step();
    }
    // Steps until the scream sounds; the frames that took, or -1.
    int FramesUntilScream(int maxFrames) {
        // The check comes before the step, so a scream already sounding gives 0.
        for (int i = 0; i <= maxFrames; ++i) {
            if (scream->isPlaying()) return i;
            Step();
        }
        return -1;
    }

    GameObject* player = nullptr;
    GameObject* figure = nullptr;
    AudioSource* scream = nullptr;
    TimelinePlayer* director = nullptr;
    ImpactAnomaly_JumpScare* anomaly = nullptr;
};

TEST_F(JumpScareTest, GlideHomesOntoAMovingPlayerThenScreamsAndHidesTheFigure) {
    Load(false);
    anomaly->Activate();
    EXPECT_TRUE(figure->activeSelf());
    for (int i = 0; i < 60; ++i) {
        // At 0.05 m a frame the player ends at x = 2.95. A glide aimed at where he stood on
        // activation would keep the figure at x = 0.
        player->transform()->SetPosition({i * 0.05f, 1, 0});  // walks sideways
        Step();
    }
    Vector3 figureAt = figure->transform()->position();
    EXPECT_GT(figureAt.x, 0.5f) << "the figure follows the player sideways";
    EXPECT_LT(figureAt.z, 10) << "and closes in";
    // About 60 of the glide's 90 frames are used up, which leaves about 30. The player now stands
    // still, so the end position can be compared exactly.
    int frames = FramesUntilScream(60);
    EXPECT_GE(frames, 28) << "the scream comes at the end of the glide, about 1.5 s in";
    EXPECT_LE(frames, 32);
    EXPECT_EQ(figure->transform()->position(), player->transform()->position())
        << "the last glide step puts it on the player";
    EXPECT_TRUE(figure->activeSelf());
    // 58 frames fall just short of the 1 s wait and the next 3 go just past it, which pins the
    // hiding to that short span.
    Step(58);
    EXPECT_TRUE(figure->activeSelf());
    EXPECT_TRUE(anomaly->isActive);
    Step(3);
    EXPECT_FALSE(figure->activeSelf()) << "hidden 1 s after the scream";
    EXPECT_FALSE(anomaly->isActive);
    EXPECT_EQ(figure->transform()->position(), player->transform()->position())
        << "and left where the glide ended";
}

TEST_F(JumpScareTest, DeactivationDuringTheGlideHidesAtOnceButTheScreamStillSounds) {
    Load(false);
    anomaly->Activate();
    Step(30);
    anomaly->Deactivate();
    EXPECT_FALSE(figure->activeSelf());
    // The glide wasn't cut short by the deactivation: 30 of its 90 frames are done and about 60
    // remain.
    int frames = FramesUntilScream(70);
    EXPECT_GE(frames, 58);
    EXPECT_LE(frames, 62);
    EXPECT_FALSE(figure->activeSelf()) << "the glide moved the figure on, hidden";
}

TEST_F(JumpScareTest, WithoutAPlayerTheScreamComesAtOnce) {
    Load(false);
    // The anomaly looks for its player by tag, so this leaves it with nobody to glide to.
    player->SetTag("Untagged");
    anomaly->Activate();
    // Checked before any Step, so the scream must start inside Activate itself.
    EXPECT_TRUE(scream->isPlaying());
    EXPECT_EQ(figure->transform()->position(), Vector3(0, 1, 10)) << "no glide";
    Step(61);
    EXPECT_FALSE(figure->activeSelf());
}

TEST_F(JumpScareTest, TimelinePathRewindsAndPlaysThenHidesAfterItsDuration) {
    Load(true);
    // Leaves the director part way along, so that a time of 0 after Activate proves the rewind.
    director->SetTime(0.7);
    anomaly->Activate();
    EXPECT_TRUE(director->isPlaying());
    EXPECT_DOUBLE_EQ(director->time(), 0);
    Step(30);
    // Halfway through the timeline the figure is at (10 + 1) / 2 = 5.5. One frame moves it 9 / 60
    // = 0.15 m, so the tolerance allows for about one frame of difference.
    EXPECT_NEAR(figure->transform()->position().z, 5.5f, 0.2f) << "the timeline moves the figure";
    EXPECT_TRUE(figure->activeSelf());
    // 61 frames in all, one more than the timeline's 1 s.
    Step(31);
    EXPECT_FALSE(figure->activeSelf());
    EXPECT_FALSE(anomaly->isActive);
    EXPECT_FALSE(scream->isPlaying()) << "the built-in scream belongs to the glide";
    anomaly->Deactivate();
    EXPECT_FALSE(director->isPlaying());
}

TEST_F(JumpScareTest, TimelineOfDurationZeroHidesTheFigureOnTheNextFrame) {
    Load(true, 0);
    anomaly->Activate();
    EXPECT_TRUE(figure->activeSelf());
    // Even with no duration the hiding waits for a frame: the figure is shown inside Activate and
    // gone after this single step.
    Step();
    EXPECT_FALSE(figure->activeSelf());
    EXPECT_FALSE(anomaly->isActive);
}

TEST_F(JumpScareTest, FallbackSettingGlidesEvenWithADirectorWhichDeactivationStillStops) {
    Load(true);
    anomaly->useTimelineFallback = true;
    anomaly->Activate();
    EXPECT_FALSE(director->isPlaying()) << "neither played";
    EXPECT_DOUBLE_EQ(director->time(), 0);
    int frames = FramesUntilScream(100);
    // A full glide of about 90 frames, as without a director.
    EXPECT_GE(frames, 88);
    EXPECT_LE(frames, 92);
    EXPECT_EQ(figure->transform()->position(), player->transform()->position());
    // Started by hand, since the glide left the director alone; otherwise there would be nothing
    // for Deactivate to stop.
    director->Play();
    anomaly->Deactivate();
    EXPECT_FALSE(director->isPlaying()) << "nor left playing";
}

TEST_F(JumpScareTest, StoppedGameTimeHoldsTheGlideAndTheWaits) {
    Load(false);
    anomaly->Activate();
    Step(30);
    Vector3 held = figure->transform()->position();
    Time::timeScale = 0;
    // More than three times the length of the glide, so one that ignored the time scale would have
    // ended and screamed.
    Step(300);
    EXPECT_EQ(figure->transform()->position(), held);
    EXPECT_FALSE(scream->isPlaying());
    Time::timeScale = 1;
    int frames = FramesUntilScream(100);
    // 30 frames were used before the stop, so about 60 of the 90 must remain; the stopped frames
    // count for nothing.
    EXPECT_GE(frames, 58);
    EXPECT_LE(frames, 62);
}

}  // namespace
