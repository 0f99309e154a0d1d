#pragma once
// UTF-8 helpers: every length and index counts code points, never bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

int Length(std::string_view s);                                  // code points
std::string Substring(std::string_view s, int start, int count = -1);  // clamped; -1: to the end
int IndexOf(std::string_view s, std::string_view part, int from = 0);  // code-point index, -1 if absent
// Each byte that starts no well-formed sequence (overlong forms, surrogates and values past
// U+10FFFF included) becomes one U+FFFD, and counts as one code point everywhere here.
std::vector<char32_t> Decode(std::string_view s);
std::string Encode(char32_t cp);   // a surrogate or a value past U+10FFFF encodes U+FFFD
std::string PadRight(std::string_view s, int width, std::string_view pad = " ");  // to width code points

// Fixed text metrics shared by both backends: a wide (CJK and other
// full-width) code point is one em wide, everything else half an em.
bool IsWide(char32_t cp);
float WidthInEms(std::string_view s);   // widest line of the text
int LineCount(std::string_view s);      // lines split at '\n'; "" has 1

}  // namespace engine::utf8
