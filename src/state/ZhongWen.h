#pragma once
// ZhongWen.h: every text the game shows: name tables by index or bit mask, and the message
// fragments, labels and dialogue lines that screens join into sentences by plain concatenation.
#include <memory>
#include <string>
#include <vector>

class ZhongWen {
public:
    static const ZhongWen& Instance();

    // Names by index; "" outside the table.
    std::string GetGeneralName(int idx) const;     // 0..254
    std::string GetGeneralName1(int idx) const;    // for lists: a two-character name XY as "X  Y"
    std::string GetKingName(int idx) const;        // king of scenario Controller::MODSelect; "" for the remnant king
    std::string GetCityName(int idx) const;        // 0..47
    std::string GetMagicName(int idx) const;       // tactic id 0..49
    std::string GetEquipmentName(int idx) const;   // 0..30
    std::string GetJobsName(int idx) const;        // 0..49

    // Names of the lowest set bit of a mask; "" for 0, a negative mask or a bit with no name
    // (the 2048 of a general without troop types, the bit 31 of one without formations).
    std::string GetArmsName(int code) const;       // bits 0..10
    std::string GetFormationName(int code) const;  // bits 0..6

    // Messages and labels.
    std::string ren = "人";  // persons
    std::string nian = "年";  // year: after a year number
    std::string bingfu = "兵符";  // troop tally
    std::string zhishu = "之书";  // book of: after a formation name it names a formation item
    std::string jublzh = "具备了指挥";  // has gained command of
    std::string denengli = "的能力。";  // ... ability.: end of the jublzh sentence
    std::string xuehuile = "学会了";  // has learned
    std::string xiexia = "卸下";  // take off: the list entry that removes a general's item
    std::string wurenzhanling = "无人占领";  // unoccupied: owner and prefect of a city without a king
    std::string dengji = "等级";  // level: label in general lists
    std::string wuli = "武力";  // strength: label in general lists
    std::string zhili = "智力";  // intellect: label in general lists
    std::string ming = "命";  // appoint: ming + general name + wei + city name + taishou
    std::string wei = "为";  // as: see ming
    std::string taishou = "太守";  // prefect: see ming
    std::string xiyuan = "西元";  // A.D.: before a year number
    std::string yue = "月";  // month: after a month number
    std::string niezhengzhongle = "内政时间到了....";  // time for internal affairs...: the year is over
    std::string qiantichuzhen = "全体出阵放弃";  // all march out, abandoning: + city name + cheng
    std::string cheng = "城？";  // city?: end of the qiantichuzhen question
    std::string chengTarget = "城";  // city: after a city name
    std::string budui = "部队";  // troops: after a commander's name
    std::string jun = "军";  // army: after a king's, the bandits' or a commander's name
    std::string daozei = "盗贼";  // bandits: the name shown for the remnant king slot
    std::string zhaoxiang_no = "没有抓到任何武将。";  // no general has been captured.
    std::string zhaoxiang_ask = "将军，请加入我方，共创和平大业。";  // after a prisoner's name: general, join us and build peace together
    std::string zhaoxiang_guilai = "将军安全归来，请再随我一起出征吧！";  // after the king's own freed general's name: back safe, march with me again!
    std::string zhaoxiang_buzai = "目前不在城中，无法登用。";  // after a prisoner's name: not in a city, cannot be recruited
    std::vector<std::string> zhaoxiang_wenda = {   // prisoner talk, pairs (answer 2d, reaction 2d+1):
        "多谢大人爱戴，我愿效犬马之劳！", "太好了....",                     // 0 an enemy prisoner joins
        "你别多费唇舌了，忠臣不事二主！！", "唉！真是可惜....",             // 1-4 refusals, by loyalty
        "奸贼！！我是不会加入你的！", "唉！完全失败了....",
        "我是不会加入你的！！", "唉！失败了....",
        "多谢大人爱护，但人各有志何必强求....", "嗯！请再考虑考虑....",
        "末将必定赴汤蹈火！", "嗯，很好....",                               // 5 the king's own general comes back
    };
    std::string meiyouwujiang = "没有可以执行命令的武将。";  // no general can carry out the command.
    std::string sousuo_nothing = "什么都找不到....";  // found nothing at all...
    std::string sousuo_rencai = "我找到了一名人才，请大人会见他。";  // I have found a talent; please receive him, my lord.
    std::string sousuo_rencai_ask = "将军，请加入我方，共创和平大业。";  // after the found general's name: the invitation of zhaoxiang_ask
    std::vector<std::string> sousuo_rencai_wenda = {   // found-talent talk: accepts, then refuses
        "多谢大人爱戴，我愿效犬马之劳！", "嗯！这真是我军之福哪....",
        "多谢大人爱戴，我只想乐于农耕锄，懒于应付\n俗务，请恕在下不能答应！", "唉！真是可惜....",
    };
    std::string sousuo_wupin = "找到了物品";  // found an item: + item name
    std::string chucheng = "城防御力增加";  // city: defense rose by: city name + this + amount
    std::string kaifa = "城人口增加";  // city: population rose by: city name + this + amount
    std::string shengqian_no = "没有可以升迁的武将。";  // no general can be promoted.
    std::string shengqian_feng = "现在封";  // I now appoint: + general name + shengqian_wei + job name
    std::string shengqian_wei = "为";  // as: see shengqian_feng
    std::string shengqian_answer = "多谢大人！我当誓死效忠大人！";  // the promoted general's thanks
    std::string jindu = "进度";  // record: save-slot label before the slot numeral
    std::string chengshu = "城数";  // cities: save-slot label before the city count
    std::string wujiang = "武将";  // generals: save-slot label before the general count
    std::string shijian = "时间";  // time: save-slot label before the year
    std::vector<std::string> shuzi = {"一", "二", "三", "四", "五", "六", "七", "八"};   // save slots 0..7
    std::string zaodao = "遭到";  // suffered
    std::string degongji = "的攻击！";  // 's attack!: end of the zaodao sentence
    std::string quanjuntuji = "全军突击！";  // all troops, charge!
    std::string wojundasheng = "我军大胜！俘虏敌将";  // great victory! we captured the enemy general
    std::string wojunshengli = "我军胜利！！";  // we won!!
    std::string wozhanbai = "我战败被俘了....";  // I was beaten and captured...
    std::string henyihan = "很遗憾，我战败了....";  // sadly, I was beaten...
    std::string wojundahuoquansheng = "我军大获全胜！！";  // total victory!!: the war is won
    std::string womengbeifude = "我们被俘的武将救回来了!";  // our captured generals have been rescued!
    std::string womenfulule = "我们俘虏了敌方武将";  // we captured the enemy general: + general name + tanhao
    std::string wojunzhanbai = "我军战败....";  // our army was beaten...: the war is lost
    std::string fuludewujiang = "俘虏的武将逃回去了....";  // the captured generals escaped back...
    std::string beifulule = "将军被敌军俘虏了！";  // after a general's name: general was captured by the enemy!
    std::string qingkuangbumiao = "情况不妙全军撤退....";  // things look bad, all troops retreat...
    std::string wojun = "我军";  // our army: opens the encounter and assault announcements
    std::string zaoyu = "遭遇";  // encountered
    std::string fashengzhandou = "，发生战斗！";  // , battle breaks out!
    std::string gongji = "攻击";  // attacks
    std::string houlie = "后列";  // rear row
    std::string qianlie = "前列";  // front row
    std::string jieshuyu = "经过多年的征战，统一中国的梦想终于实现了！";  // victory line
    std::string yu = "于";  // in
    std::string tongyile = "统一了全中国。";  // unified all of China.
    std::string henyihantongyi = "很遗憾，统一中国的梦想无法实现了....";  // game-over line
    std::string daohao = "，";  // comma
    std::string tanhao = "！";  // exclamation mark
    std::string cheatSaveOver = "存档完成!";  // saved!
    std::string cheatCanNotSelect = "不能更改君主所在城市!";  // the monarch's city cannot be changed!
    std::string cheatSelectCity = "请先选择城市!";  // select a city first!
    std::string cheatSelectGeneral = "请先选择武将!";  // select a general first!
    std::string cheatFailChangeCity = "不能更改城市!";  // the city cannot be changed!
    std::string cheatFailChangeKing = "不能更改君主!";  // the king cannot be changed!
    std::string cundangshibai = "存档失败!";  // the save failed!: the save screens' tip
    std::string speedUp = "加速";  // speed up
    std::string normalSpeed = "正常";  // normal: label of that button while the battle runs sped up
    // Whole duel opening lines, and pairs around the speaker's own name (2d, name, 2d+1).
    std::vector<std::string> chuzhan1 = {
        "就让你看看我的厉害！", "反贼，还不速速下马受缚！",
        "不知死活的家伙，这不是你该来的地方！", "你的人头我是要定了，有什么遗言快交代吧！",
    };
    std::vector<std::string> chuzhan2 = {
        "和我", "交手，你一定会后悔的！",
        "敢和我", "交手？来吧！",
        "谁敢和我", "交手！",
        "我乃", "，不怕死的人尽管过来吧！",
        "和我", "交手是你一生最大的错误！",
        "", "在此，谁敢与我决一死战！",
        "我乃", "是也！",
        "我是", "，来比试一下吧！",
    };
    std::vector<std::string> chuzhan3, chuzhan4, chuzhan5;   // spare line sets, unused
    // The winner's line after a duel won by combat, and after the loser fled.
    std::vector<std::string> shengli1 = {
        "凭这两三招也敢出来献丑！", "你想赢我，还早一百年啊！", "就这点本事，也敢出来！",
        "早说过你会后悔的....", "真是不堪一击！", "要我手下留情，不嫌太晚了吗！",
        "凭你的身手，滚回家吃奶吧，哈哈哈....",
    };
    std::vector<std::string> shengli2 = {
        "不要脸，每次都逃！", "哼，下次再宰了你！", "说到逃跑，你倒是满在行的....",
        "不知羞耻的家伙，有胆回头再与我较量！", "别跑那么快，小心跌下马来！",
    };
    std::vector<std::string> shengli3;   // spare, unused

    // Every king name of the five scenarios once, in flag order; entry 18 is the remnant
    // king's "". A king's flag is "Flag" + (1 + the first index whose entry is his name).
    std::vector<std::string> kingNames;

    // Spare texts that no screen shows yet.
    std::string sousuo_rencai_xinku = "辛苦了";
    std::string sousuo_rencai_xinku_da = "为大人效力，何来辛苦！";
    std::string womenfululejunzhu = "我们俘虏了敌方君主";
    std::string zhandoujieshu = "战斗结束";
    std::string dengjishengwei = "等级升为";
    std::string ji = "级";
    std::string zuidadaibing = "最大带兵";
    std::string tili = "体力";
    std::string jili = "技力";
    std::string zuidazhi = "最大值";
    std::string juhao = "。";
    std::string shengluehao = "....";

private:
    ZhongWen();
    static std::unique_ptr<ZhongWen> instance;
};
