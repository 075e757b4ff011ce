#pragma once

namespace rendertest {

// A dim corridor of boxes: ceiling lamps with point lights, a spot light on the end door, fog,
// posters, a world-space floor sign and a screen caption over a half-transparent panel.
inline constexpr const char* kCorridorFixtureScene = "RenderFixtureCorridor";

void BuildCorridorFixture();
// Registers BuildCorridorFixture under kCorridorFixtureScene.
void RegisterCorridorFixture();

}  // namespace rendertest
