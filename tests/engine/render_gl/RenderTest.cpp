#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "OffscreenEnvironment.h"
#include "SceneUnderTest.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/render_gl/internal/Mat4.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

using rendertest::kSceneUnderTest;

constexpr int kWidth = 1280, kHeight = 720;

[[maybe_unused]] auto* const gEnvironment = OffscreenEnvironment::Add(kWidth, kHeight);

// Sampled statistics of a frame: every 4th pixel of every 4th row.
struct FrameStats {
    float meanLuma = 0;
    float litShare = 0;    // pixels clearly above the ambient floor
    float whiteShare = 0;  // pixels near white
    float spread = 0;      // standard deviation of luma

    static FrameStats Of(const std::vector<uint8_t>& px) {
        FrameStats s;
        double sum = 0, sum2 = 0;
        int n = 0, lit = 0, white = 0;
        for (int y = 0; y < kHeight; y += 4)
            for (int x = 0; x < kWidth; x += 4) {
                float l = Luma(&px[(static_cast<size_t>(y) * kWidth + x) * 4]);
                sum += l;
                sum2 += l * l;
                lit += l > 0.15f;
                white += l > 0.95f;
                ++n;
            }
        s.meanLuma = static_cast<float>(sum / n);
        s.spread = static_cast<float>(std::sqrt(std::max(0.0, sum2 / n - (sum / n) * (sum / n))));
        s.litShare = static_cast<float>(lit) / n;
        s.whiteShare = static_cast<float>(white) / n;
        return s;
    }
};

float MeanDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); i += 4)
        sum +=
            std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]);
    return static_cast<float>(sum / (a.size() / 4 * 3 * 255.0));
}

class RenderTest : public EngineFixture {
protected:
    void SetUp() override {
        ASSERT_NE(gRenderer, nullptr);
        ASSERT_TRUE(gRenderer->ok()) << gRenderer->error();
        gRenderer->renderEveryFrame = true;
        gRenderer->Attach(driver.engine());
    }
    void TearDown() override { gRenderer->Detach(); }

    void LoadSceneUnderTest() {
        rendertest::RegisterSceneUnderTest();
        ASSERT_TRUE(driver.LoadScene(kSceneUnderTest));
        rendertest::PrepareSceneUnderTest(driver);
        Step(3);
    }
    std::vector<uint8_t> Frame() {
        Step(1);
        return gRenderer->ReadPixels();
    }
    // The enabled light nearest the main camera.
    static Light* NearestLight() {
        Vector3 eye = Camera::main()->transform()->position();
        Light* best = nullptr;
        for (Light* l : FindObjectsOfType<Light>())
            if (l->enabled() && (!best || (l->transform()->position() - eye).sqrMagnitude() <
                                              (best->transform()->position() - eye).sqrMagnitude()))
                best = l;
        return best;
    }
};

TEST_F(RenderTest, FirstFramesShowTheLitCorridor) {
    LoadSceneUnderTest();
    ASSERT_NE(Camera::main(), nullptr);
    FrameStats lit = FrameStats::Of(Frame());
    // Not black, not white, not a flat fill: a dim picture with bright patches.
    EXPECT_GT(lit.meanLuma, 0.04f);
    EXPECT_LT(lit.meanLuma, 0.6f);
    EXPECT_GT(lit.litShare, 0.08f);
    EXPECT_LT(lit.whiteShare, 0.2f);
    EXPECT_GT(lit.spread, 0.04f);

    // The same view with every light off keeps only ambient light and emission: much darker.
    for (Light* l : FindObjectsOfType<Light>()) l->SetEnabled(false);
    FrameStats unlit = FrameStats::Of(Frame());
    EXPECT_LT(unlit.meanLuma, lit.meanLuma * 0.6f);
    EXPECT_LT(unlit.litShare, lit.litShare * 0.6f);
}

TEST_F(RenderTest, FrameChangesWithFogDensity) {
    LoadSceneUnderTest();
    RenderSettings::fog = true;
    RenderSettings::fogDensity = 0.02f;
    auto thin = Frame();
    RenderSettings::fogDensity = 0.25f;
    auto thick = Frame();
    EXPECT_GT(MeanDifference(thin, thick), 0.01f);
    // Thick fog pulls the lit far end towards the fog colour.
    EXPECT_LT(FrameStats::Of(thick).litShare, FrameStats::Of(thin).litShare);
    RenderSettings::fog = false;
    auto clear = Frame();
    EXPECT_GT(MeanDifference(thick, clear), 0.01f);
}

TEST_F(RenderTest, FrameChangesWithALightsIntensity) {
    LoadSceneUnderTest();
    Light* light = NearestLight();
    ASSERT_NE(light, nullptr);
    auto before = Frame();
    light->intensity *= 3;
    auto brighter = Frame();
    EXPECT_GT(MeanDifference(before, brighter), 0.005f);
    EXPECT_GT(FrameStats::Of(brighter).meanLuma, FrameStats::Of(before).meanLuma);
    light->intensity = 0;
    auto dark = Frame();
    EXPECT_LT(FrameStats::Of(dark).meanLuma, FrameStats::Of(before).meanLuma);
}

