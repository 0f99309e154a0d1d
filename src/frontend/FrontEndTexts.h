#pragma once
// FrontEndTexts.h: the printed texts of the front end's screens (scene content).
#include <array>

struct FrontEndTexts {
    static constexpr const char* gameName = "逐鹿";
    static constexpr const char* kaishiyouxi = "开始游戏";
    static constexpr const char* duqujindu = "读取进度";
    static constexpr const char* yinliangshezhi = "音量设置";
    static constexpr const char* tuichuyouxi = "退出游戏";
    static constexpr const char* xiugaijindu = "修改进度";
    static constexpr const char* yinxiao = "音效";
    static constexpr const char* yinyue = "音乐";
    static constexpr const char* xuanzejunzhu = "选择君主";
    static constexpr const char* xuanzejuben = "选择剧本";
    static constexpr const char* queding = "确定";
    static constexpr const char* quxiao = "取消";
    // Our five scenarios' titles, in scenario order.
    static constexpr std::array<const char*, 5> modTitles = {
        "剧本一  群雄并起", "剧本二  诸侯争霸", "剧本三  南北相持", "剧本四  西风东渐", "剧本五  五王逐鹿"};
    // The fallen king's lament under the dusk field; ZhongWen's line comes first.
    static constexpr const char* overLine = "胜败乃兵家常事，他日卷土重来！";
    // The epilogue, paragraph by paragraph, rising over the capital at dawn.
    static constexpr std::array<const char*, 12> epilogue = {
        "烽烟散尽，",
        "四海之内再无刀兵。",
        "昔日群雄割据，城池易主，",
        "百姓流离于道路。",
        "今者车同轨，书同文，",
        "关隘尽开，商旅往来。",
        "田野复垦，仓廪渐实，",
        "老者得以安享天年。",
        "功臣名将各归其位，",
        "史官执笔，记此盛世。",
        "天下一统，",
        "万民同庆太平。"};
};
