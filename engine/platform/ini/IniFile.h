#pragma once

#include <string>
#include <string_view>

namespace platform
{
// Reads one value of an INI file the way the engine's profile-string lookups expect: sections
// "[name]" and "key=value" lines, section and key compared without case, blanks around keys
// and values dropped, one pair of surrounding quotes removed, lines starting with ';' ignored.
// Returns the value, or an empty text when the file, section or key is missing. The value is
// cut to maxLength characters.
std::string ReadIniString(const std::string& fileName, const std::string& section, const std::string& key,
                          std::size_t maxLength = 511);
// The same lookup in the text of an INI file.
std::string ReadIniStringFromText(std::string_view text, const std::string& section, const std::string& key,
                                  std::size_t maxLength = 511);
} // namespace platform
