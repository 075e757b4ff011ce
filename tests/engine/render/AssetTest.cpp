#include <filesystem>
#include <memory>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Font.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

class AssetTest : public EngineFixture {};

TEST_F(AssetTest, UnloadUnusedAssetsKeepsTexturesThatAMaterialHolds) {
    auto* renderer = GameObject::Create("Wall")->AddComponent<MeshRenderer>();
    renderer->material.texture = Texture::Create("tiles", 1, 1, {10, 20, 30, 255});
    std::weak_ptr<Texture> held = renderer->material.texture;
    std::weak_ptr<Texture> dropped = Texture::Create("unused", 1, 1, {0, 0, 0, 255});
    EXPECT_FALSE(dropped.expired());
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(dropped.expired());
    EXPECT_FALSE(held.expired());
}

TEST_F(AssetTest, TextureWithWrongPixelCountBecomesAVisibleErrorPicture) {
    auto texture = Texture::Create("short", 2, 2, std::vector<uint8_t>(15, 0));
    EXPECT_EQ(texture->width, 1);
    EXPECT_EQ(texture->height, 1);
    EXPECT_EQ(texture->pixels, (std::vector<uint8_t>{255, 0, 255, 255}));
    EXPECT_EQ(log->Messages(LogLevel::Error).size(), 1u);
    auto good = Texture::Create("good", 2, 1, std::vector<uint8_t>(8, 7));
    EXPECT_EQ(good->width, 2);
    EXPECT_EQ(good->pixels.size(), 8u);
}

TEST_F(AssetTest, DefaultFontIsNanumGothicAndShared) {
    auto font = Font::Default();
    EXPECT_EQ(font->name, "NanumGothic");
    EXPECT_EQ(font, Font::Default());
    if (!font->path.empty()) {
        EXPECT_TRUE(std::filesystem::exists(font->path));
    }
}

// Each scene starts from the default render settings; what its builder sets holds in that scene.
TEST_F(AssetTest, ASceneSwitchPutsTheRenderSettingsBack) {
    SceneManager::RegisterScene("Foggy", [] {
        RenderSettings::fog = true;
        RenderSettings::fogDensity = 0.2f;
        RenderSettings::fogColor = Color::red();
        RenderSettings::ambientLight = Color::white();
    });
    SceneManager::RegisterScene("Plain", [] {});
    ASSERT_TRUE(driver.LoadScene("Foggy"));
    EXPECT_TRUE(RenderSettings::fog);
    SceneManager::LoadScene("Plain");
    Step();
    ASSERT_EQ(SceneManager::GetActiveScene().name, "Plain");
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.01f);
    EXPECT_EQ(RenderSettings::fogColor, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(RenderSettings::ambientLight, (Color{0.2f, 0.2f, 0.2f, 1}));
}

}  // namespace
