#pragma once
// Registers every scene and object template of the game.
void RegisterGameScenes();
