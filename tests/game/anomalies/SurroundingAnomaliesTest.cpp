// Anomalies that change the corridor over time: ceiling, fog, footsteps and wavering lights.
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_CeilingLower.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_FogDensity.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_Footsteps.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_LightFlicker.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"

using namespace engine;

namespace {

// Length of one frame in seconds. The step counts below rest on it: 60 steps make one second of
// game time.
constexpr float kFrame = 1.0f / 60.0f;

class CeilingLowerTest : public EngineFixture {
protected:
    void SetUp() override {
        LoadFixture([&] {
            ceiling = GameObject::Create("Ceiling")->transform();
            // The x and z values are not 0, so a routine that wrote a whole new position instead
            // of just the height would be noticed.
            ceiling->SetPosition({0.5f, kTop, 12.5f});
            lower = GameObject::Create("Lower")->AddComponent<game::SubtleAnomaly_CeilingLower>();
            lower->ceiling = ceiling;
        });
        Step();  // the start step reads the height
    }
    float Y() const { return ceiling->position().y; }
    static constexpr float kTop = 3.05f;
    Transform* ceiling = nullptr;
    game::SubtleAnomaly_CeilingLower* lower = nullptr;
};

TEST_F(CeilingLowerTest, LowersOverTheDurationAndReturnsFromWhereItIsOverTheFullDuration) {
    ASSERT_FLOAT_EQ(lower->originalY, kTop);
    lower->Activate();
    // The drop is 0.5 over 2 s. One frame covers 1/120 of it, about 0.004.
    EXPECT_NEAR(Y(), kTop - 0.5f * (kFrame / 2), 1e-5f) << "the first step moves inside the call";
    // With the step inside Activate these make 30 frames, a quarter of the duration, so the
    // ceiling should stand at 3.05 - 0.125 = 2.925.
    Step(29);  // 0.5 s of 2 s
    const float reached = Y();
    EXPECT_NEAR(reached, kTop - 0.5f * 0.25f, 1e-4f);

    lower->Deactivate();
    // The return also moves once inside its call, so 60 frames have passed: half of the 2 s,
    // although only a quarter of the drop has to be made up. From 2.925 the ceiling should be at
    // about 2.9875.
    Step(59);  // 1 s of the full 2 s back
    EXPECT_NEAR(Y(), reached + (kTop - reached) * 0.5f, 1e-4f);
    // Makes 121 frames in all, one more than the 120 of the full duration, so rounding in the
    // summed time cannot leave the move unfinished.
    Step(61);
    EXPECT_FLOAT_EQ(Y(), kTop);
    EXPECT_FLOAT_EQ(ceiling->position().x, 0.5f) << "only the height is driven";
    EXPECT_FLOAT_EQ(ceiling->position().z, 12.5f);
}

TEST_F(CeilingLowerTest, ActivationMeasuresFromTheCurrentHeight) {
    // Moved after the start step, so the current height and the recorded one differ. Activation
    // goes from 2.8 to 2.3, and the return goes to 3.05 rather than 2.8.
    ceiling->SetPosition({0.5f, 2.8f, 12.5f});
    lower->duration = 0;
    lower->Activate();
    EXPECT_FLOAT_EQ(Y(), 2.3f);
    lower->Deactivate();
    EXPECT_FLOAT_EQ(Y(), kTop) << "back to the height of the start step";
}

TEST_F(CeilingLowerTest, ZeroOrNegativeDurationReachesTheTargetInsideTheCall) {
    for (float duration : {0.0f, -1.0f}) {
        lower->duration = duration;
        lower->Activate();
        EXPECT_FLOAT_EQ(Y(), kTop - 0.5f) << duration;
        // The routine must have ended within the call, without waiting for a frame; the height
        // alone would not show a routine that lingers.
        EXPECT_FALSE(lower->moveRoutine.IsRunning()) << duration;
        lower->Deactivate();
        EXPECT_FLOAT_EQ(Y(), kTop) << duration;
    }
}

TEST_F(CeilingLowerTest, DeactivationWithoutActivationRunsInPlace) {
    // The return starts even though the ceiling is already at the top. It moves from 3.05 to 3.05
    // for the full 2 s, so the routine is busy while nothing visible happens.
    lower->Deactivate();
    EXPECT_TRUE(lower->moveRoutine.IsRunning());
    Step(60);
    EXPECT_FLOAT_EQ(Y(), kTop);
    Step(61);
    EXPECT_FALSE(lower->moveRoutine.IsRunning());
}

TEST_F(CeilingLowerTest, StandsStillWhileGameTimeIsStopped) {
    lower->Activate();
    Step(10);
    const float y = Y();
    Time::timeScale = 0;
    Step(120);
    EXPECT_FLOAT_EQ(Y(), y);
    Time::timeScale = 1;
    // With the 11 frames moved before the stop this gives 131, more than the 120 needed, so the
    // move resumes and reaches its end.
    Step(120);
    EXPECT_FLOAT_EQ(Y(), kTop - 0.5f);
}

TEST_F(CeilingLowerTest, CeilingDestroyedMidMoveIsLoggedAndTheRoutineEnds) {
    lower->Activate();
    Step(5);
    // Destroyed while the routine still has most of its way to go. The next access fails and is
    // logged, and the routine must end there; going on would log again in every frame.
    Object::Destroy(ceiling->gameObject());
    Step(3);
    EXPECT_EQ(log->Messages(LogLevel::Error).size(), 1u);
    EXPECT_FALSE(lower->moveRoutine.IsRunning());
    lower->Deactivate();  // tests the reference: nothing happens
    EXPECT_EQ(log->Messages(LogLevel::Error).size(), 1u);
}

class FogDensityTest : public EngineFixture {
protected:
    void SetUp() override {
        LoadFixture([&] {
            // Fog settings are static and not part of an object. They are set here, before the
            // start step reads the density it will later return to.
            RenderSettings::fog = false;
            RenderSettings::fogDensity = kScene;
            fog = GameObject::Create("Fog")->AddComponent<game::SubtleAnomaly_FogDensity>();
        });
        Step();
    }
    static constexpr float kScene = 0.02f;
    game::SubtleAnomaly_FogDensity* fog = nullptr;
};

TEST_F(FogDensityTest, SwitchesFogOnRampsUpAndBackAndLeavesItOn) {
    ASSERT_FLOAT_EQ(fog->originalDensity, kScene);
    fog->Activate();
    EXPECT_TRUE(RenderSettings::fog);
    // Together with the step inside Activate this makes 120 frames, half of the ramp from 0.02 to
    // 0.08, so 0.05 is expected.
    Step(119);  // 2 s of 4 s
    EXPECT_NEAR(RenderSettings::fogDensity, (kScene + 0.08f) / 2, 1e-4f);
    Step(121);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.08f);

