// ZhongWen.cpp: the name tables. Texts are UTF-8; every length here counts code points.
#include "state/ZhongWen.h"

#include <bit>
#include <span>
#include <string_view>

#include "engine/Utf8.h"
#include "state/Controller.h"
#include "state/Informations.h"

// Empty until the first Instance() call, which builds the tables' one owner.
std::unique_ptr<ZhongWen> ZhongWen::instance;

namespace {

// The included file supplies bare initializers, and a name's position is its general index. A
// missing entry shifts the names after it and leaves an empty one at the end, with no compile
// error; an extra one does not compile.
constexpr std::string_view kGeneralNames[Informations::generalNum] = {
#include "state/GeneralNames.inc"
};

// Kings bear their monarchs' names: the general index of each king, per scenario.
constexpr int kKings0[] = {207, 210, 59, 121, 209, 3, 133, 156, 220, 188, 110, 6, 137, 167};
// The position in a row is the king's index in that scenario, the value a general index: here king
// 2 is general 59.
constexpr int kKings1[] = {98, 134, 59, 121, 71, 72, 3, 156, 7, 189, 79, 110, 6, 132, 137, 167, 172, 133};
constexpr int kKings2[] = {98, 134, 61, 71, 79, 132, 196, 90};
constexpr int kKings3[] = {98, 134, 61, 79, 46, 196, 90, 236};
constexpr int kKings4[] = {98, 134, 61, 46, 228};
// Indexed by Controller::MODSelect. Spans let rows of different lengths, from 5 to 18 kings, share
// one table while each keeps its own bound.
constexpr std::span<const int> kKingGenerals[] = {kKings0, kKings1, kKings2, kKings3, kKings4};
// GetKingName bounds idx by the row's length, so a row shorter than modKingNum would leave a valid
// king without a name.
static_assert(std::size(kKings0) == Informations::modKingNum[0] && std::size(kKings1) == Informations::modKingNum[1] &&
              std::size(kKings2) == Informations::modKingNum[2] && std::size(kKings3) == Informations::modKingNum[3] &&
              std::size(kKings4) == Informations::modKingNum[4]);

// Flag order: the kings of scenario 1, the remnant king (-1: no name), then each other
// scenario's kings not named yet.
constexpr int kFlagGenerals[] = {98, 134, 59, 121, 71, 72, 3, 156, 7, 189, 79, 110, 6, 132, 137, 167, 172, 133,
                                 -1, 207, 210, 209, 220, 188, 61, 196, 90, 46, 236, 228};

constexpr std::string_view kCityNames[Informations::cityNum] = {
    "襄平", "北平", "代县", "晋阳", "南皮", "平原", "邺", "北海",  // 0-7
    "濮阳", "陈留", "洛阳", "弘农", "长安", "安定", "天水", "西凉",  // 8-15
    "下邳", "徐州", "许昌", "谯", "汝南", "宛", "新野", "襄阳",  // 16-23
    "上庸", "江夏", "江陵", "武陵", "长沙", "桂阳", "零陵", "寿春",  // 24-31
    "建业", "吴", "会稽", "庐江", "予章", "汉中", "下弁", "梓潼",  // 32-39
    "成都", "永安", "江州", "建宁", "云南", "庐陵", "鄱阳", "夷州",  // 40-47
};

constexpr std::string_view kMagicNames[Informations::magicNum] = {
    "命疗术", "火箭", "地雷", "炎龙", "雷击", "落月弓", "御飞刀", "火箭烈",  // 0-7
    "地雷震", "炎龙无双", "雷击闪", "伏兵组阵", "伏兵排阵", "炎龙杀阵", "黄龙天翔", "五雷轰顶",  // 8-15
    "火箭无袭", "地雷震爆", "天地无用", "神剑", "突石", "冲车", "八面火", "鬼戟",  // 16-23
    "落日弓", "旋龙", "落石", "飞矢", "半月斩", "伏兵班阵", "突石剑", "四冲车",  // 24-31
    "乱飞矢", "神剑闪", "八面火转", "三日月斩", "旋龙合壁", "回天术", "炬石轰", "八门金锁",  // 32-39
    "分身斩", "炬石炼狱", "神剑闪华", "突剑四方", "飞矢烈震", "旋龙天舞", "伏兵连阵", "神鬼乱舞",  // 40-47
    "日月轮斩", "鬼哭神号",  // 48-49
};

// Entries 27..30 are the horses that CaptureBonus tests by number, so moving them means changing
// that range too.
constexpr std::string_view kEquipmentNames[Informations::equipmentNum] = {
    "孙子兵法", "孟德新书", "兵书二十四篇", "史记", "春秋左传", "遁甲天书",  // 0-5
    "青囊书", "太平要术", "青龙偃月刀", "方天画戟", "丈八蛇矛", "倚天剑",  // 6-11
    "青虹剑", "双铁戟", "双刃斧", "古锭刀", "七星剑", "双股剑",  // 12-17
    "铁蒺黎骨朵", "三尖刀", "铁脊蛇矛", "大斧", "凤嘴刀", "月牙戟",  // 18-23
    "流星锤", "短锥枪", "眉尖刀", "的卢马", "赤兔马", "爪黄飞电",  // 24-29
    "大宛马",  // 30-30
};

// Position is the bit number, not the mask value: entry 3 is the name for mask 8.
constexpr std::string_view kArmsNames[Informations::armsNum] = {
    "朴刀兵", "长枪兵", "大刀兵", "弓箭兵", "鍊锤兵", "飞刀兵",  // 0-5
    "武斗兵", "蛮族兵", "铁鎚兵", "藤甲兵", "黄巾贼",  // 6-10
};

constexpr std::string_view kFormationNames[Informations::formationNum] = {
    "方形阵法", "圆形阵法", "锥形阵法", "雁形阵法", "玄襄阵法", "鱼丽阵法", "鉤形阵法",  // 0-6
};

constexpr std::string_view kJobsNames[Informations::jobsNum] = {
    "博士", "黄门令", "羽林监", "郎中", "太使令", "议郎", "太使大夫", "御史中丞",  // 0-7
    "中常侍", "侍中", "尚书令", "长史", "太傅", "太尉", "司徒", "司空",  // 8-15
    "大司马", "大司农", "丞相", "典军校尉", "司隶校尉", "越骑校尉", "骁骑校尉", "裨将军",  // 16-23
    "偏将军", "牙门将军", "军师将军", "安国将军", "横江将军", "虎威将军", "伏波将军", "折冲将军",  // 24-31
    "鹰扬将军", "讨逆将军", "昭文将军", "荡寇将军", "扬武将军", "辅国将军", "镇军将军", "征虏将军",  // 32-39
    "龙骑将军", "前将军", "平北将军", "安南将军", "镇西将军", "征东将军", "卫将军", "车骑将军",  // 40-47
    "骠骑将军", "大将军",  // 48-49
};

// N is deduced from the table passed, so the bound follows each table's own size.
template <size_t N>
std::string Lookup(const std::string_view (&table)[N], int idx) {
    if (idx < 0 || idx >= int(N)) return "";
    return std::string(table[idx]);
}

// The lowest set bit names the mask; a bit beyond the table has no name.
template <size_t N>
std::string LowestBitName(const std::string_view (&table)[N], int code) {
    // Negative masks have to stop here: -1 has bit 0 set and would otherwise get the table's first
    // name.
    if (code <= 0) return "";
    // Code 12 (binary 1100) gives bit 2, the third name, and the higher bit is ignored. For arms,
    // 2048 gives bit 11, one past the last entry, so the result is empty.
    const int bit = std::countr_zero(unsigned(code));
    return bit < int(N) ? std::string(table[bit]) : std::string();
}

}  // namespace

