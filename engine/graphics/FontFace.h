#pragma once

#include <string>

// The default font face for a code page: the first installed of the code page's two
// preferred faces (the East Asian first choices are names in their own code page), else the
// default face chosen so far (empty until one is).
std::string GetFontFaceFromCodePage(unsigned codePage);

// Stores the code page as the default one (GetDefaultCodePage) and its face as the default
// face when one is found; false when none is. The start-up sequence calls it with the locale's
// code page.
bool SetDefaultCodePageAndFontFace(unsigned codePage);

// A face name in bytes of the code page, as fontconfig wants it (UTF-8).
std::string FontFaceToUtf8(const std::string& face, unsigned codePage);
