#pragma once
// MagicDataInfo.h: one row of the tactic table, as loaded; nothing changes it afterwards.
#include <string>

class MagicDataInfo {
public:
    int no = 0;              // tactic id, the table's key
    std::string name;        // kept, not shown (names come from ZhongWen)
    int mp = 0;              // mana cost
    int power = 0;           // kept, not used
    int attack = 0;          // damage per hit on a general; health restored by the healing tactic
    std::string script;      // effect template, loaded as "Magic/" + script
    std::string attrib;      // kept, not used
    std::string title;       // kept, not used
    std::string note;        // kept, not used
    std::string active;      // text of the tactic info panel
    int type = 0;            // caster's pose 0..5
    float time = 0;          // casting time in seconds of game time

    // The table's column names.
    int SEQUENCE() const { return no; }
    const std::string& NAME() const { return name; }
    int MP() const { return mp; }
    int POWER() const { return power; }
    int ATTACK() const { return attack; }
    const std::string& SCRIPT() const { return script; }
    const std::string& ATTRIB() const { return attrib; }
    const std::string& TITLE() const { return title; }
    const std::string& NOTE() const { return note; }
    const std::string& ACTIVE() const { return active; }
    int TYPE() const { return type; }
    float TIME() const { return time; }
};
