#include "resource/CharacterSoundInformation.h"

#include "base/LogFile.h"
#include "resource/TextFileLoader.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace
{
std::string g_message;

// The time of a frame: the single-precision value nearest 1/60.
constexpr float kFrameTime = 0.016666668f;

// A failed load leaves the list at its announced size with the unread entries empty, as long
// as that size is plausible for a sound list.
constexpr int32_t kMaxPaddedEntries = 1000;

void PadWithEmptyEntries(TSoundDataVector* out, int32_t count)
{
    if (count <= kMaxPaddedEntries && out->size() < static_cast<std::size_t>(count))
        out->resize(static_cast<std::size_t>(count));
}

struct FileCloser
{
    void operator()(FILE* file) const { static_cast<void>(std::fclose(file)); }
};

// The answer to a save that could not be written: false, after saying so.
bool SaveFailed(const std::string& name)
{
    char text[512];
    std::snprintf(text, sizeof(text),
                  "Failed to save file (%s).\nPlease check if it is read-only or you have no space on the disk.\n",
                  name.c_str());
    LogBox(text, "Error");
    g_message = name + " Cannot open file for writing";
    return false;
}
} // namespace

const std::string& GetCharacterSoundInformationMessage()
{
    return g_message;
}

bool LoadCharacterSoundInformation(const char* fileName, TSoundDataVector* out, const char* pathPrefix)
{
    CTextFileLoader* loader = CTextFileLoader::Cache(fileName);
    if (!loader)
        return false;
    return ReadCharacterSoundInformation(*loader, fileName, out, pathPrefix);
}

bool ReadCharacterSoundInformation(CTextFileLoader& loader, const char* fileName, TSoundDataVector* out,
                                   const char* pathPrefix)
{
    const std::string name = fileName ? fileName : "";
    if (loader.IsEmpty())
    {
        g_message = name + " Can not open file for reading";
        return false;
    }
    loader.SetTop();
    int32_t count = 0;
    if (!loader.GetTokenInteger("sounddatacount", &count))
    {
        g_message = name + " File format error, SoundDataCount Unable to find.";
        return false;
    }
    out->clear();
    // A negative count holds no entries. The list grows with the lines actually read, so a
    // count far above the file's lines cannot exhaust the memory.
    const int32_t entries = count < 0 ? 0 : count;
    for (int32_t i = 0; i < entries; ++i)
    {
        char key[32];
        std::snprintf(key, sizeof(key), "sounddata%02d", i);
        const TTokenVector* tokens = nullptr;
        if (!loader.GetTokenVector(key, &tokens))
        {
            g_message = name + " File format error: " + key + " Unable to find";
            PadWithEmptyEntries(out, entries);
            return false;
        }
        if (tokens->size() != 2)
        {
            g_message = name + " File format error: The size of the vector is not 2";
            PadWithEmptyEntries(out, entries);
            return false;
        }
        TSoundData entry;
        entry.fTime = static_cast<float>(std::atof((*tokens)[0].c_str()));
        entry.strSoundFileName = pathPrefix ? std::string(pathPrefix) + (*tokens)[1] : (*tokens)[1];
        out->push_back(std::move(entry));
    }
    g_message = name + " Loaded";
    return true;
}

void ConvertSoundTimesToFrames(const TSoundDataVector& in, TSoundInstanceVector* out)
{
    if (in.empty())
        return;
    out->clear();
    out->resize(in.size());
    for (std::size_t i = 0; i < in.size(); ++i)
    {
        const float frame = in[i].fTime / kFrameTime;
        // Out-of-range times (negative, huge, not a number) start on frame 0.
        (*out)[i].dwFrame = frame >= 0.0f && frame < 4294967040.0f ? static_cast<uint32_t>(frame) : 0;
        (*out)[i].strSoundFileName = in[i].strSoundFileName;
    }
}

bool SaveCharacterSoundInformation(const char* fileName, const TSoundDataVector& list)
{
    const std::string name = fileName ? fileName : "";
    if (list.empty())
    {
        std::error_code ignored;
        std::filesystem::remove(name, ignored);
        return true;
    }
    std::unique_ptr<FILE, FileCloser> file(std::fopen(name.c_str(), "w"));
    if (!file)
        return SaveFailed(name);
    std::fprintf(file.get(), "ScriptType        CharacterSoundInformation\n");
    std::fprintf(file.get(), "\n");
    std::fprintf(file.get(), "SoundDataCount    %d\n", static_cast<int>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i)
        std::fprintf(file.get(), "SoundData%02d       %f \"%s\"\n", static_cast<int>(i), list[i].fTime,
                     list[i].strSoundFileName.c_str());
    // A write that failed leaves the stream's error set; the close writes what is still buffered.
    const bool written = !std::ferror(file.get());
    if (std::fclose(file.release()) != 0 || !written)
        return SaveFailed(name);
    return true;
}
