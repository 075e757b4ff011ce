/*
 * Builds the playable corridor scene in code: BuildGameScene makes the world, the player and the
 * round controller, then calls one helper for each layer of the interface. The helpers create
 * widgets and hand pointers to them to the game's own components, which hold the behaviour. The
 * canvases are stacked by the number given to ScreenCanvas, from the HUD at 0 up through prompt,
 * pop-up, pause panel, banner, tutorial and clear screen to the fade at 50. The world comes first
 * because later steps need the corridor's parts and the player's body.
 */
#include <string>

#include "Resource/Scripts/Player/FirstPersonController.h"
#include "Resource/Scripts/System/GameManager.h"
#include "Resource/Scripts/System/InteractionManager.h"
#include "Resource/Scripts/System/PopupUI.h"
#include "Resource/Scripts/UI/ClearUI.h"
#include "Resource/Scripts/UI/PauseMenu.h"
#include "Resource/Scripts/UI/TutorialUI.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "scenes/Corridor.h"
#include "scenes/Furniture.h"
#include "scenes/HiddenUnderScreens.h"
#include "scenes/ImpactAnomalies.h"
#include "scenes/PlayerRig.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "scenes/SubtleAnomalies.h"

namespace scenes {

using namespace engine;
namespace k = kit;

namespace {

const Color kInk(0.92f, 0.9f, 0.85f, 1);
const Color kShade(0.02f, 0.02f, 0.03f, 0.85f);

// What the rest of the build needs from the rig: the body's transform, which goes to the prompt,
// the round controller and the subtle anomalies.
struct Player {
    Transform* body = nullptr;
};

Player BuildPlayer() {
    PlayerRig rig = PlayerRig::Build(corridor::kSpawn);
    rig.camera->fieldOfView = 65;
    rig.camera->backgroundColor = Color(0.02f, 0.02f, 0.02f);
    // The listener rides on the camera, so positioned sounds are heard from the player's point of
    // view.
    rig.camera->gameObject()->AddComponent<AudioListener>();
    rig.controller->cameraTransform = rig.camera->transform();
    return {rig.body->transform()};
}

// The prompt: description above a button whose caption is the label; E presses it.
void BuildPrompt(Transform* player) {
    Canvas* canvas = k::ScreenCanvas("PromptCanvas", 5);
    // Gone under every screen (the pop-up's shade is translucent), and E with it.
    canvas->gameObject()->AddComponent<CanvasGroup>();
    // It fetches the Canvas and the CanvasGroup beside it in Awake, so both are added before it;
    // without the group its update returns early and the prompt would stay visible.
    canvas->gameObject()->AddComponent<HiddenUnderScreens>();
    GameObject* panel = GameObject::Create("InteractUI");
    k::Rect(panel, canvas->transform(), {0.5f, 0}, {0, 150}, {520, 150});
    panel->AddComponent<CanvasGroup>();
    Text* desc =
        k::Label("InteractDesc", panel->transform(), {0.5f, 1}, {0, -25}, {520, 44}, "", 26, kInk);
    Button* button = k::TextButton("InteractButton", panel->transform(), {0.5f, 0}, {0, 40},
                                   {300, 64}, "", KeyCode::E);
    // The key hint is a child of the button, so it moves and disappears with it. It is a fixed
    // text, so a change of the button's shortcut has to be repeated here.
    k::Label("InteractKey", button->transform(), {0, 0.5f}, {-34, 0}, {48, 48}, "E", 26,
             Color(1, 0.85f, 0.4f));

    auto* manager =
        GameObject::Create("InteractionManager")->AddComponent<game::InteractionManager>();
    manager->player = player;
    // The mask holds one bit per layer, so the layer's index has to be shifted: index 3 gives 8.
    // The bare index 3 would select layers 0 and 1 instead.
    manager->interactableLayer.value = 1 << k::kInteractableLayer;
    manager->interactUI = panel;
    manager->interactLabel = button->caption();
    manager->interactDesc = desc;
    manager->interactButton = button;
}

// Text and picture have alternative panels of the same size in the same place. Both hang under one
// root with a single shade, CanvasGroup and PopupUI, so the pop-up can be shown or hidden as a
// whole while the component picks the panel.
void BuildPopup() {
    Canvas* canvas = k::ScreenCanvas("PopupCanvas", 10);
    GameObject* root = k::FullScreen("Popup", canvas->transform());
    auto* popup = root->AddComponent<game::PopupUI>();
    popup->canvasGroup = root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Color(0, 0, 0, 0.6f);

    Image* textPanel = k::Panel("TextPanel", root->transform(), {0.5f, 0.5f}, {0, 20}, {620, 440},
                                Color(0.93f, 0.91f, 0.84f, 1));
    popup->textPanel = textPanel->gameObject();
    popup->contentText = k::Label("ContentText", textPanel->transform(), {0.5f, 0.5f}, {0, 0},
                                  {560, 400}, "", 28, Color::black(), TextAnchor::UpperLeft);
    Image* imagePanel = k::Panel("ImagePanel", root->transform(), {0.5f, 0.5f}, {0, 20}, {620, 440},
                                 Color(0.1f, 0.1f, 0.1f, 1));
    popup->imagePanel = imagePanel->gameObject();
    popup->contentImage = k::Panel("ContentImage", imagePanel->transform(), {0.5f, 0.5f}, {0, 0},
                                   {580, 400}, Color::white());
    // Parented to the root and not to a panel, so it is there whichever panel is showing. The
    // panels reach down to 20 - 220 = -200 and the button's top is at -250 + 28 = -222, which
    // leaves a gap of 22.
    popup->closeButton = k::TextButton("CloseButton", root->transform(), {0.5f, 0.5f}, {0, -250},
                                       {220, 56}, "닫기", KeyCode::Escape);
}

void BuildHud(Canvas* canvas, game::GameManager* gm) {
    gm->floorText = k::Label("FloorText", canvas->transform(), {0, 1}, {90, -36}, {160, 48}, "", 30,
                             kInk, TextAnchor::MiddleLeft);
}

// The pause button belongs to the HUD canvas, while the panel and the banner get canvases of their
// own, so the two can be layered above the HUD independently of it.
void BuildPauseMenu(Canvas* hud) {
    // Light on dark, so it stands out against the dim corridor; P presses it too.
    Button* pause = k::TextButton("PauseButton", hud->transform(), {1, 1}, {-60, -50}, {76, 64},
                                  "II", KeyCode::P);
    pause->GetComponent<Image>()->color = Color(0.86f, 0.84f, 0.78f, 0.92f);
    pause->caption()->color = Color(0.08f, 0.08f, 0.1f, 1);
    pause->caption()->fontSize = 34;
    k::Label("PauseKey", pause->transform(), {0, 0.5f}, {-26, 0}, {36, 36}, "P", 24,
             Color(1, 0.85f, 0.4f));
    // Over the pause panel's shade, where it shows while the game is paused.
    Canvas* bannerCanvas = k::ScreenCanvas("BannerCanvas", 25);
    Image* banner = k::Panel("BannerAd", bannerCanvas->transform(), {0.5f, 0}, {0, 25}, {320, 50},
                             Color(0.9f, 0.88f, 0.82f, 0.95f));
    k::Label("BannerText", banner->transform(), {0.5f, 0.5f}, {0, 0}, {320, 50}, "광고", 28,
             Color(0.1f, 0.1f, 0.12f, 1));
    // Inactive from the start. The pause menu receives the whole object, so switching it also
    // switches the text inside.
    banner->gameObject()->SetActive(false);

    Canvas* canvas = k::ScreenCanvas("PauseCanvas", 20);
    GameObject* panel = k::FullScreen("PausePanel", canvas->transform());
    panel->AddComponent<Image>()->color = kShade;
    auto* group = panel->AddComponent<CanvasGroup>();
    k::Label("PauseTitle", panel->transform(), {0.5f, 0.5f}, {0, 120}, {600, 80}, "일시 정지", 54,
             kInk);
    Button* resume = k::TextButton("ResumeButton", panel->transform(), {0.5f, 0.5f}, {0, 0},
                                   {300, 64}, "계속하기", KeyCode::Return);
    resume->shortcuts.push_back(KeyCode::P);  // the key that paused leaves the pause too
    Button* menu = k::TextButton("MainMenuButton", panel->transform(), {0.5f, 0.5f}, {0, -90},
                                 {300, 64}, "메인 메뉴", KeyCode::M);
    // The component sits on an object of its own, so hiding the panel does not touch the script
    // that has to bring it back. The tutorial and the clear screen are arranged the same way.
    auto* pauseMenu = GameObject::Create("PauseMenu")->AddComponent<game::PauseMenu>();
    pauseMenu->pausePanel = group;
    pauseMenu->pauseButton = pause;
    pauseMenu->resumeButton = resume;
    pauseMenu->mainMenuButton = menu;
    pauseMenu->bannerAdObject = banner->gameObject();
}

// Canvas 30 places the tutorial above the pause panel and its banner. The text starts empty and is
// handed to TutorialUI together with the button that confirms it.
void BuildTutorial() {
    Canvas* canvas = k::ScreenCanvas("TutorialCanvas", 30);
    GameObject* panel = k::FullScreen("TutorialPanel", canvas->transform());
    panel->AddComponent<Image>()->color = Color(0.02f, 0.02f, 0.03f, 0.92f);
    auto* group = panel->AddComponent<CanvasGroup>();
    Text* text = k::Label("TutorialText", panel->transform(), {0.5f, 0.5f}, {0, 60}, {820, 440}, "",
                          30, kInk, TextAnchor::MiddleCenter);
    Button* confirm = k::TextButton("ConfirmButton", panel->transform(), {0.5f, 0.5f}, {0, -230},
                                    {260, 64}, "확인", KeyCode::Return);
    auto* tutorial = GameObject::Create("TutorialUI")->AddComponent<game::TutorialUI>();
    tutorial->canvasGroup = group;
    tutorial->tutorialText = text;
    tutorial->confirmButton = confirm;
}

// Canvas 40 covers every other layer except the fade. The three texts start empty and belong to
// ClearUI from here on. The buttons sit 170 either side of the centre and are 280 wide, so 340 -
// 280 = 60 units remain between them.
void BuildClearScreen() {
    Canvas* canvas = k::ScreenCanvas("ClearCanvas", 40);
    GameObject* panel = k::FullScreen("ClearPanel", canvas->transform());
    panel->AddComponent<Image>()->color = Color(0, 0, 0, 0.9f);
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* clear = GameObject::Create("ClearUI")->AddComponent<game::ClearUI>();
    clear->canvasGroup = group;
    clear->titleText = k::Label("TitleText", panel->transform(), {0.5f, 0.5f}, {0, 150}, {900, 100},
                                "", 72, Color(0.95f, 0.85f, 0.5f));
    clear->subText =
        k::Label("SubText", panel->transform(), {0.5f, 0.5f}, {0, 60}, {900, 60}, "", 30, kInk);
    clear->statsText =
        k::Label("StatsText", panel->transform(), {0.5f, 0.5f}, {0, -10}, {900, 60}, "", 32, kInk);
    clear->retryButton = k::TextButton("RetryButton", panel->transform(), {0.5f, 0.5f},
                                       {-170, -140}, {280, 64}, "다시 하기", KeyCode::R);
    clear->mainMenuButton = k::TextButton("ClearMainMenuButton", panel->transform(), {0.5f, 0.5f},
                                          {170, -140}, {280, 64}, "메인 메뉴", KeyCode::Return);
}

// The image goes on the highest canvas so that it can darken all the others, and is returned for
// the caller to give to the round controller. It starts both transparent and inactive: a fade
// shows only once the object is activated and its alpha raised.
Image* BuildFade() {
    Canvas* canvas = k::ScreenCanvas("FadeCanvas", 50);
    GameObject* fade = k::FullScreen("FadeImage", canvas->transform());
    auto* image = fade->AddComponent<Image>();
    image->color = Color(0, 0, 0, 0);
    image->raycastTarget = false;  // a passing fade is no screen: the pointer stays captured
    fade->SetActive(false);
    return image;
}

}  // namespace

void BuildGameScene() {
    // Kept for the whole build: its floor sign goes to the round controller, and its lights and
    // doors are used by the anomalies.
    corridor::Built corridor = corridor::BuildCorridor();
    furniture::BuildFurniture();
    Player player = BuildPlayer();

    // The same point the rig was built at, held by a separate object so that it stays put while
    // the player walks.
    GameObject* spawn = GameObject::Create("PlayerSpawn");
    spawn->transform()->SetPosition(corridor::kSpawn);

    auto* gm = GameObject::Create("GameManager")->AddComponent<game::GameManager>();
    gm->floorNumberText = corridor.floorSign;
    gm->player = player.body;
    gm->playerSpawn = spawn->transform();
    // The controller must exist by now, because this appends five anomalies to its impact pool.
    BuildImpactAnomalies(corridor, *gm);
    BuildSubtleAnomalies(gm, corridor, player.body);

    Canvas* hud = k::ScreenCanvas("HudCanvas", 0);
    BuildHud(hud, gm);
    BuildPrompt(player.body);
    BuildPopup();
    BuildPauseMenu(hud);
    BuildTutorial();
    BuildClearScreen();
    gm->fadeImage = BuildFade();
    BuildAdService();
}

}  // namespace scenes
