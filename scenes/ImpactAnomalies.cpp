#include "scenes/ImpactAnomalies.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Resource/Scripts/Impact/Anomaly/ImpactAnomaly_ForceLook.h"
#include "Resource/Scripts/Impact/Anomaly/ImpactAnomaly_JumpScare.h"
#include "Resource/Scripts/Impact/Anomaly/ImpactAnomaly_LightsOut.h"
#include "Resource/Scripts/Impact/Anomaly/ImpactAnomaly_Timeline.h"
#include "Resource/Scripts/Impact/AnomalySignalReceiver.h"
#include "Resource/Scripts/System/Interactable/Door2.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/timeline/TimelinePlayer.h"
#include "scenes/DoorHeldByTimeline.h"
#include "scenes/SceneKit.h"

namespace scenes {

using namespace engine;

namespace {

// Where the figures wait, hidden: in front of the end door, at the player's centre height.
const Vector3 kFigureHome{0, corridor::kSpawn.y, corridor::kEndZ - 1.2f};

// --- Sounds, made at scene build ---

std::shared_ptr<AudioClip> Scream() {
    auto high = AudioSynth::Sweep("ScreamHigh", 1250, 720, 1.4f, 0.3f, Waveform::Sawtooth);
    auto beat = AudioSynth::Sweep("ScreamBeat", 1310, 760, 1.4f, 0.25f, Waveform::Sawtooth);
    auto low = AudioSynth::Sweep("ScreamLow", 640, 390, 1.4f, 0.25f, Waveform::Square);
    auto breath = AudioSynth::Noise("ScreamBreath", 1.4f, 0.25f, 0.7f, 7);
    auto voice = AudioSynth::Mix("ScreamVoice", *high, *beat);
    auto body = AudioSynth::Mix("ScreamBody", *low, *breath);
    auto scream = AudioSynth::Mix("Scream", *voice, *body);
    AudioSynth::ApplyEnvelope(*scream, 0.015f, 0.6f);
    return scream;
}

// Sparks: short noise bursts over a mains buzz, as a tube dies.
std::shared_ptr<AudioClip> ElectricCrackle() {
    auto a = AudioSynth::Noise("Spark1", 0.05f, 0.8f, 1, 11);
    auto b = AudioSynth::Noise("Spark2", 0.08f, 0.6f, 0.8f, 12);
    auto c = AudioSynth::Noise("Spark3", 0.03f, 0.9f, 1, 13);
    auto sparks =
        AudioSynth::Concat("Sparks", *AudioSynth::Concat("Sparks12", *a, *b, 0.03f), *c, 0.05f);
    auto buzz = AudioSynth::Tone("Buzz", 100, 0.3f, 0.25f, Waveform::Square);
    AudioSynth::ApplyEnvelope(*buzz, 0.005f, 0.2f);
    return AudioSynth::Mix("ElectricCrackle", *sparks, *buzz);
}

std::shared_ptr<AudioClip> DoorBang() {
    auto thud = AudioSynth::Tone("BangThud", 52, 0.7f, 0.9f);
    auto crash = AudioSynth::Noise("BangCrash", 0.7f, 0.9f, 0.18f, 21);
    auto bang = AudioSynth::Mix("DoorBang", *thud, *crash);
    AudioSynth::ApplyEnvelope(*bang, 0.002f, 0.65f);
    return bang;
}

std::shared_ptr<AudioClip> DoorCreak() {
    auto a = AudioSynth::Sweep("CreakLow", 190, 140, 1.1f, 0.22f, Waveform::Sawtooth);
    auto b = AudioSynth::Sweep("CreakHigh", 420, 300, 1.1f, 0.12f, Waveform::Square);
    auto creak = AudioSynth::Mix("DoorCreak", *a, *b);
    AudioSynth::ApplyEnvelope(*creak, 0.25f, 0.5f);
    return creak;
}

// --- The figure ---

// The head's skin, wrapped once round a sphere: black hair all round, and on the front (around
// u = 0.75, which faces -Z) a pale face with hollow black eyes, pin-point pupils, bloody tears
// and a torn-open mouth.
std::shared_ptr<Texture> FaceTexture() {
    constexpr int kWidth = 256, kHeight = 128;
    std::vector<uint8_t> px(static_cast<size_t>(kWidth) * kHeight * 4, 255);
    // Inside an ellipse centred at (cx, cy) with radii (rx, ry), in texture pixels.
    auto inside = [](float x, float y, float cx, float cy, float rx, float ry) {
        float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
    constexpr float cx = 192;  // the front of the head
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            float mottle = Mathf::PerlinNoise(x * 0.15f, y * 0.15f) * 0.12f;
            float r = 0.76f + mottle, g = 0.79f + mottle, b = 0.72f + mottle;
            // Grey-blue hollows under the skin.
            float shade = Mathf::PerlinNoise(x * 0.06f + 3, y * 0.06f) * 0.22f;
            r -= shade;
            g -= shade * 0.8f;
            for (float ex : {cx - 15, cx + 15}) {
                if (inside(fx, fy, ex, 52, 11, 12)) r = g = b = 0.22f;     // bruised ring
                if (inside(fx, fy, ex, 53, 8.5f, 10)) r = g = b = 0.0f;    // the socket
                if (inside(fx, fy, ex, 54, 1.6f, 1.8f)) r = g = b = 1.0f;  // the pupil
                // Blood running down from the eye.
                float length = ex < cx ? 30 : 18;
                if (std::fabs(fx - ex - 2) < 1.3f && fy > 62 && fy < 62 + length) {
                    r = 0.42f;
                    g = b = 0.02f;
                }
            }
            if (inside(fx, fy, cx, 88, 12, 15)) {
                r = 0.33f;
                g = b = 0.02f;  // torn lips
            }
            if (inside(fx, fy, cx, 89, 9, 13)) r = g = b = 0.0f;  // the mouth
            // Hair everywhere but the face, with a ragged fringe over the brow.
            float fringe = 30 + 5 * std::sin(x * 0.9f) + 4 * std::sin(x * 2.3f);
            if (!inside(fx, fy, cx, 70, 34, 52) || fy < fringe) {
                float strand = 0.03f + 0.05f * std::fabs(std::sin(x * 1.7f + y * 0.04f));
                r = g = b = strand;
            }
            uint8_t* p = &px[(static_cast<size_t>(y) * kWidth + x) * 4];
            p[0] = static_cast<uint8_t>(std::clamp(r, 0.0f, 1.0f) * 255);
            p[1] = static_cast<uint8_t>(std::clamp(g, 0.0f, 1.0f) * 255);
            p[2] = static_cast<uint8_t>(std::clamp(b, 0.0f, 1.0f) * 255);
        }
    return Texture::Create("FigureFace", kWidth, kHeight, std::move(px));
}

GameObject* Part(const std::string& name, Transform* parent, PrimitiveMesh mesh, Vector3 position,
                 Vector3 scale, Material material, Quaternion rotation = Quaternion::identity()) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalRotation(rotation);
    go->transform()->SetLocalScale(scale);
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->material = std::move(material);
    return go;
}

// A tall woman in black with long arms reaching out, hidden until an anomaly shows her. Her
// origin sits at the player's centre height; she stands a little ahead of it, facing -Z, so
// a figure moved onto a player who walks toward the end door fills his view.
GameObject* BuildFigure(const std::string& name, const std::shared_ptr<Texture>& face) {
    GameObject* root = GameObject::Create(name);
    root->transform()->SetPosition(kFigureHome);
    Transform* t = root->transform();
    const Color cloth(0.05f, 0.045f, 0.05f);
    const Color skin(0.72f, 0.74f, 0.68f);
    const Color hair(0.03f, 0.03f, 0.03f);
    constexpr float ahead = 0.45f;
    Part(name + "Body", t, PrimitiveMesh::Capsule, {0, -0.22f, ahead}, {0.46f, 0.78f, 0.3f},
         kit::Matte(cloth));
    Part(name + "Neck", t, PrimitiveMesh::Capsule, {0, 0.5f, ahead}, {0.09f, 0.08f, 0.09f},
         kit::Matte(skin));
    Part(name + "Head", t, PrimitiveMesh::Sphere, {0, 0.66f, ahead}, {0.27f, 0.34f, 0.27f},
         kit::Matte(Color::white(), face, Color(0.05f, 0.05f, 0.05f)));
    // Long hair down her back and two wet strands hanging in front of her shoulders.
    Part(name + "Hair", t, PrimitiveMesh::Box, {0, 0.36f, ahead + 0.07f}, {0.3f, 0.66f, 0.1f},
         kit::Matte(hair));
    for (float side : {-1.0f, 1.0f})
        Part(name + "Strand" + (side < 0 ? "L" : "R"), t, PrimitiveMesh::Box,
             {side * 0.11f, 0.36f, ahead - 0.08f}, {0.06f, 0.5f, 0.05f}, kit::Matte(hair));
    // Arms reaching toward the player, hands pale and bony.
    for (float side : {-1.0f, 1.0f}) {
        std::string s = side < 0 ? "Left" : "Right";
        Part(name + "Arm" + s, t, PrimitiveMesh::Capsule, {side * 0.2f, 0.33f, ahead - 0.24f},
             {0.08f, 0.28f, 0.08f}, kit::Matte(cloth), Quaternion::Euler(-78, side * -8, 0));
        Part(name + "Hand" + s, t, PrimitiveMesh::Sphere, {side * 0.18f, 0.39f, ahead - 0.5f},
             {0.07f, 0.06f, 0.12f}, kit::Matte(Color(0.58f, 0.6f, 0.55f)));
    }
    // A cold glow on her face, so she shows wherever the corridor's lights don't reach.
    kit::PointLight(name + "Glow", {0, 0.75f, ahead - 0.6f}, Color(0.7f, 0.8f, 1.0f), 1.4f, 1.6f,
                    t);
    root->SetActive(false);
    return root;
}

AudioSource* Source(const std::string& name, Vector3 position, std::shared_ptr<AudioClip> clip,
                    float spatialBlend) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* source = go->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->spatialBlend = spatialBlend;
    return source;
}

