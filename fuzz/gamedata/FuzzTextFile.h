#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

// The table readers open their files by name: each input is written to one temporary file that
// the fuzz process keeps for its whole run.
inline const std::string& FuzzTextFile(const uint8_t* data, std::size_t size)
{
    static const std::string path = [] {
        char name[] = "/tmp/gamedata_fuzz_XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0)
            close(fd);
        return std::string(name);
    }();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}
