#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Sound as float samples in [-1, 1], channels interleaved.
class AudioClip {
public:
    std::string name;
    std::vector<float> samples;
    int channels = 1;
    int frequency = 44100;  // sample frames per second

    // Seconds of sound.
    float length() const;
    double lengthAsDouble() const;

    // A clip made in code; Resources::UnloadUnusedAssets drops it once nothing else holds it.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                             int channels = 1, int frequency = 44100);
};

}  // namespace engine
