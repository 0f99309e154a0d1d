#pragma once
// CampaignCaptions.h: the printed captions of the campaign map's panels (scene content, not game
// messages). The game's messages are in ZhongWen, the kit's captions in UiCaptions.
struct CampaignCaptions {
    // The campaign menu's rows, top to bottom; the last is the quit to the title.
    static constexpr const char* chazhaowujiang = "查找武将";   // find a general
    static constexpr const char* shilitu = "势力图";            // power map
    static constexpr const char* shuoming = "说明";             // help
    static constexpr const char* huibiaoti = "回标题";          // back to the title

    // The city command panel's five rows, by row index.
    static constexpr const char* chuzheng = "出征";             // expedition
    static constexpr const char* zhengbing = "征兵";            // conscription
    static constexpr const char* wujiang = "武将";              // generals
    static constexpr const char* fulu = "俘虏";                 // prisoners; also the card's caption
    static constexpr const char* renmingtaishou = "任命太守";   // appoint a prefect
    static constexpr const char* commands[5] = {chuzheng, zhengbing, wujiang, fulu, renmingtaishou};

    // The city card's captions beside the kit's (UiCaptions) and the texts' (ZhongWen).
    static constexpr const char* taishou = "太守";              // prefect
    static constexpr const char* shibing = "士兵";              // soldiers: foot soldiers only

    // Conscription's three commands and the captions of its general and city.
    static constexpr const char* buman = "补满";                // fill to the maximum
    static constexpr const char* bingzhong = "兵种";            // change arms
    static constexpr const char* wancheng = "完成";             // done
    static constexpr const char* qibing = "骑兵";               // cavalry
    static constexpr const char* bubing = "步兵";               // foot soldiers

    // The titles of the prefect list and the generals pages.
    static constexpr const char* xuanzetaishou = "选择太守";    // choose a prefect
};
