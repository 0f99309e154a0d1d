// RowText.cpp: the shared pieces of the list rows.
#include "campaign/RowText.h"

#include "engine/Utf8.h"
#include "state/ZhongWen.h"

namespace rowtext {

// Tells unpadded four-character list names from padded ones by length and middle characters, and
// picks the gap to append accordingly.
bool IsFullName(const std::string& listName) {
    // Steps by character, as Chinese characters take several UTF-8 bytes.
    const auto at = [&](int i) { return engine::utf8::Substring(listName, i, 1); };
    return engine::utf8::Length(listName) == 4 && at(1) != " " && at(2) != " ";
}

std::string NameWithGap(int general, const std::string& gap, const std::string& fullGap) {
    const std::string name = ZhongWen::Instance().GetGeneralName1(general);
    return name + (IsFullName(name) ? fullGap : gap);
}

}  // namespace rowtext
