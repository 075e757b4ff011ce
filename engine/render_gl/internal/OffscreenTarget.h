#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A framebuffer of our own (colour and depth) to draw into and read back: the default
// framebuffer of a hidden window is not reliably readable. Needs a current GL context.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool ok() const { return ok_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void Bind() const;
    // RGBA8 pixels, rows from the top.
    std::vector<uint8_t> ReadPixels() const;

private:
    int width_, height_;
    unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;
    bool ok_ = false;
};

// Writes RGBA8 pixels (rows from the top) as a PNG; false, logged, when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace engine
