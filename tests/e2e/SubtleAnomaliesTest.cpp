// Every subtle anomaly of the real "GameScene", drawn by the round controller and played
// through the scripted input: seen (or heard) where the player passes, judged right at the return
// door and, drawn again, wrong at the end door, and gone after the round transition.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "OffscreenEnvironment.h"
#include "Resource/Scripts/Anomaly/ExampleAnomalies.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_BehindYou.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_CeilingLower.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_FogDensity.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_Footsteps.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_LightFlicker.h"
#include "Resource/Scripts/UI/TutorialUI.h"
#include "e2e/FixtureCorridor.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Corridor.h"
#include "scenes/Scenes.h"

using namespace engine;
namespace corridor = scenes::corridor;

namespace {

constexpr int kWidth = 640, kHeight = 360;
constexpr float kWalkSpeed = 3.5f;  // the player controller's default
// Random::InitState takes it in SetUp, before the scene loads, and again between the test's two
// draws. A seed that rolls a plain floor 0 would stop each case at its HasAnomaly check, so a
// change to the order or number of random draws may call for another value.
constexpr uint32_t kSeed = 7;       // rolls an anomaly on floor 0

// Called for its effect at static initialisation; nothing reads the pointer, hence maybe_unused.
// The size must stay the one Project and RegionDifference use, since they turn pixel coordinates
// into offsets with kWidth and kHeight.
[[maybe_unused]] auto* const gEnvironment = OffscreenEnvironment::Add(kWidth, kHeight);

// How a case shows its anomaly.
enum class Evidence { Picture, Sound, Behind };

// Sound and Behind cases leave lookAt empty and regionHalf at 0: the test body returns before it
// would project or compare them. viewZ counts in every case, because the walk there must also pass
// the trigger volume of an anomaly that waits for one.
struct Case {
    const char* anomaly;  // the anomaly's object in the scene
    float viewZ;          // where the player stops, walking straight from the spawn point
    Vector3 lookAt;       // centre of the region that changes, in the world
    int regionHalf;       // half the region's side, in pixels
    Evidence evidence;
};

// GoogleTest finds this by argument-dependent lookup and prints the object's name for a failing
// parameter instead of its raw bytes, so it has to stay in the same namespace as Case.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.anomaly;
}

// What the anomalies may touch, read from the whole scene (screens and the player left out).
struct NormalState {
    // The lists carry no names: entry i of one reading is compared with entry i of the other. That
    // holds only while the scene keeps the same components in the same order, so an object left
    // over or destroyed shows up as a difference too.
    std::vector<Vector3> positions;
    std::vector<bool> shown;
    std::vector<float> intensities;
    std::vector<bool> lightsOn;
    std::vector<std::string> texts;
    std::vector<Color> colors;
    // Kept as bare pointers for comparing identity only; they are never followed, so a reading
    // doesn't keep a clip alive.
    std::vector<const AudioClip*> clips;
    std::vector<bool> playing;
    float fogDensity = 0;
    bool fog = false;

