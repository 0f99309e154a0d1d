#pragma once
// RowText.h: pieces of the fixed-width row texts of the campaign's lists, where a Chinese
// character is as wide as two blanks.
#include <string>

namespace rowtext {

// A list name (ZhongWen::GetGeneralName1) of four characters, neither the second nor the third a
// blank: a four-character name, which takes a narrower gap than the padded two- and three-character ones.
bool IsFullName(const std::string& listName);

// The general's list name followed by `gap`, or by `fullGap` after a four-character name.
std::string NameWithGap(int general, const std::string& gap, const std::string& fullGap);

}  // namespace rowtext
