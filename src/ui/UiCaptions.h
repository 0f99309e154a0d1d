#pragma once
// UiCaptions.h: the printed captions of the kit's standard panels (scene content, not game messages).
struct UiCaptions {
    static constexpr const char* fanhui = "返回";      // back: the on-screen back button
    static constexpr const char* junzhu = "君主";      // king
    static constexpr const char* guanzhi = "官职";     // job
    static constexpr const char* bingli = "兵力";      // troops
    static constexpr const char* jingyan = "经验";     // experience
    static constexpr const char* daoju = "道具";       // item
    static constexpr const char* yubeibing = "预备兵"; // reservists
    static constexpr const char* fangyu = "防御";      // defense
    static constexpr const char* renkou = "人口";      // population
    static constexpr const char* jinqian = "金钱";     // money
    static constexpr const char* bingzhong = "兵种";   // troop types: title of the arms tab
    static constexpr const char* zhenxing = "阵形";    // formations: title of the formation tab
    static constexpr const char* jineng = "计策";      // tactics: title of the tactics tab
};
