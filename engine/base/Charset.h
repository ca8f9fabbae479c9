#pragma once

#include <cstdint>
#include <string>

// Code-page and font-face facts chosen by the font selection at start-up. Main thread.

// The GDI character set of a code page (compared as a 16-bit value); 1 for any other.
uint8_t GetCharsetFromCodePage(uint32_t codePage);

void SetDefaultCodePage(uint32_t codePage);
uint32_t GetDefaultCodePage();
void SetDefaultFontFace(const std::string& faceName);
const char* GetDefaultFontFace();

// Font-enumeration callback: 0 (stop) when the enumerated face is the wanted face ignoring
// case, non-zero (go on) otherwise; the caller learns thereby whether a face is installed.
int EnumFontFaceCallback(const char* enumeratedFace, const char* wantedFace);
