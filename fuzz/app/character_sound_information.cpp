// Reads arbitrary bytes as a character sound information file, with and without a path
// prefix, and converts whatever was read into frames.
#include "resource/CharacterSoundInformation.h"
#include "resource/TextFileLoader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        CTextFileLoader loader;
        loader.LoadFromMemory("fuzz.msa", data, static_cast<uint32_t>(size));
        for (const char* prefix : {static_cast<const char*>(nullptr), "d:/ymir work/"})
        {
            TSoundDataVector sounds;
            ReadCharacterSoundInformation(loader, "fuzz.msa", &sounds, prefix);
            TSoundInstanceVector frames;
            ConvertSoundTimesToFrames(sounds, &frames);
        }
    }
    CTextFileLoader::DestroySystem();
    return 0;
}
