/*
 * Fills numbered placeholders in a pattern from typed arguments. FormatArgs scans the pattern once
 * from left to right, ParseCount reads the index, and the argument's Render picks the text from
 * its kind and specifier. Bad input travels up as nullopt, and FormatArgs then drops the output
 * gathered so far.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Digits only, as in "{12}" or "F2"; nullopt for anything else.
std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end check is what rejects "2x";
    // overflow shows up in error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The shortest text that reads back as the same value; an exponent only outside ordinary sizes.
template <class Real>
std::string ShortestText(Real value) {
    const Real magnitude = std::fabs(value);
    // Zero needs its own test because it lies below the lower bound. As a double, 1e14 prints in
    // full, while 1e15 prints as "1e+15".
    const bool ordinary = magnitude == 0 || (magnitude >= Real(1e-5) && magnitude < Real(1e15));
    char buf[64];
    auto result =
        std::to_chars(buf, buf + sizeof buf, value,
                      ordinary ? std::chars_format::fixed : std::chars_format::scientific);
    return std::string(buf, result.ptr);
}

}  // namespace

// Rounds the scaled value itself, then prints it. For 1.005 with 2 decimals, the product is
// 100.49999999999999; the nudge lifts it past 100.5, it rounds to 101, and the text is "1.01". The
// nudge grows with the value, since the error in a double does too.
std::string ToFixed(double value, int decimals) {
    double scale = std::pow(10.0, decimals);
    // Nudge by a hair so 0.5 stored as 0.49999999 still rounds away from zero.
    double scaled = value * scale;
    double rounded =
        std::round(scaled + std::copysign(1e-9 * std::max(1.0, std::fabs(scaled)), scaled));
    if (rounded == 0) rounded = 0;  // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, rounded / scale);
    return buf;
}

std::optional<std::string> FormatArg::Render(std::string_view spec) const {
    // Text ignores its specifier, so "{0:F2}" with a string gives the string.
    if (kind_ == Kind::Text) return text_;
    if (!spec.empty() && (spec[0] == 'F' || spec[0] == 'f')) {
        // A bare "F" means two decimals.
        std::optional<int> decimals = spec.size() > 1 ? ParseCount(spec.substr(1)) : 2;
        if (!decimals || *decimals > 30) return std::nullopt;
        return ToFixed(kind_ == Kind::Integer ? static_cast<double>(integer_) : real_, *decimals);
    }
    // "D" pads integers with zeros, so 7 with "D3" gives "007"; on a float or double it falls
    // through to the shortest text.
    if (!spec.empty() && (spec[0] == 'D' || spec[0] == 'd') && kind_ == Kind::Integer) {
        std::optional<int> width = spec.size() > 1 ? ParseCount(spec.substr(1)) : 0;
        if (!width || *width > 30) return std::nullopt;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%0*lld", *width, integer_);
        return buf;
    }
    // Other specifiers end up here and have no effect: 7 with "0.00" gives "7".
    if (kind_ == Kind::Integer) return std::to_string(integer_);
    // Cast back to float so the digits are the shortest for a float: 0.1f gives "0.1", where its
    // double value would give "0.10000000149011612".
    if (kind_ == Kind::Single) return ShortestText(static_cast<float>(real_));
    return ShortestText(real_);
}

std::string FormatArgs(std::string_view format, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" without
        // reading an argument.
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
        } else if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
        } else if (c == '{') {
            // A bad pattern is data, not a crash: one warning, and the pattern as it is.
            size_t close = format.find('}', i);
            if (close == std::string_view::npos) {
                Log::Warning("Format: unclosed placeholder in \"" + std::string(format) + "\"");
                return std::string(format);
            }
            std::string_view body = format.substr(i + 1, close - i - 1);
            size_t colon = body.find(':');
            std::optional<int> index = ParseCount(body.substr(0, colon));
            // A negative index turns into a huge size_t and fails this same range check.
            if (!index || static_cast<size_t>(*index) >= args.size()) {
                Log::Warning("Format: placeholder {" + std::string(body) +
                             "} has no argument in \"" + std::string(format) + "\"");
                return std::string(format);
            }
            std::string_view spec = colon == std::string_view::npos ? "" : body.substr(colon + 1);
            std::optional<std::string> text = args[*index].Render(spec);
            if (!text) {
                Log::Warning("Format: bad specifier {" + std::string(body) + "} in \"" +
                             std::string(format) + "\"");
                return std::string(format);
            }
            out += *text;
            // Lands on the closing brace; the loop's own increment then steps past it.
            i = close;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace engine
