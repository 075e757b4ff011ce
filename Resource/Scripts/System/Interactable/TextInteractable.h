#pragma once

#include <memory>
#include <string>

#include "Resource/Scripts/System/InteractableAnomalyBase.h"
#include "engine/core/Color.h"
#include "engine/render/Font.h"

namespace game {

// A note the player reads in the pop-up; on an anomalous use another text, font and colour,
// optionally broken up by random glyphs.
class TextInteractable : public InteractableAnomalyBase {
public:
    std::string normalText;
    std::shared_ptr<engine::Font> normalFont;  // also the anomalous use's fallback
    engine::Color normalColor = engine::Color(0, 0, 0, 1);
    std::string anomalyText;
    std::shared_ptr<engine::Font> anomalyFont;
    engine::Color anomalyColor = engine::Color(1, 0, 0, 1);
    bool glitchText = false;

protected:
    void OnInteract(bool isAnomaly) override;

private:
    // Each UTF-16 unit but a line feed becomes, with chance 0.3, one of seven glyphs; the length
    // in units stays.
    static std::string GlitchString(const std::string& text);
};

}  // namespace game
