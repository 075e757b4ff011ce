#pragma once

#include <memory>

#include "engine/render/Texture.h"

// Pictures of the corridor, drawn in code.
namespace scenes::textures {

std::shared_ptr<engine::Texture> WallPaper();
std::shared_ptr<engine::Texture> FloorTiles();
std::shared_ptr<engine::Texture> CeilingPanels();
std::shared_ptr<engine::Texture> DoorWood();
// Notice posters on the walls; index picks one of a few designs.
std::shared_ptr<engine::Texture> Poster(int index);
// The green "exit" plate over the end door.
std::shared_ptr<engine::Texture> ExitSign();

}  // namespace scenes::textures
