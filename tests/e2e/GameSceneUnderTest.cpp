// Points the render test and the render benchmark at the real corridor, past its tutorial.
#include <filesystem>

#include "Resource/Scripts/UI/TutorialUI.h"
#include "SceneUnderTest.h"
#include "engine/consent/ConsentInformation.h"
#include "engine/ui/Button.h"
#include "scenes/Scenes.h"

namespace rendertest {

const char* const kSceneUnderTest = "GameScene";

void RegisterSceneUnderTest() {
    // The corridor's ad service starts the consent stand-in: its file stays out of the user's.
    engine::ConsentInformation::settings.storeDirectory =
        std::filesystem::temp_directory_path() / "corridor-render-consent";
    scenes::RegisterScenes();
}

void PrepareSceneUnderTest(engine::HeadlessDriver& driver) {
    auto confirm = [] { return game::TutorialUI::Instance()->confirmButton.Get(); };
    driver.RunUntil([&] { return confirm()->IsInteractableNow(); }, 120);
    confirm()->Press();
    driver.RunUntil(
        [] { return !game::TutorialUI::Instance()->canvasGroup->gameObject()->activeSelf(); }, 120);
}

}  // namespace rendertest
