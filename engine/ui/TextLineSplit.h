#pragma once

#include <string>
#include <string_view>

// Splits code-page text into lines of at most a given number of byte columns: "|" forces a
// break (one at the start of a line makes no empty line) and a byte of 0x80 or above starts a
// two-byte character, which is never split. A two-byte character cut short by the end of the
// text counts only the bytes that are there.
class CTextLineSplit
{
public:
    static int CountLines(std::string_view text, int width);
    // The bytes of line `index`; empty when the index is past the last line.
    static std::string GetLine(std::string_view text, int width, int index);

private:
    // Calls visit(line, bytes) for each character and returns the final line count.
    template <typename Visit>
    static int Walk(std::string_view text, int width, Visit visit);
};
