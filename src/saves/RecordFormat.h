#pragma once
// RecordFormat.h: how a save file writes and reads its values. Never touches the locale.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace record_format {

std::string FormatInt(int value);                          // "-12"
std::string FormatIntList(const std::vector<int>& list);   // "3,-1,-1,-1"; "" for none
std::string FormatBool(bool value);                        // "True" / "False"
std::string FormatVector(const engine::Vec3& v);           // "(1.0, -2.5, 0.0)", to a tenth
std::string FormatFloat(float value);                      // up to 7 significant digits

// Readers: nullopt when the text is not a value of that kind. Blanks around a
// number are ignored; non-finite floats are refused, since no saved value is one.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::vector<int>> ParseIntList(std::string_view text);   // "" is the empty list
std::optional<bool> ParseBool(std::string_view text);                  // any letter case
std::optional<float> ParseFloat(std::string_view text);
// Drops the first and last character, splits at the commas and reads the
// first three parts.
std::optional<engine::Vec3> ParseVector(std::string_view text);

}  // namespace record_format
