/*
 * Checks generated clips by measuring their samples, without an engine or any sound output. Pitch
 * is read from counted zero crossings and loudness from the highest absolute sample. Envelope,
 * joining and mixing are checked through lengths and single samples at 44100 per second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSynth.h"

using namespace engine;

namespace {

// A plain wave rises through zero once per cycle, so 440 Hz over 0.5 s gives about 220. The first
// cycle may lack a negative sample before it, hence the tolerance of 1 in the tests.
int RisingZeroCrossings(const AudioClip& clip) {
    int count = 0;
    for (size_t i = 1; i < clip.samples.size(); ++i)
        if (clip.samples[i - 1] < 0 && clip.samples[i] >= 0) ++count;
    return count;
}

float Peak(const AudioClip& clip) {
    float peak = 0;
    for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(AudioSynthTest, ToneHasItsLengthPitchAndAmplitude) {
    auto tone = AudioSynth::Tone("a", 440, 0.5f, 0.3f);
    EXPECT_FLOAT_EQ(tone->length(), 0.5f);
    EXPECT_EQ(tone->channels, 1);
    EXPECT_NEAR(RisingZeroCrossings(*tone), 220, 1);
    EXPECT_NEAR(Peak(*tone), 0.3f, 1e-3);
}

TEST(AudioSynthTest, EveryWaveformStaysWithinItsAmplitude) {
    for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Sawtooth}) {
        auto tone = AudioSynth::Tone("w", 100, 0.1f, 0.4f, w);
        EXPECT_LE(Peak(*tone), 0.4f + 1e-6) << static_cast<int>(w);
        EXPECT_NEAR(RisingZeroCrossings(*tone), 10, 1) << static_cast<int>(w);
    }
}

TEST(AudioSynthTest, NoiseIsTheSameForTheSameSeed) {
    auto a = AudioSynth::Noise("n", 0.1f, 0.5f, 1, 7);
    auto b = AudioSynth::Noise("n", 0.1f, 0.5f, 1, 7);
    auto c = AudioSynth::Noise("n", 0.1f, 0.5f, 1, 8);
    EXPECT_EQ(a->samples, b->samples);
    EXPECT_NE(a->samples, c->samples);
    EXPECT_LE(Peak(*a), 0.5f);
    EXPECT_GT(Peak(*a), 0.25f);
    // A low pass darkens it: far fewer sign changes.
    auto dark = AudioSynth::Noise("d", 0.1f, 0.5f, 0.02f, 7);
    EXPECT_LT(RisingZeroCrossings(*dark) * 4, RisingZeroCrossings(*a));
}

TEST(AudioSynthTest, EnvelopeRisesAndFallsToSilence) {
    // A square wave at full amplitude has an absolute value of 1 throughout, so each sample shows
    // the envelope directly. The attack of 0.1 s covers 4410 samples, with its middle at 2205.
    auto tone = AudioSynth::Tone("t", 50, 1.0f, 1.0f, Waveform::Square);
    AudioSynth::ApplyEnvelope(*tone, 0.1f, 0.2f);
    EXPECT_FLOAT_EQ(tone->samples.front(), 0);
    EXPECT_FLOAT_EQ(tone->samples.back(), 0);
    EXPECT_NEAR(std::fabs(tone->samples[2205]), 0.5f, 1e-3);              // halfway up the attack
    EXPECT_FLOAT_EQ(std::fabs(tone->samples[22050]), 1.0f);               // held
    EXPECT_NEAR(std::fabs(tone->samples[44100 - 1 - 4410]), 0.5f, 1e-3);  // halfway down
}

TEST(AudioSynthTest, ConcatAndMixCombineMonoClips) {
    auto a = AudioSynth::Tone("a", 100, 0.25f);
    auto b = AudioSynth::Noise("b", 0.5f);
    // 0.25 s, a gap of 0.25 s and 0.5 s add up to 1 s.
    EXPECT_FLOAT_EQ(AudioSynth::Concat("ab", *a, *b, 0.25f)->length(), 1.0f);
    auto mix = AudioSynth::Mix("mix", *a, *b);
    EXPECT_FLOAT_EQ(mix->length(), 0.5f);
    EXPECT_LE(Peak(*mix), 1.0f);
    EXPECT_FLOAT_EQ(mix->samples[20000], b->samples[20000]);  // past a's end only b sounds
}

}  // namespace
