// GeneralTabs.cpp: the tabs show the record as texts, colours and a marker; they change nothing in it.
#include "ui/GeneralTabs.h"

#include <string>

#include "engine/Utf8.h"
#include "state/Informations.h"
#include "state/Misc.h"
#include "state/ZhongWen.h"

namespace {

// Writes one general's record into the labels, marker and pictures of the information tabs. Each
// SetGeneral looks the record up in Informations and passes the values through small helpers that
// skip unset labels. Troop types and formations share PaintBits, which colours the labels and
// hands back the one the marker should stand at. Without a record the tabs return early and keep
// what they showed, except that GIInformation has already set portrait and name.
void SetText(const LabelRef& label, const std::string& text) {
    if (engine::SpriteFont* f = label.Get()) f->SetText(text);
}

void SetColor(const LabelRef& label, engine::Color c) {
    if (engine::SpriteFont* f = label.Get()) f->SetColor(c);
}

std::string Ratio(long long a, long long b) { return std::to_string(a) + "/" + std::to_string(b); }

// Null past the end of the list, so a tab with fewer labels than bits leaves the rest unpainted. i
// must not be negative.
const LabelRef* LabelAt(const std::vector<LabelRef>& labels, int i) {
    return i < int(labels.size()) ? &labels[size_t(i)] : nullptr;
}

// Owned bits white, the others grey; returns the label of the current bit, if owned.
engine::SpriteFont* PaintBits(const std::vector<LabelRef>& labels, int count, int owned, int current) {
    engine::SpriteFont* currentLabel = nullptr;
    for (int i = 0; i < count; ++i) {
        // Both owned and current are masks, not indexes. With owned 5 and current 4, labels 0 and
        // 2 turn white and label 2 is returned; a current bit that is not owned returns null.
        const int m = 1 << i;
        const LabelRef* label = LabelAt(labels, i);
        if (!label) continue;
        if (owned & m) {
            SetColor(*label, engine::Color::White());
            if (current == m) currentLabel = label->Get();
        } else {
            SetColor(*label, engine::Color::Grey());
        }
    }
    return currentLabel;
}

}  // namespace

void GIInformation::SetGeneral(int idx) {
    if (GeneralsHeadSelect* head = headSelect.Get()) head->SetGeneralHead(idx);
    const ZhongWen& zw = ZhongWen::Instance();
    SetText(generalName, zw.GetGeneralName1(idx));
    Informations& info = Informations::Instance();
    const GeneralInfo* g = info.GetGeneralInfo(idx);
    if (!g) return;   // the screens pass existing generals only
    // Prisoners, generals without a king (-1) and those whose king equals kingNum, one past the
    // last regular king, show no king and no job.
    const bool unattached = g->prisonerIdx != -1 || g->king == -1 || g->king == info.kingNum;
    SetText(kingName, unattached ? kNone : zw.GetKingName(g->king));
    const KingInfo* king = unattached ? nullptr : info.GetKingInfo(g->king);
    // A monarch is recognised by the king's record pointing back at this general, and shows no
    // job.
    const bool monarch = king && king->generalIdx == idx;
    SetText(job, unattached || monarch ? kNone : zw.GetJobsName(g->job));
    SetText(level, std::to_string(g->level));
    SetText(force, std::to_string(g->strength));
    SetText(intellect, std::to_string(g->intellect));
    SetText(health, Ratio(g->healthCur, g->healthMax));
    SetText(mana, Ratio(g->manaCur, g->manaMax));
    // Widened before the addition, so the sums are made in 64 bits and cannot overflow an int.
    SetText(soldier, Ratio((long long)g->soldierCur + g->knightCur, (long long)g->soldierMax + g->knightMax));
    // Measured against the next level: a general at level 4 is shown with the figure for level 5.
    SetText(experience, Ratio(g->experience, Misc::GetLevelExperience(g->level + 1)));
    SetText(equipment, zw.GetEquipmentName(g->equipment));
}

void GIArms::SetGeneral(int idx) {
    const GeneralInfo* g = Informations::Instance().GetGeneralInfo(idx);
    if (!g) return;
    engine::SpriteFont* current = PaintBits(arms, Informations::armsNum, g->arms, g->armsCur);
    engine::GameObject* marker = token.Get();
    if (current && marker) {
        const engine::Vec3 at = marker->Position();
        marker->SetPosition({current->gameObject()->Position().x, at.y, at.z});
    }
}

void GIFormation::SetGeneral(int idx) {
    const GeneralInfo* g = Informations::Instance().GetGeneralInfo(idx);
    if (!g) return;
    engine::SpriteFont* current = PaintBits(formations, Informations::formationNum, g->formation, g->formationCur);
    engine::GameObject* marker = token.Get();
    if (current && marker) {
        const engine::Vec3 at = marker->Position();
        marker->SetPosition({at.x, current->gameObject()->Position().y, at.z});
    }
}

std::string GIMagic::Vertical(const std::string& name) {
    std::string out;
    for (char32_t cp : engine::utf8::Decode(name)) {
        // The break goes before every character but the first, so the name has no empty line at
        // either end.
        if (!out.empty()) out += "\n";
        out += engine::utf8::Encode(cp);
    }
    return out;
}

void GIMagic::SetGeneral(int idx) {
    const GeneralInfo* g = Informations::Instance().GetGeneralInfo(idx);
    if (!g) return;
    for (int i = 0; i < int(g->magic.size()); ++i) {
        const LabelRef* label = LabelAt(magic, i);
        engine::SpriteFont* f = label ? label->Get() : nullptr;
        if (!f) continue;
        const int slot = g->magic[size_t(i)];
        if (slot == -1) {
            f->gameObject()->SetActive(false);
            continue;
        }
        // Needed because the general shown before may have had this slot empty and hidden the
        // label.
        f->gameObject()->SetActive(true);
        f->SetText(Vertical(ZhongWen::Instance().GetMagicName(slot)));
    }
}

void GIEquipment::SetGeneral(int idx) {
    const GeneralInfo* g = Informations::Instance().GetGeneralInfo(idx);
    if (!g) return;
    if (EquipmentSelect* e = equipment.Get()) e->SetEquipment(g->equipment);
}
