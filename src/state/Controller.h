#pragma once
// Controller.h: the scenario, the player's king and the year, carried from scene to scene.
// They outlive Informations::Reset; only the loaders, the king choice and the calendar write them.

class Controller {
public:
    static constexpr int kFirstYear = 190;        // a new game's year

    static inline int MODSelect   = 1;            // scenario 0..4; asset "MOD0" + (MODSelect + 1)
    static inline int kingIndex   = 0;            // the player's king; -1 none (every king the computer's)
    static inline int historyTime = kFirstYear;   // current year

    static void ResetForTests();                  // back to the values at process start
};
