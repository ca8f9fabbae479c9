#pragma once

#include <string>

// Byte strings in a code page with double-byte characters: a byte of a double-byte character
// is never taken for a blank or a delimiter. Blanks are space, tab, carriage return and line
// feed.

// The first single-byte `ch` in the first `length` bytes, or null.
const char* FindSingleByteCharacter(unsigned codePage, const char* text, int length, char ch);
// The length of the text without its trailing blanks.
int TrimRightBlanks(unsigned codePage, const char* text, int length);
// The first character of the zero-terminated text that is not a blank. Gives up after 9216
// characters with a log line and returns where it stopped.
const char* LocaleString_Skip(unsigned codePage, const char* text);
// Removes the trailing blanks in place.
void TrimRightLocale(unsigned codePage, std::string& text);

// The same under the default code page.
const char* FindSingleByteCharacter(const char* text, int length, char ch);
int TrimRightBlanks(const char* text, int length);
void TrimRightLocale(std::string& text);

bool LocaleString_IsBlank(char ch);
