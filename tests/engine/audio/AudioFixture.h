#pragma once

#include <memory>
#include <string>

#include "EngineFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"

// An engine with one source on a "Speaker" object; the output is chosen per test binary.
class AudioFixture : public EngineFixture {
protected:
    explicit AudioFixture(engine::AudioOutput output = engine::AudioOutput::Silent) {
        engine::AudioSystem::output = output;
    }
    ~AudioFixture() override { engine::AudioSystem::output = engine::AudioOutput::Silent; }

    engine::AudioSource* AddSource(const std::string& name = "Speaker") {
        return engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
    }
    // A quiet tone of the given length; frames of 1/60 s make whole multiples exact.
    static std::shared_ptr<engine::AudioClip> Clip(float seconds,
                                                   const std::string& name = "tone") {
        return engine::AudioSynth::Tone(name, 440, seconds, 0.2f);
    }
};
