/*
 * Puts the subtle anomalies into a finished corridor and adds them to the round controller's pool.
 * The helpers paint pictures, synthesise sounds and assemble props; BuildSubtleAnomalies places
 * the props and connects them to the anomaly components, which Anomaly() creates and pools. Lamps,
 * posters and ceilings are looked up in the corridor by their z, so it has to be complete first.
 * Anomalies of type OnTrigger also get a trigger volume across the corridor; the others stay
 * Immediate.
 */
#include "scenes/SubtleAnomalies.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Resource/Scripts/Anomaly/ExampleAnomalies.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_Appear.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_BehindYou.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_CeilingLower.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_Disappear.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_FogDensity.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_Footsteps.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_LightFlicker.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_Replace.h"
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_Swap.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "scenes/Drawing.h"
#include "scenes/SceneKit.h"

namespace scenes {

using namespace engine;

namespace {

// Pictures that only these anomalies show.
std::shared_ptr<Texture> LandscapePicture() {
    Drawing p(64, 44);
    p.Fill(0, 0, 64, 26, Color(0.45f, 0.65f, 0.85f));
    for (int x = 0; x < 64; ++x) {
        int hill = 24 + static_cast<int>(5 * std::sin(x * 0.15f));
        p.Fill(x, hill, x + 1, 44, Color(0.25f, 0.5f, 0.2f));
    }
    p.Ellipse(48, 10, 5, 5, Color(0.98f, 0.85f, 0.35f));
    return p.Done("LandscapePicture");
}

std::shared_ptr<Texture> PortraitPicture() {
    Drawing p(44, 64);
    p.Fill(0, 0, 44, 64, Color(0.2f, 0.13f, 0.1f));
    p.Ellipse(22, 40, 17, 18, Color(0.12f, 0.1f, 0.12f));  // shoulders
    p.Ellipse(22, 24, 10, 13, Color(0.85f, 0.75f, 0.65f));
    p.Fill(16, 21, 20, 24, Color(0.05f, 0.05f, 0.05f));
    p.Fill(25, 21, 29, 24, Color(0.05f, 0.05f, 0.05f));
    return p.Done("PortraitPicture");
}

// The poster that takes another's place: one staring eye.
std::shared_ptr<Texture> EyePoster() {
    Drawing p(64, 96);
    p.Fill(0, 0, 64, 96, Color(0.93f, 0.91f, 0.84f));
    p.Fill(6, 8, 58, 22, Color(0.55f, 0.05f, 0.05f));
    p.Ellipse(32, 52, 26, 15, Color(0.97f, 0.97f, 0.95f));
    p.Ellipse(32, 52, 11, 11, Color(0.5f, 0.1f, 0.08f));
    p.Ellipse(32, 52, 5, 5, Color(0.02f, 0.02f, 0.02f));
    p.Fill(10, 78, 54, 82, Color(0.25f, 0.25f, 0.28f));
    return p.Done("EyePoster");
}

// Sounds, made at build time.
std::shared_ptr<AudioClip> LightHum() {
    // Both tones fit whole cycles into the 2 seconds, 200 and 400 of them, so the clip's end runs
    // into its start without a click when it loops.
    auto low = AudioSynth::Tone("HumLow", 100, 2, 0.12f);
    auto high = AudioSynth::Tone("HumHigh", 200, 2, 0.05f, Waveform::Triangle);
    return AudioSynth::Mix("LightHum", *low, *high);
}

std::shared_ptr<AudioClip> Moan() {
    auto glide = AudioSynth::Sweep("MoanGlide", 190, 85, 2.6f, 0.35f, Waveform::Triangle);
    AudioSynth::ApplyEnvelope(*glide, 0.6f, 1.0f);
    auto air = AudioSynth::Noise("MoanAir", 2.6f, 0.08f, 0.3f, 7);
    AudioSynth::ApplyEnvelope(*air, 0.6f, 1.0f);
    auto moan = AudioSynth::Mix("MoanVoice", *glide, *air);
    // A tone at volume 0 serves as 0.6 seconds of silence, which leaves a pause between moans when
    // the clip repeats.
    auto silence = AudioSynth::Tone("MoanRest", 1, 0.6f, 0);
    return AudioSynth::Concat("Moan", *moan, *silence);
}

std::shared_ptr<AudioClip> Footstep() {
    // Scuff and thud both rise within 4 milliseconds, so the step starts hard, and spend nearly
    // all the rest of their 0.16 seconds fading.
    auto scuff = AudioSynth::Noise("FootstepScuff", 0.16f, 0.7f, 0.12f, 11);
    AudioSynth::ApplyEnvelope(*scuff, 0.004f, 0.13f);
    auto thud = AudioSynth::Tone("FootstepThud", 65, 0.16f, 0.5f);
    AudioSynth::ApplyEnvelope(*thud, 0.004f, 0.14f);
    return AudioSynth::Mix("Footstep", *scuff, *thud);
}

std::shared_ptr<AudioClip> Breath() {
    auto in = AudioSynth::Noise("BreathIn", 1.1f, 0.22f, 0.35f, 5);
    AudioSynth::ApplyEnvelope(*in, 0.5f, 0.5f);
    auto out = AudioSynth::Noise("BreathOut", 1.4f, 0.28f, 0.25f, 6);
    AudioSynth::ApplyEnvelope(*out, 0.2f, 1.0f);
    auto both = AudioSynth::Concat("BreathInOut", *in, *out, 0.15f);
    auto rest = AudioSynth::Tone("BreathRest", 1, 0.7f, 0);
    return AudioSynth::Concat("Breath", *both, *rest);
}

AudioSource* LoopingSource(GameObject* on, std::shared_ptr<AudioClip> clip, float volume) {
    auto* source = on->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->loop = true;
    source->spatialBlend = 1;
    source->volume = volume;
    source->playOnAwake = true;
    return source;
}

// A standing figure: body and head around the root, which sits at about the player's height.
GameObject* Figure(const std::string& name, Vector3 position, float yaw, Material skin) {
    // The root has no mesh and no scale, so the offsets below are in metres and the figure moves
    // and turns as one. With the root at y 0.95 the head's centre is at 1.63.
    GameObject* root = GameObject::Create(name);
    root->transform()->SetPosition(position);
    root->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
    GameObject* body = GameObject::Create(name + "Body", root->transform());
    body->transform()->SetLocalPosition({0, -0.15f, 0});
    body->transform()->SetLocalScale({0.46f, 0.68f, 0.3f});
    auto* bodyMesh = body->AddComponent<MeshRenderer>();
    bodyMesh->mesh = PrimitiveMesh::Capsule;
    bodyMesh->material = skin;
    GameObject* head = GameObject::Create(name + "Head", root->transform());
    head->transform()->SetLocalPosition({0, 0.68f, 0});
    head->transform()->SetLocalScale({0.24f, 0.28f, 0.24f});
    auto* headMesh = head->AddComponent<MeshRenderer>();
    headMesh->mesh = PrimitiveMesh::Sphere;
    headMesh->material = skin;
    return root;
}

GameObject* Chair(Vector3 position) {
    // The position is the point on the floor under the chair. The legs run from 0 to 0.44 and the
    // seat starts at 0.435, so they meet without a gap.
    GameObject* chair = GameObject::Create("Chair");
    chair->transform()->SetPosition(position);
    chair->transform()->SetRotation(Quaternion::Euler(0, 70, 0));  // turned towards the corridor
    const Material plastic = kit::Matte(Color(0.6f, 0.12f, 0.1f));
    const Material steel = kit::Matte(Color(0.35f, 0.35f, 0.37f));
    kit::Box("ChairSeat", {0, 0.46f, 0}, {0.46f, 0.05f, 0.46f}, plastic, chair->transform(), false);
    kit::Box("ChairBack", {0, 0.76f, -0.21f}, {0.46f, 0.5f, 0.04f}, plastic, chair->transform(),
             false);
    for (float x : {-0.2f, 0.2f})
        for (float z : {-0.2f, 0.2f})
            kit::Box("ChairLeg", {x, 0.22f, z}, {0.035f, 0.44f, 0.035f}, steel, chair->transform(),
                     false);
    return chair;
}

GameObject* Bucket(Vector3 position) {
    GameObject* bucket = GameObject::Create("Bucket");
    bucket->transform()->SetPosition(position);
    const Material blue = kit::Matte(Color(0.12f, 0.3f, 0.7f));
    kit::Box("BucketBody", {0, 0.17f, 0}, {0.32f, 0.34f, 0.32f}, blue, bucket->transform(), false);
    kit::Box("BucketWater", {0, 0.33f, 0}, {0.28f, 0.01f, 0.28f},
             kit::Matte(Color(0.2f, 0.22f, 0.2f)), bucket->transform(), false);
    kit::Box("BucketHandle", {0, 0.42f, 0}, {0.3f, 0.02f, 0.02f},
             kit::Matte(Color(0.6f, 0.6f, 0.6f)), bucket->transform(), false);
    kit::Box("MopHandle", {0.08f, 0.75f, 0.06f}, {0.03f, 1.5f, 0.03f},
             kit::Matte(Color(0.55f, 0.45f, 0.3f)), bucket->transform(), false);
    return bucket;
}

// A framed picture on the left wall.
GameObject* Picture(const std::string& name, float z, float height, float width,
                    std::shared_ptr<Texture> picture) {
    constexpr float kWall = -corridor::kWidth / 2;
    GameObject* frame =
        kit::Box(name, {kWall + 0.015f, 1.65f, z}, {0.02f, height + 0.08f, width + 0.08f},
                 kit::Matte(Color(0.22f, 0.15f, 0.08f)), nullptr, false);
    GameObject* canvas = GameObject::Create(name + "Canvas", frame->transform());
    // In shares of the frame's thickness, as the frame is a scaled box: 0.4 of 0.02 is 0.008, and
    // half the canvas is 0.005, so its face is at 0.013, 3 millimetres in front of the frame's at
    // 0.010.
    canvas->transform()->SetLocalPosition({0.4f, 0, 0});
    // Dividing by the frame's size cancels its scale: for a height of 0.6, 0.6 / 0.68 of a 0.68
    // frame is 0.6 again, which leaves a border of 0.04 on each side.
    canvas->transform()->SetLocalScale({0.5f, height / (height + 0.08f), width / (width + 0.08f)});
    auto* mesh = canvas->AddComponent<MeshRenderer>();
    mesh->material = kit::Matte(Color::white(), std::move(picture));
    mesh->material.textureSize = {width, height};  // one picture across the face, upright
    return frame;
}

// A plate on the right wall with a line of text, readable from the corridor.
TextMesh* WallSign(const std::string& name, float z, const std::string& text, Color ink) {
    constexpr float kWall = corridor::kWidth / 2;
    kit::Box(name + "Plate", {kWall - 0.015f, 1.75f, z}, {0.02f, 0.36f, 1.3f},
             kit::Matte(Color(0.85f, 0.83f, 0.78f)), nullptr, false);
    // The text is 5 millimetres in front of the plate's face, which is 0.025 from the wall. It is
    // not a child of the plate, whose uneven scale would distort the letters.
    TextMesh* sign = kit::WorldText(name, {kWall - 0.03f, 1.75f, z}, text, 72, 0.0032f, ink);
    sign->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // read from the corridor side
    return sign;
}

// Adds the new anomaly to the pool at once, before the caller has set its targets. The poster,
// ceiling and hum anomalies are therefore made only after their target is found, so none of them
// is pooled without one.
template <class T>
T* Anomaly(const std::string& name, game::GameManager* gm,
           game::AnomalyTriggerType type = game::AnomalyTriggerType::Immediate) {
    T* anomaly = GameObject::Create(name)->AddComponent<T>();
    anomaly->triggerType = type;
    gm->subtlePool.push_back(anomaly);
    return anomaly;
}

// Picks lamps by world z with both ends left out, so the ranges 0 to 10 and 10 to 20 used below
// share no lamp.
std::vector<Ref<Light>> LightsBetween(const corridor::Built& corridor, float z0, float z1) {
    std::vector<Ref<Light>> lights;
    for (Light* light : corridor.ceilingLights) {
        float z = light->transform()->position().z;
        if (z > z0 && z < z1) lights.push_back(light);
    }
    return lights;
}

// Changes its choice only for an item strictly closer, so on a tie the earlier one wins: for z
// 7.5, items at 5 and 10 are both 2.5 away and the first in the list stays. An empty list gives
// null, which callers must check.
template <class T>
T* NearestTo(const std::vector<T*>& items, float z) {
    T* best = nullptr;
    for (T* item : items)
        if (!best || std::fabs(item->transform()->position().z - z) <
                         std::fabs(best->transform()->position().z - z))
            best = item;
    return best;
}

}  // namespace

// gm must be valid, as the anomalies go straight into its pool. A second call would add another
// set of props and pool entries. playerBody becomes the parent of the footstep source, so it has
// to exist by now.
void BuildSubtleAnomalies(game::GameManager* gm, const corridor::Built& corridor,
                          Transform* playerBody) {
    using game::AnomalyTriggerType;

    // Left wall, z 6 to 12: two pictures that change places, a chair that appears, a bucket that
    // goes, and the place where something stands behind the player once he has passed.
    auto* swap = Anomaly<game::SubtleAnomaly_Swap>("Anomaly_PictureSwap", gm);
    swap->targetObject = Picture("PictureLandscape", 6.5f, 0.6f, 0.9f, LandscapePicture());
    // The frames reach 0.04 past the pictures, so they span z 6.01 to 6.99 and 7.8 to 8.4. With
    // places exchanged they take 7.61 to 8.59 and 6.2 to 6.8, still clear of each other.
    swap->replacementObject = Picture("PicturePortrait", 8.1f, 0.78f, 0.52f, PortraitPicture());

    auto* appear = Anomaly<game::SubtleAnomaly_Appear>("Anomaly_Chair", gm);
    appear->targetObject = Chair({-1.05f, 0, 9.6f});
    appear->targetObject->SetActive(false);

    auto* disappear = Anomaly<game::SubtleAnomaly_Disappear>("Anomaly_Bucket", gm);
    disappear->targetObject = Bucket({-1.2f, 0, 11.3f});

    auto* behind = Anomaly<game::SubtleAnomaly_BehindYou>("Anomaly_BehindYou", gm);
    GameObject* shadow =
        Figure("ShadowFigure", {-0.75f, 0.95f, 7.2f}, 180, kit::Matte(Color(0.03f, 0.03f, 0.035f)));
    LoopingSource(shadow, Breath(), 0.8f);  // what gives it away: breathing at his back
    // The breathing source is on the figure's root, so figure and sound are switched off together.
    shadow->SetActive(false);
    behind->behindObject = shadow;
    behind->player = playerBody;

    // A poster of the corridor replaced by another.
    if (GameObject* poster = NearestTo(corridor.posters, 7.5f)) {
        auto* replace = Anomaly<game::SubtleAnomaly_Replace>("Anomaly_PosterReplace", gm);
        Transform* original = poster->transform();
        Material eyePicture = kit::Matte(Color::white(), EyePoster());
        // The poster is thin along x, so its z scale is the picture's width and its y scale the
        // height, the same order as in Picture.
        eyePicture.textureSize = {original->localScale().z, original->localScale().y};
        // Takes the poster's exact place and size, so only one of the two should show at a time.
        // kit::Box has no rotation argument, so the turn is copied afterwards.
        GameObject* eye = kit::Box("PosterEye", original->position(), original->localScale(),
                                   eyePicture, nullptr, false);
        eye->transform()->SetRotation(original->rotation());
        eye->SetActive(false);
        replace->targetObject = poster;
        replace->replacementObject = eye;
    }

    // A figure in side door A's doorway, shown once the player walks towards it.
    auto* npc =
        Anomaly<game::NpcAppearAnomaly>("Anomaly_DoorwayFigure", gm, AnomalyTriggerType::OnTrigger);
    npc->npcObject =
        Figure("DoorwayFigure", {-corridor::kWidth / 2 + 0.32f, 0.95f, 4.5f}, 90,
               kit::Matte(Color(0.55f, 0.55f, 0.58f), nullptr, Color(0.05f, 0.05f, 0.06f)));
    npc->npcObject->SetActive(false);
    // Spans z 2.3 to 2.7, about 2 metres short of the figure at 4.5, so it shows up ahead of the
    // player and not beside him.
    kit::AnomalyTriggerAcross("Trigger_DoorwayFigure", 2.5f, 0.4f, npc);

    // The ceiling section over z 10 to 15 comes down, with its lamp, once the player has
    // entered the corridor.
    if (Transform* ceiling = NearestTo(corridor.ceilings, 12.5f)) {
        auto* lower = Anomaly<game::SubtleAnomaly_CeilingLower>("Anomaly_CeilingLower", gm,
                                                                AnomalyTriggerType::OnTrigger);
        lower->ceiling = ceiling;
        // Lamp and panel become children of the section so that they come down with it. Either may
        // be absent without stopping the anomaly.
        if (Light* lamp = NearestTo(corridor.ceilingLights, 12.5f))
            lamp->transform()->SetParent(ceiling);
        if (GameObject* panel = NearestTo(corridor.lightPanels, 12.5f))
            panel->transform()->SetParent(ceiling);
        // Bulkheads on the section's ends, out of sight above the ceilings until it comes down
        // and they close the gap to its neighbours.
        const Vector3 centre = ceiling->position(), size = ceiling->lossyScale();
        // One bulkhead at each end, half the section's length from its centre. It stands on the
        // section's top face and is as tall as the drop: with a drop of 0.5 it reaches 0.5 above
        // that face, so after the descent its upper edge is where the top face was.
        for (float end : {-0.5f, 0.5f}) {
            GameObject* bulkhead = kit::Box(
                "CeilingBulkhead",
                {0, centre.y + size.y / 2 + lower->lowerAmount / 2, centre.z + end * size.z},
                {size.x, lower->lowerAmount, 0.02f}, kit::Matte(Color(0.55f, 0.55f, 0.53f)),
                nullptr, false);
            // Attached only after it is built, since kit::Box would read position and size as
            // shares of the scaled ceiling if that were passed as parent.
            bulkhead->transform()->SetParent(ceiling);
        }
        kit::AnomalyTriggerAcross("Trigger_CeilingLower", 6.0f, 0.4f, lower);
    }

    auto* fog = Anomaly<game::SubtleAnomaly_FogDensity>("Anomaly_Fog", gm);
    fog->targetDensity = 0.2f;  // the corridor's own fog is already near the 0.08 default

    // Footsteps two metres behind the player, wherever he goes.
    auto* steps = Anomaly<game::SubtleAnomaly_Footsteps>("Anomaly_Footsteps", gm,
                                                         AnomalyTriggerType::OnTrigger);
    GameObject* follower = GameObject::Create("FootstepsBehind", playerBody);
    // Local to the body, so it turns with it and stays at his back. For a body centred at 0.9 the
    // source is 0.1 above the floor.
    follower->transform()->SetLocalPosition({0, -0.8f, -2.0f});
    auto* stepSource = follower->AddComponent<AudioSource>();
    stepSource->spatialBlend = 1;
    steps->audioSource = stepSource;
    steps->footstepClip = Footstep();
    kit::AnomalyTriggerAcross("Trigger_Footsteps", 9.0f, 0.4f, steps);

    auto* waver = Anomaly<game::SubtleAnomaly_LightFlicker>("Anomaly_LightWaver", gm);
    waver->lights = LightsBetween(corridor, 0, 10);
    // front() needs at least one lamp. The first stands for all: at an intensity of 2, a default
    // of 0.5 becomes 1, and lamps of another brightness get the same limits.
    if (!waver->lights.empty()) {
        // The defaults as shares of the lamps' own brightness.
        waver->minIntensity *= waver->lights.front()->intensity;
        waver->maxIntensity *= waver->lights.front()->intensity;
    }

    auto* flicker = Anomaly<game::FlickerLightAnomaly>("Anomaly_LightsFlicker", gm);
    flicker->lights = LightsBetween(corridor, 10, 20);

    // The lights hum; on an anomaly floor something else sounds from the same lamp.
    if (Light* lamp = NearestTo(corridor.ceilingLights, 2.5f)) {
        GameObject* hum = GameObject::Create("LightHum");
        hum->transform()->SetPosition(lamp->transform()->position());
        auto* audio = Anomaly<game::AudioAnomaly>("Anomaly_HumReplaced", gm);
        audio->audioSource = LoopingSource(hum, LightHum(), 0.5f);
        audio->anomalyClip = Moan();
    }

    // Right wall, z 24 to 29: a name plate one letter off, and an exit sign that turns red.
    auto* plate = Anomaly<game::SignTextAnomaly>("Anomaly_NamePlate", gm);
    plate->signText = WallSign("NamePlate", 25.0f, plate->normalText, Color(0.1f, 0.1f, 0.12f));
    auto* exitSign = Anomaly<game::SignTextAnomaly>("Anomaly_ExitSign", gm);
    // Both texts are set before WallSign reads normalText below. The sign says "Exit", and "No
    // exit" as the anomaly.
    exitSign->normalText = "출구";
    exitSign->anomalyText = "출구 없음";
    exitSign->changeColor = true;
    exitSign->signText =
        WallSign("ExitPlate", 27.8f, exitSign->normalText, Color(0.05f, 0.4f, 0.15f));
}

}  // namespace scenes
