#pragma once
// CampaignCaptions.h: the printed captions of the campaign map's panels (scene content, not game
// messages). The game's messages are in ZhongWen, the kit's captions in UiCaptions.
struct CampaignCaptions {
    // The campaign menu's rows, top to bottom; the last is the quit to the title.
    static constexpr const char* chazhaowujiang = "查找武将";   // find a general
    static constexpr const char* shilitu = "势力图";            // power map
    static constexpr const char* shuoming = "说明";             // help
    static constexpr const char* huibiaoti = "回标题";          // back to the title
};
