/*
 * Keeps the play clock of every tracked source and mirrors it to a backend. ReadInput moves
 * positions on by real time and drops ended voices; Present then starts voices that have no handle
 * yet and places all of them. The engine's positions decide when a voice ends, so playback behaves
 * alike with the silent backend. Sources are held as plain pointers and have to untrack themselves
 * before they go.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/internal/OpenAlAudioBackend.h"
#include "engine/audio/internal/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr double kEndTolerance = 1e-6;  // as the routine waits, so 30 frames of 1/60 s make 0.5 s

std::unique_ptr<AudioBackend> OpenBackend() {
    if (AudioSystem::output == AudioOutput::Device) {
        if (auto device = OpenAlAudioBackend::Open()) {
            Log::Info(std::string("Audio: playing on ") + device->deviceName() + ".");
            return device;
        }
        Log::Warning("Audio: no sound device could be opened; playing silently.");
    }
    return std::make_unique<SilentAudioBackend>();
}
}  // namespace

// Starting the clock at the present time keeps the time before the system was attached out of the
// first step.
AudioSystem::AudioSystem()
    : backend_(OpenBackend()), lastRealtime_(Time::realtimeSinceStartupAsDouble) {}

AudioSystem::~AudioSystem() {
    // Runs while backend_ still exists, and resets the handles so that sources which outlive the
    // system hold none of its voices.
    for (AudioSource* source : sounding_) {
        if (source->hasMain()) StopVoice(source->mainVoice());
        for (auto& voice : source->oneShots()) StopVoice(voice);
    }
}

void AudioSystem::Track(AudioSource* source) {
    if (std::find(sounding_.begin(), sounding_.end(), source) == sounding_.end())
        sounding_.push_back(source);
}

void AudioSystem::Untrack(AudioSource* source) {
    std::erase(sounding_, source);
}

// May be called twice: the handle is -1 after the first call.
void AudioSystem::StopVoice(AudioSource::Voice& voice) {
    if (voice.handle >= 0) backend_->Stop(voice.handle);
    voice.handle = -1;
}

// With a 0.5 s clip at 0.48 s, a step of 0.05 s reaches 0.53 s: a looping voice goes on at 0.03 s,
// any other has ended.
bool AudioSystem::Advance(AudioSource::Voice& voice, double seconds) {
    double length = voice.clip->lengthAsDouble();
    voice.position += seconds;
    if (voice.position < length - kEndTolerance) return true;
    // An empty clip ends even when looping, which also keeps fmod from dividing by zero.
    if (!voice.loop || length <= 0) return false;
    voice.position = std::fmod(voice.position, length);
    if (length - voice.position < kEndTolerance) voice.position = 0;
    return true;
}

void AudioSystem::ReadInput() {
    double now = Time::realtimeSinceStartupAsDouble;
    double elapsed = now - lastRealtime_;
    // Updated before the pause check, so paused time is discarded instead of being added in one
    // jump on resume.
    lastRealtime_ = now;
    if (AudioListener::pause) return;
    for (AudioSource* source : sounding_) {
        if (source->hasMain()) {
            AudioSource::Voice& main = source->mainVoice();
            // Read again each frame, so changing loop takes effect while the clip plays.
            main.loop = source->loop;
            if (!Advance(main, elapsed)) {
                StopVoice(main);
                source->EndMain();
            }
        }
        std::erase_if(source->oneShots(), [&](AudioSource::Voice& voice) {
            if (Advance(voice, elapsed)) return false;
            StopVoice(voice);
            return true;
        });
    }
    // Done after the loop, because erasing inside it would invalidate the iteration.
    std::erase_if(sounding_, [](AudioSource* s) { return !s->isPlaying(); });
}

// Blend 0 puts the sound at the listener; a source 10 units ahead with blend 0.5 is placed at 5.
// With no listener, the world position is used as it stands.
Vector3 AudioSystem::RelativeToListener(const AudioSource& source, const AudioListener* listener) {
    float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
    if (blend <= 0) return Vector3::zero();
    Vector3 position = source.transform()->position();
    Vector3 relative = listener ? listener->transform()->InverseTransformPoint(position) : position;
    // A partial blend draws the sound towards the listener's head.
    return relative * blend;
}

void AudioSystem::Sync(AudioSource::Voice& voice, float gain, Vector3 relative) {
    // The first start is put off until here and uses the position already reached.
    if (voice.handle < 0) voice.handle = backend_->Start(voice.clip, voice.loop, voice.position);
    backend_->Place(voice.handle, gain, voice.loop, relative);
}

void AudioSystem::Present() {
    // The backend hears of a pause only when it changes, and before any voice is started below.
    if (AudioListener::pause != paused_) {
        paused_ = AudioListener::pause;
        backend_->SetPaused(paused_);
    }
    if (sounding_.empty()) return;
    const AudioListener* listener = AudioListener::current();
    for (AudioSource* source : sounding_) {
        Vector3 relative = RelativeToListener(*source, listener);
        float volume = std::clamp(source->volume, 0.0f, 1.0f);
        if (source->hasMain()) Sync(source->mainVoice(), volume, relative);
        for (auto& voice : source->oneShots()) Sync(voice, volume * voice.volumeScale, relative);
    }
}

}  // namespace engine
