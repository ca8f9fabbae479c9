#pragma once

#include "FuzzScratch.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The table readers open their files by name: each input is written to one file in the
// process's scratch folder.
inline const std::string& FuzzTextFile(const uint8_t* data, std::size_t size)
{
    static const std::string path = CFuzzScratch::Path("table.txt").string();
    CFuzzScratch::Write("table.txt", data, size);
    return path;
}
