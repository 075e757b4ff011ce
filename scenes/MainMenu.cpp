/*
 * Builds the main menu in code: a camera, the title canvas with its buttons, a black overlay, the
 * ad components and the reward offer. BuildMainMenu creates the objects and binds the clicks to
 * the game's components, which hold the behaviour. The canvases are stacked by number, the menu at
 * 0, the reward panels at 60 and the overlay at 100, so the blackout covers even an open offer.
 * The offer button is made early but bound only once BuildRewardOffer has returned the component
 * it calls.
 */
#include "Resource/Scripts/Admob/AdMobManager.h"
#include "Resource/Scripts/Admob/AdMobRewardSystem.h"
#include "Resource/Scripts/Admob/MenuBanner.h"
#include "Resource/Scripts/Admob/SimpleAdMobManager.h"
#include "Resource/Scripts/UI/UIManager.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "scenes/InteractableWhileTimeRuns.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace scenes {

using namespace engine;
namespace k = kit;

namespace {

constexpr Color kInk(0.92f, 0.9f, 0.85f);

// The reward offer and its completion panel, each a full-screen shade over the menu.
game::AdMobRewardSystem* BuildRewardOffer() {
    Canvas* canvas = k::ScreenCanvas("RewardCanvas", 60);
    // Lives outside both panels, so hiding either of them leaves the component itself untouched.
    auto* reward = GameObject::Create("AdMobRewardSystem")->AddComponent<game::AdMobRewardSystem>();

    GameObject* offer = k::FullScreen("RewardOfferPanel", canvas->transform());
    offer->AddComponent<Image>()->color = Color(0, 0, 0, 0.85f);
    // Each panel has its own group, so the offer can be faded or disabled apart from the
    // completion panel on the same canvas.
    offer->AddComponent<CanvasGroup>();
    Image* box = k::Panel("OfferBox", offer->transform(), {0.5f, 0.5f}, {0, 0}, {640, 400},
                          Color(0.05f, 0.05f, 0.06f, 1));
    reward->rewardDescriptionText = k::Label("RewardDescriptionText", box->transform(),
                                             {0.5f, 0.5f}, {0, 100}, {580, 120}, "", 32, kInk);
    reward->statusText =
        k::Label("StatusText", box->transform(), {0.5f, 0.5f}, {0, 10}, {580, 50}, "", 28, kInk);
    reward->watchAdButton = k::TextButton("WatchAdButton", box->transform(), {0.5f, 0.5f},
                                          {-130, -120}, {230, 64}, "광고 보기", KeyCode::Return);
    reward->closeOfferButton = k::TextButton("CloseOfferButton", box->transform(), {0.5f, 0.5f},
                                             {130, -120}, {230, 64}, "닫기", KeyCode::Escape);
    reward->rewardOfferPanel = offer;

    GameObject* complete = k::FullScreen("RewardCompletePanel", canvas->transform());
    complete->AddComponent<Image>()->color = Color(0, 0, 0, 0.85f);
    complete->AddComponent<CanvasGroup>();
    Image* completeBox = k::Panel("CompleteBox", complete->transform(), {0.5f, 0.5f}, {0, 0},
                                  {640, 360}, Color(0.05f, 0.05f, 0.06f, 1));
    reward->rewardCompleteText =
        k::Label("RewardCompleteText", completeBox->transform(), {0.5f, 0.5f}, {0, 60}, {580, 140},
                 "", 34, Color(0.95f, 0.85f, 0.5f));
    reward->claimRewardButton =
        k::TextButton("ClaimRewardButton", completeBox->transform(), {0.5f, 0.5f}, {0, -110},
                      {260, 64}, "보상 받기", KeyCode::Return);
    reward->rewardCompletePanel = complete;
    return reward;
}

// The second ad manager, on the published sample units of the ad network.
void BuildAdManager() {
    // Only the Android interstitial and rewarded units are set here; the manager's other fields
    // keep their defaults.
    auto* manager = GameObject::Create("AdMobManager")->AddComponent<game::AdMobManager>();
    manager->androidInterstitialId = "ca-app-pub-3940256099942544/1033173712";
    manager->androidRewardedId = "ca-app-pub-3940256099942544/5224354917";
}

}  // namespace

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
    // Inactive at first, since an opaque image on the top canvas would hide the whole menu.
    // UIManager receives the image so that it can bring it up.
    overlay->SetActive(false);

    auto* ui = GameObject::Create("UIManager")->AddComponent<game::UIManager>();
    ui->blackOverlay = black;
    start->onClick.Bind([ref = Ref<game::UIManager>(ui)] { ref->StartGame(); });
    // Return is the shortcut of this button and also of the offer's watch and claim buttons.
    // Switching start off while the offer holds game time still keeps a Return meant for those
    // panels from starting the game as well.
    start->gameObject()->AddComponent<InteractableWhileTimeRuns>();

    // KeyCode::None gives the button no keyboard shortcut, so an offer is not opened by a stray
    // key.
    Button* offer = k::TextButton("RewardOfferButton", canvas->transform(), {0.5f, 0.5f}, {0, -180},
                                  {320, 64}, "광고 보고 코인 받기", KeyCode::None);
    Button* privacy = k::TextButton("PrivacyButton", canvas->transform(), {1, 1}, {-140, -45},
                                    {240, 56}, "개인정보 설정", KeyCode::None);
    // The service is looked up at each click and not captured at build time, so the button does
    // not depend on it existing yet. With no instance the click does nothing.
    privacy->onClick.Bind([] {
        if (auto service = game::SimpleAdMobManager::Instance()) service->ShowPrivacyOptionsForm();
    });

    BuildAdService();
    BuildAdManager();
    game::AdMobRewardSystem* reward = BuildRewardOffer();
    offer->onClick.Bind([ref = Ref<game::AdMobRewardSystem>(reward)] { ref->OfferCoinReward(); });
    GameObject::Create("MenuBanner")->AddComponent<game::MenuBanner>();
}

}  // namespace scenes
