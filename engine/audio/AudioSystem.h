#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineSystem.h"

namespace engine {

enum class AudioOutput { Silent, Device };

// Advances every sounding source's play positions at the start of the frame (so a source's
// time() in Update is the real time since Play) and hands the voices to the backend in the
// Present phase. Attached by the first source that plays.
class AudioSystem final : public EngineSystem {
public:
    // Chosen when the system attaches. The windowed driver asks for the device; tests and
    // headless runs stay silent. Device falls back to silent, with one warning, without one.
    static inline AudioOutput output = AudioOutput::Silent;

    AudioSystem();
    ~AudioSystem() override;

    int order() const override { return -90; }  // clocks first, right after input
    void ReadInput() override;
    void Present() override;

    const AudioBackend& backend() const { return *backend_; }

    // Used by AudioSource.
    void Track(AudioSource* source);
    void Untrack(AudioSource* source);
    void StopVoice(AudioSource::Voice& voice);

private:
    // False once the voice has reached its end.
    static bool Advance(AudioSource::Voice& voice, double seconds);
    void Sync(AudioSource::Voice& voice, float gain, Vector3 relative);
    static Vector3 RelativeToListener(const AudioSource& source, const AudioListener* listener);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sounding_;
    double lastRealtime_ = 0;
    bool paused_ = false;
};

}  // namespace engine
