#pragma once
// NumberText.h: strict, locale-independent reading of the numbers in the game's data files.
#include <optional>
#include <string_view>

namespace engine {

// A decimal int in the signed 32-bit range: optional blanks, an optional sign, digits,
// optional blanks (" +5 " reads as 5). Empty text, other characters or overflow: nullopt.
std::optional<int> ParseInt32(std::string_view text);

// A finite decimal number with '.' as separator whatever the locale ("1.5", "2", "-0.25",
// "1e-1"), with the same blanks and sign as ParseInt32. Anything else: nullopt.
std::optional<float> ParseFloat32(std::string_view text);

// The text without leading and trailing XML blanks (space, tab, CR, LF).
std::string_view StripBlanks(std::string_view text);

}  // namespace engine