    // Climbs from the object to the root, so one RectTransform, "Player" tag or "FloorSign" on the
    // way up leaves out the whole subtree below it. The baseline is read on B1 and compared on
    // floor 0, so whatever rightly differs between those floors has to be left out here.
    static bool Skipped(const GameObject* go) {
        for (const Transform* t = go->transform(); t; t = t->parent())
            if (t->GetComponent<RectTransform>() || t->gameObject()->CompareTag("Player") ||
                t->gameObject()->name() == "FloorSign")
                return true;
        return false;
    }
    static NormalState Read() {
        NormalState s;
        for (Component* c : World::Current().allComponents()) {
            if (Skipped(c->gameObject())) continue;
            // The transform branch stands for the object itself. Positions are in world space, so
            // a moved parent also shows in its children, while activeSelf is each object's own
            // flag, so a hidden parent changes just one entry.
            if (auto* t = dynamic_cast<Transform*>(c)) {
                s.positions.push_back(t->position());
                s.shown.push_back(t->gameObject()->activeSelf());
            } else if (auto* l = dynamic_cast<Light*>(c)) {
                s.intensities.push_back(l->intensity);
                s.lightsOn.push_back(l->enabled());
            } else if (auto* text = dynamic_cast<TextMesh*>(c)) {
                s.texts.push_back(text->text);
                s.colors.push_back(text->color);
            } else if (auto* a = dynamic_cast<AudioSource*>(c)) {
                s.clips.push_back(a->clip.get());
                s.playing.push_back(a->isPlaying());
            }
        }
        s.fogDensity = RenderSettings::fogDensity;
        s.fog = RenderSettings::fog;
        return s;
    }
    void ExpectSame(const NormalState& o) const {
        // The assertion leaves the function on a mismatch, which keeps the loop below from
        // indexing past the end of the other list. The later vector comparisons check their own
        // lengths.
        ASSERT_EQ(positions.size(), o.positions.size());
        for (size_t i = 0; i < positions.size(); ++i)
            EXPECT_LT(Vector3::Distance(positions[i], o.positions[i]), 1e-4f) << "object " << i;
        EXPECT_EQ(shown, o.shown);
        // Exact equality: a lamp must get its stored brightness back, not one close to it. Only
        // the positions and the fog density are given a tolerance.
        EXPECT_EQ(intensities, o.intensities);
        EXPECT_EQ(lightsOn, o.lightsOn);
        EXPECT_EQ(texts, o.texts);
        EXPECT_EQ(colors, o.colors);
        EXPECT_EQ(clips, o.clips);
        EXPECT_EQ(playing, o.playing);
        EXPECT_NEAR(fogDensity, o.fogDensity, 1e-5f);
        EXPECT_EQ(fog, o.fog);
    }
};

// Null means either that no such object was found or that it has no component of type T. The
// helpers below rely on the second meaning to find out which kind of anomaly a case names.
template <class T>
T* AnomalyNamed(const std::string& name) {
    GameObject* go = GameObject::Find(name);
    return go ? go->GetComponent<T>() : nullptr;
}

class SubtleAnomaliesTest : public E2eFixture, public ::testing::WithParamInterface<Case> {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the body can use the renderer
    // and the anomaly without checking them again.
    void SetUp() override {
        ASSERT_NE(gRenderer, nullptr);
        ASSERT_TRUE(gRenderer->ok()) << gRenderer->error();
        gRenderer->renderEveryFrame = false;  // only the frames a case compares
        gRenderer->Attach(driver.engine());
        Random::InitState(kSeed);
        LoadRealGameScene();
        anomaly = AnomalyNamed<game::AnomalyBase>(GetParam().anomaly);
        ASSERT_NE(anomaly, nullptr) << GetParam().anomaly;
        Step();
        // Read after one frame has run and before the tutorial is confirmed, so no round has yet
        // drawn an anomaly that could colour the baseline.
        normal = NormalState::Read();
    }
    void TearDown() override { gRenderer->Detach(); }

