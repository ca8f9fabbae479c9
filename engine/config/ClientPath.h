#pragma once

#include <string_view>

// True when a file name that came from outside (a script, a setting, a data file) stays inside
// the client's folders: not empty, not absolute, no drive letter, no ".." step. Both "/" and
// "\\" count as separators.
bool IsClientRelativePath(std::string_view path);
