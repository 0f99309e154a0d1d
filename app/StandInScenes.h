#pragma once
// StandInScenes.h: the scene that stands in until its screen is built: the title with its way to
// a new game.

// "StartScene" (build index 0).
void RegisterStandInScenes();

// A new game: scenario 2 (MOD02) for king 0, a fresh world, the calendar and the campaign set
// back as a new game starts, then the fading switch to "Strategy".
void StartNewGame();
