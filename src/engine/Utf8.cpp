#include "engine/Utf8.h"

#include <algorithm>

namespace engine::utf8 {

namespace {
// Length of the sequence starting with byte c, 0 for a continuation byte or invalid lead.
int SequenceLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 0;
}

// Byte offset of each code point, plus the end.
std::vector<size_t> Offsets(std::string_view s) {
    std::vector<size_t> out;
    size_t i = 0;
    while (i < s.size()) {
        out.push_back(i);
        int n = SequenceLength(static_cast<unsigned char>(s[i]));
        if (n == 0) n = 1;
        size_t next = i + size_t(n);
        // A truncated or malformed sequence counts as one invalid byte.
        for (size_t k = i + 1; k < next && k < s.size(); ++k)
            if ((static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) { next = i + 1; break; }
        if (next > s.size()) next = i + 1;
        i = next;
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
    auto off = Offsets(s);
    for (size_t k = 0; k + 1 < off.size(); ++k) {
        size_t b = off[k], e = off[k + 1];
        auto c = static_cast<unsigned char>(s[b]);
        int n = SequenceLength(c);
        if (n == 0 || int(e - b) != n) { out.push_back(0xFFFD); continue; }
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (size_t i = b + 1; i < e; ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        out.push_back(cp);
    }
    return out;
}

std::string Encode(char32_t cp) {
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