// --- The anomalies ---

// A few steps in, the player's head is wrenched round to stare at the return door behind.
game::AnomalyBase* ForceLook() {
    GameObject* target = GameObject::Create("ForceLookTarget");
    target->transform()->SetPosition({0, 1.5f, corridor::kStartZ + 0.2f});
    auto* look =
        GameObject::Create("Anomaly_ForceLook")->AddComponent<game::ImpactAnomaly_ForceLook>();
    look->triggerType = game::AnomalyTriggerType::OnTrigger;
    look->lookTarget = target->transform();
    kit::AnomalyTriggerAcross("ForceLookTrigger", 9, 1, look);
    return look;
}

// As the player nears the end door the figure is suddenly there in front of it, screams and
// lunges two and a half metres at him, staged by a timeline.
game::AnomalyBase* LungingFigure(const std::shared_ptr<Texture>& face,
                                 const std::shared_ptr<AudioClip>& scream) {
    GameObject* figure = BuildFigure("LungingFigure", face);
    AudioSource* voice = Source("LungingFigureScream", kFigureHome, nullptr, 0);

    GameObject* stage = GameObject::Create("LungeDirector");
    auto* director = stage->AddComponent<TimelinePlayer>();
    auto asset = TimelineAsset::Create(2.0);
    asset->activationTracks.push_back({figure, {{0, 1.8}}});
    const Vector3 reach = kFigureHome + Vector3{0, 0, -4.8f};
    asset->transformTracks.push_back(
        {figure->transform(), {{0.15, kFigureHome, {}}, {0.4, reach, {}}}});
    asset->audioTracks.push_back({voice, {{0.12, scream, 1}}});
    director->playableAsset = asset;

    auto* scare = GameObject::Create("Anomaly_JumpScareTimeline")
                      ->AddComponent<game::ImpactAnomaly_JumpScare>();
    scare->triggerType = game::AnomalyTriggerType::OnTrigger;
    scare->director = director;
    scare->npcObject = figure;
    kit::AnomalyTriggerAcross("LungeTrigger", 23.5f, 1, scare);
    return scare;
}

