#pragma once

namespace engine {

// What a service stand-in's latencies count on.
enum class ReportClock {
    Frames,    // the engine's frame clock: the same run every time (tests, headless runs)
    RealTime,  // the wall clock (windowed runs)
};

}  // namespace engine
