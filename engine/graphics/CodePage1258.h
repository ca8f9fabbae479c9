#pragma once

// Vietnamese text (code page 1258) keeps its tone marks as separate bytes after the letter;
// these converters compose them into the precomposed Unicode letters and split them again.

// Bytes to UTF-16. A negative length means zero-terminated, terminator included. A tone mark
// after a letter it cannot combine with is dropped. Writes at most `room` units; with room 0
// (or no output) nothing is written and the number of units the text needs is returned.
// Otherwise returns the number of units written.
int CodePage1258_ToWide(const char* bytes, int length, char16_t* out, int room);

// UTF-16 to bytes: each letter's base byte followed by its tone-mark byte; characters from
// U+0100 up that have no byte are left out. Writes at most `room` bytes (room 0: returns the
// size needed) and returns the number written.
int CodePage1258_ToNarrow(const char16_t* text, int length, char* out, int room);

// The UTF-16 character of one code page 1258 byte.
char16_t CodePage1258_ByteToWide(unsigned char byte);
