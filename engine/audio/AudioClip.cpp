/*
 * Makes clips from raw samples and keeps a shared list of them. Create repairs or empties unusable
 * input, so a caller gets a valid clip in every case, and registers the unload hook that later
 * trims the list.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {
std::vector<std::shared_ptr<AudioClip>>& Generated() {
    static std::vector<std::shared_ptr<AudioClip>> clips;
    return clips;
}

// A use count of 1 means that the list holds the last reference.
void DropUnreferenced() {
    std::erase_if(Generated(),
                  [](const std::shared_ptr<AudioClip>& c) { return c.use_count() == 1; });
}
}  // namespace

// The integer division counts whole frames: 88200 stereo samples are 44100 frames, which is 1 s at
// 44100 Hz.
double AudioClip::lengthAsDouble() const {
    if (channels <= 0 || frequency <= 0) return 0;
    return static_cast<double>(samples.size() / static_cast<size_t>(channels)) / frequency;
}

float AudioClip::length() const {
    return static_cast<float>(lengthAsDouble());
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples,
                                             int channels, int frequency) {
    // A static initialiser runs once, so the hook is added with the first clip only.
    static const bool hooked = (Resources::AddUnloadHook(DropUnreferenced), true);
    (void)hooked;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    if (channels < 1 || channels > 2 || frequency <= 0) {
        Log::Error("AudioClip '" + clip->name + "': " + std::to_string(channels) + " channels at " +
                   std::to_string(frequency) + " Hz is not supported; the clip is silent.");
        samples.clear();
        channels = 1;
        frequency = 44100;
    }
    // A trailing partial frame would make the channels slip.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    clip->samples = std::move(samples);
    clip->channels = channels;
    clip->frequency = frequency;
    // The list shares ownership, so a clip outlives its caller's pointer until the hook runs.
    Generated().push_back(clip);
    return clip;
}

}  // namespace engine