// The built-in scare: the figure glides from wherever she last stood onto the player, who
// walks toward her, and screams in his face.
game::AnomalyBase* GlidingFigure(const std::shared_ptr<Texture>& face,
                                 const std::shared_ptr<AudioClip>& scream) {
    GameObject* figure = BuildFigure("GlidingFigure", face);
    auto* scare =
        GameObject::Create("Anomaly_JumpScareGlide")->AddComponent<game::ImpactAnomaly_JumpScare>();
    scare->triggerType = game::AnomalyTriggerType::OnTrigger;
    scare->npcObject = figure;
    scare->screamSource = Source("GlidingFigureScream", {0, 1.6f, 10}, nullptr, 0);
    scare->screamClip = scream;
    kit::AnomalyTriggerAcross("GlideTrigger", 12, 1, scare);
    return scare;
}

// From the round's start the lights die one by one from the end door toward the player.
game::AnomalyBase* LightsOut(const corridor::Built& corridor) {
    auto* lightsOut =
        GameObject::Create("Anomaly_LightsOut")->AddComponent<game::ImpactAnomaly_LightsOut>();
    for (auto it = corridor.ceilingLights.rbegin(); it != corridor.ceilingLights.rend(); ++it)
        lightsOut->corridorLights.push_back(*it);
    lightsOut->electricSound =
        Source("ElectricCrackle", {0, corridor::kHeight - 0.3f, 10}, ElectricCrackle(), 0);
    return lightsOut;
}

