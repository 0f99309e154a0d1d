#pragma once
// SGCaptions.h: the printed captions of the duel selection's panels (scene content, not game
// messages; the game's own words come from ZhongWen).
struct SGCaptions {
    // The menu, in its order: to war, formation, row, information, retreat.
    static constexpr const char* chuzhan = "出战";
    static constexpr const char* zhenfa = "阵法";
    static constexpr const char* duilie = "队列";
    static constexpr const char* qingbao = "情报";
    static constexpr const char* chetui = "撤退";

    static constexpr const char* bingli = "兵力";        // troops: top bars and rows
    static constexpr const char* fangyu = "防御";        // defense: the duellists' cards
    static constexpr const char* dixing = "地形";        // terrain
    static constexpr const char* xuanzezhenfa = "选择阵法";   // title of the formation panel
    static constexpr const char* xuanzeduilie = "选择队列";   // title of the row panel
    static constexpr const char* chetuiwen = "全军撤退吗？";  // the retreat confirmation's question
    static constexpr const char* queding = "确定";       // OK
    static constexpr const char* quxiao = "取消";        // cancel
    static constexpr const char* wujiangliebiao = "武将一览";  // title of the information browser's list
};
