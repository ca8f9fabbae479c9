// Reads arbitrary bytes as a race's motion list from the packs ("motlist.txt": motion mode,
// motion name, file and optional weight a line). The motion folder holds one motion script,
// so the lines that name it register real motions; every registered motion is read back.
#include "FuzzScratch.h"
#include "actor/RaceData.h"
#include "actor/RaceManager.h"
#include "actor/RaceMotionData.h"
#include "pack/LumoPackManager.h"
#include "resource/ResourceManager.h"
#include "resource/TextFileLoader.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace
{
// The mode every motion of a list is registered in.
constexpr uint16_t kGeneralMode = 1;
constexpr char kMotionScript[] = "ScriptType MotionData\nMotionFileName \"motions/wait.gr2\"\nMotionDuration 1.5\n";
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (FILE* sink = std::fopen("/dev/null", "w"))
        stderr = sink;
    CFuzzScratch::Enter();
    CFuzzScratch::Write("motions/wait.msa", reinterpret_cast<const uint8_t*>(kMotionScript), sizeof(kMotionScript) - 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CLumoPackManager packs;
    static CResourceManager resources;
    CFuzzScratch::Write("motlist.txt", data, size);
    {
        CRaceData* race = CRaceData::New();
        if (CRaceManager::LoadMotionList(race, "motions/", "motlist.txt"))
        {
            volatile std::size_t sink = 0;
            for (uint16_t motion = 0; motion < 160; ++motion)
            {
                const CRaceData::TMotionVector* motions = nullptr;
                if (!race->GetMotionVector(kGeneralMode, motion, &motions))
                    continue;
                sink = sink + motions->size();
                CRaceMotionData* motionData = nullptr;
                for (uint16_t sub = 0; sub < motions->size(); ++sub)
                    if (race->GetMotionData(kGeneralMode, motion, sub, &motionData))
                        sink = sink + static_cast<std::size_t>(motionData->GetMotionDuration());
            }
            (void)sink;
        }
        CRaceData::Delete(race);
    }
    CRaceData::DestroySystem();
    CRaceMotionData::DestroySystem();
    CTextFileLoader::DestroySystem();
    return 0;
}
