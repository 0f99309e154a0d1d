// The shipped tactic table as the battle needs it: fifty rows, each naming an effect
// template that carries one of the twenty-two effect scripts with values it accepts.
#include <map>
#include <set>

#include "ShippedContent.h"
#include "state/ZhongWen.h"

using namespace content_test;

namespace {

// The effect scripts and the template values each takes: value name -> lowest, highest.
const std::map<std::string, std::map<std::string, std::pair<int, int>>> kScripts = {
    {"MagicArcher", {{"level", {1, 3}}, {"isWithFire", {0, 1}}}},
    {"MagicMoonArrow", {{"type", {0, 2}}}},
    {"MagicHalfMoonChopped", {{"level", {1, 3}}}},
    {"MagicFenShenZhan", {}},
    {"MagicGuiJi", {}},
    {"MagicShenGuiLuanWu", {}},
    {"MagicGuiKuShenHao", {}},
    {"MagicTianDiWuYong", {}},
    {"MagicAmbush", {{"level", {0, 3}}}},
    {"MagicChongChe", {{"level", {1, 2}}}},
    {"MagicBaMenJinSuo", {}},
    {"Magic2666", {}},
    {"Magic2617", {}},
    {"MagicFireDragon", {{"level", {1, 3}}}},
    {"MagicBaMianHuo", {{"level", {1, 3}}}},
    {"MagicLightningStroke", {{"level", {1, 3}}}},
    {"MagicLightningStrokeHead", {}},
    {"MagicSword", {{"level", {1, 3}}}},
    {"MagicJuShi", {{"level", {1, 3}}}},
    {"MagicTuShi", {{"level", {1, 3}}}},
    {"MagicTornado", {{"level", {1, 5}}}},
    {"MagicMine", {{"level", {1, 3}}}},
};
// Scripts that start on the caster's throw cue.
const std::set<std::string> kCueScripts = {"MagicMoonArrow", "MagicHalfMoonChopped", "MagicFenShenZhan",
                                           "MagicGuiJi", "MagicShenGuiLuanWu"};

// One Template element of the parsed file, flattened so the tests can compare it with the script
// table without going back to the XML.
struct Template {
    std::string script;
    // Value name to number, from the attributes other than NAME and SCRIPT. A misspelt attribute
    // lands here too, and the range lookup against kScripts then fails on it.
    std::map<std::string, int> values;
};

class TacticTable : public testing::Test {
protected:
    // Runs before each test, so the table and the templates are read afresh. The rows come from
    // MagicManager, filled by LoadWorld; the templates are parsed here from the asset itself.
    void SetUp() override {
        LoadWorld(1);
        pugi::xml_document doc;
        ParseAsset("MagicTemplates", doc);
        for (pugi::xml_node t : doc.document_element().children("Template")) {
            // The index operator creates the entry on first sight. Two elements with the same NAME
            // would share one entry: the later SCRIPT replaces the earlier and their values merge.
            Template& entry = templates[t.attribute("NAME").value()];
            entry.script = t.attribute("SCRIPT").value();
            for (pugi::xml_attribute a : t.attributes())
                if (std::string(a.name()) != "NAME" && std::string(a.name()) != "SCRIPT") entry.values[a.name()] = a.as_int(-99);
        }
    }

    // A function returning a reference cannot use ASSERT, which needs a void return. So a missing
    // row is recorded as a failure and noRow is handed back, letting the caller's loop go on to
    // the next tactic.
    const MagicDataInfo& Row(int id) const {
        const MagicDataInfo* row = MagicManager::Instance().GetMagicDataInfo(id);
        EXPECT_NE(row, nullptr) << "tactic " << id;
        return row ? *row : noRow;
    }
    // Joins the two tables: a row's script field holds a template's NAME, while the Template's
    // script is the effect script behind it. A name without a template gives noTemplate with an
    // empty script and reports nothing itself.
    const Template& TemplateOf(int id) const {
        const auto it = templates.find(Row(id).script);
        return it == templates.end() ? noTemplate : it->second;
    }

