#include "engine/core/Format.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

namespace engine {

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

std::string FormatArg::Render(std::string_view spec) const {
    if (kind_ == Kind::Text) return text_;
    if (!spec.empty() && (spec[0] == 'F' || spec[0] == 'f')) {
        int decimals = spec.size() > 1 ? std::stoi(std::string(spec.substr(1))) : 2;
        return ToFixed(kind_ == Kind::Integer ? static_cast<double>(integer_) : real_, decimals);
    }
    if (!spec.empty() && (spec[0] == 'D' || spec[0] == 'd') && kind_ == Kind::Integer) {
        int width = spec.size() > 1 ? std::stoi(std::string(spec.substr(1))) : 0;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%0*lld", width, integer_);
        return buf;
    }
    if (kind_ == Kind::Integer) return std::to_string(integer_);
    // Shortest text that reads back as the same float, like the default general format.
    char buf[64];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, real_);
        if (static_cast<float>(std::strtod(buf, nullptr)) == static_cast<float>(real_)) break;
    }
    return buf;
}

std::string FormatArgs(std::string_view format, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
        } else if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
        } else if (c == '{') {
            size_t close = format.find('}', i);
            assert(close != std::string_view::npos && "unclosed placeholder");
            std::string_view body = format.substr(i + 1, close - i - 1);
            size_t colon = body.find(':');
            size_t index = std::stoul(std::string(body.substr(0, colon)));
            std::string_view spec = colon == std::string_view::npos ? "" : body.substr(colon + 1);
            assert(index < args.size() && "placeholder without argument");
            out += args[index].Render(spec);
            i = close;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace engine
