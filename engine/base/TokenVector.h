#pragma once

#include <string>
#include <vector>

// The tokens of one text line, in order, as bytes in the file's code page.
using TTokenVector = std::vector<std::string>;
