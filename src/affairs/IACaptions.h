#pragma once
// IACaptions.h: the printed captions of the internal affairs' screens (scene content, not game messages).
struct IACaptions {
    // The eleven commands, by number.
    static constexpr const char* commands[11] = {
        "使用道具",   // use items
        "武将情报",   // the generals
        "招降俘虏",   // persuade prisoners
        "搜索人才",   // search
        "加强城防",   // fortify
        "开发城市",   // develop
        "势力分布",   // power map
        "武将升迁",   // promotion
        "结束内政",   // end of affairs
        "保存进度",   // save
        "回到标题",   // back to the title
    };
    static constexpr const char* neizheng = "内政";            // internal affairs: the menu's title
    static constexpr const char* jieshuneizheng = "结束本年度的内政吗？";   // end this year's affairs?
    static constexpr const char* queding = "确定";             // OK
    static constexpr const char* quxiao = "取消";              // cancel
    static constexpr const char* baocunjindu = "保存进度";     // save: the save screen's title
    static constexpr const char* fugai = "要覆盖这个进度吗？";  // overwrite this save?
    static constexpr const char* wujiangliebiao = "武将一览";  // the generals: the list's title
    static constexpr const char* daojuliebiao = "库存道具";   // use items: the stored objects' title
    static constexpr const char* junzhuliebiao = "群雄割据";   // the rival kings: the king list's title
};
