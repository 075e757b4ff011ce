#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

// No device: voices exist only as play positions on the frame clock.
class SilentAudioBackend final : public AudioBackend {
public:
    int Start(const std::shared_ptr<AudioClip>&, bool, double) override { return next_++; }
    void Stop(int) override {}
    void Place(int, float, bool, Vector3) override {}
    void SetPaused(bool) override {}
    bool isSilent() const override { return true; }

private:
    int next_ = 0;
};

}  // namespace engine