    fog->Deactivate();
    Step(119);
    EXPECT_NEAR(RenderSettings::fogDensity, (kScene + 0.08f) / 2, 1e-4f);
    Step(121);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, kScene);
    EXPECT_TRUE(RenderSettings::fog) << "never switched off again";
}

TEST_F(FogDensityTest, DeactivationMidRampReturnsOverTheFullDuration) {
    fog->Activate();
    // 60 frames with the one inside the call: 1 s of 4 s, a density of about 0.035. Halfway back
    // is then about 0.0275, reached after 2 s, because the return takes the full duration however
    // short the way is.
    Step(59);  // a quarter of the way
    const float reached = RenderSettings::fogDensity;
    fog->Deactivate();
    Step(119);
    EXPECT_NEAR(RenderSettings::fogDensity, reached + (kScene - reached) * 0.5f, 1e-4f);
}

TEST_F(FogDensityTest, ZeroDurationSetsTheDensityInsideTheCall) {
    fog->duration = 0;
    fog->Activate();
    // No frame has run since Activate, so a ramp that waited before its first write would still
    // show the scene's density.
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.08f);
    fog->Deactivate();
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, kScene);
}

TEST_F(FogDensityTest, StandsStillWhileGameTimeIsStopped) {
    fog->Activate();
    Step(10);
    const float density = RenderSettings::fogDensity;
    Time::timeScale = 0;
    Step(120);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, density);
    Time::timeScale = 1;
}

