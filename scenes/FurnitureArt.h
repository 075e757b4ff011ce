#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

// The pictures, clips and fonts of the corridor's furniture and examine props, made in code.
namespace scenes::furniture_art {

// The framed landscape on the wall, and its anomalous twin: ash grey, with a figure standing by
// the house.
std::shared_ptr<engine::Texture> Landscape();
std::shared_ptr<engine::Texture> LandscapeWatched();
// The family photograph that lies in a drawer.
std::shared_ptr<engine::Texture> Photograph();
// Lined paper with handwriting, for the note on the table.
std::shared_ptr<engine::Texture> NotePaper();

// A music-box phrase from the radio, and the same phrase dragged down, buzzing and broken up.
std::shared_ptr<engine::AudioClip> MusicBox();
std::shared_ptr<engine::AudioClip> MusicBoxDistorted();

// An installed font beside the default one (fonts-nanum), by file name; nullptr when missing,
// so a note keeps the pop-up's font.
std::shared_ptr<engine::Font> NanumFont(const std::string& fileName);

}  // namespace scenes::furniture_art
