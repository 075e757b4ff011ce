// Headless runs that repeat exactly, and a scene left while an advertisement is up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Resource/Scripts/System/GameManager.h"
#include "e2e/FixtureCorridor.h"
#include "engine/ads/AdService.h"
#include "engine/consent/ConsentInformation.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputScriptParser.h"
#include "scenes/Corridor.h"
#include "scenes/Scenes.h"

using namespace engine;

namespace {

class LeaveDuringAdvertisementTest : public E2eFixture {};

// The old round controller's continuation runs when the advertisement closes, after its scene
// has gone: it must do nothing, and log nothing.
TEST_F(LeaveDuringAdvertisementTest, AVerdictsContinuationAfterTheSceneHasGoneDoesNothing) {
    SceneManager::RegisterScene("Elsewhere", [] { GameObject::Create("Marker"); });
    LoadFixture([] { BuildFixtureCorridor({}); });
    gm = game::GameManager::Instance().Get();
    ASSERT_TRUE(Play([&] { return log->Contains("전면 광고 로드 성공"); }, 600));
    gm->PlayerJudgedNormal();  // the tutorial: on to floor 0 without an advertisement
    RunToNextRound();
    gm->PlayerJudgedNormal();
    ASSERT_TRUE(log->Contains("전면 광고 표시"));
    SceneManager::LoadScene("Elsewhere");
    ASSERT_TRUE(Play([&] { return log->Contains("전면 광고 닫힘"); }, 600));
    Play([] { return false; }, 60);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Elsewhere");
    EXPECT_TRUE(log->Messages(LogLevel::Error).empty())
        << ::testing::PrintToString(log->Messages(LogLevel::Error));
}

// What closing the consent form takes before the tutorial can be confirmed.
constexpr double kConsentFormSeconds = 0.4;

struct RunModes {
    AdOutcome ads;
    ConsentOutcome consent;
};

// A script that plays the tutorial and several floors of the real corridor: close the consent
// form if one comes (it covers the tutorial), confirm, then again and again walk back to the
// return door, use it and wait out the advertisement and the transition.
std::string SeveralFloorsScript(int verdicts, bool consentForm) {
    namespace c = scenes::corridor;
    const double walk = (c::kSpawn.z - c::kStartZ) / 3.5 + 0.3;
    const double formShift = consentForm ? kConsentFormSeconds : 0;
    std::string text = consentForm ? "0.6 press Return\n" : "";
    text += Format("{0:F2} press Return\n", 0.6 + formShift);
    double t = 1.0 + formShift;
    for (int i = 0; i < verdicts; ++i) {
        text += Format("{0:F2} hold Vertical -1\n{1:F2} hold Vertical 0\n{2:F2} press E\n", t,
                       t + walk, t + walk + 0.3);
        t += walk + 7.0;
    }
    return text;
}

// One headless run as `corridor --headless --scene GameScene` makes it, with the stand-ins'
// own latencies; every log line with its level. A slow machine is played by sleeping a little
// every frame.
std::vector<std::string> HeadlessRun(const RunModes& modes, const std::string& script, int frames,
                                     bool slowMachine) {
    // Its own store per process: ctest runs the cases side by side.
    const auto storeDirectory = std::filesystem::path(::testing::TempDir()) /
                                ("corridor-determinism-consent-" + std::to_string(::getpid()));
    std::filesystem::remove_all(storeDirectory);
    auto log = std::make_shared<MemoryLogSink>();
    Log::AddSink(log);
    {
        InputScriptResult parsed = ParseInputScript(script, "floors.txt");
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        HeadlessDriver driver;  // the services' settings are back at their defaults
        AdService::settings.outcome = modes.ads;
        ConsentInformation::settings.outcome = modes.consent;
        ConsentInformation::settings.storeDirectory = storeDirectory;
        Random::InitState(20261230);
        scenes::RegisterScenes();
        Input::SetBackend(std::make_unique<ScriptedInput>(std::move(parsed.script)));
        EXPECT_TRUE(driver.LoadScene("GameScene"));
        for (int i = 0; i < frames; ++i) {
            if (slowMachine) std::this_thread::sleep_for(std::chrono::microseconds(200));
            driver.Step();
        }
    }
    Log::RemoveSink(log);
    std::filesystem::remove_all(storeDirectory);
    std::vector<std::string> lines;
    for (const auto& e : log->entries)
        lines.push_back(std::to_string(static_cast<int>(e.level)) + " " + e.message);
    return lines;
}

size_t CountContaining(const std::vector<std::string>& lines, const std::string& part) {
    size_t n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
}

class DeterminismTest : public ::testing::TestWithParam<RunModes> {};

TEST_P(DeterminismTest, TwoHeadlessRunsOfTheSameSeedAndScriptLogTheSame) {
    const int verdicts = 5;
    const bool consentForm = GetParam().consent == ConsentOutcome::Required;
    const std::string script = SeveralFloorsScript(verdicts, consentForm);
    const int frames =
        static_cast<int>((1.0 + (consentForm ? kConsentFormSeconds : 0) + verdicts * 8.5) * 60);
    const auto fast = HeadlessRun(GetParam(), script, frames, false);
    const auto slow = HeadlessRun(GetParam(), script, frames, true);
    EXPECT_EQ(fast, slow);
    // The script did play several floors, through the gate.
    EXPECT_GE(CountContaining(fast, "층] 이상현상: "), 4u) << ::testing::PrintToString(fast);
    EXPECT_GE(CountContaining(fast, "정답") + CountContaining(fast, "오답"), 3u);
    EXPECT_GE(CountContaining(fast, "전면 광고"), 3u);
}

std::string ModesName(const ::testing::TestParamInfo<RunModes>& info) {
    static const char* const ads[] = {"Fill", "NoFill", "LoadError", "ShowFailure"};
    static const char* const consent[] = {"Required", "NotRequired", "UpdateFailure",
                                          "FormFailure"};
    return std::string(ads[static_cast<int>(info.param.ads)]) + "_" +
           consent[static_cast<int>(info.param.consent)];
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DeterminismTest,
    ::testing::Values(RunModes{AdOutcome::Fill, ConsentOutcome::NotRequired},
                      RunModes{AdOutcome::ShowFailure, ConsentOutcome::NotRequired},
                      RunModes{AdOutcome::NoFill, ConsentOutcome::Required},
                      RunModes{AdOutcome::LoadError, ConsentOutcome::UpdateFailure},
                      RunModes{AdOutcome::Fill, ConsentOutcome::FormFailure}),
    ModesName);

}  // namespace
