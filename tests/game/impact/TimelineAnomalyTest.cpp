/*
 * Runs a timeline-driven anomaly against a real director and counts the signals that arrive on the
 * way. Load builds a stage with the director and its receiver, adds the anomaly as a separate
 * object, then lets one frame pass. From there Activate rewinds and plays the director, Step
 * advances the game by frames of 1/60 s, and the end wait or Deactivate stops and rewinds it. The
 * tests read the outcome from the director's time, the anomaly's flags and the shared signal
 * counter, which Load sets back to 0.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "Resource/Scripts/Impact/Anomaly/ImpactAnomaly_Timeline.h"
#include "Resource/Scripts/Impact/AnomalySignalReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/timeline/TimelinePlayer.h"

using namespace engine;
using game::AnomalySignalReceiver;
using game::ImpactAnomaly_Timeline;

namespace {

// A director with a timeline of the given length, three signals at 0.2, 0.4 and 0.6 s (those
// inside it), and a signal receiver next to it that counts its event.
class TimelineAnomalyTest : public EngineFixture {
protected:
    void Load(double seconds = 1.0, bool withDirector = true) {
        LoadFixture([=, this] {
            signals = 0;
            GameObject* stage = GameObject::Create("Director");
            director = stage->AddComponent<TimelinePlayer>();
            director->playableAsset = TimelineAsset::Create(seconds);
            SignalTrack track;
            // The bound is inclusive: Load(1.0) keeps all three markers, while Load(0) leaves the
            // track empty.
            for (double t : {0.2, 0.4, 0.6})
                if (t <= seconds) track.markers.push_back({t, "Signal"});
            director->playableAsset->signalTracks.push_back(track);
            receiver = stage->AddComponent<AnomalySignalReceiver>();
            receiver->onSignalReceived.Bind([this] { ++signals; });
            anomaly =
                GameObject::Create("Anomaly_Timeline")->AddComponent<ImpactAnomaly_Timeline>();
            // With withDirector false the director still exists on the stage but the anomaly holds
            // no reference to it, so a test can check that it was left alone.
            if (withDirector) anomaly->director = director;
        });
        Step();
    }

    TimelinePlayer* director = nullptr;
    AnomalySignalReceiver* receiver = nullptr;
    ImpactAnomaly_Timeline* anomaly = nullptr;
    int signals = 0;
};

TEST_F(TimelineAnomalyTest, RewindsPlaysAndDeactivatesItselfAfterTheDuration) {
    Load();
    // Moves the playhead off the start first; without this the later check for time 0 would pass
    // even if Activate did not rewind.
    director->SetTime(0.8);
    anomaly->Activate();
    EXPECT_TRUE(director->isPlaying());
    EXPECT_DOUBLE_EQ(director->time(), 0) << "rewound before playing";
    // The 1.0 s duration is 60 frames, so frame 59 must still be active and frame 60 must end it.
    // The pair pins the end to a single frame.
    Step(59);
    EXPECT_TRUE(anomaly->isActive);
    Step(1);
    EXPECT_FALSE(anomaly->isActive);
    EXPECT_FALSE(anomaly->isArmed);
    EXPECT_FALSE(director->isPlaying()) << "stopped";
    EXPECT_DOUBLE_EQ(director->time(), 0) << "and rewound";
    EXPECT_EQ(signals, 3) << "every signal of the timeline reached the receiver's event";
}

TEST_F(TimelineAnomalyTest, WithoutAutoDeactivationItPlaysOnUntilDeactivated) {
    Load();
    anomaly->autoDeactivateOnEnd = false;
    anomaly->Activate();
    // 120 frames is twice the duration, long enough for an end wait to have shown itself if one
    // were running.
    Step(120);
    EXPECT_TRUE(anomaly->isActive);
    EXPECT_TRUE(director->isPlaying()) << "held on its last frame";
    EXPECT_DOUBLE_EQ(director->time(), 1.0);
    anomaly->Deactivate();
    EXPECT_FALSE(director->isPlaying());
    EXPECT_DOUBLE_EQ(director->time(), 0);
}

TEST_F(TimelineAnomalyTest, TimelineOfDurationZeroDeactivatesOnTheNextFrame) {
    Load(0);
    anomaly->Activate();
    EXPECT_TRUE(anomaly->isActive);
    // A zero duration does not end the anomaly inside Activate; the end comes one frame later, so
    // callers still see it active right after the call.
    Step();
    EXPECT_FALSE(anomaly->isActive);
}

// A wait from an earlier round must not end the anomaly drawn again in a later one.
TEST_F(TimelineAnomalyTest, DeactivationStopsTheEndWait) {
    Load();
    anomaly->Activate();
    // Counted from the first Activate, its wait would end at frame 60. The second Activate comes
    // at frame 30 + 12 = 42, so the check at frame 72 lies past the old end, and the new wait runs
    // out at 42 + 60 = 102.
    Step(30);
    anomaly->Deactivate();
    Step(12);
    anomaly->Arm();
    anomaly->Activate();
    Step(30);  // past the end of the first wait
    EXPECT_TRUE(anomaly->isActive);
    EXPECT_TRUE(director->isPlaying());
    Step(30);
    EXPECT_FALSE(anomaly->isActive) << "its own wait ends it";
}

TEST_F(TimelineAnomalyTest, WithoutADirectorNothingHappens) {
    Load(1.0, false);
    anomaly->Activate();
    Step(90);
    anomaly->Deactivate();
    // The director is read through the fixture's own pointer, since the anomaly has none. 90
    // frames exceed the 1 s timeline, so a late start or end would have shown by now.
    EXPECT_FALSE(director->isPlaying());
    EXPECT_EQ(signals, 0);
    EXPECT_TRUE(log->Messages(LogLevel::Error).empty());
}

TEST_F(TimelineAnomalyTest, ReceiverFiresItsEventOncePerNotificationWhateverItCarries) {
    Load();
    SignalTrack named;
    // Two markers share one time and one has an empty name: neither the coincidence nor the
    // missing name may swallow a notification.
    named.markers = {{0.5, "Slam"}, {0.5, ""}};
    director->playableAsset->signalTracks.push_back(named);
    director->gameObject()->AddComponent<AnomalySignalReceiver>();  // with nothing bound
    director->Play();
    Step(70);
    // Three signals from the first track plus two from this one. The second receiver, with nothing
    // bound, must neither add to the count nor log an error.
    EXPECT_EQ(signals, 5);
    EXPECT_TRUE(log->Messages(LogLevel::Error).empty());
}

}  // namespace
