#pragma once
// BattleCaptions.h: the printed captions of the battlefield's panels (scene content, not game messages).
struct BattleCaptions {
    // The order menu, in order code order.
    static constexpr const char* orders[9] = {
        "前军突击",   // the front rank charges
        "前军后退",   // the front rank falls back
        "分散",       // disperse to the flanks
        "集合",       // fall in
        "待命",       // hold
        "全军突击",   // all-out assault
        "计策",       // tactics
        "武将突击",   // the general charges
        "撤退",       // retreat
    };
    static constexpr const char* wu = "武";        // strength, before its number on the display
    static constexpr const char* bing = "兵";      // troops, likewise
};
