#pragma once

#include "scenes/Corridor.h"

// The corridor's furniture and examine props, and the two scene hooks: where each stands,
// shared with the tests that walk to them.
namespace scenes::furniture {

// Right wall: a low cabinet with two drawers side by side, then a wardrobe in the wall's recess.
inline constexpr float kCabinetZ = 13.0f;
inline constexpr float kDrawerSpacing = 0.6f;  // the two drawers sit half of it either side
inline constexpr float kWardrobeZ = corridor::kRecessZ;
// Left wall: the note on a table under a lamp, the picture, the radio, the notice plate.
inline constexpr float kNoteZ = 18.7f;
inline constexpr float kPictureZ = 21.3f;
inline constexpr float kRadioZ = 22.8f;
inline constexpr float kNoticeZ = 23.6f;
// The lamp over the note is lit while the player walks between these.
inline constexpr float kLampZoneStartZ = 18.0f;
inline constexpr float kLampZoneEndZ = 24.0f;

inline constexpr const char* kNoticeText = "조용히 걸어 주세요";
inline constexpr const char* kNoticeWatchedText = "보고 있어";

// Every piece on the prompt's layer with its collider on the object that carries it.
void BuildFurniture();

}  // namespace scenes::furniture
