/*
 * Builds the corridor's furniture and props and wires up their behaviour. BuildFurniture runs one
 * builder per piece, and as each creates its own root objects, none relies on another having run.
 * A builder assembles boxes and quads, puts a behaviour on the object that carries the collider,
 * and gives it its contents, textures, sounds or fonts. The lamp zone and the notice plate work
 * through event hooks instead, whose handlers hold Refs to the parts they change.
 */
#include "scenes/Furniture.h"

#include <memory>
#include <string>

#include "Resource/Scripts/MainCameraRayCastEvent.h"
#include "Resource/Scripts/PlayerTriggerEvent.h"
#include "Resource/Scripts/System/Interactable/Drawer.h"
#include "Resource/Scripts/System/Interactable/ImageInteractable.h"
#include "Resource/Scripts/System/Interactable/SoundInteractable.h"
#include "Resource/Scripts/System/Interactable/TextInteractable.h"
#include "Resource/Scripts/System/Interactable/Wardrobe.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "scenes/FurnitureArt.h"
#include "scenes/SceneKit.h"
#include "scenes/Textures.h"

namespace scenes::furniture {

using namespace engine;
namespace art = furniture_art;
using corridor::kWidth;

namespace {

const Color kWood(0.42f, 0.28f, 0.18f);
const Color kDarkWood(0.25f, 0.16f, 0.1f);
const Color kBrass(0.8f, 0.65f, 0.3f);
const Color kLampGlow(1.0f, 0.85f, 0.55f);

// An unscaled object that the prompt finds: on its layer, with its collider on itself.
GameObject* Usable(const std::string& name, Transform* parent, Vector3 localPosition,
                   Vector3 colliderSize, Vector3 colliderCenter = {}) {
    // Scale stays 1, so the offsets and sizes given to the collider and the children are plain
    // metres.
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(kit::kInteractableLayer);
    go->transform()->SetLocalPosition(localPosition);
    auto* collider = go->AddComponent<BoxCollider>();
    collider->size = colliderSize;
    collider->center = colliderCenter;
    return go;
}

// A flat picture, seen upright from its front: a quad whose face looks along rotation * back.
GameObject* Picture(const std::string& name, Transform* parent, Vector3 localPosition,
                    Quaternion rotation, float width, float height, Material material) {
    GameObject* go =
        kit::Box(name, localPosition, {width, height, 1}, std::move(material), parent, false);
    go->GetComponent<MeshRenderer>()->mesh = PrimitiveMesh::Quad;
    go->transform()->SetLocalRotation(rotation);
    return go;
}

// Furniture against the right wall faces the corridor: its local +Z points to -X and its
// local +X runs down the corridor (+Z). Its back stands recessed by `recess` behind the wall.
Transform* AgainstRightWall(const std::string& name, float depth, float z, float recess = 0) {
    GameObject* root = GameObject::Create(name);
    // The centre sits half a depth in front of the back. For the cabinet, 1.5 + 0 - 0.225 gives x
    // = 1.275, so its back touches the wall; for the wardrobe, 1.5 + 1.15 - 0.28 gives 2.37, with
    // its back at 2.65, the back of the recess.
    root->transform()->SetPosition({kWidth / 2 + recess - depth / 2, 0, z});
    root->transform()->SetLocalRotation(Quaternion::Euler(0, -90, 0));
    return root->transform();
}

// One drawer: front, knob and an open tray behind them, sliding along the cabinet's +Z.
game::Drawer* BuildDrawer(const std::string& name, Transform* cabinet, float x, float y,
                          float front) {
    // The origin lies in the plane of the cabinet's front. The collider runs from z = -0.39 to
    // 0.03, so its front is level with the drawer front's outer face, 3 cm ahead of the cabinet
    // body. Collider, front and tray all belong to this one object and slide together.
    GameObject* drawer = Usable(name, cabinet, {x, y, front}, {0.56f, 0.2f, 0.42f}, {0, 0, -0.18f});
    Transform* t = drawer->transform();
    kit::Box(name + "Front", {0, -0.02f, 0.015f}, {0.56f, 0.17f, 0.03f}, kit::Matte(kWood), t,
             false);
    kit::Box(name + "Knob", {0, 0, 0.04f}, {0.12f, 0.03f, 0.03f}, kit::Matte(kBrass), t, false);
    // A shallow tray of pale wood, so what lies in it shows over the front.
    const Material inner = kit::Matte(Color(0.62f, 0.5f, 0.36f));
    // The cabinet body is one solid box, so the closed tray is buried in it and comes into view by
    // sliding out. The tray floor's upper face is at y = -0.05 + 0.01 = -0.04; the photograph lies
    // 2 mm above it so that the two faces don't coincide.
    kit::Box(name + "TrayBottom", {0, -0.05f, -0.19f}, {0.5f, 0.02f, 0.38f}, inner, t, false);
    kit::Box(name + "TrayBack", {0, 0, -0.37f}, {0.5f, 0.1f, 0.02f}, inner, t, false);
    for (int side : {-1, 1})
        kit::Box(name + (side < 0 ? "TrayLeft" : "TrayRight"), {side * 0.24f, -0.01f, -0.19f},
                 {0.02f, 0.12f, 0.38f}, inner, t, false);
    return drawer->AddComponent<game::Drawer>();
}

// A small brass key, lying in the tray.
GameObject* BuildKey(Transform* drawer) {
    GameObject* key = GameObject::Create("Key", drawer);
    // The bow is the thickest part at 0.012, so a centre 0.006 above the tray floor rests it
    // there: -0.04 + 0.006 = -0.034.
    key->transform()->SetLocalPosition({0.02f, -0.034f, -0.24f});
    key->transform()->SetLocalRotation(Quaternion::Euler(0, 25, 0));
    const Material brass = kit::Matte(kBrass, nullptr, Color(0.25f, 0.2f, 0.08f));
    kit::Box("KeyBow", {-0.07f, 0, 0}, {0.05f, 0.012f, 0.05f}, brass, key->transform(), false);
    kit::Box("KeyShaft", {0.01f, 0, 0}, {0.12f, 0.01f, 0.014f}, brass, key->transform(), false);
    kit::Box("KeyBit", {0.055f, 0, 0.015f}, {0.025f, 0.01f, 0.02f}, brass, key->transform(), false);
    return key;
}

void BuildCabinet() {
    constexpr float kDepth = 0.45f;
    Transform* cabinet = AgainstRightWall("Cabinet", kDepth, kCabinetZ);
    kit::Box("CabinetBody", {0, 0.4f, 0}, {1.2f, 0.8f, kDepth}, kit::Matte(kDarkWood), cabinet);
    for (int side : {-1, 1}) {
        kit::Box(side < 0 ? "CabinetDoorNear" : "CabinetDoorFar",
                 {side * 0.3f, 0.25f, kDepth / 2 + 0.01f}, {0.56f, 0.38f, 0.02f}, kit::Matte(kWood),
                 cabinet, false);
        kit::Box(side < 0 ? "CabinetDoorKnobNear" : "CabinetDoorKnobFar",
                 {side * 0.06f, 0.3f, kDepth / 2 + 0.03f}, {0.03f, 0.08f, 0.03f},
                 kit::Matte(kBrass), cabinet, false);
    }
    // Spaced 0.6 apart, the 0.56 wide drawers leave a 4 cm gap. Local +X runs down the corridor,
    // so the near one, at -0.3, stands at z = 12.7 and the far one at 13.3.
    const float half = kDrawerSpacing / 2;
    game::Drawer* nearDrawer = BuildDrawer("CabinetDrawerNear", cabinet, -half, 0.62f, kDepth / 2);
    game::Drawer* farDrawer = BuildDrawer("CabinetDrawerFar", cabinet, half, 0.62f, kDepth / 2);

    GameObject* key = BuildKey(nearDrawer->transform());
    // Nothing here switches the key on again: it starts hidden and is handed to its drawer in
    // contentsOnOpen, as the photograph is below.
    key->SetActive(false);
    nearDrawer->contentsOnOpen.push_back(key);

    // Face up, its top toward the wall, a little askew.
    GameObject* photo = Picture(
        "Photograph", farDrawer->transform(), {0, -0.038f, -0.22f}, Quaternion::Euler(90, 168, 0),
        0.21f, 0.14f, kit::Matte(Color::white(), art::Photograph(), Color(0.15f, 0.14f, 0.12f)));
    photo->SetActive(false);
    farDrawer->contentsOnOpen.push_back(photo);
}

// Two doors, each turning at its own origin (the hinge, at the outer edge) about the Z axis of
// the hinge frame, which stands Z up. At the back of the recess, so they open inside it.
void BuildWardrobe() {
    constexpr float kDepth = 0.56f, kWidthW = 1.1f, kTall = 2.0f;
    // The front comes to x = 2.37 - 0.28 = 2.09. A leaf is 0.52 wide, so a door opened square
    // reaches x = 1.57, 7 cm short of the wall's inner face at 1.5. Redo this sum when changing
    // the wardrobe's depth or width or the recess.
    Transform* root = AgainstRightWall("Wardrobe", kDepth, kWardrobeZ, corridor::kRecessDepth);
    root->gameObject()->SetLayer(kit::kInteractableLayer);
    auto* collider = root->gameObject()->AddComponent<BoxCollider>();
    collider->size = {kWidthW, kTall, kDepth};
    // The root stands on the floor, so the box is raised by half its height.
    collider->center = {0, kTall / 2, 0};
    auto* wardrobe = root->gameObject()->AddComponent<game::Wardrobe>();
    wardrobe->labelClosed = "옷장 열기";  // in the drawers' words
    wardrobe->labelOpened = "옷장 닫기";

    const Material body = kit::Matte(kDarkWood);
    const Material inside = kit::Matte(Color(0.12f, 0.09f, 0.07f));
    kit::Box("WardrobeBack", {0, kTall / 2, -kDepth / 2 + 0.02f}, {kWidthW, kTall, 0.04f}, inside,
             root, false);
    for (int side : {-1, 1})
        kit::Box(side < 0 ? "WardrobeSideNear" : "WardrobeSideFar",
                 {side * (kWidthW / 2 - 0.015f), kTall / 2, 0}, {0.03f, kTall, kDepth}, body, root,
                 false);
    kit::Box("WardrobeTop", {0, kTall - 0.015f, 0}, {kWidthW, 0.03f, kDepth}, body, root, false);
    kit::Box("WardrobePlinth", {0, 0.05f, 0}, {kWidthW, 0.1f, kDepth}, body, root, false);
    kit::Box("WardrobeRod", {0, 1.75f, -0.02f}, {kWidthW - 0.06f, 0.025f, 0.025f},
             kit::Matte(kBrass), root, false);

    // What hangs inside: a raincoat on its hanger and a pair of shoes below it.
    GameObject* coat = GameObject::Create("Raincoat", root);
    // The origin is at floor height, so the parts below use heights from the floor: the shoes,
    // 0.07 tall and centred at 0.135, stand on the plinth's top at 0.1. They are children of the
    // coat, so one SetActive and one entry in contentsOnOpen cover both.
    coat->transform()->SetLocalPosition({-0.12f, 0, -0.02f});
    kit::Box("RaincoatHanger", {0, 1.7f, 0}, {0.42f, 0.02f, 0.02f}, kit::Matte(kBrass),
             coat->transform(), false);
    kit::Box("RaincoatBody", {0, 1.22f, 0}, {0.44f, 0.92f, 0.16f},
             kit::Matte(Color(0.55f, 0.45f, 0.12f), nullptr, Color(0.06f, 0.05f, 0.01f)),
             coat->transform(), false);
    for (int side : {-1, 1})
        kit::Box(side < 0 ? "ShoeNear" : "ShoeFar", {0.1f + side * 0.07f, 0.135f, 0.08f},
                 {0.1f, 0.07f, 0.26f}, kit::Matte(Color(0.15f, 0.05f, 0.04f)), coat->transform(),
                 false);
    coat->SetActive(false);
    wardrobe->contentsOnOpen.push_back(coat);

    GameObject* hinges = GameObject::Create("WardrobeHinges", root);
    hinges->transform()->SetLocalPosition({0, 0, kDepth / 2});
    // This also turns the frame's +Y to the wardrobe's -Z, which is why a door's height goes in
    // the third coordinate below.
    hinges->transform()->SetLocalRotation(Quaternion::Euler(-90, 0, 0));  // its Z is up
    const auto wood = textures::DoorWood();
    for (int side : {1, -1}) {
        // The left door, seen from the corridor, hangs on the far side (+X of the wardrobe).
        const std::string name = side > 0 ? "WardrobeDoorLeft" : "WardrobeDoorRight";
        GameObject* door = GameObject::Create(name, hinges->transform());
        // Leaves 0.52 wide, hinged 0.53 from the middle, leave a 2 cm slit between them when shut.
        // The height 1.03 is the middle of a 1.9 tall leaf, which spans 0.08 to 1.98.
        door->transform()->SetLocalPosition({side * (kWidthW / 2 - 0.02f), 0, kTall / 2 + 0.03f});
        door->transform()->SetLocalRotation(Quaternion::Euler(90, 0, 0));  // wardrobe axes
        const float leaf = kWidthW / 2 - 0.03f;
        // Shifted by half its width toward the middle, so the door's origin stays on the leaf's
        // outer edge; a leaf centred on the origin would spin about its own middle.
        kit::Box(name + "Leaf", {-side * leaf / 2, 0, 0.015f}, {leaf, kTall - 0.1f, 0.03f},
                 kit::Matte(Color::white(), wood), door->transform(), false);
        kit::Box(name + "Knob", {-side * (leaf - 0.05f), 0, 0.045f}, {0.03f, 0.1f, 0.03f},
                 kit::Matte(kBrass), door->transform(), false);
        (side > 0 ? wardrobe->leftDoor : wardrobe->rightDoor) = door->transform();
    }
}

// A lamp on the table; the zone's scene events switch its light and the glow of its bulb.
struct Lamp {
    Light* light = nullptr;
    MeshRenderer* bulb = nullptr;
};

Lamp BuildLamp(Vector3 base) {
    kit::Box("LampBase", base + Vector3{0, 0.015f, 0}, {0.14f, 0.03f, 0.14f}, kit::Matte(kBrass),
             nullptr, false);
    kit::Box("LampStem", base + Vector3{0, 0.17f, 0}, {0.02f, 0.3f, 0.02f}, kit::Matte(kBrass),
             nullptr, false);
    kit::Box("LampShade", base + Vector3{0, 0.36f, 0}, {0.22f, 0.12f, 0.22f},
             kit::Matte(Color(0.85f, 0.75f, 0.55f)), nullptr, false);
    GameObject* bulb = kit::Box("LampBulb", base + Vector3{0, 0.29f, 0}, {0.07f, 0.07f, 0.07f},
                                kit::Matte(Color(0.9f, 0.9f, 0.85f)), nullptr, false);
    auto* renderer = bulb->GetComponent<MeshRenderer>();
    renderer->mesh = PrimitiveMesh::Sphere;
    // The light sits just below the shade, whose lower edge is at 0.30. It starts disabled because
    // the player spawns at z = -2, outside the lamp zone.
    Light* light = kit::PointLight("LampLight", base + Vector3{0, 0.26f, 0}, kLampGlow, 1.4f, 3.5f);
    light->SetEnabled(false);
    return {light, renderer};
}

void SwitchLamp(const Ref<Light>& light, const Ref<MeshRenderer>& bulb, bool on) {
    light->SetEnabled(on);
    bulb->material.emission = on ? kLampGlow : Color::black();
}

void BuildNoteCorner() {
    const float x = -kWidth / 2 + 0.27f;
    kit::Box("NoteTableTop", {x, 0.74f, kNoteZ + 0.1f}, {0.5f, 0.04f, 0.7f}, kit::Matte(kWood));
    for (float dx : {-0.2f, 0.2f})
        for (float dz : {-0.3f, 0.3f})
            kit::Box("NoteTableLeg", {x + dx, 0.36f, kNoteZ + 0.1f + dz}, {0.04f, 0.72f, 0.04f},
                     kit::Matte(kDarkWood), nullptr, false);

    GameObject* note = Usable("Note", nullptr, {x + 0.03f, 0.765f, kNoteZ}, {0.24f, 0.02f, 0.3f});
    note->transform()->SetLocalRotation(Quaternion::Euler(0, 8, 0));
    // The quad's width runs down the corridor and its top points at the wall, so the page reads
    // upright to a player facing the left wall, apart from the 8 degrees it takes from its parent.
    Picture("NotePaper", note->transform(), {0, 0.003f, 0}, Quaternion::Euler(90, -90, 0), 0.3f,
            0.22f, kit::Matte(Color::white(), art::NotePaper(), Color(0.1f, 0.1f, 0.09f)));
    auto* text = note->AddComponent<game::TextInteractable>();
    text->normalText =
        "관리실 안내\n\n이 복도는 매일 밤 점검합니다.\n평소와 다른 것을 보면\n"
        "뒤로 돌아가 주십시오.\n\n- 관리인";
    // NanumFont returns null when the file isn't beside the default font, so this field and
    // anomalyFont may both be null.
    text->normalFont = art::NanumFont("NanumMyeongjo.ttf");
    text->anomalyText =
        "관리실 안내\n\n이 복도는 끝나지 않습니다.\n당신은 어제도 여기 있었습니다.\n"
        "돌아가도 소용없습니다.\n\n- 당신";
    text->anomalyFont = art::NanumFont("NanumBarunGothic.ttf");
    text->glitchText = true;

    Lamp lamp = BuildLamp({x - 0.05f, 0.76f, kNoteZ + 0.3f});
    GameObject* zone = GameObject::Create("LampZone");
    zone->SetLayer(Physics::IgnoreRaycastLayer);  // never in the way of the notice's look test
    const float length = kLampZoneEndZ - kLampZoneStartZ;
    // The zone is 24 - 18 = 6 long, so its centre is at z = 21. It fills the corridor from wall to
    // wall and floor to ceiling, and the note, picture, radio and notice all stand within its
    // length.
    zone->transform()->SetPosition({0, corridor::kHeight / 2, kLampZoneStartZ + length / 2});
    auto* volume = zone->AddComponent<BoxCollider>();
    volume->size = {kWidth, corridor::kHeight, length};
    volume->isTrigger = true;
    auto* hook = zone->AddComponent<game::PlayerTriggerEvent>();
    // The Lamp struct is a local that ends with this function, so both handlers take its two
    // pointers by value, as Refs; a reference to it would dangle.
    hook->onTriggerEnter.Bind(
        [light = Ref<Light>(lamp.light), bulb = Ref<MeshRenderer>(lamp.bulb)] {
            SwitchLamp(light, bulb, true);
        });
    hook->onTriggerExit.Bind([light = Ref<Light>(lamp.light), bulb = Ref<MeshRenderer>(lamp.bulb)] {
        SwitchLamp(light, bulb, false);
    });
}

void BuildPicture() {
    GameObject* picture =
        Usable("Picture", nullptr, {-kWidth / 2 + 0.025f, 1.55f, kPictureZ}, {0.05f, 0.62f, 0.82f});
    // The frame's front face is at x = 0.02, and the canvas at 0.021 clears it by 1 mm. The frame
    // is sized in corridor axes and needs no turn, while the quad has to be turned to face +X.
    kit::Box("PictureFrame", {0, 0, 0}, {0.04f, 0.62f, 0.82f}, kit::Matte(kDarkWood),
             picture->transform(), false);
    const auto landscape = art::Landscape();
    Picture("PictureCanvas", picture->transform(), {0.021f, 0, 0}, Quaternion::Euler(0, -90, 0),
            0.7f, 0.5f, kit::Matte(Color::white(), landscape));
    auto* image = picture->AddComponent<game::ImageInteractable>();
    image->normalImage = landscape;
    image->anomalyImages = {art::LandscapeWatched()};
    image->grayscaleOnAnomaly = true;
    image->flipOnAnomaly = true;
}

void BuildRadio() {
    const float x = -kWidth / 2 + 0.18f;
    kit::Box("RadioStand", {x, 0.4f, kRadioZ}, {0.34f, 0.8f, 0.5f}, kit::Matte(kDarkWood));
    // The stand is 0.8 high and the body 0.22, so a centre at 0.91 sets the radio on top of it.
    // Local +X faces the corridor, which is where the grille and dial go.
    GameObject* radio =
        Usable("Radio", nullptr, {x + 0.02f, 0.91f, kRadioZ}, {0.22f, 0.22f, 0.38f});
    Transform* t = radio->transform();
    kit::Box("RadioBody", {0, 0, 0}, {0.22f, 0.22f, 0.38f}, kit::Matte(Color(0.45f, 0.3f, 0.2f)), t,
             false);
    kit::Box("RadioGrille", {0.112f, 0.01f, -0.06f}, {0.005f, 0.15f, 0.2f},
             kit::Matte(Color(0.2f, 0.17f, 0.14f)), t, false);
    kit::Box("RadioDial", {0.112f, 0.02f, 0.12f}, {0.006f, 0.07f, 0.07f},
             kit::Matte(Color(0.9f, 0.85f, 0.7f), nullptr, Color(0.2f, 0.18f, 0.1f)), t, false);
    kit::Box("RadioAntenna", {-0.05f, 0.26f, 0.12f}, {0.008f, 0.3f, 0.008f}, kit::Matte(kBrass), t,
             false);
    auto* source = radio->AddComponent<AudioSource>();
    source->spatialBlend = 1;
    auto* sound = radio->AddComponent<game::SoundInteractable>();
    sound->audioSource = source;
    sound->normalClip = art::MusicBox();
    sound->anomalyClips = {art::MusicBoxDistorted()};
}

// A plate whose text changes while the player looks straight at it, and back when he looks away.
void BuildNotice() {
    // Not put on the interactable layer, unlike the pieces made by Usable: the plate is looked at,
    // not used.
    GameObject* plate = GameObject::Create("NoticePlate");
    plate->transform()->SetPosition({-kWidth / 2 + 0.015f, 1.65f, kNoticeZ});
    plate->AddComponent<BoxCollider>()->size = {0.03f, 0.4f, 0.8f};
    kit::Box("NoticeBoard", {0, 0, 0}, {0.02f, 0.4f, 0.8f}, kit::Matte(Color(0.85f, 0.83f, 0.76f)),
             plate->transform(), false);
    TextMesh* text = kit::WorldText("NoticeText", {0.012f, 0, 0}, kNoticeText, 64, 0.0011f,
                                    Color(0.15f, 0.15f, 0.18f), plate->transform());
    text->transform()->SetLocalRotation(Quaternion::Euler(0, -90, 0));  // read from the corridor
    auto* hook = plate->AddComponent<game::MainCameraRayCastEvent>();
    hook->onRaycastHit.Bind([text = Ref<TextMesh>(text)] {
        text->text = kNoticeWatchedText;
        text->color = Color(0.7f, 0.05f, 0.05f);
    });
    // Restores the plate by writing the starting text and colour again, not from a saved copy, so
    // a change to the values given to WorldText above must be repeated here.
    hook->onRaycastMiss.Bind([text = Ref<TextMesh>(text)] {
        text->text = kNoticeText;
        text->color = Color(0.15f, 0.15f, 0.18f);
    });
}

}  // namespace

void BuildFurniture() {
    BuildCabinet();
    BuildWardrobe();
    BuildNoteCorner();
    BuildPicture();
    BuildRadio();
    BuildNotice();
}

}  // namespace scenes::furniture