class FootstepsTest : public EngineFixture {
protected:
    void SetUp() override {
        LoadFixture([&] {
            GameObject* behind = GameObject::Create("Behind");
            source = behind->AddComponent<AudioSource>();
            steps = GameObject::Create("Steps")->AddComponent<game::SubtleAnomaly_Footsteps>();
            steps->audioSource = source;
            steps->footstepClip = AudioSynth::Noise("Step", 0.15f, 0.5f, 0.2f);
        });
        Step();
    }
    // Frames at which a footstep started, over the given frames.
    std::vector<int> StepFrames(int frames) {
        std::vector<int> starts;
        bool was = source->isPlaying();
        for (int i = 1; i <= frames; ++i) {
            Step();
            bool now = source->isPlaying();
            // Counts a change from silent to playing. The clip has to end before the next footstep
            // begins, or that footstep would go uncounted.
            if (now && !was) starts.push_back(i);
            was = now;
        }
        return starts;
    }
    AudioSource* source = nullptr;
    game::SubtleAnomaly_Footsteps* steps = nullptr;
};

TEST_F(FootstepsTest, FirstStepInsideTheCallThenWaitsWithinHalfToSevenTenthsOfASecond) {
    steps->Activate();
    EXPECT_TRUE(source->isPlaying()) << "the first footstep sounds inside the activation";
    // 720 frames with at most 42 between footsteps hold at least 17 of them, so asking for 15 does
    // not depend on the random waits.
    std::vector<int> starts = StepFrames(60 * 12);
    ASSERT_GE(starts.size(), 15u);
    // Frame 0 stands for the footstep inside Activate, so the first gap is measured from there.
    int previous = 0;
    for (int frame : starts) {
        // A wait of s seconds resumes in the first frame at or past s: 30 to 42 frames.
        EXPECT_GE(frame - previous, 30);
        EXPECT_LE(frame - previous, 42);
        previous = frame;
    }
}

TEST_F(FootstepsTest, DeactivationStopsTheWalkAndTheSource) {
    steps->Activate();
    steps->Deactivate();
    // Two things have to stop: the sound already playing and the routine that would start the next
    // one.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(steps->footstepRoutine.IsRunning());
    EXPECT_TRUE(StepFrames(120).empty());
}

TEST_F(FootstepsTest, WithoutAClipTheWalkRunsSilentlyUntilDeactivated) {
    steps->footstepClip = nullptr;
    steps->Activate();
    EXPECT_TRUE(StepFrames(120).empty());
    // A missing clip silences the footsteps but does not end the routine, so Deactivate is still
    // needed to stop it.
    EXPECT_TRUE(steps->footstepRoutine.IsRunning());
    steps->Deactivate();
    EXPECT_FALSE(steps->footstepRoutine.IsRunning());
    EXPECT_TRUE(log->entries.empty());
}

TEST_F(FootstepsTest, PausesWhileGameTimeIsStopped) {
    steps->Activate();
    Time::timeScale = 0;
    EXPECT_TRUE(StepFrames(120).empty()) << "the step already sounding ends; no new one";
    Time::timeScale = 1;
    // 60 frames exceed the longest wait of 42, so the interrupted wait must run out within them,
    // whatever part of it was left.
    EXPECT_FALSE(StepFrames(60).empty());
}

class LightFlickerTest : public EngineFixture {
protected:
    void SetUp() override {
        LoadFixture([&] {
            for (int i = 0; i < 3; ++i) {
                lights[i] = GameObject::Create("Light")->AddComponent<Light>();
                lights[i]->intensity = 0.7f + 0.1f * i;
            }
            waver = GameObject::Create("Waver")->AddComponent<game::SubtleAnomaly_LightFlicker>();
            // The gap in the middle puts lights[1] and lights[2] at indices 2 and 3. The recorded
            // intensities keep the same indices, which is why the empty entry needs a value of its
            // own.
            waver->lights = {lights[0], nullptr, lights[1], lights[2]};
        });
        Step();
    }
    Light* lights[3] = {};
    game::SubtleAnomaly_LightFlicker* waver = nullptr;
};