const ZhongWen& ZhongWen::Instance() {
    // The constructor is private, so std::make_unique could not call it; the unique_ptr takes the
    // new object directly.
    if (!instance) instance.reset(new ZhongWen());
    return *instance;
}

ZhongWen::ZhongWen() {
    // The -1 must still add an empty entry, because flag numbers come from positions: general 207
    // sits at index 19 and so has flag 20. Skipping it would move each later king to the wrong
    // flag.
    for (int g : kFlagGenerals) kingNames.push_back(g < 0 ? std::string() : std::string(kGeneralNames[g]));
}

std::string ZhongWen::GetGeneralName(int idx) const { return Lookup(kGeneralNames, idx); }

std::string ZhongWen::GetGeneralName1(int idx) const {
    std::string name = GetGeneralName(idx);
    // Length counts code points, where a byte count would give 6 for two of these characters.
    // Names of other lengths, the empty one for a bad index included, pass through unchanged.
    if (engine::utf8::Length(name) != 2) return name;
    return engine::utf8::Substring(name, 0, 1) + "  " + engine::utf8::Substring(name, 1, 1);
}

std::string ZhongWen::GetKingName(int idx) const {
    // Read on each call, so the same idx can name another king once the scenario changes: idx 2 is
    // general 59 in scenarios 0 and 1, but 61 in scenarios 2 to 4.
    const int mod = Controller::MODSelect;
    if (mod < 0 || mod >= int(std::size(kKingGenerals))) return "";
    const std::span<const int> kings = kKingGenerals[mod];
    if (idx < 0 || idx >= int(kings.size())) return "";
    return GetGeneralName(kings[idx]);
}

std::string ZhongWen::GetCityName(int idx) const { return Lookup(kCityNames, idx); }
std::string ZhongWen::GetMagicName(int idx) const { return Lookup(kMagicNames, idx); }
std::string ZhongWen::GetEquipmentName(int idx) const { return Lookup(kEquipmentNames, idx); }
std::string ZhongWen::GetJobsName(int idx) const { return Lookup(kJobsNames, idx); }

std::string ZhongWen::GetArmsName(int code) const { return LowestBitName(kArmsNames, code); }
std::string ZhongWen::GetFormationName(int code) const { return LowestBitName(kFormationNames, code); }