    // Straight along the corridor from where the player stands to z, then still.
    void WalkTo(float z) {
        // Walking time at full speed: 7 m takes 7 / 3.5 = 2 s, after which the script sets the
        // axis back to 0. The wait below goes by position, not by this time.
        float seconds = std::fabs(z - player->position().z) / kWalkSpeed;
        // The axis is relative to where the player faces. Facing +z at z 10 with a target of z 3,
        // the two tests give false and true, so the direction is -1 and he walks backwards without
        // turning.
        float direction = (z > player->position().z) == (player->forward().z > 0) ? 1.0f : -1.0f;
        Script(InputScript().Hold("Vertical", direction, 0).Hold("Vertical", 0, seconds));
        ASSERT_TRUE(Play([&] { return std::fabs(player->position().z - z) < 0.1f; }, 60 * 12))
            << "walking to z " << z << ", at " << player->position().z;
        Script(InputScript());
        // A condition that never holds makes Play use up its whole frame count, here two frames
        // for the empty script to take hold before anything is looked at.
        Play([] { return false; }, 2);
    }
    // Half a turn on the spot through the look axis.
    void TurnAround() {
        // The angle is the axis value times the time times the controller's look speed, so a
        // change to that speed needs new numbers here. At 60 frames a second the half second takes
        // 30 frames, and the 32 played below outlast it.
        Script(InputScript().Hold("Mouse X", 3, 0).Hold("Mouse X", 0, 0.5));
        Play([] { return false; }, 32);
    }
    // Walks into a judgement door and presses the prompt's key there.
    void UseDoor(bool returnDoor) {
        float doorZ = returnDoor ? corridor::kStartZ : corridor::kEndZ;
        // The extra 0.3 s makes up for a slow start. For a door 14 m away he walks for 4 + 0.3 =
        // 4.3 s and E follows at 4.7 s, once he stands still. This only sets the script: the
        // caller must play the frames that carry it out.
        float seconds = std::fabs(doorZ - player->position().z) / kWalkSpeed + 0.3f;
        float direction =
            (doorZ > player->position().z) == (player->forward().z > 0) ? 1.0f : -1.0f;
        Script(InputScript()
                   .Hold("Vertical", direction, 0)
                   .Hold("Vertical", 0, seconds)
                   .Press(KeyCode::E, seconds + 0.4));
    }
    // Returns with the round on floor 0 begun, so its anomaly has been drawn by then. Whatever
    // should steer that draw, such as the pool, must be set before the call.
    void ConfirmTutorialAndLeaveB1() {
        ConfirmTutorial();
        UseDoor(true);
        ASSERT_TRUE(Play([&] { return gm->GetCurrentFloor() == 0; }, 60 * 4));
        RunToNextRound();
    }
    std::vector<uint8_t> Frame() {
        // With renderEveryFrame off, the request has to come before the step that draws the
        // picture; the pixels are then read from that very frame.
        gRenderer->RenderNextFrame();
        Step();
        return gRenderer->ReadPixels();
    }
    // The pixel where a world point appears in the main camera's picture.
    static bool Project(Vector3 world, int* px, int* py) {
        // Only the direction is transformed, so the eye's position is subtracted first. With a 60
        // degree field of view, a point 1 m right and 10 m ahead gives 1 / (10 * 0.577 * 1.778) =
        // 0.097, which lands at x = (0.5 + 0.049) * 640 = 351. The y axis is flipped because rows
        // count from the top.
        const Transform* eye = Camera::main()->transform();
        Vector3 local = eye->InverseTransformDirection(world - eye->position());
        // At or behind the eye the division below would blow up or mirror the point into view. The
        // outputs stay untouched in that case.
        if (local.z <= 0.05f) return false;
        float tanHalf = std::tan(Camera::main()->fieldOfView * 0.5f * Mathf::Deg2Rad);
        float aspect = static_cast<float>(kWidth) / kHeight;
        *px = static_cast<int>((0.5f + 0.5f * local.x / (local.z * tanHalf * aspect)) * kWidth);
        *py = static_cast<int>((0.5f - 0.5f * local.y / (local.z * tanHalf)) * kHeight);
        return *px >= 0 && *px < kWidth && *py >= 0 && *py < kHeight;
    }
    // Mean absolute difference per colour channel, from 0 to 1, over a square clamped to the
    // picture; alpha is left out. If a tenth of the pixels change by 51 levels in every channel,
    // the result is 0.1 * 51 / 255 = 0.02. A square wholly outside the picture gives 0.
    static float RegionDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                                  int cx, int cy, int half) {
        double sum = 0;
        int n = 0;
        for (int y = std::max(0, cy - half); y < std::min(kHeight, cy + half); ++y)
            for (int x = std::max(0, cx - half); x < std::min(kWidth, cx + half); ++x) {
                size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
                for (int ch = 0; ch < 3; ++ch) sum += std::abs(a[i + ch] - b[i + ch]);
                ++n;
            }
        return n ? static_cast<float>(sum / (n * 3 * 255.0)) : 0;
    }
    // Plays until the anomaly's change stands where the picture can show it.
    static bool EveryLampWellOffItsBrightness(const game::SubtleAnomaly_LightFlicker& waver) {
        // The two lists run in parallel. A lamp with a normal brightness of 2 must be at 1.5 or
        // below, or at 2.5 or above; at 1.6 it is only 0.4 off and the answer is no.
        for (size_t i = 0; i < waver.lights.size(); ++i) {
            const float normal = waver.originalIntensities[i];
            if (std::abs(waver.lights[i]->intensity - normal) < 0.25f * normal) return false;
        }
        return true;
    }
    void WaitForTheChange() {
        // The component's type picks the wait. Anomalies that match no branch are pictured without
        // waiting, so a new one whose change takes time needs a branch of its own.
        const std::string name = GetParam().anomaly;
        if (auto* lower = AnomalyNamed<game::SubtleAnomaly_CeilingLower>(name)) {
            ASSERT_TRUE(Play([&] { return !lower->moveRoutine.IsRunning(); }, 60 * 3))
                << "the ceiling's lowering ends";
        } else if (auto* fog = AnomalyNamed<game::SubtleAnomaly_FogDensity>(name)) {
            ASSERT_TRUE(Play([&] { return !fog->fogRoutine.IsRunning(); }, 60 * 5))
                << "the fog's ramp ends";
        } else if (auto* flicker = AnomalyNamed<game::FlickerLightAnomaly>(name)) {
            ASSERT_TRUE(Play([&] { return !flicker->lights.front()->enabled(); }, 60))
                << "the switching lights are off";
        } else if (auto* waver = AnomalyNamed<game::SubtleAnomaly_LightFlicker>(name)) {
            // Each lamp's noise curve (seeded by its instance identifier) passes its own
            // brightness now and then: wait for a moment when every lamp stands well off it.
            ASSERT_TRUE(Play([&] { return EveryLampWellOffItsBrightness(*waver); }, 60 * 2))
                << "the lamps waver";
        }
    }
    void ExpectHeard() {
        const std::string name = GetParam().anomaly;
        if (auto* steps = AnomalyNamed<game::SubtleAnomaly_Footsteps>(name)) {
            ASSERT_TRUE(Play(
                [&] {
                    // Footsteps are one-shots, which are looked up by clip in the source's list;
                    // the source's own clip and isPlaying serve for the replaced hum below.
                    for (auto& v : steps->audioSource->oneShots())
                        if (v.clip == steps->footstepClip) return true;
                    return false;
                },
                60))
                << "a footstep sounds behind the player";
        } else if (auto* audio = AnomalyNamed<game::AudioAnomaly>(name)) {
            EXPECT_EQ(audio->audioSource->clip, audio->anomalyClip);
            EXPECT_TRUE(audio->audioSource->isPlaying());
            // Without an earlier clip the two checks above would also pass for a lamp that had
            // been silent, which would be a new sound and not a replaced one.
            EXPECT_NE(audio->originalClip, nullptr) << "the lamp hummed before";
        } else {
            // A Sound case of a kind not handled above must fail here, or it would pass with
            // nothing checked.
            FAIL() << "no sound check for " << name;
        }
    }
    void ExpectBehindHimAndGoneWhenHeTurns() {
        auto* behind = AnomalyNamed<game::SubtleAnomaly_BehindYou>(GetParam().anomaly);
        ASSERT_NE(behind, nullptr);
        // The pointer is taken once and kept, so the figure can still be asked about while it is
        // inactive.
        GameObject* figure = behind->behindObject.Get();
        ASSERT_TRUE(Play([&] { return figure->activeSelf(); }, 10)) << "shown behind him";
        // The dot product of two unit vectors is the cosine of the angle between them: -1 straight
        // behind him, 0 beside him, 1 straight ahead. The limit is the anomaly's own threshold.
        EXPECT_LT(Vector3::Dot((figure->transform()->position() - player->position()).normalized(),
                               player->forward()),
                  behind->dotThreshold);
        EXPECT_TRUE(figure->GetComponent<AudioSource>()->isPlaying()) << "it breathes";
        TurnAround();
        EXPECT_FALSE(figure->activeSelf()) << "hidden once he faces it";
        TurnAround();  // facing the end door again, for the same walk as the normal floor's
    }

    game::AnomalyBase* anomaly = nullptr;
    NormalState normal;
};

