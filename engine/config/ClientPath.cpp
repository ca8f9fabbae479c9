/*
 * Judges a path by its text alone, without asking the disk.
 */
#include "config/ClientPath.h"

bool IsClientRelativePath(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.front() == '\\')
        return false;
    if (path.size() >= 2 && path[1] == ':')
        return false;
    // C file calls stop at a NUL, so they would open a shorter name than the one checked.
    if (path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (start <= path.size())
    {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = path.size();
        // Only a whole step counts: "a/../b" is refused, "a..b" passes.
        if (path.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}
