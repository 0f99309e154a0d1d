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

    // Buttons of the questions and confirmations.
    static constexpr const char* queding = "确定";              // OK
    static constexpr const char* quxiao = "取消";               // cancel
    static constexpr const char* shi = "是";                    // yes
    static constexpr const char* fou = "否";                    // no

    // The expedition: its areas' captions, the prisoner question, the commander list's title.
    static constexpr const char* daizoufulu = "带走城中俘虏吗？";   // take the city's prisoners along?
    static constexpr const char* xuanzezhujiang = "选择主将";   // choose the commander
    static constexpr const char* daizoujinqian = "带走金钱";    // money taken
    static constexpr const char* chuzhengwujiang = "出征武将";  // generals who march
    static constexpr const char* zuiduowuren = "最多五人";      // five at most
    static constexpr const char* mingzi = "姓名";               // the rows' column heads
    static constexpr const char* dengji = "等级";
    static constexpr const char* wuli = "武力";
    static constexpr const char* zhili = "智力";
    static constexpr const char* bingli = "兵力";

    // The army command panel's five rows, by row index, and its card's captions.
    static constexpr const char* xingjun = "行军";              // march
    static constexpr const char* zhuzha = "驻扎";               // garrison
    static constexpr const char* rucheng = "入城";              // enter the city
    static constexpr const char* armyCommands[5] = {wujiang, xingjun, zhuzha, fulu, rucheng};
    static constexpr const char* zhujiang = "主将";             // commander
    static constexpr const char* mubiao = "目标";               // destination
    static constexpr const char* bingshi = "兵士";              // troops, cavalry counted
    static constexpr const char* xuanzemubiao = "请点选行军目标城市";   // the destination choice's hint

    // The campaign menu's quit question and its panels' titles.
    static constexpr const char* quitQuestion = "回到标题画面？";
    static constexpr const char* huiqubiaoti = "进度不会保存";  // the quit keeps no game
    static constexpr const char* qianwang = "前往此处？";   // the finder's confirmation
    static constexpr const char* junzhu = "君主";

    // The help, four pairs of lines beside the flag, the army, the mini-map and the date.
    static constexpr const char* helpTitle = "说明";
    static constexpr const char* helpTexts[8] = {
        "点击城旗：打开城市的命令",
        "城旗的颜色表示所属势力，无旗之城无人占领",
        "点击军旗：打开军队的命令",
        "军队举着君主的旗帜，沿道路行军",
        "点击空地：打开此菜单",
        "按住拖动：移动地图，返回键：回到上一步",
        "左上角是日期：每五秒过一个月",
        "十二月过后，进入下一年的内政",
    };
};
