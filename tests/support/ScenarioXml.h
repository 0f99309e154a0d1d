#pragma once
// ScenarioXml.h: builds scenario documents for tests. Every record starts with valid values:
// king k's monarch is general k, standing in city k, which king k owns; every other city is
// unowned and every other general free. Edit attributes by name, then serve the text with
// Serve(index) (an asset override: "MOD0" + (index + 1)).
#include <string>
#include <utility>
#include <vector>

#include "engine/Assets.h"

class ScenarioXml {
public:
    using Record = std::vector<std::pair<std::string, std::string>>;   // attributes in document order

    explicit ScenarioXml(int kingCount, int cityCount = 48, int generalCount = 255) {
        for (int k = 0; k < kingCount; ++k) kings.push_back({{"Active", "1"}, {"GeneralIdx", std::to_string(k)}});
        for (int c = 0; c < cityCount; ++c)
            cities.push_back({{"King", c < kingCount ? std::to_string(c) : "-1"}, {"Population", "100000"},
                              {"Money", "3000"}, {"Reservist", "0"}, {"ReservistMax", "150"}, {"Defense", "300"}});
        for (int g = 0; g < generalCount; ++g) {
            const std::string place = g < kingCount ? std::to_string(g) : "-1";
            generals.push_back({{"King", place}, {"City", place}, {"Magic0", "0"}, {"Magic1", "-1"},
                                {"Magic2", "-1"}, {"Magic3", "-1"}, {"Equipment", "-1"}, {"Strength", "50"},
                                {"Intellect", "50"}, {"Experience", "200"}, {"Level", "2"}, {"HealthMax", "80"},
                                {"HealthCur", "80"}, {"ManaMax", "40"}, {"ManaCur", "40"}, {"SoldierMax", "10"},
                                {"SoldierCur", "10"}, {"KnightMax", "0"}, {"KnightCur", "0"}, {"Arms", "1"},
                                {"Formation", "1"}});
        }
    }

    std::vector<Record> kings, cities, generals;
    std::string recordTag;   // tag of every record element; empty: the section's name

    std::vector<Record>& Section(const std::string& name) {
        return name == "King" ? kings : name == "City" ? cities : generals;
    }

    // Sets (or adds) one attribute of record n of a section; the text is written as it stands.
    ScenarioXml& Set(const std::string& section, int n, const std::string& attr, const std::string& value) {
        Record& record = Section(section).at(n);
        for (auto& [name, v] : record)
            if (name == attr) {
                v = value;
                return *this;
            }
        record.emplace_back(attr, value);
        return *this;
    }

    ScenarioXml& Remove(const std::string& section, int n, const std::string& attr) {
        std::erase_if(Section(section).at(n), [&](const auto& a) { return a.first == attr; });
        return *this;
    }

    std::string RecordXml(const std::string& section, int n) {
        std::string out = "<" + (recordTag.empty() ? section : recordTag);
        for (const auto& [name, value] : Section(section).at(n)) out += " " + name + "=\"" + value + "\"";
        return out + "/>";
    }

    // A whole section; `insert` goes right after record `after` (-1: nowhere).
    std::string SectionXml(const std::string& section, int after = -1, const std::string& insert = "") {
        std::string out = "<" + section + ">\n";
        const int n = int(Section(section).size());
        for (int i = 0; i < n; ++i) {
            out += "  " + RecordXml(section, i) + "\n";
            if (i == after) out += "  " + insert + "\n";
        }
        return out + "</" + section + ">\n";
    }

    std::string ToXml() {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Scenario>\n" + SectionXml("King") + SectionXml("City") +
               SectionXml("General") + "</Scenario>\n";
    }

    void Serve(int index) { engine::Assets::Override("MOD0" + std::to_string(index + 1), ToXml()); }
};
