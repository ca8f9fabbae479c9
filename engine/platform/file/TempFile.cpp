#include "platform/file/TempFile.h"

#include <filesystem>
#include <stdlib.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform
{
bool CreateUniqueTempFile(const char* prefix, std::string& outPath)
{
    outPath.clear();
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error)
        return false;

    constexpr char kSuffix[] = ".tmp";
    const std::string pattern = (folder / (std::string(prefix ? prefix : "") + "XXXXXX" + kSuffix)).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');

    // mkstemps creates the file with mode 0600, so no other user can read or replace it.
    const int fd = mkstemps(name.data(), static_cast<int>(sizeof(kSuffix) - 1));
    if (fd < 0)
        return false;
    close(fd);
    outPath.assign(name.data());
    return true;
}
} // namespace platform
