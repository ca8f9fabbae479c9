#pragma once

#include <string>

namespace platform
{
// The full path of the running program; empty when the system does not tell.
std::string GetProgramPath();
} // namespace platform