TEST_F(RenderTest, WritesTheFrameAsPng) {
    LoadSceneUnderTest();
    Step(1);
    const std::string path = std::string(kSceneUnderTest) + ".png";
    ASSERT_TRUE(gRenderer->SavePng(path));
    std::ifstream file(path, std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

TEST_F(RenderTest, ScreenshotFailsCleanlyOnAnUnwritablePath) {
    LoadSceneUnderTest();
    Step(1);
    EXPECT_FALSE(gRenderer->SavePng("/nonexistent-dir/shot.png"));
    EXPECT_TRUE(
        log->Contains("Render: cannot write the screenshot '/nonexistent-dir/shot.png': No such "
                      "file or directory"));
}

// Sixteen point lights over one floor, each lighting its own patch: all of them reach the
// floor in the same frame.
TEST_F(RenderTest, SixteenLightsLightOneSurfaceAtOnce) {
    std::vector<Light*> lights;
    LoadFixture([&lights] {
        RenderSettings::fog = false;
        RenderSettings::ambientLight = {0.02f, 0.02f, 0.02f, 1};
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetLocalScale({16, 1, 16});
        floor->AddComponent<MeshRenderer>()->mesh = PrimitiveMesh::Plane;
        for (int i = 0; i < 16; ++i) {
            GameObject* go = GameObject::Create("Light");
            go->transform()->SetPosition({-6 + 4.0f * (i % 4), 0.5f, -6 + 4.0f * (i / 4)});
            auto* l = go->AddComponent<Light>();
            l->range = 1.8f;
            l->intensity = 1.5f;
            lights.push_back(l);
        }
        GameObject* eye = GameObject::Create("Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 16, 0});
        eye->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
        eye->AddComponent<Camera>();
    });
    const Transform* eye = Camera::main()->transform();
    const Mat4 vp = Mat4::Perspective(60, static_cast<float>(kWidth) / kHeight, 0.05f, 100) *
                    Mat4::View(eye->position(), eye->rotation());
    auto patch = [&vp](const std::vector<uint8_t>& px, Vector3 world) {
        Vector3 ndc = vp.TransformPoint(world);
        float w = vp.m[3] * world.x + vp.m[7] * world.y + vp.m[11] * world.z + vp.m[15];
        int x = static_cast<int>((ndc.x / w * 0.5f + 0.5f) * kWidth);
        int y = static_cast<int>((0.5f - ndc.y / w * 0.5f) * kHeight);
        return Luma(&px[(static_cast<size_t>(std::clamp(y, 0, kHeight - 1)) * kWidth +
                         std::clamp(x, 0, kWidth - 1)) *
                        4]);
    };
    auto all = Frame();
    for (int i = 0; i < 16; ++i) {
        Vector3 below = lights[i]->transform()->position() - Vector3{0, 0.5f, 0};
        lights[i]->SetEnabled(false);
        auto without = Frame();
        lights[i]->SetEnabled(true);
        EXPECT_GT(patch(all, below), 0.3f) << "light " << i;
        EXPECT_LT(patch(without, below), 0.1f) << "light " << i;
    }
}

// A picture with a different colour in each quarter, drawn top row first like every texture.
std::shared_ptr<Texture> QuarterColours() {
    constexpr int n = 8;
    const uint8_t quarter[2][2][3] = {{{255, 0, 0}, {0, 255, 0}}, {{0, 0, 255}, {255, 255, 0}}};
    std::vector<uint8_t> px(n * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const uint8_t* c = quarter[y * 2 / n][x * 2 / n];
            uint8_t* p = &px[(y * n + x) * 4];
            p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
        }
    return Texture::Create("quarters", n, n, std::move(px));
}

// Seen from outside, every face of a box shows the picture as drawn, not mirrored or turned:
// red upper left, green upper right, blue lower left, yellow lower right. The top and bottom
// are looked at as from a player facing +Z who looks down or up.
TEST_F(RenderTest, EveryBoxFaceShowsItsTextureAsDrawn) {
    MeshRenderer* box = nullptr;
    Camera* camera = nullptr;
    LoadFixture([&box, &camera] {
        RenderSettings::fog = false;
        RenderSettings::ambientLight = Color::white();  // unlit: the texture's own colours
        box = GameObject::Create("Box")->AddComponent<MeshRenderer>();
        box->material.texture = QuarterColours();
        GameObject* eye = GameObject::Create("Camera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Camera>();
        camera->backgroundColor = Color::black();
    });
    struct Side {
        const char* name;
        Vector3 outward, screenUp;
    };
    const Side sides[] = {
        {"+X", Vector3::right(), Vector3::up()},   {"-X", Vector3::left(), Vector3::up()},
        {"+Z", Vector3::forward(), Vector3::up()}, {"-Z", Vector3::back(), Vector3::up()},
        {"+Y", Vector3::up(), Vector3::forward()}, {"-Y", Vector3::down(), Vector3::back()},
    };
    struct Mapping {
        const char* name;
        Vector2 textureSize;
    };
    const Mapping mappings[] = {{"per face", {0, 0}}, {"in metres", {1, 1}}};
    // A quarter of the face off the centre: the face spans about 280 pixels either way.
    constexpr int kOff = 140;
    struct Probe {
        int dx, dy;
        Vector3 colour;
    };
    const Probe probes[] = {{-kOff, -kOff, {1, 0, 0}},
                            {kOff, -kOff, {0, 1, 0}},
                            {-kOff, kOff, {0, 0, 1}},
                            {kOff, kOff, {1, 1, 0}}};
    for (const Mapping& mapping : mappings)
        for (const Side& side : sides) {
            SCOPED_TRACE(std::string(side.name) + " face, texture " + mapping.name);
            box->material.textureSize = mapping.textureSize;
            Transform* eye = camera->transform();
            eye->SetPosition(side.outward * 1.6f);
            eye->SetRotation(Quaternion::LookRotation(side.outward * -1, side.screenUp));
            const std::vector<uint8_t> px = Frame();
            for (const Probe& probe : probes) {
                const int x = kWidth / 2 + probe.dx, y = kHeight / 2 + probe.dy;
                const uint8_t* p = &px[(static_cast<size_t>(y) * kWidth + x) * 4];
                const Vector3 seen{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
                EXPECT_LT((seen - probe.colour).magnitude(), 0.1f)
                    << "at (" << probe.dx << ", " << probe.dy << ") from the centre: " << int{p[0]}
                    << " " << int{p[1]} << " " << int{p[2]};
            }
        }
}

// A screen canvas over a camera that sees only black.
GameObject* CanvasOverBlack() {
    GameObject* eye = GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    return canvas;
}

// A panel's group alpha fades what it draws over the 3D picture.
TEST_F(RenderTest, ScreenUiDrawsOnTopWithGroupAlpha) {
    CanvasGroup* group = nullptr;
    LoadFixture([&group] {
        GameObject* canvas = CanvasOverBlack();
        GameObject* panel = GameObject::Create("Panel", canvas->transform());
        panel->AddComponent<RectTransform>()->StretchToParent();
        group = panel->AddComponent<CanvasGroup>();
        panel->AddComponent<Image>()->color = {1, 1, 1, 1};
    });
    auto centre = [](const std::vector<uint8_t>& px) {
        return Luma(&px[(static_cast<size_t>(kHeight / 2) * kWidth + kWidth / 2) * 4]);
    };
    EXPECT_NEAR(centre(Frame()), 1.0f, 0.02f);
    group->alpha = 0.5f;
    EXPECT_NEAR(centre(Frame()), 0.5f, 0.03f);
    group->alpha = 0;
    EXPECT_NEAR(centre(Frame()), 0.0f, 0.02f);
}

// A button that is not interactable is drawn dimmed, its caption too.
TEST_F(RenderTest, ANonInteractableButtonIsDrawnDimmed) {
    Button* button = nullptr;
    LoadFixture([&button] {
        GameObject* canvas = CanvasOverBlack();
        GameObject* object = GameObject::Create("WatchButton", canvas->transform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->sizeDelta = {300, 100};
        rect->anchoredPosition = {-250, 0};
        object->AddComponent<Image>()->color = {1, 1, 1, 1};
        button = object->AddComponent<Button>();
        // Beside the button's face, over the black, so its own brightness shows.
        GameObject* label = GameObject::Create("Caption", object->transform());
        auto* labelRect = label->AddComponent<RectTransform>();
        labelRect->sizeDelta = {300, 100};
        labelRect->anchoredPosition = {500, 0};
        auto* caption = label->AddComponent<Text>();
        caption->text = "광고 보기";
        caption->fontSize = 60;
        caption->color = {1, 1, 1, 1};
    });
    auto look = [this] {
        const std::vector<uint8_t> px = Frame();
        auto at = [&px](int x, int y) {
            return Luma(&px[(static_cast<size_t>(y) * kWidth + x) * 4]);
        };
        float brightestCaption = 0;
        for (int y = 310; y < 410; ++y)
            for (int x = 740; x < 1040; ++x)
                brightestCaption = std::max(brightestCaption, at(x, y));
        return std::pair{at(390, 360), brightestCaption};
    };
    const auto [face, caption] = look();
    EXPECT_NEAR(face, 1.0f, 0.02f);
    EXPECT_NEAR(caption, 1.0f, 0.05f);

    button->interactable = false;
    // White times the tint's 0.78, at its half opacity over black.
    const float dimmed = Button::disabledTint.r * Button::disabledTint.a;
    const auto [dimFace, dimCaption] = look();
    EXPECT_NEAR(dimFace, dimmed, 0.03f);
    EXPECT_NEAR(dimCaption, dimmed, 0.05f);
}

}  // namespace
