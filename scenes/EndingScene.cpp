/*
 * Builds the ending screen in code: a tagged camera with a black background, a canvas with a title
 * and a line of text, and a button whose click loads the main menu.
 */
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace scenes {

using namespace engine;
namespace k = kit;

void BuildEndingScene() {
    GameObject* camera = GameObject::Create("MainCamera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>()->backgroundColor = Color::black();
    Canvas* canvas = k::ScreenCanvas("EndingCanvas", 0);
    k::Label("EndingTitle", canvas->transform(), {0.5f, 0.5f}, {0, 120}, {1000, 100},
             "복도를 벗어났다", 70, Color(0.95f, 0.9f, 0.8f));
    k::Label("EndingText", canvas->transform(), {0.5f, 0.5f}, {0, 30}, {1000, 50},
             "문 너머로 아침 햇살이 비친다.", 28, Color(0.7f, 0.68f, 0.62f));
    Button* back = k::TextButton("BackButton", canvas->transform(), {0.5f, 0.5f}, {0, -100},
                                 {320, 72}, "메인 메뉴", KeyCode::Return);
    // Captures nothing, so the handler holds no pointer to an object of the scene being left.
    back->onClick.Bind([] { SceneManager::LoadScene("MainMenu"); });
}

}  // namespace scenes
