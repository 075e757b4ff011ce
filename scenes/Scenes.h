#pragma once

namespace scenes {

// Registers "MainMenu", "GameScene" and "EndingScene" with the scene manager.
void RegisterScenes();

}  // namespace scenes
