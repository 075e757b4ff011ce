/*
 * Runs the script parser on one input and checks whichever outcome came back. A refusal must carry
 * a short, printable error and no events; an accepted script must hold events in time order and
 * within the limits for their kind. The first broken property ends the check and is returned as
 * text, so later ones go unreported for that input.
 */
#include "InputScriptProperties.h"

#include <cmath>
#include <string>

#include "engine/core/Screen.h"
#include "engine/input/InputFrame.h"
#include "engine/input/InputScriptParser.h"

using namespace engine;

namespace {

constexpr size_t kMaxErrorBytes = 1024;

bool ValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // 80 to BF can't start a character, C0 and C1 could only start overlong forms, and leads
        // above F4 lie past U+10FFFF. The length test must come before the loop: a C3 as the last
        // byte needs 2 bytes and has 1, so s[i + k] would read past the end.
        if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || i + length > s.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

}  // namespace

std::string CheckInputScriptProperties(std::string_view text) {
    const InputScriptResult result = ParseInputScript(text, "fuzz.txt");
    if (!result.ok()) {
        const std::string& e = result.error;
        if (!result.script.events().empty()) return "a refused script kept events";
        if (e.rfind("fuzz.txt:", 0) != 0) return "the error does not name the source: " + e;
        if (e.size() > kMaxErrorBytes) return "an error of " + std::to_string(e.size()) + " bytes";
        // A line feed is below 0x20, so this also holds the error to one line.
        for (char c : e)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                return "an unescaped control character in: " + e;
        if (!ValidUtf8(e)) return "the error is not UTF-8";
        return {};
    }
    double previous = 0;
    for (const InputEvent& event : result.script.events()) {
        // Written as a negation so that a NaN time fails too. Equal times pass; a negative first
        // time does not.
        if (!(event.at >= previous) || event.at > InputScriptLimits::maxTime)
            return "an event at " + std::to_string(event.at);
        previous = event.at;
        switch (event.kind) {
            case InputEvent::Kind::Hold:
                if (event.axis < 0 || event.axis >= InputFrame::AxisCount ||
                    !std::isfinite(event.value) ||
                    std::fabs(event.value) > InputScriptLimits::maxAxisValue)
                    return "a hold of " + std::to_string(event.value);
                break;
            case InputEvent::Kind::Click:
                if (!(event.position.x >= 0 && event.position.y >= 0 &&
                      event.position.x < Screen::width && event.position.y < Screen::height))
                    return "a click off the screen";
                break;
            case InputEvent::Kind::Press:
                if (event.key == KeyCode::None) return "a press of no key";
                break;
        }
    }
    return {};
}
