// Seeded random play of the real scenes, from the main menu on, in every advertising and consent
// mode, with the stand-ins' own latencies: keys, pointer presses on the buttons on screen, and
// walking. Each frame checks what must always hold. A failing run names its seed; replay it
// alone with CORRIDOR_SOAK_SEED=seed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Resource/Scripts/Admob/AdMobRewardSystem.h"
#include "Resource/Scripts/System/GameManager.h"
#include "Resource/Scripts/UI/PauseMenu.h"
#include "Resource/Scripts/UI/TutorialUI.h"
#include "engine/ads/AdService.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/consent/ConsentInformation.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Scenes.h"

using namespace engine;

namespace {

constexpr int kAdModes = 5;
constexpr int kConsentModes = 4;
constexpr uint32_t kRuns =
    2 * kAdModes * kConsentModes;  // every advertising and consent mode twice
constexpr int kFramesPerRun = 60 * 60;
// Game time with no screen up from a verdict to the next round: three transitions.
constexpr double kVerdictToRoundSeconds = 6;
// Longer than a report's latency: the gate's continuation restarts game time a report later.
constexpr int kQuietFramesBeforeTimeMustRun = 30;
// The menu's loader, from its overlay to the corridor: a frame, 1 s of real time, 0.5 s and
// 1 s of game time and the build, with room to spare.
constexpr int kLoaderFrames = 5 * 60;

// The error lines the ad managers write in their failure modes; any other error line is a fault.
bool ExpectedErrorLine(const std::string& message) {
    for (const char* prefix :
         {"전면 광고 로드 실패: ", "전면 광고 표시 실패: ", "배너 광고 로드 실패: ",
          "리워드 광고 로드 실패: ", "리워드 광고 표시 실패: ", "UMP 업데이트 실패: ",
          "동의 폼 에러: ", "동의 정보 업데이트 실패: ", "동의 폼 로드 실패: ",
          "동의 폼 표시 실패: ", "개인정보 옵션 폼 에러: "})
        if (message.rfind(prefix, 0) == 0) return true;
    return false;
}

bool ScreenUp() {
    // A panel faded out under an active object (a resume that ran after a second pause) is
    // not up.
    auto shown = [](const Ref<CanvasGroup>& group) {
        return group && group->gameObject()->activeInHierarchy() && group->alpha > 0;
    };
    if (auto tutorial = game::TutorialUI::Instance(); tutorial && shown(tutorial->canvasGroup))
        return true;
    if (auto pause = game::PauseMenu::Instance(); pause && shown(pause->pausePanel)) return true;
    for (auto* reward : FindObjectsOfType<game::AdMobRewardSystem>())
        for (const Ref<GameObject>& panel : {reward->rewardOfferPanel, reward->rewardCompletePanel})
            if (panel && panel->activeInHierarchy()) return true;
    return AdService::screensOpen() > 0 || ConsentInformation::screensOpen() > 0;
}

Vector2 ScreenCentre(const Button& button) {
    auto r = button.GetComponent<RectTransform>()->canvasRect();
    float s = Canvas::scaleFactor();
    return {(r.x + r.width / 2) * s, Screen::height - (r.y + r.height / 2) * s};
}

class SoakRun {
public:
    explicit SoakRun(uint32_t seed)
        : seed_(seed),
          ads_(static_cast<AdOutcome>(seed % kAdModes)),
          consent_(static_cast<ConsentOutcome>(seed / kAdModes % kConsentModes)),
          random_(seed) {}

    std::string Describe() const {
        return "soak seed " + std::to_string(seed_) + " (ads " + std::to_string(int(ads_)) +
               ", consent " + std::to_string(int(consent_)) + ")";
    }

    // Empty when every frame held; otherwise what failed, and when.
    std::string Play() {
        const auto store = std::filesystem::path(::testing::TempDir()) /
                           ("corridor-soak-" + std::to_string(::getpid()));
        std::filesystem::remove_all(store);
        log_ = std::make_shared<MemoryLogSink>();
        Log::AddSink(log_);
        std::string failure;
        {
            HeadlessDriver driver;  // the services' settings are back at their defaults
            AdService::settings.outcome = ads_;
            ConsentInformation::settings.outcome = consent_;
            ConsentInformation::settings.storeDirectory = store;
            Random::InitState(seed_);
            scenes::RegisterScenes();
            driver.LoadScene("MainMenu");
            int nextInput = 0;
            for (frame_ = 0; frame_ < kFramesPerRun && failure.empty(); ++frame_) {
                if (frame_ == nextInput) nextInput += NewInput();
                driver.Step();
                failure = Check();
            }
        }
        Log::RemoveSink(log_);
        std::filesystem::remove_all(store);
        if (failure.empty()) return {};
        return Describe() + ", frame " + std::to_string(frame_) + ": " + failure;
    }

