#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays clips at its object's position. Play positions advance on real frame time (they go on
// while game time is stopped) and stand still while AudioListener::pause is set. Disabling the
// source or deactivating its object stops it.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    float spatialBlend = 0;    // 0: plain stereo at the listener; 1: fully placed in 3D
    bool playOnAwake = false;  // plays clip whenever the source becomes enabled

    // clip from the start, replacing what clip played before (one-shots go on).
    void Play();
    // Stops clip and every one-shot.
    void Stop();
    // Plays another clip once on top of what plays; nothing cuts it off but Stop.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    // clip or a one-shot is sounding (paused by AudioListener::pause counts as playing).
    bool isPlaying() const;
    // Seconds into clip, 0 when it is not playing.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Internals shared with the audio system.
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1;
        bool loop = false;
        double position = 0;  // seconds
        int handle = -1;      // the backend's voice, -1 until it is started there
    };
    bool hasMain() const { return hasMain_; }
    Voice& mainVoice() { return main_; }
    std::vector<Voice>& oneShots() { return oneShots_; }
    void EndMain() { hasMain_ = false; }

private:
    bool CanSound() const;
    void Track();
    Voice main_;
    bool hasMain_ = false;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
