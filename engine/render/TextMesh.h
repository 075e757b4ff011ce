#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/render/Font.h"
#include "engine/render/TextAnchor.h"

namespace engine {

// World-space text, drawn facing the object's forward (-Z side shows it readable).
class TextMesh : public Behaviour {
public:
    std::string text;             // UTF-8
    std::shared_ptr<Font> font;   // the default font when unset
    int fontSize = 64;            // glyph raster size in pixels
    float characterSize = 0.01f;  // world units per pixel of fontSize
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::MiddleCenter;
};

}  // namespace engine
