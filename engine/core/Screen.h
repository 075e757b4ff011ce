#pragma once

namespace engine {

// The size of the screen in pixels, set by the driver (headless: the 1280 x 720 reference).
struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
};

}  // namespace engine
