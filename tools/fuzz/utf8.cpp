// utf8.cpp: the UTF-8 helpers on any bytes. Promise: decoding yields only characters (no
// surrogate, nothing past U+10FFFF), one code point per unit every helper counts, and what
// decodes re-encodes to text that decodes the same; substrings split and join the text.
#include <cmath>
#include <vector>

#include "Fuzz.h"
#include "engine/Utf8.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string s = fuzz::Text(data, size);
    const std::vector<char32_t> cps = utf8::Decode(s);
    const int n = utf8::Length(s);
    FUZZ_CHECK(int(cps.size()) == n, "Length counts what Decode yields");
    std::string again;
    for (char32_t cp : cps) {
        FUZZ_CHECK(cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF), "a decoded value is a character");
        again += utf8::Encode(cp);
    }
    FUZZ_CHECK(utf8::Decode(again) == cps, "re-encoded text decodes the same");
    if (again.find("\xEF\xBF\xBD") == std::string::npos) FUZZ_CHECK(again == s, "well-formed text re-encodes to itself");

    const int k = n == 0 ? 0 : int(data[0]) % (n + 1);
    const std::string head = utf8::Substring(s, 0, k), tail = utf8::Substring(s, k);
    FUZZ_CHECK(head + tail == s, "a split joins back to the text");
    FUZZ_CHECK(utf8::Length(head) == k && utf8::Length(tail) == n - k, "a split counts code points");
    FUZZ_CHECK(utf8::Substring(s, -5, 1 << 30) == s && utf8::Substring(s, n + 3).empty(), "ranges are clamped");
    if (k < n) {
        const std::string one = utf8::Substring(s, k, 1);
        const int at = utf8::IndexOf(s, one);
        FUZZ_CHECK(at >= 0 && at <= k, "IndexOf finds a part at or before where it stands");
        FUZZ_CHECK(utf8::IndexOf(s, one, k) == k, "IndexOf from its place finds it there");
    }
    const float width = utf8::WidthInEms(s);
    FUZZ_CHECK(std::isfinite(width) && width >= 0 && width <= float(n), "a width of at most one em per code point");
    FUZZ_CHECK(utf8::Length(utf8::PadRight(s, n + 2)) == n + 2, "padding to a width");
    return 0;
}
