/*
 * Reads the target of the /proc/self/exe link, using the error_code overload so that a failure
 * gives an empty text instead of an exception.
 */
#include "platform/process/ProgramPath.h"

#include <filesystem>
#include <system_error>

namespace platform
{
std::string GetProgramPath()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}
} // namespace platform
