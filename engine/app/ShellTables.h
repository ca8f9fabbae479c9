#pragma once

#include <cstdint>
#include <string>

// Small process-wide tables and settings of the application shell that other parts of the
// engine read. Main thread only.

// The rank title text (renderer text tags, code page 1254) for a rank number, or null for rank
// 0 and ranks without a title.
const char* GetRankTitle(uint8_t rank);

// Default font files: "<name>.fnt" and the italic "<name>i.fnt" when the name holds a ":"
// (a face and a size), else the same file. Initially the Korean face at size 12 (code page
// 949 bytes). Setting a name raises the changed flag that tells the font holder to reload.
void SetDefaultFontName(const char* name);
const std::string& GetDefaultFontFileName();
const std::string& GetDefaultItalicFontFileName();
bool IsDefaultFontChanged();
void ClearDefaultFontChanged();

// Guild symbols live in "Data/mark/<name>/". A name that is empty or holds a path separator or
// ".." is refused (false, logged) and the folder stays.
bool SetGuildSymbolPath(const char* name);
const std::string& GetGuildSymbolPath();
// "<folder><id, at least three digits>.jpg".
std::string GetGuildSymbolFileName(uint32_t guildId);

// The window type of an item slot type; 0 for unknown slot types.
int SlotTypeToInvenType(uint8_t slotType);
