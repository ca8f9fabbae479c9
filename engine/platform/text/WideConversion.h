#pragma once

#include <cstdint>

// Code-page text conversion in the shape the engine's text code calls it: bytes in a code
// page to UTF-16 units and back, with the results of the Windows conversion calls. Only the
// code pages the client ships locales for are known (874, 932, 936, 949, 950, 1250-1258 and
// 65001 for UTF-8); any other number converts nothing. Safe from any thread.
namespace platform
{
constexpr unsigned kCodePageUtf8 = 65001;

bool IsKnownCodePage(unsigned codePage);

// Converts `length` bytes (a negative length: up to and including the terminating zero) to
// UTF-16. With room 0 returns the number of units the whole text needs; otherwise writes them
// and returns the count, or 0 when they do not all fit. A byte sequence that is not valid in
// the code page (including a lead byte cut off by the end of the text) becomes one "?" and
// never makes the conversion read past `length`. Returns 0 for an unknown code page.
int MultiByteToWideChar(unsigned codePage, const char* bytes, int length, char16_t* out, int room);

// Converts `length` UTF-16 units (negative: zero-terminated, terminator included) to bytes.
// A character the code page cannot hold becomes `defaultChar` (or "?" when null) and sets
// *usedDefault when given. Room and result as for MultiByteToWideChar.
int WideCharToMultiByte(unsigned codePage, const char16_t* text, int length, char* out, int room,
                        const char* defaultChar = nullptr, bool* usedDefault = nullptr);

// Whether the byte starts a two-byte character in the code page (932, 936, 949, 950).
bool IsDBCSLeadByteEx(unsigned codePage, uint8_t byte);

// The next character after `p`: two bytes on for a lead byte followed by a non-zero byte,
// otherwise one; never moves past a terminating zero.
const char* CharNextExA(unsigned codePage, const char* p);
} // namespace platform
