/*
 * Folds case, formats, splits, trims and reads hexadecimal on plain bytes. FormatStatic and
 * StoreStaticString keep their results in function-local statics: the first reuses one buffer, so
 * its result suits immediate use, while the second keeps adding to a list. SplitQuotedString
 * treats its delimiters as a set of characters and replaces out; SplitByString looks for the
 * separator as a whole and appends.
 */
#include "base/StringUtil.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <deque>

void StringToLower(char* text)
{
    if (!text)
        return;
    for (; *text; ++text)
        *text = CharToLower(*text);
}

void StringToLower(std::string& text)
{
    for (char& c : text)
        c = CharToLower(c);
}

const char* FormatStatic(const char* format, ...)
{
    static char s_buffer[256];
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(s_buffer, sizeof(s_buffer), format, args);
    va_end(args);
    // Negative means a formatting error, after which the buffer content cannot be relied on. A
    // result that is too long returns its full length instead and stays terminated.
    if (written < 0)
        s_buffer[0] = '\0';
    return s_buffer;
}

const std::string& StoreStaticString(const std::string& text)
{
    // A deque never moves its elements when it grows at the back.
    static std::deque<std::string> s_strings;
    s_strings.push_back(text);
    return s_strings.back();
}

bool SplitQuotedString(const std::string& text, const char* delimiters, std::vector<std::string>& out)
{
    out.clear();
    out.reserve(10);
    // Null means no delimiters: an unquoted token then runs to the end of the text.
    const char* delims = delimiters ? delimiters : "";
    std::size_t pos = 0;
    for (;;)
    {
        const std::size_t begin = text.find_first_not_of(delims, pos);
        // With a space as delimiter, "a b " stores both tokens and still ends here with false.
        if (begin == std::string::npos)
            return false;

        if (text[begin] == '"')
        {
            const std::size_t start = begin + 1;
            if (start >= text.size())
                return false;
            const std::size_t close = text.find('"', start);
            if (close == std::string::npos)
                return false;
            // The quotes are dropped and an empty pair gives an empty token. No delimiter is
            // needed after the closing quote: "a"b yields a and b.
            out.emplace_back(text, start, close - start);
            pos = close + 1;
        }
        else
        {
            // A quote inside an unquoted token is an ordinary character.
            std::size_t end = text.find_first_of(delims, begin);
            if (end == std::string::npos)
                end = text.size();
            out.emplace_back(text, begin, end - begin);
            pos = end;
        }

        if (pos >= text.size())
            return true;
    }
}

std::size_t SplitByString(const std::string& text, const std::string& separator, std::vector<std::string>& out,
                          bool keepEmpty)
{
    if (text.empty() || separator.empty())
        return 0;

    std::vector<std::size_t> found;
    // Resumes behind the match, so "aa" is found once in "aaa".
    for (std::size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, at + separator.size()))
        found.push_back(at);
    if (found.empty())
        return 0;

    std::size_t pieceStart = 0;
    auto appendPiece = [&](std::size_t end) {
        // "a,,b" cut at "," gives a, an empty piece and b with keepEmpty, otherwise a and b; the
        // return value is 2 either way.
        if (keepEmpty || end > pieceStart)
            out.emplace_back(text, pieceStart, end - pieceStart);
    };
    for (const std::size_t at : found)
    {
        appendPiece(at);
        pieceStart = at + separator.size();
    }
    appendPiece(text.size());
    return found.size();
}

std::string TrimBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    // Cannot be npos, since a non-blank character was found above.
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool ParseHexBytes(const std::string& hex, uint8_t* out, std::size_t count)
{
    // Checked before the loop so that both digit reads stay within the string.
    if (hex.size() != count * 2)
        return false;
    for (std::size_t i = 0; i < count; ++i)
    {
        const int high = HexDigit(hex[i * 2]);
        const int low = HexDigit(hex[i * 2 + 1]);
        if (high < 0 || low < 0)
            return false;
        // "1F" gives 1 * 16 + 15 = 31.
        out[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return true;
}
