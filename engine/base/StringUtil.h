#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Byte-string helpers. Case folding knows only "A"-"Z" (no locale), so code-page text keeps
// its other bytes unchanged.
inline char CharToLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
void StringToLower(char* text);
void StringToLower(std::string& text);

// printf-style into a process-wide 256-byte buffer (a longer result is cut to 255
// characters); returns the buffer, which the next call overwrites. Main thread.
const char* FormatStatic(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Keeps a copy of text until exit and returns it; the reference stays valid. Main thread.
const std::string& StoreStaticString(const std::string& text);

// Splits at any of delimiters; a token may be a double-quoted run holding delimiters. out is
// cleared first. False when the text holds no token at a scan position (also when it ends with
// delimiters) or a quote is never closed; the tokens found until then stay in out.
bool SplitQuotedString(const std::string& text, const char* delimiters, std::vector<std::string>& out);

// Cuts text at every non-overlapping occurrence of separator and appends the pieces to out
// (empty pieces only when keepEmpty). Returns the number of separators found; with none, out
// is unchanged.
std::size_t SplitByString(const std::string& text, const std::string& separator, std::vector<std::string>& out,
                          bool keepEmpty);

// text without its leading and trailing blanks (space, tab, CR, LF).
std::string TrimBlanks(const std::string& text);

// The value of one hexadecimal digit (either case), -1 for any other character.
int HexDigit(char c);

// Reads exactly count bytes from 2 * count hexadecimal digits (either case) into out. False,
// with out partly written, when the length differs or a character is no digit.
bool ParseHexBytes(const std::string& hex, uint8_t* out, std::size_t count);
