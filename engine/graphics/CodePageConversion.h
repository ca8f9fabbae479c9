#pragma once

// Code-page conversion for displayed text. Code page 1258 uses the engine's own Vietnamese
// converters; every other code page goes to the platform's converter (unknown code pages
// convert nothing). Flags are accepted for the callers' sake and not used.
int ConvertToWide(unsigned codePage, unsigned flags, const char* bytes, int length, char16_t* out, int room);
int ConvertToNarrow(unsigned codePage, unsigned flags, const char16_t* text, int length, char* out, int room,
                    const char* defaultChar = nullptr, bool* usedDefault = nullptr);

// Texts switch code page with "@dddd" (four decimal digits, 9999 meaning UTF-8) followed by
// at least one more byte. Returns the first such tag in [begin, end), or end.
const char* FindCodePageTag(const char* begin, const char* end);

// The code page a tag at `tag` names (9999 becomes 65001), or 0 when that code page is not
// one the client knows, in which case the tag must not change the code page.
unsigned ReadCodePageTag(const char* tag);