TEST_F(LightFlickerTest, IntensitiesStayWithinTheRangeAndEachLightFollowsItsOwnCurve) {
    EXPECT_EQ(waver->originalIntensities, (std::vector<float>{0.7f, 0, 0.8f, 0.9f}))
        << "the empty entry stores 0";
    // The second range lies wholly below the start intensities of 0.7 to 0.9, so a light that was
    // not driven would fail the upper bound at once.
    for (auto [lo, hi] : {std::pair{0.2f, 1.2f}, std::pair{0.5f, 0.6f}}) {
        waver->minIntensity = lo;
        waver->maxIntensity = hi;
        waver->Activate();
        // Both begin at the opposite end of the range, so the first reading replaces them. If the
        // lights stood still and alike, the difference would be 0.
        float seenMin = hi, seenMax = lo;
        int differing = 0;
        for (int f = 0; f < 240; ++f) {
            Step();
            for (Light* l : lights) {
                ASSERT_GE(l->intensity, lo);
                ASSERT_LE(l->intensity, hi);
                seenMin = std::min(seenMin, l->intensity);
                seenMax = std::max(seenMax, l->intensity);
            }
            differing += lights[0]->intensity != lights[1]->intensity;
        }
        EXPECT_GT(seenMax - seenMin, (hi - lo) * 0.3f) << "it wavers";
        EXPECT_GT(differing, 120) << "each light on its own curve";
        // Puts the start intensities back before the next range is tried.
        waver->Deactivate();
    }
}

TEST_F(LightFlickerTest, DeactivationRestoresTheStartIntensitiesInTheSameCall) {
    waver->Activate();
    Step(30);
    waver->Deactivate();
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(lights[i]->intensity, 0.7f + 0.1f * i);
    // Runs frames after the deactivation, since a per-frame step that was still active would
    // overwrite the restored values here.
    Step(5);
    EXPECT_FLOAT_EQ(lights[0]->intensity, 0.7f) << "idle: nothing drives them";
}

TEST_F(LightFlickerTest, NothingChangesUntilTheNextFrameAndNothingWhileTimeStands) {
    waver->Activate();
    EXPECT_FLOAT_EQ(lights[0]->intensity, 0.7f);
    Step();
    Time::timeScale = 0;
    // One frame passes with time stopped before the value is noted, so the comparison is between
    // frames that share the same game time.
    Step();
    const float frozen = lights[0]->intensity;
    Step(30);
    EXPECT_FLOAT_EQ(lights[0]->intensity, frozen);
    Time::timeScale = 1;
}

TEST_F(LightFlickerTest, LightAddedAfterTheStartStepEndsTheRestoreWithTheEngineLog) {
    // The list now has five entries but four recorded intensities. The restore writes indices 0 to
    // 3 and throws at index 4, so lights[2] at index 3 is the last one put back.
    waver->lights.push_back(lights[0]);
    waver->Activate();
    Step(10);
    // Stands in for the engine's own call: the guard catches the throw and logs it, where a direct
    // call would end the test.
    RunGuarded(waver, "Deactivate", [this] { waver->Deactivate(); });
    EXPECT_EQ(log->Messages(LogLevel::Error).size(), 1u);
    EXPECT_FLOAT_EQ(lights[2]->intensity, 0.9f) << "the recorded entries are back";
    // The anomaly must count as inactive although the restore broke off, or its per-frame step
    // would go on driving the lights.
    EXPECT_FALSE(waver->active);
}

TEST_F(LightFlickerTest, DestroyedEntriesAreSkipped) {
    // Destroyed after the start step, so its recorded intensity remains while its entry no longer
    // leads to a light. Both the wavering and the restore have to pass over it and still reach the
    // others.
    Object::Destroy(lights[1]->gameObject());
    waver->Activate();
    Step(10);
    waver->Deactivate();
    EXPECT_FLOAT_EQ(lights[0]->intensity, 0.7f);
    EXPECT_TRUE(log->Messages(LogLevel::Error).empty());
}

}  // namespace