// The floors run B1, 0, 1, 0: the anomaly is drawn on floor 0, the right answer leads to floor 1
// where it is drawn again, and the wrong answer leads back to floor 0, which stays plain for the
// comparison.
TEST_P(SubtleAnomaliesTest, DrawnSeenJudgedBothWaysAndGoneAfterTheTransition) {
    const Case& c = GetParam();
    // With one entry, a round that rolls an anomaly can only draw the one under test. It must be
    // set before B1 is left, since the next round start draws from it.
    gm->subtlePool = {anomaly};
    ConfirmTutorialAndLeaveB1();
    ASSERT_TRUE(gm->HasAnomaly()) << "seed " << kSeed << " rolls an anomaly on floor 0";
    ASSERT_EQ(gm->currentAnomaly.TryGet(), anomaly);
    const bool waitsForItsVolume = anomaly->triggerType == game::AnomalyTriggerType::OnTrigger;
    // Exactly one of the two flags is expected at the round start: armed for an anomaly that waits
    // for its trigger volume, active for one that starts at once.
    EXPECT_EQ(anomaly->isArmed, waitsForItsVolume);
    EXPECT_EQ(anomaly->isActive, !waitsForItsVolume);

    WalkTo(c.viewZ);
    EXPECT_TRUE(anomaly->isActive) << "started at the round start or by its trigger volume";
    std::vector<uint8_t> strange;
    if (c.evidence == Evidence::Picture) {
        WaitForTheChange();
        strange = Frame();
        gRenderer->SavePng(::testing::TempDir() + c.anomaly + "-anomaly.png");
    } else if (c.evidence == Evidence::Sound) {
        ExpectHeard();
    } else {
        ExpectBehindHimAndGoneWhenHeTurns();
    }

    // Right at the return door. The generator is seeded again once the anomaly is reset, so the
    // next floor rolls an anomaly too and the one-entry pool draws the same one.
    UseDoor(true);
    ASSERT_TRUE(Play([&] { return log->Contains("✅ 정답! → 1층"); }, 60 * 12));
    // The verdict line comes before the reset, so the log alone is not enough to wait for. Seeding
    // has to fall between the reset and the next round's roll.
    ASSERT_TRUE(Play([&] { return !gm->currentAnomaly.TryGet(); }, 60 * 3)) << "the reset";
    Random::InitState(kSeed);
    RunToNextRound();
    ASSERT_EQ(gm->currentAnomaly.TryGet(), anomaly) << "drawn again on floor 1";

    // Wrong at the end door, and a plain floor next: nothing more to draw.
    UseDoor(false);
    ASSERT_TRUE(Play([&] { return log->Contains("❌ 오답 (누적 1회)"); }, 60 * 12));
    EXPECT_TRUE(anomaly->isActive) << "walking the corridor set it off, trigger or not";
    // Both are emptied before the next round starts, so that neither can supply an anomaly for it.
    gm->subtlePool.clear();
    gm->subtleQueue.clear();
    RunToNextRound();
    EXPECT_EQ(gm->GetCurrentFloor(), 0);
    EXPECT_FALSE(gm->currentAnomaly.TryGet());
    // Asks every anomaly found in the scene, not just the one under test, so one started by
    // mistake is caught as well.
    for (auto* a : FindObjectsOfType<game::AnomalyBase>())
        EXPECT_FALSE(a->isActive || a->isArmed) << a->ToString();

    // Ramps that run into the next floor have ended before the scene is compared.
    auto* lower = AnomalyNamed<game::SubtleAnomaly_CeilingLower>("Anomaly_CeilingLower");
    auto* fog = AnomalyNamed<game::SubtleAnomaly_FogDensity>("Anomaly_Fog");
    ASSERT_TRUE(Play(
        [&] { return !lower->moveRoutine.IsRunning() && !fog->fogRoutine.IsRunning(); }, 60 * 5))
        << "the ceiling and the fog are back";
    NormalState::Read().ExpectSame(normal);

    if (c.evidence != Evidence::Picture) return;
    WalkTo(c.viewZ);
    std::vector<uint8_t> plain = Frame();
    gRenderer->SavePng(::testing::TempDir() + c.anomaly + "-normal.png");
    // Projected after the walk, because Project uses the camera as it stands now. Both pictures
    // are taken from the stop at viewZ, so one pixel position serves for the two.
    int x = 0, y = 0;
    ASSERT_TRUE(Project(c.lookAt, &x, &y)) << "the changed place is in view";
    EXPECT_GT(RegionDifference(strange, plain, x, y, c.regionHalf), 0.01f)
        << "the anomaly shows around pixel " << x << ", " << y;
}

