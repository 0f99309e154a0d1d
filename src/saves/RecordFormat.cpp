// RecordFormat.cpp: value formats of the save file, built on to_chars/from_chars
// so that a player's locale can never change what is written or read.
#include "saves/RecordFormat.h"

#include <charconv>
#include <cmath>

#include "state/NumberText.h"

namespace record_format {

namespace {

// Negative zero is written as zero, so that the file does not depend on how a
// value that rounds to nothing got there.
std::string NoNegativeZero(std::string text) {
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

}  // namespace

std::string FormatInt(int value) {
    char buf[16];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, end);
}

std::string FormatIntList(const std::vector<int>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        out += FormatInt(list[i]);
    }
    return out;
}

std::string FormatBool(bool value) { return value ? "True" : "False"; }

std::string FormatVector(const engine::Vec3& v) {
    auto one = [](float f) {
        if (!std::isfinite(f)) f = 0;   // a value the reader refuses would make the save unloadable
        char buf[64];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed, 1);
        return NoNegativeZero(std::string(buf, end));
    };
    return "(" + one(v.x) + ", " + one(v.y) + ", " + one(v.z) + ")";
}

std::string FormatFloat(float value) {
    if (!std::isfinite(value)) value = 0;
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    std::string out = NoNegativeZero(std::string(buf, end));
    for (char& c : out)
        if (c == 'e') c = 'E';   // "1E-05", as the game has always written it
    return out;
}

std::optional<int> ParseInt(std::string_view text) { return ParseInt32(text); }

std::optional<std::vector<int>> ParseIntList(std::string_view text) {
    std::vector<int> list;
    if (StripBlanks(text).empty()) return list;
    while (true) {
        size_t comma = text.find(',');
        auto value = ParseInt(text.substr(0, comma));
        if (!value) return std::nullopt;
        list.push_back(*value);
        if (comma == std::string_view::npos) return list;
        text.remove_prefix(comma + 1);
    }
}

std::optional<bool> ParseBool(std::string_view text) {
    text = StripBlanks(text);
    auto same = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (same("true")) return true;
    if (same("false")) return false;
    return std::nullopt;
}

std::optional<float> ParseFloat(std::string_view text) { return ParseFloat32(text); }

std::optional<engine::Vec3> ParseVector(std::string_view text) {
    if (text.size() < 2) return std::nullopt;
    text = text.substr(1, text.size() - 2);
    float parts[3];
    for (float& part : parts) {
        size_t comma = text.find(',');
        auto value = ParseFloat(text.substr(0, comma));
        if (!value) return std::nullopt;
        part = *value;
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        if (comma == std::string_view::npos && &part != &parts[2]) return std::nullopt;
    }
    return engine::Vec3(parts[0], parts[1], parts[2]);
}

}  // namespace record_format