    int verdicts() const { return verdicts_; }
    // The menu's rewarded advertisement, opened or failed to show.
    int rewardedShows() const { return rewardedShows_; }

private:
    // A stretch of random input; returns its length in frames.
    int NewInput() {
        // While a stand-in's screen is up (an interstitial, the rewarded advertisement, a consent
        // form), keys and clicks come quickly: none may reach what lies beneath, Return closes
        // it, and the next ones land in the gap before its closed report, while the gate's
        // continuation or the reward offer still waits.
        const bool serviceScreenUp =
            AdService::screensOpen() > 0 || ConsentInformation::screensOpen() > 0;
        // On the main menu, clicks come more often, and the reward offer is more often the way
        // in than the start button; under way, its flow takes Return (watch, claim).
        const bool onMenu = SceneManager::GetActiveScene().name == "MainMenu";
        const bool rewardFlow = onMenu && RewardFlowUnderWay();
        const int frames = serviceScreenUp ? Pick(6, 20) : Pick(12, 90);
        const double length = frames / 60.0;
        InputScript script;
        static constexpr float kWalk[] = {-1, -1, -1, 0, 0, 1};
        script.Hold("Vertical", kWalk[Pick(0, 5)], 0);
        script.Hold("Horizontal", Chance(0.15) ? (Chance(0.5) ? 0.6f : -0.6f) : 0, 0);
        script.Hold("Mouse X", Chance(0.1) ? static_cast<float>(Pick(-20, 20)) / 10 : 0, 0);
        script.Hold("Mouse Y", Chance(0.1) ? static_cast<float>(Pick(-10, 10)) / 10 : 0, 0);
        // Mostly the prompt's key and confirm; now and then pause, and rarely a way out; a
        // form's two choices.
        static constexpr KeyCode kKeys[] = {KeyCode::E, KeyCode::Return, KeyCode::P, KeyCode::M,
                                            KeyCode::R, KeyCode::Escape, KeyCode::Y, KeyCode::N};
        static constexpr double kWeights[] = {8, 5, 0.5, 0.1, 0.2, 0.5, 0.2, 0.2};
        static constexpr double kWeightsOnTheMenu[] = {2, 0.3, 0.5, 0, 0, 1, 0.5, 0.5};
        static constexpr double kWeightsInTheRewardFlow[] = {1, 4, 0.5, 0, 0, 1, 0.5, 0.5};
        static constexpr double kWeightsOverAScreen[] = {1, 4, 3, 0.2, 0.2, 1, 1, 1};
        const auto& weights = serviceScreenUp ? kWeightsOverAScreen
                              : rewardFlow    ? kWeightsInTheRewardFlow
                              : onMenu        ? kWeightsOnTheMenu
                                              : kWeights;
        if (serviceScreenUp || Chance(0.7)) {
            std::discrete_distribution<int> key(std::begin(weights), std::end(weights));
            script.Press(kKeys[key(random_)], length * Unit());
        }
        if (Chance(serviceScreenUp || onMenu ? 0.6 : 0.2)) {
            // Every button that stands, beneath a screen or on it.
            std::vector<Button*> buttons;
            std::vector<double> buttonWeights;
            for (Button* b : FindObjectsOfType<Button>())
                if (b->gameObject()->activeInHierarchy()) {
                    buttons.push_back(b);
                    buttonWeights.push_back(onMenu ? MenuClickWeight(*b) : 1);
                }
            Vector2 at{static_cast<float>(Pick(0, Screen::width - 1)),
                       static_cast<float>(Pick(0, Screen::height - 1))};
            if (!buttons.empty() && Chance(0.8)) {
                std::discrete_distribution<size_t> pick(buttonWeights.begin(), buttonWeights.end());
                at = ScreenCentre(*buttons[pick(random_)]);
            }
            if (at.x >= 0 && at.y >= 0 && at.x < Screen::width && at.y < Screen::height)
                script.Click(at, length * Unit());
        }
        Input::SetBackend(std::make_unique<ScriptedInput>(std::move(script)));
        return frames;
    }

