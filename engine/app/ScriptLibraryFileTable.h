#pragma once

#include <cstdint>
#include <span>

// The script-library files the client verifies at start: the standard-library files the
// scripts load, copied into the program's "lib" folder and recorded at build time
// (tools/scripttable/make_library_table.py) with their size and CRC-32 (GetCRC32).
struct SScriptLibraryFile
{
    const char* name; // "lib/...", relative to the client's working folder
    uint32_t size;
    uint32_t crc32;
};

std::span<const SScriptLibraryFile> GetScriptLibraryFileTable();
// The folder the names are relative to.
const char* GetScriptLibraryFolder();