// Where to look: the staging of scenes/SubtleAnomalies.cpp.
INSTANTIATE_TEST_SUITE_P(
    GameScene, SubtleAnomaliesTest,
    ::testing::Values(
        Case{"Anomaly_PictureSwap", 3.0f, {-1.5f, 1.65f, 7.3f}, 40, Evidence::Picture},
        Case{"Anomaly_Chair", 6.5f, {-1.05f, 0.5f, 9.6f}, 25, Evidence::Picture},
        Case{"Anomaly_Bucket", 6.0f, {-1.2f, 0.3f, 11.3f}, 25, Evidence::Picture},
        Case{"Anomaly_BehindYou", 11.0f, {}, 0, Evidence::Behind},
        Case{"Anomaly_PosterReplace", 3.5f, {1.5f, 1.6f, 7.5f}, 25, Evidence::Picture},
        Case{"Anomaly_DoorwayFigure", 2.8f, {-1.18f, 1.2f, 4.5f}, 40, Evidence::Picture},
        Case{"Anomaly_CeilingLower", 7.0f, {0, 2.5f, 12.5f}, 40, Evidence::Picture},
        Case{"Anomaly_Fog", 0.0f, {0, 1.5f, 20.0f}, 60, Evidence::Picture},
        Case{"Anomaly_Footsteps", 10.0f, {}, 0, Evidence::Sound},
        Case{"Anomaly_LightWaver", 0.0f, {0, 0.5f, 5.0f}, 60, Evidence::Picture},
        Case{"Anomaly_LightsFlicker", 0.0f, {0, 1.0f, 15.0f}, 40, Evidence::Picture},
        Case{"Anomaly_HumReplaced", 0.0f, {}, 0, Evidence::Sound},
        Case{"Anomaly_NamePlate", 23.0f, {1.5f, 1.75f, 25.0f}, 20, Evidence::Picture},
        Case{"Anomaly_ExitSign", 25.0f, {1.5f, 1.75f, 27.8f}, 20, Evidence::Picture}),
    [](const auto& test) { return std::string(test.param.anomaly).substr(8); });

