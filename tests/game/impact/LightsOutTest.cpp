/*
 * Puts a row of lights out one after another and checks the timing, the sound and the restoring of
 * intensities. At the defaults a fade takes about 6 frames and the pause after it about 18, so one
 * light's turn is about 24 frames. Load lets the anomaly's start step run, which records the
 * intensities that Deactivate later writes back. FramesUntilOut then measures from the present
 * frame, so successive calls give the gaps between lights.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "Resource/Scripts/Impact/Anomaly/ImpactAnomaly_LightsOut.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;
using game::ImpactAnomaly_LightsOut;

namespace {

// Three lights of intensities 1, 2 and 0.5 with an empty entry between the second and the
// third, and an electric sound longer than one light's turn.
class LightsOutTest : public EngineFixture {
protected:
    void Load(bool withLights = true, bool anomalyActive = true) {
        LoadFixture([=, this] {
            // The fade test loads twice, and pointers from the earlier scene must not stay in
            // front of the new ones.
            lights.clear();
            sound = GameObject::Create("Electric")->AddComponent<AudioSource>();
            sound->clip = AudioSynth::Noise("Crackle", 1.0f);
            GameObject* holder = GameObject::Create("Anomaly_LightsOut");
            anomaly = holder->AddComponent<ImpactAnomaly_LightsOut>();
            anomaly->electricSound = sound;
            if (withLights) {
                for (float intensity : {1.0f, 2.0f, 0.5f}) {
                    auto* light = GameObject::Create("Light")->AddComponent<Light>();
                    light->intensity = intensity;
                    lights.push_back(light);
                }
                // The empty entry makes anomaly indices differ from those in lights: lights[2] is
                // the fourth entry here.
                anomaly->corridorLights = {lights[0], lights[1], nullptr, lights[2]};
            }
            // An inactive holder misses the start step in the Step below, so no intensities are
            // recorded.
            holder->SetActive(anomalyActive);
        });
        Step();
    }
    // Steps until light i is out; the frames that took, or -1.
    int FramesUntilOut(int i, int maxFrames) {
        for (int f = 0; f <= maxFrames; ++f) {
            // Exact comparison with 0: a fade that stopped just above it would count as not out. A
            // light already out gives 0 frames.
            if (lights[i]->intensity == 0) return f;
            Step();
        }
        return -1;
    }

    std::vector<Light*> lights;
    AudioSource* sound = nullptr;
    ImpactAnomaly_LightsOut* anomaly = nullptr;
};

TEST_F(LightsOutTest, DefaultsPutALightOutAboutEveryPointFourSecondsWithItsSound) {
    Load();
    anomaly->Activate();
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_LT(lights[0]->intensity, 1.0f) << "the first fade step runs inside the activation";
    EXPECT_GT(lights[0]->intensity, 0.0f);
    int first = FramesUntilOut(0, 20);
    EXPECT_GE(first, 5);
    EXPECT_LE(first, 7) << "a 0.1 s fade";
    EXPECT_EQ(lights[1]->intensity, 2.0f) << "the next light waits for the pause";
    int second = FramesUntilOut(1, 40);
    // 18 frames of pause, 1 between and 6 of fade make 25.
    EXPECT_GE(second, 23);
    EXPECT_LE(second, 26) << "0.3 s of pause, one frame and a 0.1 s fade";
    // The second light's turn began about 0.1 s ago. Without a restart the sound would be about
    // half a second in.
    EXPECT_LT(sound->time(), 0.15f) << "the sound was restarted for the second light";
    // The empty entry still takes its sound and pause: 0.3 s more before the third starts.
    int third = FramesUntilOut(2, 80);
    // Two pauses of 18 frames and a fade of 6 make 42, and the frames between turns add one or
    // two.
    EXPECT_GE(third, 40);
    EXPECT_LE(third, 44);
    for (Light* light : lights) EXPECT_TRUE(light->enabled()) << "only intensities change";
    Step(60);
    EXPECT_TRUE(anomaly->isActive) << "the lights stay out until deactivation";
    for (Light* light : lights) EXPECT_EQ(light->intensity, 0.0f);
}

TEST_F(LightsOutTest, FadeOfZeroOrLessDropsEachLightInTheStepItsTurnBegins) {
    for (float fade : {0.0f, -0.5f}) {
        SCOPED_TRACE(fade);
        Load();
        anomaly->turnOffDuration = fade;
        anomaly->Activate();
        // Checked before any Step: the drop happens inside Activate, while the second light still
        // waits for the whole pause.
        EXPECT_EQ(lights[0]->intensity, 0.0f);
        EXPECT_EQ(lights[1]->intensity, 2.0f);
        int second = FramesUntilOut(1, 30);
        EXPECT_GE(second, 17);
        EXPECT_LE(second, 19) << "after the 0.3 s pause";
    }
}

TEST_F(LightsOutTest, EmptyListEndsAtOnceWithoutASound) {
    // The list lights is empty as well, so FramesUntilOut can't be used in this test.
    Load(false);
    anomaly->Activate();
    EXPECT_FALSE(sound->isPlaying());
    Step(10);
    EXPECT_FALSE(sound->isPlaying());
    // There is nothing to restore, and that must not be logged as an error.
    anomaly->Deactivate();
    EXPECT_TRUE(log->Messages(LogLevel::Error).empty());
}

TEST_F(LightsOutTest, SecondActivationStartsAgainFromTheFirstLight) {
    Load();
    anomaly->Activate();
    FramesUntilOut(0, 20);
    // About 18 frames of pause and then some 3 of the 6 fading ones. The two ASSERTs confirm it,
    // since the rest of the test means nothing unless the second light is partly faded.
    Step(21);  // the second light is fading now
    float partial = lights[1]->intensity;
    ASSERT_GT(partial, 0.0f);
    ASSERT_LT(partial, 2.0f);
    anomaly->Activate();
    EXPECT_EQ(lights[0]->intensity, 0.0f) << "a light already out stays out";
    // The new sequence spends about 24 frames on the first light's turn, though that light is
    // already dark. At 20 the second light must be untouched, while the old sequence would have
    // put it out.
    Step(20);
    EXPECT_FLOAT_EQ(lights[1]->intensity, partial) << "the old sequence was stopped";
    // At least 1 rules out both -1, not out in time, and 0, already out.
    EXPECT_GE(FramesUntilOut(1, 30), 1) << "the new one fades it from where it stood";
}

TEST_F(LightsOutTest, DeactivationRestoresTheIntensitiesOfTheStartStep) {
    Load();
    lights[0]->intensity = 5;  // changed after the start step: not what is restored
    anomaly->Activate();
    Step(30);
    anomaly->Deactivate();
    EXPECT_EQ(lights[0]->intensity, 1.0f);
    EXPECT_EQ(lights[1]->intensity, 2.0f);
    EXPECT_EQ(lights[2]->intensity, 0.5f);
    // A full sequence is over after about 75 frames, so one still running would have darkened the
    // restored lights by now.
    Step(120);
    EXPECT_EQ(lights[1]->intensity, 2.0f) << "the sequence was stopped";
    EXPECT_EQ(lights[2]->intensity, 0.5f);
    anomaly->Deactivate();  // twice, as at a transition after its own end
    EXPECT_EQ(lights[0]->intensity, 1.0f);
}

TEST_F(LightsOutTest, DeactivationBeforeTheStartStepChangesNothing) {
    Load(true, false);
    // Differs from the loaded value of 1, so a write by Deactivate, whether of 1 or of 0, would
    // show.
    lights[0]->intensity = 0.25f;
    anomaly->Deactivate();
    EXPECT_EQ(lights[0]->intensity, 0.25f);
    EXPECT_EQ(lights[1]->intensity, 2.0f);
    EXPECT_TRUE(log->Messages(LogLevel::Error).empty());
}

TEST_F(LightsOutTest, StoppedGameTimeHoldsTheFadeAndThePause) {
    Load();
    anomaly->Activate();
    // Stops inside the first fade of about 6 frames, so the intensity held is between full and
    // out.
    Step(2);
    float held = lights[0]->intensity;
    Time::timeScale = 0;
    Step(100);
    EXPECT_EQ(lights[0]->intensity, held);
    Time::timeScale = 1;
    FramesUntilOut(0, 10);
    // The first light has just gone out, so this second stop falls in the pause.
    Time::timeScale = 0;
    Step(100);
    EXPECT_EQ(lights[1]->intensity, 2.0f);
    Time::timeScale = 1;
    // Nearly all of the 25 frames to the second light must still lie ahead.
    EXPECT_GE(FramesUntilOut(1, 30), 20);
}

}  // namespace
