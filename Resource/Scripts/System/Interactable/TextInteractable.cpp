/*
 * Chooses text, font and colour for one examination and passes them to PopupUI, garbling the
 * anomalous text first if glitchText is set.
 */
#include "Resource/Scripts/System/Interactable/TextInteractable.h"

#include "Resource/Scripts/System/PopupUI.h"
#include "engine/core/Random.h"
#include "engine/core/Utf16.h"

namespace game {

void TextInteractable::OnInteract(bool isAnomaly) {
    if (!isAnomaly) {
        PopupUI::Instance()->ShowText(normalText, normalFont, normalColor);
        return;
    }
    std::shared_ptr<engine::Font> font = anomalyFont ? anomalyFont : normalFont;
    // Garbled anew on each use; the stored anomalyText stays intact.
    std::string text = glitchText ? GlitchString(anomalyText) : anomalyText;
    PopupUI::Instance()->ShowText(text, font, anomalyColor);
}

std::string TextInteractable::GlitchString(const std::string& text) {
    static constexpr char16_t kGlyphs[] = {u'\u2588', u'\u2593', u'\u2591', u'\uFFFD',
                                           u'?',      u'#',      u'@'};
    // Each glyph is a single UTF-16 unit, so it can overwrite in place; in UTF-8 the glyphs take
    // one or three bytes.
    std::u16string units = engine::utf16::FromUtf8(text);
    for (char16_t& unit : units) {
        if (unit == u'\n') continue;
        if (engine::Random::value() < 0.3f) unit = kGlyphs[engine::Random::Range(0, 7)];
    }
    return engine::utf16::ToUtf8(units);
}

}  // namespace game
