#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

class CameraTest : public EngineFixture {
protected:
    Camera* MakeCamera(const std::string& name, const std::string& tag) {
        GameObject* go = GameObject::Create(name);
        go->SetTag(tag);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = MakeCamera("Overview", "Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* disabled = MakeCamera("Disabled", "MainCamera");
    disabled->SetEnabled(false);
    Camera* hidden = MakeCamera("Hidden", "MainCamera");
    hidden->gameObject()->SetActive(false);
    Camera* player = MakeCamera("PlayerCamera", "MainCamera");
    Camera* spare = MakeCamera("Spare", "MainCamera");
    EXPECT_EQ(Camera::main(), player);

    disabled->SetEnabled(true);  // earlier in creation order wins once enabled
    EXPECT_EQ(Camera::main(), disabled);
    hidden->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), disabled);
    Object::Destroy(disabled->gameObject());  // presence ends with the call
    EXPECT_EQ(Camera::main(), hidden);
    hidden->gameObject()->SetTag("Untagged");
    EXPECT_EQ(Camera::main(), player);
    (void)untagged;
    (void)spare;
}

}  // namespace
