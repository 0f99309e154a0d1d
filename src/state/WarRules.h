#pragma once
// WarRules.h: the capture roll and the experience of a level band, shared by the campaign's
// instant wars and the duel selection, which apply their outcomes each in its own way.

// Experience between level and level + 1 (GetLevelExperience(level + 1) - GetLevelExperience(level)).
int LevelBand(int level);

// A win's experience: LevelBand(level) / divisor, truncating, never below 0 (the band past
// level 49 is negative, and a win must not cost experience).
int BandGain(int level, int divisor);

// b of the capture roll: 1 when the general holds a horse (items 27..30), plus 3 when he is the
// monarch of his king and that king holds at least one city. 0 for an index with no record.
int CaptureBonus(int loserIdx);

// The roll r (0..99) captures when it exceeds 50 + 25 * (b - escape).
bool IsCaptured(int b, int escape, int r);

// Draws r once from the game's source and tells whether the loser is captured. Changes nothing:
// the callers apply the capture or the escape. False without a draw for an index with no record.
bool RollCapture(int loserIdx);
