/*
 * Reads key and value text from packed files or from memory, and turns tokens into colours and
 * vectors. The loaders by file name fetch the bytes through the pack manager and hand them to the
 * matching loader from memory, which splits them into lines and tokens and adds to the caller's
 * map without clearing it. A file that cannot be fetched gives false.
 */
#include "graphics/TextData.h"

#include "base/LogFile.h"
#include "base/MemoryTextFileLoader.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"

#include <cstdarg>
#include <cstdlib>

namespace
{
const char* const kDelimiters = " \t";

std::string Lowered(std::string text)
{
    // Changes ASCII letters only, whatever the locale.
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return text;
}

float ToFloat(const std::string& token)
{
    // Reads the leading number: "1.5x" gives 1.5, and a token without a number gives 0.
    return std::strtof(token.c_str(), nullptr);
}
// The file's bytes through the packs (or the disk, as the pack manager is set up).
template <typename Parse>
bool WithFile(const char* fileName, Parse parse)
{
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    CMappedFile file;
    const void* data = nullptr;
    if (!packs || !fileName || !packs->Get(file, fileName, &data))
        return false;
    // Parsing happens while the mapped file is still in scope; the parsers store strings, not
    // pointers into its bytes.
    return parse(data, static_cast<int>(file.Size()));
}
} // namespace

bool LoadMultipleTextData(const char* fileName, TTokenVectorMap& map)
{
    return WithFile(fileName,
                    [&](const void* data, int size) { return LoadMultipleTextDataFromMemory(data, size, map); });
}

bool LoadTextData(const char* fileName, std::map<std::string, std::string>& map)
{
    return WithFile(fileName, [&](const void* data, int size) { return LoadTextDataFromMemory(data, size, map); });
}

bool LoadMultipleTextDataFromMemory(const void* data, int size, TTokenVectorMap& map)
{
    CMemoryTextFileLoader loader;
    loader.Bind(size, data);
    const size_t lineCount = loader.GetLineCount();
    TTokenVector tokens;
    for (size_t line = 0; line < lineCount;)
    {
        // The line number advances inside the condition, so a skipped line cannot hold up the
        // loop.
        if (!loader.SplitLine(line++, tokens, kDelimiters))
            continue;
        const std::string first = Lowered(tokens[0]);
        if (first != "start")
        {
            // emplace leaves an existing key alone, which makes the first value win. A key
            // standing alone gets an empty vector.
            map.emplace(first, TTokenVector(tokens.begin() + 1, tokens.end()));
            continue;
        }

        // A block without a name cannot be looked up; its lines are passed over whole.
        const bool named = tokens.size() >= 2;
        // The name is copied now because the loop below reuses tokens.
        const std::string key = named ? Lowered(tokens[1]) : std::string();
        TTokenVector value;
        // The lines "1 2" and "3" before "end" give the value 1, 2, 3. A "start" inside a block is
        // an ordinary token, and a block without "end" runs to the last line.
        while (line < lineCount)
        {
            if (!loader.SplitLine(line++, tokens, kDelimiters))
                continue;
            if (Lowered(tokens[0]) == "end")
                break;
            value.insert(value.end(), tokens.begin(), tokens.end());
        }
        if (named)
            map.emplace(key, std::move(value));
        else
            TraceError("LoadMultipleTextData: a block without a name is skipped");
    }
    return true;
}

bool LoadTextDataFromMemory(const void* data, int size, std::map<std::string, std::string>& map)
{
    CMemoryTextFileLoader loader;
    loader.Bind(size, data);
    TTokenVector tokens;
    for (size_t line = 0; line < loader.GetLineCount(); ++line)
    {
        if (!loader.SplitLine(line, tokens, kDelimiters))
            continue;
        // Entries read before the bad line stay in the map.
        if (tokens.size() != 2)
            return false;
        map[Lowered(tokens[0])] = Lowered(tokens[1]);
    }
    return true;
}

void GetColorFromTokens(const TTokenVector& tokens, float* r, float* g, float* b, float* a)
{
    // The count must match exactly, or every component takes its default; the output pointers must
    // not be null.
    const bool valid = tokens.size() == 4;
    *r = valid ? ToFloat(tokens[0]) : 1.0f;
    *g = valid ? ToFloat(tokens[1]) : 1.0f;
    *b = valid ? ToFloat(tokens[2]) : 1.0f;
    *a = valid ? ToFloat(tokens[3]) : 1.0f;
}

void GetVectorFromTokens(const TTokenVector& tokens, float* x, float* y, float* z)
{
    const bool valid = tokens.size() == 3;
    *x = valid ? ToFloat(tokens[0]) : 0.0f;
    *y = valid ? ToFloat(tokens[1]) : 0.0f;
    *z = valid ? ToFloat(tokens[2]) : 0.0f;
}

void PrintIndented(FILE* file, int depth, const char* format, ...)
{
    if (!file)
        return;
    char text[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    for (int i = 0; i < depth; ++i)
        std::fputs("    ", file);
    // Written with fputs, so a percent sign in the finished text is not read as a format again.
    // The indentation does not count towards the buffer's limit.
    std::fputs(text, file);
}
