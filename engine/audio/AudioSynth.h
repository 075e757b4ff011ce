#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Sawtooth };

// Clips made in code: tones, noise, envelopes and their mixes, mono at 44.1 kHz.
class AudioSynth {
public:
    static constexpr int kFrequency = 44100;

    // A steady tone of the given pitch; amplitude in [0, 1].
    static std::shared_ptr<AudioClip> Tone(std::string name, float hertz, float seconds,
                                           float amplitude = 0.5f,
                                           Waveform waveform = Waveform::Sine);
    // A tone gliding from one pitch to another (a scream, a siren).
    static std::shared_ptr<AudioClip> Sweep(std::string name, float fromHertz, float toHertz,
                                            float seconds, float amplitude = 0.5f,
                                            Waveform waveform = Waveform::Sawtooth);
    // White noise from its own seeded generator, so the game's random draws are untouched.
    // lowPass in (0, 1]: 1 leaves it white, smaller values darken it (footsteps, rumble).
    static std::shared_ptr<AudioClip> Noise(std::string name, float seconds, float amplitude = 0.5f,
                                            float lowPass = 1, uint32_t seed = 1);
    // Shapes the clip in place: linear rise over attack, hold, linear fall over the last release.
    static void ApplyEnvelope(AudioClip& clip, float attackSeconds, float releaseSeconds);
    // Adds b onto a (mono clips of one frequency), clipped to [-1, 1]; the longer length wins.
    static std::shared_ptr<AudioClip> Mix(std::string name, const AudioClip& a, const AudioClip& b);
    // b after a, optionally with a gap of silence.
    static std::shared_ptr<AudioClip> Concat(std::string name, const AudioClip& a,
                                             const AudioClip& b, float gapSeconds = 0);
};

}  // namespace engine
