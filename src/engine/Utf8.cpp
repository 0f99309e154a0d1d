#include "engine/Utf8.h"

#include <algorithm>

namespace engine::utf8 {

namespace {
// The well-formed sequence starting at s[i]: its length, 0 when none starts there. Overlong
// forms, surrogates and values above U+10FFFF are not well-formed: they would smuggle a
// '/' or a NUL past a check on the bytes, or name no character at all.
int WellFormed(std::string_view s, size_t i, char32_t* out = nullptr) {
    const auto c = static_cast<unsigned char>(s[i]);
    struct Lead { unsigned char mask, bits; int length; char32_t lowest; };
    constexpr Lead kLeads[] = {{0x80, 0x00, 1, 0}, {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    int n = 0;
    char32_t cp = 0, lowest = 0;
    for (const Lead& lead : kLeads)
        if ((c & lead.mask) == lead.bits) {
            n = lead.length;
            cp = c & char32_t(~lead.mask & 0xFF);
            lowest = lead.lowest;
            break;
        }
    if (n == 0) return 0;
    if (s.size() - i < size_t(n)) return 0;
    for (int k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + size_t(k)]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    if (out) *out = cp;
    return n;
}

// Byte offset of each code point, plus the end; a byte that starts no well-formed
// sequence counts as one (invalid) code point.
std::vector<size_t> Offsets(std::string_view s) {
    std::vector<size_t> out;
    size_t i = 0;
    while (i < s.size()) {
        out.push_back(i);
        i += size_t(std::max(WellFormed(s, i), 1));
    }
    out.push_back(s.size());
    return out;
}
}  // namespace

int Length(std::string_view s) { return int(Offsets(s).size()) - 1; }

std::string Substring(std::string_view s, int start, int count) {
    auto off = Offsets(s);
    int n = int(off.size()) - 1;
    start = std::clamp(start, 0, n);
    int end = count < 0 || count > n - start ? n : start + count;   // no overflow for a huge count
    return std::string(s.substr(off[size_t(start)], off[size_t(end)] - off[size_t(start)]));
}

int IndexOf(std::string_view s, std::string_view part, int from) {
    auto off = Offsets(s);
    int n = int(off.size()) - 1;
    for (int i = std::max(from, 0); i <= n; ++i)
        if (s.substr(off[size_t(i)]).substr(0, part.size()) == part) return i;
    return -1;
}

std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        const int n = WellFormed(s, i, &cp);
        out.push_back(n ? cp : 0xFFFD);
        i += size_t(std::max(n, 1));
    }
    return out;
}

std::string Encode(char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;   // no character: the replacement
    std::string out;
    if (cp < 0x80) out += char(cp);
    else if (cp < 0x800) { out += char(0xC0 | (cp >> 6)); out += char(0x80 | (cp & 0x3F)); }
    else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12)); out += char(0x80 | ((cp >> 6) & 0x3F)); out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18)); out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F)); out += char(0x80 | (cp & 0x3F));
    }
    return out;
}

std::string PadRight(std::string_view s, int width, std::string_view pad) {
    std::string out(s);
    for (int n = Length(s); n < width; ++n) out += pad;
    return out;
}

bool IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

float WidthInEms(std::string_view s) {
    float widest = 0, line = 0;
    for (char32_t cp : Decode(s)) {
        if (cp == U'\n') { widest = std::max(widest, line); line = 0; continue; }
        line += IsWide(cp) ? 1.0f : 0.5f;
    }
    return std::max(widest, line);
}

int LineCount(std::string_view s) { return 1 + int(std::count(s.begin(), s.end(), '\n')); }

}  // namespace engine::utf8
