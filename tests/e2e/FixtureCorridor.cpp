// The fixture corridor of the end-to-end tests.
#include "e2e/FixtureCorridor.h"

#include <algorithm>

#include "Resource/Scripts/Admob/SimpleAdMobManager.h"
#include "Resource/Scripts/Player/FirstPersonController.h"
#include "Resource/Scripts/System/GameManager.h"
#include "Resource/Scripts/System/Interactable/DoorAnomaly.h"
#include "Resource/Scripts/System/Interactable/DoorNormal.h"
#include "Resource/Scripts/System/InteractionManager.h"
#include "Resource/Scripts/UI/ClearUI.h"
#include "Resource/Scripts/UI/TutorialUI.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/GameFixture.h"
#include "scenes/PlayerRig.h"

using namespace engine;

namespace {

// Builds a small playable corridor in code: floor, two doors, player rig, prompt UI, round
// manager, two anomalies and ad component. Objects are created first and then wired together
// through public fields, so the prompt widgets and the fade image exist before the managers that
// point at them. Doors and the interaction manager share one layer constant, which is how the
// prompt finds them. The tutorial and closing panels are built last and only on request, under the
// same canvas.
constexpr int kLayer = 8;

// The box is 2 high and centred at y = 1, so it spans y 0 to 2 and stands on the floor. The caller
// adds the door behaviour, which lets both kinds share this shape and layer.
GameObject* Door(const std::string& name, float z) {
    GameObject* door = GameObject::Create(name);
    door->SetLayer(kLayer);
    door->transform()->SetPosition({0, 1, z});
    door->AddComponent<BoxCollider>()->size = {1.2f, 2, 0.2f};
    return door;
}

}  // namespace

void BuildFixtureCorridor(const FixtureOptions& options) {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    // Centred at y = -0.5 with height 1, the slab has its top at y = 0.
    floor->AddComponent<BoxCollider>()->size = {6, 1, 30};
    // The player starts at z = 0, midway between the doors, so walking forward for a while reaches
    // this one and walking backward reaches the other.
    Door("EndDoor", 4.5f)->AddComponent<game::DoorNormal>();
    Door("ReturnDoor", -4.5f)->AddComponent<game::DoorAnomaly>();

    GameObject* player = scenes::PlayerRig::Build({0, 1, 0}).body;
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
    // E presses this button, so a scripted key press can use a door without a pointer.
    button->shortcuts = {KeyCode::E};
    auto* caption = GameObject::Create("Caption", buttonObject->transform())->AddComponent<Text>();
    auto* desc = GameObject::Create("Desc", prompt->transform())->AddComponent<Text>();
    GameObject* fade = GameObject::Create("Fade", canvas->transform());
    fade->AddComponent<RectTransform>()->StretchToParent();
    auto* fadeImage = fade->AddComponent<Image>();
    // Transparent and inactive at the start, so the overlay covers nothing until something turns
    // it on.
    fadeImage->color = Color(0, 0, 0, 0);
    fade->SetActive(false);

    auto* prompter =
        GameObject::Create("InteractionManager")->AddComponent<game::InteractionManager>();
    prompter->player = player->transform();
    // This is a bit mask while SetLayer takes an index: layer 8 becomes 1 << 8 = 256. Both must
    // come from kLayer or the doors drop out of the prompt's reach.
    prompter->interactableLayer.value = 1 << kLayer;
    prompter->interactUI = prompt;
    prompter->interactButton = button;
    prompter->interactLabel = caption;
    prompter->interactDesc = desc;

    auto* gm = GameObject::Create("GameManager")->AddComponent<game::GameManager>();
    gm->floorNumberText = GameObject::Create("Sign")->AddComponent<TextMesh>();
    gm->fadeImage = fadeImage;
    gm->player = player->transform();
    gm->playerSpawn = spawn->transform();
    gm->maxFloor = options.maxFloor;
    // Both anomalies, Anomaly0 and Anomaly1, go into the subtle pool; no other pool is filled
    // here.
    for (int i = 0; i < 2; ++i) {
        auto* a = GameObject::Create("Anomaly" + std::to_string(i))->AddComponent<TestAnomaly>();
        gm->subtlePool.push_back(a);
    }
    GameObject::Create("AdService")->AddComponent<game::SimpleAdMobManager>()->useTestAds = true;
    // Without screens the scene has neither a TutorialUI nor a ClearUI, so tests that use them
    // must set options.screens.
    if (!options.screens) return;

    GameObject* tutorialPanel = GameObject::Create("TutorialPanel", canvas->transform());
    tutorialPanel->AddComponent<RectTransform>()->StretchToParent();
    tutorialPanel->AddComponent<Image>();
    auto* tutorialGroup = tutorialPanel->AddComponent<CanvasGroup>();
    GameObject* confirmObject = GameObject::Create("ConfirmButton", tutorialPanel->transform());
    auto* confirmRect = confirmObject->AddComponent<RectTransform>();
    confirmRect->anchoredPosition = {0, -200};
    confirmRect->sizeDelta = {240, 60};
    confirmObject->AddComponent<Image>();
    auto* confirm = confirmObject->AddComponent<Button>();
    // The component lives on its own object rather than on the panel, so deactivating the panel
    // leaves the component active.
    auto* tutorial = GameObject::Create("TutorialUI")->AddComponent<game::TutorialUI>();
    tutorial->canvasGroup = tutorialGroup;
    tutorial->tutorialText =
        GameObject::Create("TutorialText", tutorialPanel->transform())->AddComponent<Text>();
    tutorial->confirmButton = confirm;

    GameObject* clearPanel = GameObject::Create("ClearPanel", canvas->transform());
    clearPanel->AddComponent<RectTransform>()->StretchToParent();
    auto* clear = GameObject::Create("ClearUI")->AddComponent<game::ClearUI>();
    clear->canvasGroup = clearPanel->AddComponent<CanvasGroup>();
    clear->titleText = GameObject::Create("Title", clearPanel->transform())->AddComponent<Text>();
    clear->subText = GameObject::Create("Sub", clearPanel->transform())->AddComponent<Text>();
    clear->statsText = GameObject::Create("Stats", clearPanel->transform())->AddComponent<Text>();
}
