#pragma once

#include <string>

class CGraphicText;

// The default fonts the text of windows and name tails is drawn with. Process-wide, main
// thread only.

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
