#pragma once

#include <cstdint>
#include <string>

class CGraphicText;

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

// The held default and italic font resources. GetDefaultFontResource reloads both first when
// none is held or the name changed; it returns null when the resource manager cannot make the
// font. Reloading takes a reference on the new fonts before releasing the old ones, so a font
// that stays the same is never destroyed in between.
CGraphicText* GetDefaultFontResource();
CGraphicText* GetDefaultItalicFontResource();
bool ReloadDefaultFonts();
// Releases both held fonts (application shutdown, before the resource cache is emptied).
void ReleaseDefaultFonts();
// Drops the held fonts without releasing them: the device they were made on is gone.
void ForgetDefaultFont();

// Guild symbols live in "Data/mark/<name>/". A name that is empty or holds a path separator or
// ".." is refused (false, logged) and the folder stays.
bool SetGuildSymbolPath(const char* name);
const std::string& GetGuildSymbolPath();
// "<folder><id, at least three digits>.jpg".
std::string GetGuildSymbolFileName(uint32_t guildId);

// The window type of an item slot type; 0 for unknown slot types.
int SlotTypeToInvenType(uint8_t slotType);
