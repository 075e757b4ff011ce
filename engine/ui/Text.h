#pragma once

#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Screen text in its RectTransform, wrapped to its width.
class Text : public Graphic {
public:
    std::string text;            // UTF-8
    std::shared_ptr<Font> font;  // the default font when unset
    int fontSize = 28;           // reference pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
};

}  // namespace engine