// A suite of its own, because it only reads the loaded pool and needs neither the renderer nor a
// parameter.
class SubtlePoolTest : public E2eFixture {};

TEST_F(SubtlePoolTest, HoldsOneOfEveryKindEachOnceAndNoneRunningAtLoad) {
    scenes::RegisterScenes();
    ASSERT_TRUE(driver.LoadScene("GameScene"));
    gm = game::GameManager::Instance().Get();
    std::vector<std::string> kinds;
    // Uniqueness is asked of the entries, not of their kinds: two different anomalies may share a
    // class, while the same one listed twice would fail. The list of kinds below then asks for at
    // least one of each.
    for (const auto& entry : gm->subtlePool) {
        ASSERT_TRUE(entry) << "no empty entries";
        EXPECT_FALSE(entry->isActive || entry->isArmed);
        kinds.push_back(entry->ClassName());
        EXPECT_EQ(std::count(gm->subtlePool.begin(), gm->subtlePool.end(), entry), 1)
            << entry->ToString();
    }
    for (const char* kind :
         {"SubtleAnomaly_Appear", "SubtleAnomaly_Disappear", "SubtleAnomaly_Replace",
          "SubtleAnomaly_Swap", "SubtleAnomaly_BehindYou", "SubtleAnomaly_CeilingLower",
          "SubtleAnomaly_FogDensity", "SubtleAnomaly_Footsteps", "SubtleAnomaly_LightFlicker",
          "SignTextAnomaly", "FlickerLightAnomaly", "NpcAppearAnomaly", "AudioAnomaly"})
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << kind;
    bool immediate = false, onTrigger = false;
    // The conditional yields one of the two variables itself, so the assignment sets the flag that
    // fits the entry. Any type other than Immediate counts as onTrigger.
    for (const auto& entry : gm->subtlePool)
        (entry->triggerType == game::AnomalyTriggerType::Immediate ? immediate : onTrigger) = true;
    EXPECT_TRUE(immediate && onTrigger) << "both ways of starting are staged";
}

}  // namespace
