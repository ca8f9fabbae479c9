#pragma once

#include <cstddef>
#include <cstdint>

// CRC-32 of IEEE 802.3 (the one zlib computes). No state; any thread.
uint32_t GetCRC32(const void* bytes, std::size_t length);
// CRC-32 with "a"-"z" taken as upper case: a case-insensitive name hash.
uint32_t GetCaseCRC32(const void* bytes, std::size_t length);
// CRC-32 of a whole file's contents; 0 when it cannot be opened or mapped (an empty file too).
uint32_t GetFileCRC32(const char* fileName);
// 0 when the file cannot be opened.
uint32_t GetFileSizeByName(const char* fileName);
