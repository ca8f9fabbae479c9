#pragma once

#include <cstdint>
#include <span>

// The script-library files the client verifies at start: the interpreter's standard-library
// files the built-in scripts load, recorded at build time
// (tools/scripttable/make_library_table.py) with their size and CRC-32 (GetCRC32).
struct SScriptLibraryFile
{
    const char* name; // relative to the interpreter's library folder
    uint32_t size;
    uint32_t crc32;
};

std::span<const SScriptLibraryFile> GetScriptLibraryFileTable();
// The folder the names are relative to.
const char* GetScriptLibraryFolder();
