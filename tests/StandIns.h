#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/ads/AdService.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/consent/ConsentInformation.h"

// Waiting on the ad and consent stand-ins, whose reports come from worker threads.
namespace standins {

// Stand-ins that answer after latency, with the consent store in storeDirectory. Call once the
// engine exists: a new engine puts the services' settings back to their defaults.
inline void UseFast(const std::filesystem::path& storeDirectory,
                    std::chrono::milliseconds latency = std::chrono::milliseconds(1)) {
    engine::AdService::settings.latency = latency;
    engine::ConsentInformation::settings.latency = latency;
    engine::ConsentInformation::settings.storeDirectory = storeDirectory;
}

inline bool Idle() {
    return engine::AdService::idle() && engine::ConsentInformation::idle();
}

inline uint64_t ReportCount() {
    return engine::AdService::reportCount() + engine::ConsentInformation::reportCount();
}

// Waits (real time, at most limit) until neither worker has a report waiting or running.
inline bool WaitUntilIdle(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!Idle()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return true;
}

// Steps until done() holds, giving the workers a moment before each frame (without waiting for
// them to go idle, so a late report stays late); false if maxFrames pass first.
inline bool PlayUntil(engine::HeadlessDriver& driver, const std::function<bool()>& done,
                      int maxFrames = 2000) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        driver.Step();
    }
    return done();
}

inline bool Pending() {
    return engine::AdService::reportsPending() || engine::ConsentInformation::reportsPending();
}

// Frames until both stand-ins are idle and what they handed to the main loop has run: two frames
// in a row that start idle, hand in no new report and leave none waiting for a later frame (a
// report may hop through the main-loop queue twice). False if that takes more than maxFrames
// frames or a worker stays busy.
inline bool Settle(engine::HeadlessDriver& driver, int maxFrames = 600) {
    int quiet = 0;
    for (int frame = 0; frame < maxFrames && quiet < 2; ++frame) {
        if (!WaitUntilIdle()) return false;
        const uint64_t before = ReportCount();
        driver.Step();
        quiet = ReportCount() == before && !Pending() ? quiet + 1 : 0;
    }
    return quiet == 2;
}

}  // namespace standins
