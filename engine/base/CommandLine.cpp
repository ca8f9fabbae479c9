/*
 * Splits a command line in two stages: the text is parsed into strings, then these are packed into
 * one malloc block that a single free releases. The pointer table sits at the front of the block
 * and points into the characters behind it.
 */
#include "base/CommandLine.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
bool IsCommandLineSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::vector<std::string> ParseArguments(const char* text)
{
    std::vector<std::string> args;
    const char* p = text ? text : "";
    for (;;)
    {
        while (*p && IsCommandLineSeparator(*p))
            ++p;
        if (!*p)
            return args;

        std::string arg;
        bool inQuotes = false;
        for (; *p; ++p)
        {
            // Quotes only toggle the state and are dropped: a" b"c becomes the one argument a bc,
            // and a bare "" yields an empty argument.
            if (*p == '"')
                inQuotes = !inQuotes;
            else if (!inQuotes && IsCommandLineSeparator(*p))
                break;
            else
                arg += *p;
        }
        args.push_back(std::move(arg));
    }
}
} // namespace

CommandLineArgs SplitCommandLine(const char* text, int* count)
{
    // Zeroed first so that the allocation failure return already reports no arguments.
    if (count)
        *count = 0;
    const std::vector<std::string> args = ParseArguments(text);

    // One extra slot for the closing null. With 8-byte pointers, the arguments ab and c take 24
    // bytes of pointers and 5 of characters.
    const std::size_t pointerBytes = (args.size() + 1) * sizeof(char*);
    std::size_t charBytes = 0;
    for (const std::string& arg : args)
        charBytes += arg.size() + 1;

    CommandLineArgs block(static_cast<char**>(std::malloc(pointerBytes + charBytes)));
    if (!block)
        return block;

    char* chars = reinterpret_cast<char*>(block.get()) + pointerBytes;
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        block[i] = chars;
        std::memcpy(chars, args[i].c_str(), args[i].size() + 1);
        chars += args[i].size() + 1;
    }
    block[args.size()] = nullptr;
    if (count)
        *count = static_cast<int>(args.size());
    return block;
}
