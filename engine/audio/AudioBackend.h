#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Vector3.h"

namespace engine {

// Where voices sound. Play positions are kept by the audio system on the frame clock; a backend
// only starts, places and stops what the system tells it.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts a voice offsetSeconds into the clip; returns its handle.
    virtual int Start(const std::shared_ptr<AudioClip>& clip, bool loop, double offsetSeconds) = 0;
    virtual void Stop(int handle) = 0;
    // gain: volume x scale; position relative to the listener (engine axes, +Z ahead).
    virtual void Place(int handle, float gain, bool loop, Vector3 relativePosition) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual bool isSilent() const = 0;
};

}  // namespace engine
