// The main road through a fixture corridor, played through the scripted input only: walk to a
// door, press the prompt's button with its key, and let the round controller, the interstitial
// gate and the transition do the rest, up to the ending.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "Resource/Scripts/Admob/SimpleAdMobManager.h"
#include "Resource/Scripts/Player/FirstPersonController.h"
#include "Resource/Scripts/System/GameManager.h"
#include "Resource/Scripts/System/InteractionManager.h"
#include "Resource/Scripts/System/Interactable/DoorAnomaly.h"
#include "Resource/Scripts/System/Interactable/DoorNormal.h"
#include "engine/ads/AdService.h"
#include "engine/consent/ConsentInformation.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameFixture.h"

using namespace engine;
using game::GameManager;

namespace {

constexpr int kLayer = 8;

GameObject* Door(const std::string& name, float z) {
    GameObject* door = GameObject::Create(name);
    door->SetLayer(kLayer);
    door->transform()->SetPosition({0, 1, z});
    door->AddComponent<BoxCollider>()->size = {1.2f, 2, 0.2f};
    return door;
}

void BuildCorridor() {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {6, 1, 30};
    Door("EndDoor", 4.5f)->AddComponent<game::DoorNormal>();
    Door("ReturnDoor", -4.5f)->AddComponent<game::DoorAnomaly>();

    GameObject* player = GameObject::Create("Player");
    player->transform()->SetPosition({0, 1, 0});
    auto* cc = player->AddComponent<CharacterController>();
    cc->height = 1.8f;
    cc->radius = 0.3f;
    GameObject* camera = GameObject::Create("Camera", player->transform());
    camera->SetTag("MainCamera");
    camera->transform()->SetLocalPosition({0, 0.65f, 0});
    camera->AddComponent<Camera>();
    player->AddComponent<game::FirstPersonController>();
    GameObject* spawn = GameObject::Create("Spawn");
    spawn->transform()->SetPosition({0, 1, 0});

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->StretchToParent();
    GameObject* prompt = GameObject::Create("Prompt", canvas->transform());
    prompt->AddComponent<RectTransform>();
    prompt->AddComponent<CanvasGroup>();
    GameObject* buttonObject = GameObject::Create("PromptButton", prompt->transform());
    buttonObject->AddComponent<RectTransform>();
    buttonObject->AddComponent<Image>();
    auto* button = buttonObject->AddComponent<Button>();
    button->shortcut = KeyCode::E;
    auto* caption = GameObject::Create("Caption", buttonObject->transform())->AddComponent<Text>();
    auto* desc = GameObject::Create("Desc", prompt->transform())->AddComponent<Text>();
    GameObject* fade = GameObject::Create("Fade", canvas->transform());
    fade->AddComponent<RectTransform>()->StretchToParent();
    auto* fadeImage = fade->AddComponent<Image>();
    fadeImage->color = Color(0, 0, 0, 0);
    fade->SetActive(false);

    auto* prompter = GameObject::Create("InteractionManager")->AddComponent<game::InteractionManager>();
    prompter->player = player->transform();
    prompter->interactableLayer.value = 1 << kLayer;
    prompter->interactUI = prompt;
    prompter->interactButton = button;
    prompter->interactLabel = caption;
    prompter->interactDesc = desc;

    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->floorNumberText = GameObject::Create("Sign")->AddComponent<TextMesh>();
    gm->fadeImage = fadeImage;
    gm->player = player->transform();
    gm->playerSpawn = spawn->transform();
    gm->maxFloor = 3;
    for (int i = 0; i < 2; ++i) {
        auto* a = GameObject::Create("Anomaly" + std::to_string(i))->AddComponent<TestAnomaly>();
        gm->subtlePool.push_back(a);
    }
    GameObject::Create("AdService")->AddComponent<game::SimpleAdMobManager>()->useTestAds = true;
}

class MainRoadTest : public EngineFixture, public ::testing::WithParamInterface<AdOutcome> {
protected:
    // The stand-ins report from their own thread; with no latency, letting every handed-in
    // report out before each frame makes the run the same every time, whatever the machine's load.
    bool Play(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!(AdService::idle() && ConsentInformation::idle()) &&
                   std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            Step();
        }
        return done();
    }

    void SetUp() override {
        AdService::settings = {};
        AdService::settings.outcome = GetParam();
        AdService::settings.latency = std::chrono::milliseconds(0);
        AdService::settings.autoCloseSeconds = 2;
        ConsentInformation::settings = {};
        ConsentInformation::settings.latency = std::chrono::milliseconds(0);
        ConsentInformation::settings.storeDirectory = ::testing::TempDir() + "corridor-e2e-consent";
        SceneManager::RegisterScene("EndingScene", [] { GameObject::Create("EndingMarker"); });
        LoadFixture(BuildCorridor);
        gm = GameManager::Instance().Get();
        // Start-up: consent, SDK start and the first interstitial request have all reported.
        const char* lastStartupLine =
            GetParam() == AdOutcome::Fill ? "전면 광고 로드 성공" : "광고 재고 없음 - 정상";
        ASSERT_TRUE(Play([&] { return log->Contains(lastStartupLine); }, 6000));
        log->Clear();
    }

