#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The sound device through OpenAL Soft. Library types stay in the .cpp.
class OpenAlAudioBackend final : public AudioBackend {
public:
    // nullptr when no device opens.
    static std::unique_ptr<OpenAlAudioBackend> Open();
    ~OpenAlAudioBackend() override;

    int Start(const std::shared_ptr<AudioClip>& clip, bool loop, double offsetSeconds) override;
    void Stop(int handle) override;
    void Place(int handle, float gain, bool loop, Vector3 relativePosition) override;
    void SetPaused(bool paused) override;
    bool isSilent() const override { return false; }

    // The device's name, for the start-up log line.
    const char* deviceName() const;

private:
    struct State;
    explicit OpenAlAudioBackend(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace engine
