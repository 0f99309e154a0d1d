// NumberText.cpp: number parsing for the data files.
#include "engine/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// Takes a leading '+' or '-' off; true when it was '-'.
bool TakeSign(std::string_view& s) {
    if (s.empty() || (s.front() != '+' && s.front() != '-')) return false;
    const bool negative = s.front() == '-';
    s.remove_prefix(1);
    return negative;
}

}  // namespace

std::string_view StripBlanks(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::optional<int> ParseInt32(std::string_view text) {
    std::string_view s = StripBlanks(text);
    const bool negative = TakeSign(s);
    if (s.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::int64_t(INT32_MAX) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return int(value);
}

std::optional<float> ParseFloat32(std::string_view text) {
    std::string_view s = StripBlanks(text);
    const bool negative = TakeSign(s);
    // from_chars would take "inf", "nan" and a second sign; a number starts with a digit or '.'.
    if (s.empty() || !((s.front() >= '0' && s.front() <= '9') || s.front() == '.')) return std::nullopt;
    float value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace engine
