/*
 * Checks how a timeline player moves its play head and what it does to signal, activation,
 * transform and audio tracks on the way. Each test puts a player on an object, usually through
 * MakePlayer, adds tracks and receivers, calls Play and then advances the engine with Step. One
 * step is 1/60 s, so 30 steps are half a second, and the step counts are chosen to land just
 * before or exactly on an edge. Receivers on the player's own object record which markers were
 * passed, while the other tracks are judged by the state of their targets.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/timeline/INotificationReceiver.h"
#include "engine/timeline/TimelinePlayer.h"

using namespace engine;

namespace {

class RecordingReceiver : public Behaviour, public INotificationReceiver {
public:
    std::vector<std::string> names;
    std::vector<double> times;  // the player's time when told
    bool stopOnNotify = false;
    void OnNotify(TimelinePlayer& origin, const SignalTrack::Marker& notification,
                  Object* context) override {
        names.push_back(notification.name);
        times.push_back(origin.time());
        // The player passes its own game object as the context.
        EXPECT_EQ(context, origin.gameObject());
        // Stops the player from inside its own notification, while it may still have markers of
        // the same frame to deliver.
        if (stopOnNotify) origin.Stop();
    }
};

class ThrowingReceiver : public Behaviour, public INotificationReceiver {
public:
    void OnNotify(TimelinePlayer&, const SignalTrack::Marker&, Object*) override {
        // The player has to catch this; if it escaped, it would cut off the receivers still to be
        // told.
        throw std::runtime_error("receiver failed");
    }
};

class TimelinePlayerTest : public EngineFixture {
protected:
    // A player on "Director" with a signal track of the given markers.
    TimelinePlayer* MakePlayer(double duration, std::vector<double> markerTimes = {}) {
        GameObject* go = GameObject::Create("Director");
        auto* player = go->AddComponent<TimelinePlayer>();
        player->playableAsset = TimelineAsset::Create(duration);
        SignalTrack track;
        // Names follow the order of the arguments, not of the times: {0.9, 0.1, 0.5} makes m0 at
        // 0.9, m1 at 0.1 and m2 at 0.5. Expected name lists thus show the firing order.
        for (size_t i = 0; i < markerTimes.size(); ++i)
            track.markers.push_back({markerTimes[i], "m" + std::to_string(i)});
        // The track is copied into the asset, so its markers have to be filled in first. Without
        // marker times an empty signal track is added.
        player->playableAsset->signalTracks.push_back(track);
        return player;
    }
};

TEST_F(TimelinePlayerTest, ThreeMarkersNotifyEveryReceiverThreeTimesInOrder) {
    // Out of order on purpose: by time, the markers must arrive as m1, m2, m0.
    TimelinePlayer* player = MakePlayer(1.0, {0.9, 0.1, 0.5});
    auto* first = player->gameObject()->AddComponent<RecordingReceiver>();
    auto* second = player->gameObject()->AddComponent<RecordingReceiver>();
    // Sits on another object, so it must hear nothing.
    auto* elsewhere = GameObject::Create("Other")->AddComponent<RecordingReceiver>();
    player->Play();
    // Two seconds, well past the 1.0 s duration, so a marker fired twice would show up in the
    // lists.
    Step(120);
    for (auto* receiver : {first, second})
        EXPECT_EQ(receiver->names, (std::vector<std::string>{"m1", "m2", "m0"}));
    EXPECT_TRUE(elsewhere->names.empty());
}

// The last two fields are the state expected long after the end: Hold keeps playing at the
// duration, None stops and rewinds to 0.
struct EdgeCase {
    const char* name;
    TimelineWrapMode wrap;
    bool playingAfter;
    double timeAfter;
};

class TimelineEndTest : public TimelinePlayerTest,
                        public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(TimelineEndTest, MarkersOnBothEdgesFireOnceAndTheEndFollowsTheWrapMode) {
    const EdgeCase c = GetParam();
    TimelinePlayer* player = MakePlayer(0.5, {0.0, 0.25, 0.5});
    player->extrapolationMode = c.wrap;
    auto* receiver = player->gameObject()->AddComponent<RecordingReceiver>();
    player->Play();
    Step();  // the first frame covers the start marker
    EXPECT_EQ(receiver->names, std::vector<std::string>{"m0"});
    // 1 + 28 frames put the play head at 29/60, about 0.483, just short of the end. The next step
    // is the 30th and reaches 0.5, where the end marker fires in both wrap modes.
    Step(28);
    EXPECT_TRUE(player->isPlaying());
    Step();
    EXPECT_EQ(receiver->names, (std::vector<std::string>{"m0", "m1", "m2"}));
    Step(60);
    EXPECT_EQ(receiver->names.size(), 3u);  // holding the end passes nothing again
    EXPECT_EQ(player->isPlaying(), c.playingAfter);
    EXPECT_DOUBLE_EQ(player->time(), c.timeAfter);
}

INSTANTIATE_TEST_SUITE_P(Wrap, TimelineEndTest,
                         ::testing::Values(EdgeCase{"Hold", TimelineWrapMode::Hold, true, 0.5},
                                           EdgeCase{"None", TimelineWrapMode::None, false, 0.0}),
                         [](const auto& tested) { return std::string(tested.param.name); });

struct ClockCase {
    const char* name;
    TimelineUpdateMode mode;
    bool advances;
};

class TimelineClockTest : public TimelinePlayerTest,
                          public ::testing::WithParamInterface<ClockCase> {};

TEST_P(TimelineClockTest, AtTimeScaleZeroGameTimeStandsStillAndRealTimeRuns) {
    const ClockCase c = GetParam();
    TimelinePlayer* player = MakePlayer(2.0, {0.5});
    player->timeUpdateMode = c.mode;
    auto* receiver = player->gameObject()->AddComponent<RecordingReceiver>();
    // Process-wide state; it goes back to 1 below, before the second stretch of frames.
    Time::timeScale = 0;
    player->Play();
    Step(60);
    if (c.advances) {
        // 60 unscaled frames make 1.0 s, which passes the marker at 0.5 once.
        EXPECT_NEAR(player->time(), 1.0, 1e-9);
        EXPECT_EQ(receiver->names.size(), 1u);
    } else {
        EXPECT_DOUBLE_EQ(player->time(), 0);
        EXPECT_TRUE(receiver->names.empty());
    }
    Time::timeScale = 1;
    Step(30);
    // At scale 1 both clocks run, so 30 frames add 0.5 s: from 1.0 to 1.5 in real time, and from 0
    // to 0.5 in game time.
    EXPECT_NEAR(player->time(), c.advances ? 1.5 : 0.5, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, TimelineClockTest,
    ::testing::Values(ClockCase{"GameTime", TimelineUpdateMode::GameTime, false},
                      ClockCase{"RealTime", TimelineUpdateMode::RealTime, true}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(TimelinePlayerTest, ActivationTrackSwitchesAtItsClipsEdges) {
    TimelinePlayer* player = MakePlayer(1.5);
    GameObject* figure = GameObject::Create("Figure");
    // The clip includes its start and excludes its end: the figure is on at 0.5 and off again at
    // 1.0. The 29-step stretches stop one frame before each edge.
    player->playableAsset->activationTracks.push_back({figure, {{0.5, 1.0}}});
    player->Play();
    EXPECT_FALSE(figure->activeSelf());  // evaluated at once at time 0
    Step(29);
    EXPECT_FALSE(figure->activeSelf());
    Step();  // 0.5
    EXPECT_TRUE(figure->activeSelf());
    Step(29);
    EXPECT_TRUE(figure->activeSelf());
    Step();  // 1.0
    EXPECT_FALSE(figure->activeSelf());
}

TEST_F(TimelinePlayerTest, ActivationTrackOnTheTimelinesOwnChildKeepsWorking) {
    TimelinePlayer* player = MakePlayer(1.0);
    // The target hangs below the player's own object. Switching the child must leave the parent
    // active, so the player keeps running and can turn the child off at 0.5, after 15 + 15 frames.
    GameObject* child = GameObject::Create("Child", player->transform());
    player->playableAsset->activationTracks.push_back({child, {{0.0, 0.5}}});
    player->Play();
    Step(15);
    EXPECT_TRUE(child->activeInHierarchy());
    Step(15);
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(TimelinePlayerTest, TransformTrackInterpolatesBetweenKeys) {
    TimelinePlayer* player = MakePlayer(2.0);
    Transform* mover = GameObject::Create("Mover")->transform();
    // At 1.0 the play head is (1.0 - 0.5) / (1.5 - 0.5) = 0.5 of the way between the keys, giving
    // x = 5 and z = -2. Outside the keys the nearest one holds.
    player->playableAsset->transformTracks.push_back(
        {mover, {{0.5, {0, 0, 0}}, {1.5, {10, 0, -4}}}});
    player->Play();
    Step(15);
    EXPECT_FLOAT_EQ(mover->localPosition().x, 0);  // before the first key
    Step(45);                                      // 1.0
    EXPECT_NEAR(mover->localPosition().x, 5, 1e-4);
    EXPECT_NEAR(mover->localPosition().z, -2, 1e-4);
    Step(60);
    EXPECT_FLOAT_EQ(mover->localPosition().x, 10);  // after the last
}

TEST_F(TimelinePlayerTest, EvaluatePutsTheTracksBackAtThePlayHeadAndPassesNoMarkers) {
    TimelinePlayer* player = MakePlayer(2.0, {1.0});
    auto* receiver = player->gameObject()->AddComponent<RecordingReceiver>();
    Transform* mover = GameObject::Create("Mover")->transform();
    player->playableAsset->transformTracks.push_back({mover, {{0, {0, 0, 0}}, {2, {8, 0, 0}}}});
    // Halfway through the 2 s between the keys, x is 8 * 0.5 = 4. The marker also lies at 1.0, and
    // it is the later Play that passes it, since playback includes its starting time.
    player->SetTime(1.0);
    player->Evaluate();  // stopped, too
    EXPECT_NEAR(mover->localPosition().x, 4, 1e-4);
    player->Play();
    Step(30);  // 1.5
    // Moves the target off the track so that Evaluate has something to undo. At 1.5 the track
    // gives 8 * 0.75 = 6.
    mover->SetLocalPosition({-1, 0, 0});
    player->Evaluate();
    EXPECT_NEAR(mover->localPosition().x, 6, 1e-4);
    EXPECT_NEAR(player->time(), 1.5, 1e-9) << "the play head stays";
    EXPECT_EQ(receiver->names, (std::vector<std::string>{"m0"})) << "once, by playing";
}

TEST_F(TimelinePlayerTest, AudioTrackPlaysItsClipAndStopSilencesIt) {
    TimelinePlayer* player = MakePlayer(2.0);
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    player->playableAsset->audioTracks.push_back(
        {source, {{0.25, AudioSynth::Tone("t", 220, 1.0f)}}});
    player->Play();
    // 14 frames reach about 0.233, just before the clip's start at 0.25; the 15th lands on it.
    Step(14);
    EXPECT_FALSE(source->isPlaying());
    Step();
    EXPECT_TRUE(source->isPlaying());
    player->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 0);
}

TEST_F(TimelinePlayerTest, SetTimeSkipsEarlierMarkersAndPlayResumesFromThere) {
    TimelinePlayer* player = MakePlayer(1.0, {0.2, 0.6, 0.8});
    auto* receiver = player->gameObject()->AddComponent<RecordingReceiver>();
    // Playing from 0.6 leaves out m0 at 0.2 but includes m1, which lies exactly on the starting
    // time. The 30 frames then run past the end and pass m2.
    player->SetTime(0.6);
    player->Play();
    Step(30);
    EXPECT_EQ(receiver->names, (std::vector<std::string>{"m1", "m2"}));
    player->Stop();
    player->SetTime(5);  // clamped to the duration
    EXPECT_DOUBLE_EQ(player->time(), 1.0);
    player->Play();  // from the end: starts over
    Step(60);
    // Two names from the first run plus all three from the restart at 0.
    EXPECT_EQ(receiver->names.size(), 5u);
}

TEST_F(TimelinePlayerTest, AReceiverStoppingThePlayerEndsTheFramesNotifications) {
    // All three markers are due in the same frame. The receiver stops the player at the first, so
    // the other two must be dropped.
    TimelinePlayer* player = MakePlayer(1.0, {0.0, 0.0, 0.0});
    auto* receiver = player->gameObject()->AddComponent<RecordingReceiver>();
    receiver->stopOnNotify = true;
    player->Play();
    Step(60);
    EXPECT_EQ(receiver->names.size(), 1u);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(TimelinePlayerTest, AThrowingReceiverIsLoggedAndTheOthersAreStillTold) {
    TimelinePlayer* player = MakePlayer(1.0, {0.5});
    // Added ahead of the recorder, so its exception comes up while another receiver on the same
    // object still waits to be told.
    player->gameObject()->AddComponent<ThrowingReceiver>();
    auto* receiver = player->gameObject()->AddComponent<RecordingReceiver>();
    player->Play();
    Step(60);
    EXPECT_EQ(receiver->names.size(), 1u);
    EXPECT_EQ(log->Messages(LogLevel::Error).size(), 1u);
}

TEST_F(TimelinePlayerTest, PlayWithoutAnAssetWarnsAndDoesNothing) {
    auto* player = GameObject::Create("Empty")->AddComponent<TimelinePlayer>();
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    // The duration must be readable without an asset and is then 0.
    EXPECT_DOUBLE_EQ(player->duration(), 0);
    EXPECT_EQ(log->Messages(LogLevel::Warning).size(), 1u);
}

TEST_F(TimelinePlayerTest, TimeWhileTheObjectIsInactiveDoesNotCount) {
    TimelinePlayer* player = MakePlayer(2.0);
    player->Play();
    Step(30);
    // The 30 frames spent inactive add nothing, so the total is 0.5 + 0.5 = 1.0 rather than 1.5.
    // Playback goes on after reactivation without another Play.
    player->gameObject()->SetActive(false);
    Step(30);
    player->gameObject()->SetActive(true);
    Step(30);
    EXPECT_NEAR(player->time(), 1.0, 1e-9);
}

}  // namespace
