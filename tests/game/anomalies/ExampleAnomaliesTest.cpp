// The example anomalies: sign text, switching lights and the replaced sound (the character is
// with the show and hide anomalies).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "Resource/Scripts/Anomaly/ExampleAnomalies.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Differs from the red of the anomaly in every channel, so a colour that was changed or not
// restored cannot pass unnoticed.
const Color kInk(0.1f, 0.2f, 0.3f, 1);

struct SignCase {
    const char* name;
    bool changeColor;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const SignCase& c, std::ostream* os) {
    *os << c.name;
}

class SignTextTest : public EngineFixture, public ::testing::WithParamInterface<SignCase> {
protected:
    void SetUp() override {
        LoadFixture([&] {
            sign = GameObject::Create("Sign")->AddComponent<TextMesh>();
            // Differs from both texts the anomaly writes, so the tests can tell a restored scene
            // text from the anomaly's own normal text.
            sign->text = "scene text";
            sign->color = kInk;
            anomaly = GameObject::Create("SignAnomaly")->AddComponent<game::SignTextAnomaly>();
            anomaly->signText = sign;
            anomaly->changeColor = GetParam().changeColor;
        });
        // The first frame runs the start step, after which originalColor must hold the ink colour
        // the first test looks for.
        Step();
    }
    TextMesh* sign = nullptr;
    game::SignTextAnomaly* anomaly = nullptr;
};

TEST_P(SignTextTest, ShowsTheAnomalyTextAndPutsTheNormalOneBack) {
    const bool colour = GetParam().changeColor;
    EXPECT_EQ(anomaly->originalColor, kInk);
    anomaly->Activate();
    EXPECT_EQ(sign->text, "Tovrande");
    EXPECT_EQ(sign->color, colour ? Color(1, 0, 0, 1) : kInk);
    anomaly->Deactivate();
    EXPECT_EQ(sign->text, "Tovrinde");
    EXPECT_EQ(sign->color, kInk);
}

TEST_P(SignTextTest, ArmedOnlyDeactivationWritesTheNormalText) {
    // Armed without an activation, so no anomaly text was ever shown. Deactivate still writes its
    // fixed normal text and does not bring back the text from the scene.
    anomaly->Arm();
    anomaly->Deactivate();
    EXPECT_EQ(sign->text, "Tovrinde") << "whatever text the scene gave it";
    EXPECT_EQ(sign->color, kInk);
}

// The case names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Anomalies, SignTextTest,
                         ::testing::Values(SignCase{"TextOnly", false},
                                           SignCase{"TextAndColour", true}),
                         [](const auto& test) { return std::string(test.param.name); });

class FlickerLightTest : public EngineFixture {
protected:
    void SetUp() override {
        LoadFixture([&] {
            for (int i = 0; i < 3; ++i) {
                lights[i] = GameObject::Create("Light")->AddComponent<Light>();
                // Gives 0.5, 0.75 and 1.0: three different values, so intensities restored to the
                // wrong light show up.
                lights[i]->intensity = 0.5f + 0.25f * i;
            }
            flicker = GameObject::Create("Flicker")->AddComponent<game::FlickerLightAnomaly>();
            // The empty entry in the middle shifts the later lights by one, so lights[1] sits at
            // index 2. The anomaly has to skip the gap without mixing up its records.
            flicker->lights = {lights[0], nullptr, lights[1], lights[2]};
        });
        Step();
    }
    // Frames between the switchings seen over the given frames.
    std::vector<int> SwitchGaps(int frames, int* switchings) {
        std::vector<int> gaps;
        bool was = lights[0]->enabled();
        // The call itself counts as the previous switching, which fits when it directly follows
        // Activate. Changes seen in frames 5 and 12 give the gaps 5 and 7; the frames after the
        // last change are not reported.
        int last = 0;
        for (int i = 1; i <= frames; ++i) {
            Step();
            if (lights[0]->enabled() != was) {
                gaps.push_back(i - last);
                last = i;
                ++*switchings;
            }
            was = lights[0]->enabled();
        }
        return gaps;
    }
    void ExpectAllOnAtStartIntensity() {
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(lights[i]->enabled()) << i;
            EXPECT_FLOAT_EQ(lights[i]->intensity, 0.5f + 0.25f * i) << i;
        }
    }
    Light* lights[3] = {};
    game::FlickerLightAnomaly* flicker = nullptr;
};

TEST_F(FlickerLightTest, SwitchesInsideTheCallThenWaitsWithinTheInterval) {
    flicker->Activate();
    EXPECT_FALSE(lights[0]->enabled()) << "the first switching happens inside the activation";
    int switchings = 1;
    std::vector<int> gaps = SwitchGaps(600, &switchings);
    // Even if each wait took the longest 18 frames, 600 frames would hold 33 switchings, so this
    // bound does not depend on the random waits.
    ASSERT_GT(gaps.size(), 20u);
    // A wait of s seconds resumes in the first frame at or past s: 3 to 18 frames.
    for (int gap : gaps) {
        EXPECT_GE(gap, 3);
        EXPECT_LE(gap, 18);
    }
    flicker->Deactivate();
    ExpectAllOnAtStartIntensity();
}