    std::string Check() {
        for (; seen_ < log_->entries.size(); ++seen_) {
            const LogEntry& e = log_->entries[seen_];
            if (e.level == LogLevel::Error && !ExpectedErrorLine(e.message))
                return "error line: " + e.message;
            if (e.message == "리워드 광고 열림" || e.message.rfind("리워드 광고 표시 실패", 0) == 0)
                ++rewardedShows_;
            const bool verdict =
                e.message.rfind("✅ 정답!", 0) == 0 || e.message.rfind("❌ 오답", 0) == 0;
            if (verdict) {
                if (waitingForRound_) return "a second verdict before the next round: " + e.message;
                ++verdicts_;
                auto gm = game::GameManager::Instance();
                const bool ending = gm && gm->GetCurrentFloor() >= gm->maxFloor;
                waitingForRound_ = !ending;
                sinceVerdict_ = 0;
            }
            if (e.message.find("층] 이상현상: ") != std::string::npos ||
                e.message.rfind("[B1층]", 0) == 0)
                waitingForRound_ = false;
        }
        if (SceneManager::GetActiveScene().name != "GameScene") waitingForRound_ = false;
        const bool screenUp = ScreenUp();
        if (waitingForRound_ && !screenUp &&
            (sinceVerdict_ += Time::deltaTime) > kVerdictToRoundSeconds)
            return "stuck: no round started within " + std::to_string(int(kVerdictToRoundSeconds)) +
                   " s of play after the verdict";
        if (auto gm = game::GameManager::Instance()) {
            const int floor = gm->GetCurrentFloor();
            if (floor < -1 || floor > gm->maxFloor) return "floor " + std::to_string(floor);
        }
        quietFrames_ = screenUp ? 0 : quietFrames_ + 1;
        if (quietFrames_ >= kQuietFramesBeforeTimeMustRun && Time::timeScale != 1)
            return "time scale " + std::to_string(Time::timeScale) + " with no screen up";
        // Found only while active: the menu's loader has begun.
        loaderFrames_ = GameObject::Find("BlackOverlay") ? loaderFrames_ + 1 : 0;
        if (loaderFrames_ > kLoaderFrames)
            return "stuck on the loading overlay for " + std::to_string(kLoaderFrames) +
                   " frames (time scale " + std::to_string(Time::timeScale) + ")";
        return {};
    }

    static double MenuClickWeight(const Button& button) {
        const std::string& name = button.gameObject()->name();
        if (name == "StartButton") return 0.5;
        if (name == "RewardOfferButton") return 4;
        return 2;
    }

    // The reward offer or its completion panel is up, or its advertisement's outcome awaited.
    static bool RewardFlowUnderWay() {
        for (auto* reward : FindObjectsOfType<game::AdMobRewardSystem>())
            if (reward->waitingForReward() || reward->rewardOfferPanel->activeInHierarchy() ||
                reward->rewardCompletePanel->activeInHierarchy())
                return true;
        return false;
    }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    double Unit() { return std::uniform_real_distribution<double>(0, 1)(random_); }
    bool Chance(double p) { return Unit() < p; }

    uint32_t seed_;
    AdOutcome ads_;
    ConsentOutcome consent_;
    std::mt19937 random_;
    std::shared_ptr<MemoryLogSink> log_;
    size_t seen_ = 0;
    int frame_ = 0;
    int verdicts_ = 0;
    int rewardedShows_ = 0;
    bool waitingForRound_ = false;
    float sinceVerdict_ = 0;
    int quietFrames_ = 0;
    int loaderFrames_ = 0;
};

TEST(SoakTest, SeededRandomPlaythroughsKeepEveryInvariant) {
    std::vector<uint32_t> seeds;
    if (const char* only = std::getenv("CORRIDOR_SOAK_SEED"))
        seeds.push_back(static_cast<uint32_t>(std::strtoul(only, nullptr, 10)));
    else
        for (uint32_t seed = 1; seed <= kRuns; ++seed) seeds.push_back(seed);
    int verdicts = 0;
    int runsWithRewardedShows = 0;
    for (uint32_t seed : seeds) {
        SoakRun run(seed);
        const std::string failure = run.Play();
        EXPECT_EQ(failure, "") << "replay with CORRIDOR_SOAK_SEED=" << seed;
        verdicts += run.verdicts();
        runsWithRewardedShows += run.rewardedShows() > 0;
    }
    // Random play that never reached a door, or never got to the menu's rewarded advertisement,
    // would prove nothing of them.
    EXPECT_GE(verdicts, static_cast<int>(seeds.size())) << "verdicts over all runs";
    if (seeds.size() == kRuns) {
        EXPECT_GE(runsWithRewardedShows, 2);
    }
    std::printf("soak: %zu runs, %d verdicts, %d runs showed the rewarded advertisement\n",
                seeds.size(), verdicts, runsWithRewardedShows);
}

}  // namespace
