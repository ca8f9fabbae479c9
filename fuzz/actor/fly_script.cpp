// Parses arbitrary bytes as a fly script (".msf"), reads every attachment and writes the result
// back out.
#include "FuzzScratch.h"
#include "actor/FlyingData.h"
#include "resource/TextFileLoader.h"

#include <cstdint>
#include <cstdio>
#include <string>

// Loads the input under a made-up script name, lets the fly data read it, touches its values and
// each attachment, then saves it to a scratch file that is removed again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        CTextFileLoader loader;
        loader.LoadFromMemory("fx/fuzz.msf", data, static_cast<uint32_t>(size));
        CFlyingData fly;
        fly.fileName = "fx/fuzz.msf";
        fly.ReadScript(loader);
        volatile float sink = fly.initialVelocity + fly.range + fly.acceleration.x;
        for (uint32_t i = 0; i < fly.GetAttachmentCount(); ++i)
            sink = fly.GetAttachment(i)->tailLength + static_cast<float>(fly.GetAttachment(i)->fileName.size());
        (void)sink;
        // Static, so the path is built once and reused by later runs in the process.
        static const std::string out = CFuzzScratch::Path("fuzz.msf").string();
        fly.SaveScriptFile(out.c_str());
        std::remove(out.c_str());
    }
    CTextFileLoader::DestroySystem();
    return 0;
}
