#pragma once

namespace scenes {

// Registers "MainMenu", "GameScene" and "EndingScene" with the scene manager.
void RegisterScenes();

void BuildMainMenu();
void BuildGameScene();
void BuildEndingScene();
// The ad service, which the first scene that holds it keeps for the whole run.
void BuildAdService();

}  // namespace scenes