TEST_F(FlickerLightTest, OddNumberOfSwitchingsStillEndsWithEveryLightOn) {
    // Each switching inverts a light's own state. Deactivation therefore has to set every light
    // on; inverting once more would leave this one off.
    lights[2]->SetEnabled(false);  // off at activation: turns on while the others go off
    flicker->Activate();
    EXPECT_FALSE(lights[0]->enabled());
    EXPECT_TRUE(lights[2]->enabled());
    // A change made while the anomaly runs is overwritten too, because the intensity recorded at
    // the start is written back.
    lights[1]->intensity = 3;
    flicker->Deactivate();
    ExpectAllOnAtStartIntensity();
    int switchings = 0;
    SwitchGaps(60, &switchings);
    EXPECT_EQ(switchings, 0) << "the routine is stopped";
}

TEST_F(FlickerLightTest, DeactivationWithoutActivationChangesNothingVisible) {
    flicker->Deactivate();
    ExpectAllOnAtStartIntensity();
    EXPECT_TRUE(log->entries.empty());
}

TEST_F(FlickerLightTest, StopsSwitchingWhileGameTimeIsStopped) {
    flicker->Activate();
    // Stopped after the activation, whose first switching happens inside the call. Frames go on,
    // but the wait counts game time and does not run out.
    Time::timeScale = 0;
    int switchings = 0;
    SwitchGaps(120, &switchings);
    EXPECT_EQ(switchings, 0);
    Time::timeScale = 1;
    // 60 frames are longer than the longest wait of 18, so at least one switching must fall in
    // here.
    SwitchGaps(60, &switchings);
    EXPECT_GT(switchings, 0);
}

class AudioAnomalyTest : public EngineFixture {
protected:
    void SetUp() override {
        normal = AudioSynth::Tone("Hum", 100, 1);
        strange = AudioSynth::Tone("Moan", 140, 1);
        LoadFixture([&] {
            source = GameObject::Create("Lamp")->AddComponent<AudioSource>();
            source->clip = normal;
            source->loop = true;
            source->playOnAwake = true;
            anomaly = GameObject::Create("Audio")->AddComponent<game::AudioAnomaly>();
            anomaly->audioSource = source;
            anomaly->anomalyClip = strange;
        });
        // Half a second of playback at 60 frames a second. The tests need a position clearly above
        // 0.4 s to tell a clip that plays on from one that was restarted.
        Step(30);
    }
    std::shared_ptr<AudioClip> normal, strange;
    AudioSource* source = nullptr;
    game::AudioAnomaly* anomaly = nullptr;
};

TEST_F(AudioAnomalyTest, ReplacesTheClipAndRestartsTheNormalOneFromTheStart) {
    ASSERT_GT(source->time(), 0.4f);
    anomaly->Activate();
    EXPECT_EQ(source->clip, strange);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(anomaly->originalClip, normal);
    Step(10);
    anomaly->Deactivate();
    EXPECT_EQ(source->clip, normal);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0) << "from the beginning";
}

TEST_F(AudioAnomalyTest, DeactivationAloneRestartsTheHeldClip) {
    // Activate has not run, yet Deactivate still plays the normal clip from 0, so calling it on an
    // idle anomaly is audible.
    anomaly->Deactivate();
    EXPECT_EQ(source->clip, normal);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);
}

TEST_F(AudioAnomalyTest, WithoutAnAnomalyClipOnlyTheRestartHappens) {
    anomaly->anomalyClip = nullptr;
    anomaly->Activate();
    EXPECT_EQ(source->clip, normal);
    EXPECT_GT(source->time(), 0.4f) << "activation changes nothing";
    anomaly->Deactivate();
    EXPECT_FLOAT_EQ(source->time(), 0);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioAnomalyTest, SourceWithoutAClipIsLeftSilentAfterwards) {
    source->Stop();
    // The clip is taken away after the start step. Since null comes back at the end, the clip to
    // restore is the one found on activation, not one noted at the start.
    source->clip = nullptr;
    anomaly->Activate();
    EXPECT_EQ(source->clip, strange);
    EXPECT_TRUE(source->isPlaying());
    anomaly->Deactivate();
    EXPECT_EQ(source->clip, nullptr) << "the anomaly sound must not go on over later floors";
    EXPECT_FALSE(source->isPlaying());
    anomaly->Deactivate();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log->entries.empty());
}

TEST_F(AudioAnomalyTest, MissingSourceSkipsBothSteps) {
    anomaly->audioSource = nullptr;
    anomaly->Activate();
    anomaly->Deactivate();
    EXPECT_EQ(source->clip, normal);
    // The position is still past 0.4 s, which shows that the source was neither stopped nor
    // restarted.
    EXPECT_GT(source->time(), 0.4f);
    EXPECT_TRUE(log->entries.empty());
}

}  // namespace
