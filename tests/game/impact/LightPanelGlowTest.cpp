#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "Resource/Scripts/Impact/Anomaly/ImpactAnomaly_LightsOut.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/LightPanelGlow.h"

using namespace engine;
using scenes::LightPanelGlow;

namespace {

const Color kGlow(1.0f, 0.9f, 0.8f);
constexpr float kNormal = 2.0f;

// A ceiling lamp: a glowing panel and the light of intensity 2 under it, which a lights-out
// anomaly can put out.
class LightPanelGlowTest : public EngineFixture {
protected:
    void Load() {
        LoadFixture([this] {
            GameObject* panelObject = GameObject::Create("LightPanel");
            panel = panelObject->AddComponent<MeshRenderer>();
            panel->material.emission = kGlow;
            light = GameObject::Create("CeilingLight")->AddComponent<Light>();
            light->intensity = kNormal;
            panelObject->AddComponent<LightPanelGlow>()->light = light;
            lightsOut = GameObject::Create("Anomaly_LightsOut")
                            ->AddComponent<game::ImpactAnomaly_LightsOut>();
            lightsOut->corridorLights = {light};
        });
        Step();
    }
    // The share of its full glow the panel shows, from its red channel; the others must agree.
    float GlowShare() const {
        const Color e = panel->material.emission;
        const float share = e.r / kGlow.r;
        EXPECT_NEAR(e.g, kGlow.g * share, 1e-5f);
        EXPECT_NEAR(e.b, kGlow.b * share, 1e-5f);
        return share;
    }

    MeshRenderer* panel = nullptr;
    Light* light = nullptr;
    game::ImpactAnomaly_LightsOut* lightsOut = nullptr;
};

TEST_F(LightPanelGlowTest, GlowFollowsTheLightThroughOnDimOffAndBack) {
    Load();
    struct Case {
        const char* state;
        float intensity;
        bool enabled, active;
        float share;
    };
    const Case cases[] = {
        {"on", kNormal, true, true, 1.0f},
        {"dimmed", kNormal * 0.25f, true, true, 0.25f},
        {"brighter", kNormal * 1.5f, true, true, 1.5f},
        {"at zero", 0, true, true, 0},
        {"below zero", -1, true, true, 0},
        {"switched off", kNormal, false, true, 0},
        {"its object inactive", kNormal, true, false, 0},
        {"back on", kNormal, true, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        light->intensity = c.intensity;
        light->SetEnabled(c.enabled);
        light->gameObject()->SetActive(c.active);
        Step();
        EXPECT_NEAR(GlowShare(), c.share, 1e-5f);
    }
    Object::Destroy(light->gameObject());
    Step(2);
    EXPECT_EQ(GlowShare(), 0) << "a lamp without its light stays dark";
}

// The lights-out anomaly's fade runs in the routine phase: the panel shows the intensity of
// the very frame it is drawn in, goes dark with its light and shines again once restored.
TEST_F(LightPanelGlowTest, PanelGoesOutAndComesBackWithTheLightsOutAnomaly) {
    Load();
    lightsOut->Activate();
    int fadeFrames = 0;
    for (int frame = 0; frame < 60 && light->intensity > 0; ++frame) {
        Step();
        EXPECT_NEAR(GlowShare(), light->intensity / kNormal, 1e-5f) << "frame " << frame;
        fadeFrames += light->intensity > 0;
    }
    EXPECT_GT(fadeFrames, 0) << "the fade has steps between full and out";
    ASSERT_EQ(light->intensity, 0) << "the light went out";
    Step(30);
    EXPECT_EQ(GlowShare(), 0);
    lightsOut->Deactivate();
    Step();
    EXPECT_NEAR(GlowShare(), 1.0f, 1e-5f);
}

}  // namespace
