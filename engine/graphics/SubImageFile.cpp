/*
 * Reads a text description of an image region, one key and value per line, into a TSubImageFile.
 * ParseSubImageFile collects lowercased pairs in a map, checks the title and path, and converts
 * the edges. It writes out last, so a failed parse leaves it untouched.
 */
#include "graphics/SubImageFile.h"

#include "base/LogFile.h"
#include "base/MemoryTextFileLoader.h"

#include <climits>
#include <cstdlib>
#include <map>

namespace
{
constexpr size_t kMaxPathLength = 256;

// Changes ASCII letters only, so other bytes of a file name stay as they are.
std::string Lowered(std::string text)
{
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return text;
}

// A missing key or text without digits gives 0, "12px" gives 12, and oversized numbers are
// clamped.
int ToInt(const std::map<std::string, std::string>& values, const char* key)
{
    const auto it = values.find(key);
    if (it == values.end())
        return 0;
    const long number = std::strtol(it->second.c_str(), nullptr, 10);
    return static_cast<int>(std::max<long>(INT_MIN, std::min<long>(INT_MAX, number)));
}

// Matches ".." only as a whole path part: "a/../b" is refused, "a..b" is not.
bool LeavesDataFolders(const std::string& path)
{
    if (path.empty())
        return false;
    if (path[0] == '/' || path[0] == '\\' || (path.size() >= 2 && path[1] == ':'))
        return true;
    size_t start = 0;
    while (start <= path.size())
    {
        const size_t end = path.find_first_of("/\\", start);
        const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..")
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}
} // namespace

bool ParseSubImageFile(const void* data, int size, const std::string& subFileName, const std::string& rootPath,
                       TSubImageFile* out)
{
    if (!data || !out)
        return false;
    CMemoryTextFileLoader loader;
    loader.Bind(size, data);
    std::map<std::string, std::string> values;
    TTokenVector tokens;
    for (size_t line = 0; line < loader.GetLineCount(); ++line)
    {
        if (!loader.SplitLine(line, tokens, " \t"))
            continue;
        if (tokens.size() != 2)
            return false;
        // A repeated key keeps its last value.
        values[Lowered(tokens[0])] = Lowered(tokens[1]);
    }
    if (values["title"] != "subimage")
        return false;

    // The reference stays valid when values["version"] inserts below, since std::map does not move
    // its elements.
    const std::string& image = values["image"];
    if (LeavesDataFolders(image))
    {
        TraceError("CGraphicSubImage::OnLoad - image path leaves the data folders: %s", image.c_str());
        return false;
    }
    std::string path;
    if (values["version"] == "2.0")
    {
        const size_t slash = subFileName.rfind('\\');
        // For "ui\a.sub" and image "b.tga" this gives "ui\b.tga".
        path = slash == std::string::npos ? image : subFileName.substr(0, slash + 1) + image;
    }
    else
        path = rootPath + image;
    if (path.size() >= kMaxPathLength)
        return false;

    out->imagePath = path;
    out->left = ToInt(values, "left");
    out->top = ToInt(values, "top");
    out->right = ToInt(values, "right");
    out->bottom = ToInt(values, "bottom");
    return true;
}
