#include "Resource/Scripts/UI/UIManager.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace scenes {

using namespace engine;
namespace k = kit;

void BuildMainMenu() {
    GameObject* camera = GameObject::Create("MainCamera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>()->backgroundColor = Color(0.03f, 0.03f, 0.035f);

    Canvas* canvas = k::ScreenCanvas("MenuCanvas", 0);
    k::Label("Title", canvas->transform(), {0.5f, 0.5f}, {0, 150}, {1000, 120}, "끝나지 않는 복도",
             84, Color(0.9f, 0.85f, 0.75f));
    k::Label("Subtitle", canvas->transform(), {0.5f, 0.5f}, {0, 60}, {1000, 50},
             "이상한 점을 찾아 9층까지 탈출하세요", 28, Color(0.6f, 0.58f, 0.55f));
    Button* start = k::TextButton("StartButton", canvas->transform(), {0.5f, 0.5f}, {0, -90},
                                  {320, 72}, "시작하기", KeyCode::Return);

    Canvas* overlayCanvas = k::ScreenCanvas("OverlayCanvas", 100);
    GameObject* overlay = k::FullScreen("BlackOverlay", overlayCanvas->transform());
    auto* black = overlay->AddComponent<Image>();
    black->color = Color::black();
    overlay->SetActive(false);

    auto* ui = GameObject::Create("UIManager")->AddComponent<game::UIManager>();
    ui->blackOverlay = black;
    start->onClick.Bind([ref = Ref<game::UIManager>(ui)] { ref->StartGame(); });

    BuildAdService();
}

}  // namespace scenes
