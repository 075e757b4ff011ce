/*
 * Plays voices through OpenAL on the default device. A handle is an index into a table of OpenAL
 * sources, where 0 marks a slot without one; Start fills a slot, Place updates it and Stop clears
 * it. Sample data is converted once per clip and cached in buffers that voices of the same clip
 * share. The paused flag links Start with SetPaused, so a voice begun during a pause waits for the
 * resume.
 */
#include "engine/audio/internal/OpenAlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

struct OpenAlAudioBackend::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    struct Buffer {
        std::weak_ptr<AudioClip> clip;  // a new clip at a reused address gets a new buffer
        ALuint id = 0;
    };
    // Keyed by address; the weak_ptr in each entry keeps the cache from holding clips alive.
    std::unordered_map<const AudioClip*, Buffer> buffers;
    std::vector<ALuint> sources;  // handle -> source; 0 when free
    bool paused = false;

    // Returns the cached buffer while it belongs to this very clip, else converts the samples
    // anew. The conversion happens once, so later edits to the samples of a cached clip are not
    // heard.
    ALuint BufferFor(const std::shared_ptr<AudioClip>& clip) {
        auto it = buffers.find(clip.get());
        if (it != buffers.end()) {
            if (it->second.clip.lock() == clip) return it->second.id;
            alDeleteBuffers(1, &it->second.id);
            buffers.erase(it);
        }
        // Clearing out here, whenever a buffer is about to be added, keeps the cache from growing
        // with clips that are gone.
        DropExpiredBuffers();
        // Converts to 16 bits: 1 becomes 32767, -1 becomes -32767, and values beyond that range
        // are clamped first so they cannot wrap around. OpenAL copies the data, so this vector may
        // go when the function returns.
        std::vector<int16_t> pcm(clip->samples.size());
        std::transform(clip->samples.begin(), clip->samples.end(), pcm.begin(), [](float s) {
            return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        });
        ALuint id = 0;
        alGenBuffers(1, &id);
        // OpenAL positions mono buffers only; a stereo clip plays without 3D placement.
        alBufferData(id, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip->frequency);
        buffers[clip.get()] = Buffer{clip, id};
        return id;
    }

    // A clip nobody holds can no longer be playing, so its buffer is free.
    void DropExpiredBuffers() {
        for (auto it = buffers.begin(); it != buffers.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.id);
                // erase returns the next entry, so the iterator is advanced in just one of the two
                // branches.
                it = buffers.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Reuses the lowest empty slot before growing the table: {5, 0, 7} gives 1, {5, 6} gives 2.
    int FreeHandle() {
        for (size_t i = 0; i < sources.size(); ++i)
            if (sources[i] == 0) return static_cast<int>(i);
        sources.push_back(0);
        return static_cast<int>(sources.size() - 1);
    }
};

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Open() {
    auto state = std::make_unique<State>();
    state->device = alcOpenDevice(nullptr);
    if (!state->device) return nullptr;
    state->context = alcCreateContext(state->device, nullptr);
    // No backend object exists yet to clean up, so what has been opened is closed by hand, the
    // context before its device.
    if (!state->context || !alcMakeContextCurrent(state->context)) {
        if (state->context) alcDestroyContext(state->context);
        alcCloseDevice(state->device);
        return nullptr;
    }
    // The listener stays at the origin facing -Z; voices come listener-relative.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(std::move(state)));
}

OpenAlAudioBackend::OpenAlAudioBackend(std::unique_ptr<State> state) : state_(std::move(state)) {}

// The order matters: OpenAL refuses to delete a buffer that is still attached to a source, a
// context should not be current when it is destroyed, and a device closes only once its contexts
// are gone.
OpenAlAudioBackend::~OpenAlAudioBackend() {
    for (ALuint& source : state_->sources)
        if (source) alDeleteSources(1, &source);
    for (auto& [clip, buffer] : state_->buffers) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(state_->context);
    alcCloseDevice(state_->device);
}

const char* OpenAlAudioBackend::deviceName() const {
    const ALCchar* name = alcGetString(state_->device, ALC_DEVICE_SPECIFIER);
    return name ? name : "an unnamed device";
}

int OpenAlAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, bool loop,
                              double offsetSeconds) {
    int handle = state_->FreeHandle();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR || source == 0) {
        Log::Warning("Audio: out of OpenAL sources; '" + clip->name + "' is not heard.");
        return handle;  // stays 0: a silent voice
    }
    state_->sources[handle] = source;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(state_->BufferFor(clip)));
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // Starts at the position the audio system has already counted, so sound and play clock agree.
    alSourcef(source, AL_SEC_OFFSET, static_cast<ALfloat>(offsetSeconds));
    // During a pause the source is left in its initial state, which SetPaused(false) looks for.
    if (!state_->paused) alSourcePlay(source);
    return handle;
}

void OpenAlAudioBackend::Stop(int handle) {
    if (handle < 0 || handle >= static_cast<int>(state_->sources.size())) return;
    // A reference, so that the 0 written below lands in the table and frees the slot.
    ALuint& source = state_->sources[handle];
    if (source) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
    source = 0;
}

void OpenAlAudioBackend::Place(int handle, float gain, bool loop, Vector3 p) {
    if (handle < 0 || handle >= static_cast<int>(state_->sources.size())) return;
    ALuint source = state_->sources[handle];
    // Slots without a source are skipped, so a voice that could not be started costs nothing here.
    if (!source) return;
    alSourcef(source, AL_GAIN, gain);
    // Sent again with every placement, because a source's loop setting may change while it plays.
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // Engine axes are left-handed with +Z ahead; OpenAL looks down -Z.
    alSource3f(source, AL_POSITION, p.x, p.y, -p.z);
}

void OpenAlAudioBackend::SetPaused(bool paused) {
    // Remembered even when no source exists, since Start consults it for later voices.
    state_->paused = paused;
    for (ALuint source : state_->sources) {
        if (!source) continue;
        if (paused) {
            // OpenAL pauses only playing sources; initial and stopped ones keep their state, which
            // is what lets the resume tell them apart.
            alSourcePause(source);
            continue;
        }
        // Resumes a paused source and starts one begun during the pause; an ended one stays.
        ALint sourceState = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &sourceState);
        if (sourceState == AL_PAUSED || sourceState == AL_INITIAL) alSourcePlay(source);
    }
}

}  // namespace engine
