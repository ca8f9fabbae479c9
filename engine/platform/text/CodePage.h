#pragma once

#include <string>
#include <string_view>

namespace platform
{
// Conversion between engine text (bytes in a Windows code page: 874, 932, 936, 949, 950,
// 1250-1258, or 65001 for UTF-8) and Unicode, over iconv. Any thread: each thread keeps its own
// converters.
//
// Decoding never loses a byte: a byte that is not valid in the code page becomes the lone
// surrogate U+DC00 + byte (the "surrogateescape" rule), and encoding turns such a surrogate
// back into its byte, so bytes -> Unicode -> bytes gives the input back exactly.
// Encoding a character the code page cannot hold writes '?' and reports it through the
// result flag; the rest of the text is still converted.

// The code page engine text is in: the locale's, set once it is read (949 until then). Main
// thread only; the script boundary and the text layout read it.
void SetActiveCodePage(int codePage);
int GetActiveCodePage();

// True when iconv knows the code page.
bool IsCodePageSupported(int codePage);
// True when every ASCII character is its own byte in the code page and back, so that ASCII
// text crosses unconverted. False for an unknown code page. Checked once per code page and
// thread.
bool IsAsciiCompatible(int codePage);

// bytes -> UTF-32 (one char32_t per code point). False only for an unknown code page.
bool CodePageToUtf32(int codePage, std::string_view bytes, std::u32string& out);
// UTF-32 -> bytes. False for an unknown code page or when a character had to become '?'.
bool Utf32ToCodePage(int codePage, std::u32string_view text, std::string& out);

// The same through UTF-8. Lone surrogates travel as their three-byte UTF-8 form
// (ED B0 80..ED B3 BF), which is how the escaped bytes survive the round trip.
bool CodePageToUtf8(int codePage, std::string_view bytes, std::string& out);
bool Utf8ToCodePage(int codePage, std::string_view text, std::string& out);
} // namespace platform
