#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "EngineFixture.h"
#include "Resource/Scripts/System/GameManager.h"
#include "Resource/Scripts/UI/TutorialUI.h"
#include "StandIns.h"
#include "TestFiles.h"
#include "engine/ads/AdService.h"
#include "engine/consent/ConsentInformation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Scenes.h"

// A short corridor with every piece of the main road: floor, the two judgement doors, the
// player, the prompt, the round controller with two test anomalies, the ad service and, when
// asked, the tutorial panel and the closing screen.
struct FixtureOptions {
    bool screens = false;
    int maxFloor = 3;
};
void BuildFixtureCorridor(const FixtureOptions& options);

// Plays the engine with the ad and consent stand-ins answering at once and in order: before
// each frame every report they were handed has been posted, so runs are the same whatever the
// machine's load. Each test keeps its consent in a directory of its own: ctest runs tests side
// by side, and a consent one of them stores must not reach another.
class E2eFixture : public EngineFixture {
protected:
    E2eFixture() : consentStore(testfiles::FreshDirectory("corridor-e2e-consent")) {
        standins::UseFast(consentStore, std::chrono::milliseconds(0));
        engine::AdService::settings.autoCloseSeconds = 2;
        // Input is read from the first frame on, as `corridor --script` does, so a script
        // installed later meets the pointer as the screens left it.
        Script(engine::InputScript());
    }
    ~E2eFixture() override {
        std::error_code ec;
        std::filesystem::remove_all(consentStore, ec);
    }
    bool Play(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            standins::WaitUntilIdle();
            Step();
        }
        return done();
    }
    static void Script(engine::InputScript script) {
        engine::Input::SetBackend(std::make_unique<engine::ScriptedInput>(std::move(script)));
    }
    // Loads the real "GameScene" and finds its round manager and player.
    void LoadRealGameScene() {
        scenes::RegisterScenes();
        ASSERT_TRUE(driver.LoadScene("GameScene"));
        gm = game::GameManager::Instance().Get();
        player = engine::GameObject::FindWithTag("Player")->transform();
    }
    // Presses Enter on the tutorial's confirm button once it has faded in; B1 starts.
    void ConfirmTutorial() {
        ASSERT_TRUE(Play(
            [] { return game::TutorialUI::Instance()->confirmButton->IsInteractableNow(); }, 120));
        Script(engine::InputScript().Press(engine::KeyCode::Return, 0));
        ASSERT_TRUE(Play([&] { return log->Contains("[B1층] 튜토리얼 - 이상현상 없음"); }, 120));
    }
    // Walks to a door through the scripted input and presses the prompt's key there.
    void UseDoor(bool endDoor) {
        engine::Input::SetBackend(
            std::make_unique<engine::ScriptedInput>(engine::InputScript()
                                                        .Hold("Vertical", endDoor ? 1.0f : -1.0f, 0)
                                                        .Hold("Vertical", 0, 1.6)
                                                        .Press(engine::KeyCode::E, 2.0)));
        int before = gm->GetCurrentFloor() * 1000 + gm->totalWrongCount;
        ASSERT_TRUE(
            Play([&] { return gm->GetCurrentFloor() * 1000 + gm->totalWrongCount != before; }, 200))
            << "the door's verdict never arrived";
    }
    // Plays until the next round has started (or the ending scene is loaded).
    void RunToNextRound() {
        size_t lines = log->entries.size();
        ASSERT_TRUE(Play(
            [&] {
                if (engine::SceneManager::GetActiveScene().name == "EndingScene") return true;
                for (size_t i = lines; i < log->entries.size(); ++i)
                    if (log->entries[i].message.find("층] 이상현상") != std::string::npos ||
                        log->entries[i].message.find("[B1층]") != std::string::npos)
                        return true;
                return false;
            },
            900));
        Play([] { return false; }, 2);
    }
    // Judges the current round through a door: right or wrong.
    void Judge(bool right) {
        bool anomalyDoor = gm->hasAnomaly == right;
        UseDoor(!anomalyDoor);
    }

    // The screen pixel (top-left origin) at the centre of a button, where a pointer press hits it.
    static engine::Vector2 ScreenCentre(const engine::Button& button) {
        auto r = button.GetComponent<engine::RectTransform>()->canvasRect();
        float s = engine::Canvas::scaleFactor();
        return {(r.x + r.width / 2) * s, engine::Screen::height - (r.y + r.height / 2) * s};
    }

    game::GameManager* gm = nullptr;
    engine::Transform* player = nullptr;
    const std::filesystem::path consentStore;
};
