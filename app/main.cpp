/*
 * Turns the command line into one run: a consent reset, a windowed game, a headless run or a
 * headless screenshot. Options, scene name and input script are checked before a driver exists, so
 * bad input ends with a line on stderr and exit code 2. A game run then builds its driver, applies
 * the service settings and loads the scene, in that order. Exit code 1 reports a reset, window or
 * screenshot that failed.
 */
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Resource/Scripts/Admob/SimpleAdMobManager.h"
#include "engine/ads/AdService.h"
#include "engine/app/CommandLine.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/app/OffscreenRenderer.h"
#include "engine/app/WindowedDriver.h"
#include "engine/audio/AudioSystem.h"
#include "engine/consent/ConsentInformation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptParser.h"
#include "engine/input/ScriptedInput.h"
#include "scenes/Scenes.h"

namespace {

// Used when no frame count is given, for plain headless runs and screenshots alike.
constexpr int kDefaultHeadlessFrames = 600;

// Joins the names for the error message as "A, B"; the separator is added only once out holds a
// name.
std::string KnownScenes() {
    std::string out;
    for (const auto& name : engine::SceneManager::SceneNames())
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

// After the driver exists: a new engine puts the services' settings back to their defaults.
void ApplyServiceOptions(const engine::CommandLineOptions& options, bool windowed) {
    // In the window the stand-ins answer in real time; headless they keep to the frame clock,
    // so a headless run repeats exactly.
    const auto clock = windowed ? engine::ReportClock::RealTime : engine::ReportClock::Frames;
    engine::AdService::settings.outcome = options.ads;
    engine::AdService::settings.drawPanels = windowed;
    engine::AdService::settings.clock = clock;
    engine::ConsentInformation::settings.outcome = options.consent;
    engine::ConsentInformation::settings.drawPanels = windowed;
    engine::ConsentInformation::settings.clock = clock;
}

}  // namespace

int main(int argc, char** argv) {
    // Starts at argv + 1 to leave out the program name.
    auto parsed = engine::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    const auto& options = parsed.options;
    if (options.help) {
        std::fputs(engine::CommandLineUsage().c_str(), stdout);
        return 0;
    }

    // Has to come before the name check, which looks the scene up among those registered.
    scenes::RegisterScenes();
    std::string scene = options.scene.empty() ? "MainMenu" : options.scene;
    if (!engine::SceneManager::HasScene(scene)) {
        std::fprintf(stderr, "corridor: unknown scene '%s' (known: %s)\n", scene.c_str(),
                     KnownScenes().c_str());
        return 2;
    }

    engine::InputScriptResult script;
    if (!options.script.empty()) {
        script = engine::LoadInputScript(options.script);
        if (!script.ok()) {
            std::fprintf(stderr, "corridor: %s\n", script.error.c_str());
            return 2;
        }
    }

    engine::Log::minimumLevel = options.logLevel;
    engine::Log::AddSink(std::make_shared<engine::ConsoleLogSink>());
    // Tests whether a seed was given, not its value, so a seed of 0 counts; without one,
    // random_device supplies it.
    engine::Random::InitState(options.seed ? *options.seed : std::random_device{}());

    if (options.resetConsent) {
        engine::HeadlessDriver driver;  // the consent stand-in lives in an engine
        return game::SimpleAdMobManager::ResetConsent() ? 0 : 1;
    }

    if (!options.headless) {
        engine::AudioSystem::output = engine::AudioOutput::Device;
        engine::WindowedDriver window;
        // Shown advertisements and forms wait for their close button in the window.
        ApplyServiceOptions(options, true);
        if (!window.Open()) return 1;
        window.LoadScene(scene);
        window.Run();
        return 0;
    }
    engine::HeadlessDriver driver;
    ApplyServiceOptions(options, false);
    // The windowed run has returned by now, so a script replaces the input backend in headless
    // runs alone.
    if (!options.script.empty())
        engine::Input::SetBackend(
            std::make_unique<engine::ScriptedInput>(std::move(script.script)));
    driver.LoadScene(scene);
    const int frames = options.frames.value_or(kDefaultHeadlessFrames);
    // The screenshot call takes over the driver and the frame count, so this branch returns
    // without the Step below.
    if (!options.screenshot.empty())
        return engine::RenderScreenshot(driver, frames, options.screenshot) ? 0 : 1;
    driver.Step(frames);
    return 0;
}
