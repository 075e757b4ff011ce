/*
 * Computes sample arrays and wraps them in clips through AudioClip::Create. Tone and Sweep share
 * one oscillator loop, Noise filters its own generator, and the remaining functions reshape or
 * combine finished clips. Mix and Concat build new clips and leave their inputs alone, while
 * ApplyEnvelope changes the clip it is given.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Rounds to the nearest frame: 0.5 s gives 22050. A negative length counts as 0 and yields an
// empty clip.
size_t FramesFor(float seconds) {
    return static_cast<size_t>(std::lround(std::max(0.0f, seconds) * AudioSynth::kFrequency));
}

// phase in cycles, [0, 1)
float Wave(Waveform waveform, double phase) {
    switch (waveform) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(2 * std::numbers::pi * phase));
        case Waveform::Square:
            return phase < 0.5 ? 1.0f : -1.0f;
        // Rises from -1 at phase 0 to 1 at 0.5, then falls back: phase 0.25 and phase 0.75 both
        // give 0.
        case Waveform::Triangle:
            return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
        case Waveform::Sawtooth:
            return static_cast<float>(2 * phase - 1);
    }
    return 0;
}

// Adds up the phase frame by frame instead of multiplying pitch by time, so the wave stays
// continuous while the pitch moves. At 440 Hz each frame adds 440 / 44100, about 0.00998 cycles,
// or some 100 frames per cycle.
std::shared_ptr<AudioClip> Glide(std::string name, float from, float to, float seconds,
                                 float amplitude, Waveform waveform) {
    size_t frames = FramesFor(seconds);
    std::vector<float> samples(frames);
    double phase = 0;
    for (size_t i = 0; i < frames; ++i) {
        samples[i] = amplitude * Wave(waveform, phase);
        // Runs from 0 on the first frame to 1 on the last; a single frame would otherwise divide
        // by zero.
        double t = frames > 1 ? static_cast<double>(i) / (frames - 1) : 0;
        phase += (from + (to - from) * t) / AudioSynth::kFrequency;
        // Keeps only the fraction of a cycle, the range Wave expects.
        phase -= std::floor(phase);
    }
    return AudioClip::Create(std::move(name), std::move(samples), 1, AudioSynth::kFrequency);
}

bool SameMonoFormat(const AudioClip& a, const AudioClip& b, const std::string& name) {
    if (a.channels == 1 && b.channels == 1 && a.frequency == b.frequency) return true;
    Log::Error("AudioSynth '" + name + "': only mono clips of one frequency combine.");
    return false;
}

}  // namespace

std::shared_ptr<AudioClip> AudioSynth::Tone(std::string name, float hertz, float seconds,
                                            float amplitude, Waveform waveform) {
    return Glide(std::move(name), hertz, hertz, seconds, amplitude, waveform);
}

std::shared_ptr<AudioClip> AudioSynth::Sweep(std::string name, float fromHertz, float toHertz,
                                             float seconds, float amplitude, Waveform waveform) {
    return Glide(std::move(name), fromHertz, toHertz, seconds, amplitude, waveform);
}

std::shared_ptr<AudioClip> AudioSynth::Noise(std::string name, float seconds, float amplitude,
                                             float lowPass, uint32_t seed) {
    size_t frames = FramesFor(seconds);
    std::vector<float> samples(frames);
    // The xorshift steps below would keep a zero state at zero for good, so seed 0 gives the same
    // noise as seed 1.
    uint32_t state = seed ? seed : 1;
    float smoothing = std::clamp(lowPass, 0.001f, 1.0f);
    float filtered = 0;
    for (size_t i = 0; i < frames; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state onto -1 to 1.
        float white = static_cast<float>(state) / 4294967295.0f * 2 - 1;
        // One-pole low-pass: each step covers a share of the distance to the new value. With
        // smoothing 0.1, a constant input of 1 gives 0.1, then 0.19; with 1 the output follows the
        // input.
        filtered += smoothing * (white - filtered);
        samples[i] = amplitude * filtered;
    }
    return AudioClip::Create(std::move(name), std::move(samples), 1, kFrequency);
}

void AudioSynth::ApplyEnvelope(AudioClip& clip, float attackSeconds, float releaseSeconds) {
    if (clip.channels <= 0) return;
    size_t frames = clip.samples.size() / clip.channels;
    double attack = std::max(0.0f, attackSeconds) * clip.frequency;
    double release = std::max(0.0f, releaseSeconds) * clip.frequency;
    for (size_t f = 0; f < frames; ++f) {
        double gain = 1;
        if (attack > 0 && f < attack) gain = f / attack;
        // The last frame has distance 0, so with a release the clip ends in silence. With a
        // release of 4 frames the closing gains are 0.75, 0.5, 0.25, 0. Where attack and release
        // overlap, the smaller gain applies.
        double fromEnd = static_cast<double>(frames - 1 - f);
        if (release > 0 && fromEnd < release) gain = std::min(gain, fromEnd / release);
        for (int c = 0; c < clip.channels; ++c)
            clip.samples[f * clip.channels + c] *= static_cast<float>(gain);
    }
}

std::shared_ptr<AudioClip> AudioSynth::Mix(std::string name, const AudioClip& a,
                                           const AudioClip& b) {
    // A mismatch yields an empty clip, not nullptr, so the caller can use the result without a
    // check.
    if (!SameMonoFormat(a, b, name)) return AudioClip::Create(std::move(name), {}, 1, kFrequency);
    std::vector<float> samples(std::max(a.samples.size(), b.samples.size()), 0.0f);
    for (size_t i = 0; i < samples.size(); ++i) {
        float sum =
            (i < a.samples.size() ? a.samples[i] : 0) + (i < b.samples.size() ? b.samples[i] : 0);
        // 0.8 + 0.5 is held at 1.
        samples[i] = std::clamp(sum, -1.0f, 1.0f);
    }
    return AudioClip::Create(std::move(name), std::move(samples), 1, a.frequency);
}

std::shared_ptr<AudioClip> AudioSynth::Concat(std::string name, const AudioClip& a,
                                              const AudioClip& b, float gapSeconds) {
    if (!SameMonoFormat(a, b, name)) return AudioClip::Create(std::move(name), {}, 1, kFrequency);
    std::vector<float> samples = a.samples;
    // The gap is counted at a's frequency, which SameMonoFormat has shown to be b's too: 0.25 s at
    // 44100 Hz adds 11025 zeros.
    samples.resize(
        samples.size() + static_cast<size_t>(std::lround(std::max(0.0f, gapSeconds) * a.frequency)),
        0.0f);
    samples.insert(samples.end(), b.samples.begin(), b.samples.end());
    return AudioClip::Create(std::move(name), std::move(samples), 1, a.frequency);
}

}  // namespace engine
