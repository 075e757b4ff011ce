/*
 * Provides a framebuffer to draw into without a window, reads its pixels back with the top row
 * first, and writes such pixels to a PNG file. A target is bound with Bind, drawn to, and then
 * read with ReadPixels, whose result has the layout WritePng expects. WritePng sends stb's output
 * through WriteAll, which records the first error in a PngFile for the final verdict.
 */
#include "engine/render_gl/internal/OffscreenTarget.h"

#include <epoxy/gl.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <fcntl.h>
#include <stb/stb_image_write.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

// Leaves the new framebuffer bound, whether or not it is complete.
OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    ok_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!ok_) Log::Error("Render: the offscreen framebuffer is incomplete");
}

OffscreenTarget::~OffscreenTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
}

void OffscreenTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

// GL returns the bottom row first, so rows are copied in reverse: with a height of 3, output row 0
// comes from input row 2. The read framebuffer stays bound to this target afterwards.
std::vector<uint8_t> OffscreenTarget::ReadPixels() const {
    const size_t row = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> bottomUp(row * height_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // Pack state is global, so it is set here to give tightly packed rows of width * 4 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> out(bottomUp.size());
    for (int y = 0; y < height_; ++y)
        std::memcpy(out.data() + row * y, bottomUp.data() + row * (height_ - 1 - y), row);
    return out;
}

namespace {

struct PngFile {
    int fd = -1;
    int error = 0;  // errno of the first failed write
};

// The callback stb calls with encoded data. A write may take only part of it: of 1000 bytes 600
// may go first, then the loop sends the other 400. After an error, later calls write nothing, so
// the first cause is kept.
void WriteAll(void* context, void* data, int size) {
    auto* file = static_cast<PngFile*>(context);
    const char* bytes = static_cast<const char*>(data);
    while (size > 0 && file->error == 0) {
        ssize_t written = ::write(file->fd, bytes, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write that returns zero sets no errno, so a full disk is reported instead.
            file->error = written < 0 ? errno : ENOSPC;
            return;
        }
        bytes += written;
        size -= static_cast<int>(written);
    }
}

}  // namespace

// stb's own file writer ignores short writes; this one checks every write, the flush and the
// close, and removes a cut-off file (never a device such as /dev/full).
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    const auto fail = [&path](int error) {
        Log::Error("Render: cannot write the screenshot '" + path + "'" +
                   (error ? std::string(": ") + std::strerror(error) : std::string()));
        return false;
    };
    // Checked before opening, as O_TRUNC would already have emptied an existing file. Widening to
    // size_t first keeps the product from overflowing int.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4)
        return fail(0);
    PngFile file;
    file.fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file.fd < 0) return fail(errno);
    struct stat status {};
    const bool regular = ::fstat(file.fd, &status) == 0 && S_ISREG(status.st_mode);
    const bool encoded =
        stbi_write_png_to_func(WriteAll, &file, width, height, 4, rgba.data(), width * 4) != 0;
    // Flushing brings out delayed write errors. Only regular files are synced, since devices may
    // not support it.
    if (file.error == 0 && regular && ::fsync(file.fd) != 0) file.error = errno;
    // The descriptor is closed on failure too, but an earlier error takes precedence.
    if (::close(file.fd) != 0 && file.error == 0) file.error = errno;
    if (encoded && file.error == 0) return true;
    if (regular) ::unlink(path.c_str());
    return fail(file.error);
}

}  // namespace engine
