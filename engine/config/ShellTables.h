#pragma once

#include <cstdint>
#include <string>

// Small process-wide tables and settings of the application shell that other parts of the
// engine read. Main thread only.

// The rank title text (renderer text tags, code page 1254) for a rank number, or null for rank
// 0 and ranks without a title.
const char* GetRankTitle(uint8_t rank);

// Guild symbols live in "Data/mark/<name>/". A name that is empty or holds a path separator or
// ".." is refused (false, logged) and the folder stays.
bool SetGuildSymbolPath(const char* name);
const std::string& GetGuildSymbolPath();
// "<folder><id, at least three digits>.jpg".
std::string GetGuildSymbolFileName(uint32_t guildId);

// The window type of an item slot type; 0 for unknown slot types.
int SlotTypeToInvenType(uint8_t slotType);