// Every ceiling light drops to a glimmer for a moment, then comes back.
Routine DipLights(std::vector<Ref<Light>> lights, std::vector<float> normal) {
    for (size_t i = 0; i < lights.size(); ++i)
        if (lights[i]) lights[i]->intensity = normal[i] * 0.08f;
    co_await WaitForSeconds{0.08f};
    for (size_t i = 0; i < lights.size(); ++i)
        if (lights[i]) lights[i]->intensity = normal[i];
}

// Ahead of the player side door D creaks open by itself, stands ajar, then slams with a bang;
// each signal of the timeline makes the lights dip, so the corridor flickers after the slam.
game::AnomalyBase* DoorSlam(const corridor::Built& corridor) {
    game::Door2* door = corridor.sideDoors.at(3);
    Transform* pivot = door->doorPivot.Get();
    const Quaternion closed = pivot->localRotation();
    const Quaternion open = closed * Quaternion::Euler(0, -door->openAngle, 0);
    const Quaternion ajar = Quaternion::Lerp(closed, open, 0.65f);
    const Vector3 hinge = pivot->localPosition();
    const Vector3 at = door->transform()->position();

    GameObject* stage = GameObject::Create("DoorSlamDirector");
    auto* director = stage->AddComponent<TimelinePlayer>();
    auto asset = TimelineAsset::Create(3.0);
    asset->transformTracks.push_back(
        {pivot,
         {{0.1, hinge, closed}, {1.1, hinge, ajar}, {1.75, hinge, ajar}, {1.85, hinge, closed}}});
    asset->audioTracks.push_back({Source("DoorCreak", at, nullptr, 0.7f), {{0.1, DoorCreak(), 1}}});
    asset->audioTracks.push_back({Source("DoorBang", at, nullptr, 0.5f), {{1.83, DoorBang(), 1}}});
    asset->signalTracks.push_back({{{1.85, "Slam"}, {2.05, "Flicker"}, {2.35, "Flicker"}}});
    director->playableAsset = asset;
    // The timeline turns the door's own pivot, so the player may not turn it meanwhile.
    auto* hold = stage->AddComponent<DoorHeldByTimeline>();
    hold->director = director;
    hold->door = door;

    auto* receiver = stage->AddComponent<game::AnomalySignalReceiver>();
    std::vector<Ref<Light>> lights(corridor.ceilingLights.begin(), corridor.ceilingLights.end());
    std::vector<float> normal;
    for (Light* light : corridor.ceilingLights) normal.push_back(light->intensity);
    receiver->onSignalReceived.Bind(
        [receiver, lights, normal] { receiver->StartRoutine(DipLights(lights, normal)); });

    auto* slam =
        GameObject::Create("Anomaly_DoorSlam")->AddComponent<game::ImpactAnomaly_Timeline>();
    slam->triggerType = game::AnomalyTriggerType::OnTrigger;
    slam->director = director;
    kit::AnomalyTriggerAcross("DoorSlamTrigger", 15, 1, slam);
    return slam;
}

}  // namespace

void BuildImpactAnomalies(const corridor::Built& corridor, game::GameManager& gm) {
    const auto face = FaceTexture();
    const auto scream = Scream();
    gm.impactPool.push_back(ForceLook());
    gm.impactPool.push_back(LungingFigure(face, scream));
    gm.impactPool.push_back(GlidingFigure(face, scream));
    gm.impactPool.push_back(LightsOut(corridor));
    gm.impactPool.push_back(DoorSlam(corridor));
}

}  // namespace scenes