    // Walks to a door through the scripted input and presses the prompt's key there.
    void UseDoor(bool endDoor) {
        Input::SetBackend(std::make_unique<ScriptedInput>(InputScript()
                                                              .Hold("Vertical", endDoor ? 1.0f : -1.0f, 0)
                                                              .Hold("Vertical", 0, 1.6)
                                                              .Press(KeyCode::E, 2.0)));
        int before = gm->GetCurrentFloor() * 1000 + gm->totalWrongCount;
        ASSERT_TRUE(Play(
            [&] { return gm->GetCurrentFloor() * 1000 + gm->totalWrongCount != before; }, 200))
            << "the door's verdict never arrived";
    }
    // Plays until the next round has started (or the ending scene is loaded).
    void RunToNextRound() {
        size_t lines = log->entries.size();
        ASSERT_TRUE(Play(
            [&] {
                if (SceneManager::GetActiveScene().name == "EndingScene") return true;
                for (size_t i = lines; i < log->entries.size(); ++i)
                    if (log->entries[i].message.find("층] 이상현상") != std::string::npos ||
                        log->entries[i].message.find("[B1층]") != std::string::npos)
                        return true;
                return false;
            },
            900));
        Play([] { return false; }, 2);
    }
    std::string RoundLine() const {
        auto* drawn = gm->currentAnomaly.TryGet();
        return Format("[{0}층] 이상현상: {1} : {2} ({3:F0}%)", gm->GetCurrentFloor(), gm->hasAnomaly,
                      drawn ? drawn->ToString() : std::string(), GameManager::GetAnomalyChance(gm->GetCurrentFloor()) * 100);
    }
    // The lines the gate writes for one verdict that reaches it.
    std::vector<std::string> GateLines() const {
        if (GetParam() == AdOutcome::Fill)
            return {"전면 광고 표시", "전면 광고 닫힘", "전면 광고 로드 시작", "전면 광고 로드 성공"};
        return {"전면 광고가 준비되지 않음", "전면 광고 로드 시작",
                "전면 광고 로드 실패: " + noFillMessage, "광고 재고 없음 - 정상"};
    }
    // Judges the current round through a door: right or wrong.
    void Judge(bool right) {
        bool anomalyDoor = gm->hasAnomaly == right;
        UseDoor(!anomalyDoor);
    }

    GameManager* gm = nullptr;
    std::string noFillMessage;
};

TEST_P(MainRoadTest, TutorialThenRightAndWrongFloorsToTheEnding) {
    std::vector<std::string> expected;

    UseDoor(true);  // tutorial: either door, no advertisement
    EXPECT_EQ(gm->GetCurrentFloor(), 0);
    EXPECT_EQ(gm->floorNumberText->text, "0");
    RunToNextRound();
    expected.push_back(RoundLine());

    struct Verdict {
        bool right;
        int floorAfter;
    };
    const Verdict plan[] = {{true, 1}, {false, 0}, {true, 1}, {true, 2}, {true, 3}};
    int wrongs = 0;
    for (const Verdict& s : plan) {
        Judge(s.right);
        if (s.right) {
            expected.push_back(Format("✅ 정답! → {0}층", s.floorAfter));
        } else {
            expected.push_back(Format("❌ 오답 (누적 {0}회)", ++wrongs));
        }
        if (s.floorAfter < gm->maxFloor) {
            RunToNextRound();
            EXPECT_EQ(gm->GetCurrentFloor(), s.floorAfter);
            EXPECT_EQ(gm->floorNumberText->text, std::to_string(s.floorAfter));
            // The no-fill message is the stand-in's own text.
            for (const auto& e : log->entries)
                if (e.message.rfind("전면 광고 로드 실패: ", 0) == 0)
                    noFillMessage = e.message.substr(std::string("전면 광고 로드 실패: ").size());
            for (const auto& line : GateLines()) expected.push_back(line);
            expected.push_back(RoundLine());
        } else {
            RunToNextRound();
        }
    }
    // The last right verdict plays the ending without an advertisement.
    EXPECT_EQ(SceneManager::GetActiveScene().name, "EndingScene");
    EXPECT_NE(GameObject::Find("EndingMarker"), nullptr);

    // Every line the game and the gate wrote, in order (pool resets aside).
    std::vector<std::string> got;
    for (const auto& e : log->entries)
        if (e.message.rfind("[이상현상 풀 리셋]", 0) != 0) got.push_back(e.message);
    EXPECT_EQ(got, expected);
}

INSTANTIATE_TEST_SUITE_P(AdStandIn, MainRoadTest, ::testing::Values(AdOutcome::Fill, AdOutcome::NoFill),
                         [](const auto& info) { return info.param == AdOutcome::Fill ? "Fills" : "NoFill"; });

}  // namespace
