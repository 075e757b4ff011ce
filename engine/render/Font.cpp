/*
 * Builds shared Font objects that carry just a name and a file path; no font file is opened or
 * parsed here.
 */
#include "engine/render/Font.h"

#include <filesystem>
#include <initializer_list>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Font> Font::Create(std::string name, std::string path) {
    auto font = std::make_shared<Font>();
    font->name = std::move(name);
    font->path = std::move(path);
    return font;
}

// The search runs once, on the first call, and each caller shares its result, so a file installed
// later goes unnoticed until restart.
std::shared_ptr<Font> Font::Default() {
    static const std::shared_ptr<Font> font = [] {
        for (const char* candidate :
             {"/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
              "/usr/share/fonts/nanum/NanumGothic.ttf", "/usr/local/share/fonts/NanumGothic.ttf"}) {
            // With an error code, a path that cannot be examined counts as absent instead of
            // throwing.
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec))
                return Create("NanumGothic", candidate);
        }
        // Text still lays out without the file; the renderer draws nothing for it.
        Log::Warning("Font: NanumGothic not found (install fonts-nanum); texts will not be drawn.");
        return Create("NanumGothic", "");
    }();
    return font;
}

}  // namespace engine