    std::map<std::string, Template> templates;   // by name, from MagicTemplates
    const MagicDataInfo noRow{};                  // stands in for a missing row or template
    // Like noRow, a member and not a local, since TemplateOf returns a reference that must outlive
    // the call.
    const Template noTemplate{};
};

TEST_F(TacticTable, HoldsFiftyRowsNamedAndDescribedLikeTheirTactics) {
    const MagicManager& table = MagicManager::Instance();
    ASSERT_EQ(table.dataList.size(), 50u);
    // The row number doubles as the tactic's number: the lookup by id, the stored no and the name
    // in ZhongWen must all agree on it.
    for (int id = 0; id < 50; ++id) {
        const MagicDataInfo& row = Row(id);
        EXPECT_EQ(row.no, id);
        EXPECT_EQ(row.name, ZhongWen::Instance().GetMagicName(id)) << "tactic " << id;
        EXPECT_FALSE(row.active.empty()) << "tactic " << id;
        EXPECT_GT(row.mp, 0) << "tactic " << id;
        EXPECT_GE(row.attack, 0) << "tactic " << id;
    }
}

TEST_F(TacticTable, EveryRowNamesATemplateCarryingAnEffectScriptWithItsValues) {
    std::set<std::string> used;
    for (int id = 0; id < 50; ++id) {
        SCOPED_TRACE("tactic " + std::to_string(id));
        // Looked up directly and not through TemplateOf, which would cover a missing template with
        // noTemplate.
        const auto it = templates.find(Row(id).script);
        ASSERT_NE(it, templates.end()) << "no template " << Row(id).script;
        const auto script = kScripts.find(it->second.script);
        ASSERT_NE(script, kScripts.end()) << it->second.script << " is no effect script";
        used.insert(script->first);
        // Together with the size check after the loop this proves the names match exactly. For
        // example, MagicArcher takes level and isWithFire; a template giving level 2 alone passes
        // the range check, then fails because 1 name is not 2.
        std::set<std::string> given;
        for (const auto& [name, value] : it->second.values) {
            given.insert(name);
            const auto range = script->second.find(name);
            // Must be an ASSERT: the next two lines dereference range, which is the end iterator
            // for an unknown name.
            ASSERT_NE(range, script->second.end()) << script->first << " takes no " << name;
            EXPECT_GE(value, range->second.first) << name;
            EXPECT_LE(value, range->second.second) << name;
        }
        EXPECT_EQ(given.size(), script->second.size()) << script->first << " needs all its values";
    }
    // Only keys found in kScripts enter used, so equal sizes mean that no script is left without a
    // tactic.
    EXPECT_EQ(used.size(), kScripts.size()) << "every effect script serves some tactic";
}

TEST_F(TacticTable, PosesAndCastingTimesLetEveryEffectStart) {
    for (int id = 0; id < 50; ++id) {
        SCOPED_TRACE("tactic " + std::to_string(id));
        const MagicDataInfo& row = Row(id);
        const std::string& script = TemplateOf(id).script;
        EXPECT_GE(row.type, 0);
        EXPECT_LE(row.type, 5);
        EXPECT_LE(row.time, 5.0f);
        // The caster takes his pose 0.5 s into the cast; a cue-driven effect needs a throwing
        // pose and time after that, the melee chain enough for five throws.
        if (kCueScripts.count(script)) {
            EXPECT_GE(row.type, 2) << script;
            // With the pose taken at 0.5 s, a time of 1.0 leaves half a second for the cue, and
            // 3.0 leaves 2.5 s for the chain of five throws.
            EXPECT_GE(row.time, script == "MagicShenGuiLuanWu" ? 3.0f : 1.0f) << script;
        } else {
            // Strictly more than 0.5, so that the cast outlasts the moment the pose is taken.
            EXPECT_GT(row.time, 0.5f) << script;
        }
    }
}

TEST_F(TacticTable, RowsReadByNumberAndTheCombinationsCarryTheirEffects) {
    // Rows 18 and 49 are tied to their scripts both ways: these two rows carry them, and the loop
    // below checks that no other row does.
    EXPECT_EQ(TemplateOf(18).script, "MagicTianDiWuYong");
    EXPECT_EQ(TemplateOf(49).script, "MagicGuiKuShenHao");
    for (int id = 0; id < 50; ++id)
        if (id != 18 && id != 49) {
            EXPECT_NE(TemplateOf(id).script, "MagicTianDiWuYong") << "tactic " << id;
            EXPECT_NE(TemplateOf(id).script, "MagicGuiKuShenHao") << "tactic " << id;
        }
    // The rows from here to 40 are the ones EffectsThatReadAFixedRowCarryItsDamage uses as damage
    // sources. If a script moved to another row, that test would compare against the wrong attack.
    EXPECT_EQ(TemplateOf(1).script, "MagicArcher");
    EXPECT_EQ(TemplateOf(27).script, "MagicArcher");
    EXPECT_EQ(TemplateOf(14).script, "Magic2617");
    EXPECT_EQ(TemplateOf(15).script, "MagicLightningStrokeHead");
    EXPECT_EQ(TemplateOf(38).script, "MagicJuShi");
    EXPECT_EQ(TemplateOf(40).script, "MagicFenShenZhan");
    // The combination's charge is cued at 1.8 s of the effect; a caster still casting at
    // its 1.5 s attack pose (2.0 s into the cast) would cue it a second time.
    EXPECT_LT(Row(49).time, 2.0f);
}

TEST_F(TacticTable, CombinationPartsExistAndStartAsTheCombinationsNeed) {
    for (const char* part : {"2604", "2622", "2617", "2628", "2626"}) {
        // Checked before the index operator below, which would quietly add an empty template for a
        // missing name.
        ASSERT_TRUE(templates.count(part)) << part;
        const std::string& script = templates[part].script;
        EXPECT_FALSE(kCueScripts.count(script)) << part << " gets no cue, so it must start by itself";
        EXPECT_NE(script, "MagicTianDiWuYong") << part;
        EXPECT_NE(script, "MagicGuiKuShenHao") << part;
    }
    EXPECT_EQ(templates["2617"].script, "Magic2617");
    // No presence check is needed for these: a missing template would be created with an empty
    // script, and the comparison fails on that.
    EXPECT_EQ(templates["2646"].script, "MagicFenShenZhan");
    EXPECT_EQ(templates["2666"].script, "Magic2666");
}

TEST_F(TacticTable, EffectsThatReadAFixedRowCarryItsDamage) {
    for (int id = 0; id < 50; ++id) {
        const Template& t = TemplateOf(id);
        // Stays -1 for scripts that read no fixed row, which are then skipped. An archer template
        // with isWithFire 1 is compared with row 27, one with 0 with row 1; the source row itself
        // passes trivially.
        int source = -1;
        if (t.script == "MagicArcher") source = t.values.at("isWithFire") ? 27 : 1;
        if (t.script == "Magic2617") source = 14;
        if (t.script == "MagicLightningStrokeHead") source = 15;
        if (t.script == "MagicJuShi") source = 38;
        if (t.script == "MagicFenShenZhan") source = 40;
        if (source != -1) { EXPECT_EQ(Row(id).attack, Row(source).attack) << "tactic " << id << " deals tactic " << source << "'s"; }
    }
}

TEST_F(TacticTable, CostsRiseWithRankAndDamageWithLevel) {
    // POWER holds the rank: every tactic of a higher rank costs more mana.
    std::map<int, std::pair<int, int>> costs;   // rank -> cheapest, dearest
    for (int id = 0; id < 50; ++id) {
        const MagicDataInfo& row = Row(id);
        // The first row of a rank sets both ends to its own cost and later rows widen them: costs
        // 10, 14 and 8 would leave the pair 8 and 14.
        auto [it, fresh] = costs.try_emplace(row.power, row.mp, row.mp);
        it->second.first = std::min(it->second.first, row.mp);
        it->second.second = std::max(it->second.second, row.mp);
    }
    // Comparing neighbours is enough, as the map is sorted by rank and a rank's cheapest never
    // exceeds its dearest. The loop above has filled at least one rank, so std::next on begin is
    // valid.
    for (auto it = costs.begin(); std::next(it) != costs.end(); ++it)
        EXPECT_LT(it->second.second, std::next(it)->second.first) << "rank " << it->first;
    // Within one effect, a higher level is a higher rank and, where the row's own damage
    // is dealt, hits harder.
    const std::set<std::string> ownDamage = {"MagicHalfMoonChopped", "MagicMoonArrow", "MagicFireDragon", "MagicBaMianHuo",
                                             "MagicLightningStroke", "MagicSword", "MagicTuShi", "MagicTornado",
                                             "MagicMine", "Magic2666"};
    // Runs over ordered pairs, so two tactics meet both ways round; the strict comparisons below
    // let at most one of the two orders through.
    for (int a = 0; a < 50; ++a)
        for (int b = 0; b < 50; ++b) {
            const Template& ta = TemplateOf(a);
            const Template& tb = TemplateOf(b);
            // Archers with and without fire are separate ladders, because their damage comes from
            // different rows.
            if (a == b || ta.script != tb.script ||
                (ta.values.count("isWithFire") && ta.values.at("isWithFire") != tb.values.at("isWithFire")))
                continue;
            if (ta.values.count("level") && ta.values.at("level") < tb.values.at("level")) {
                EXPECT_LT(Row(a).power, Row(b).power) << "tactics " << a << " and " << b;
            }
            // Rows of equal rank are not compared, so they may share an attack value or differ
            // freely.
            if (ownDamage.count(ta.script) && Row(a).power < Row(b).power) {
                EXPECT_LT(Row(a).attack, Row(b).attack) << "tactics " << a << " and " << b;
            }
        }
}

}  // namespace
