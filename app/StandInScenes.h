#pragma once
// StandInScenes.h: scenes that stand in until their screens are built: the title with its way to
// a new game, and the internal affairs between two campaign years.

// "StartScene" (build index 0) and "InternalAffairs".
void RegisterStandInScenes();

// A new game: scenario 2 (MOD02) for king 0, a fresh world, the calendar and the campaign set
// back as a new game starts, then the fading switch to "Strategy".
void StartNewGame();
