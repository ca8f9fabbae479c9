// Parses arbitrary bytes as a motion script (".msa") and reads every accessor of the result.
#include "actor/RaceMotionData.h"
#include "resource/TextFileLoader.h"

#include <cstdint>

// Loads the input as a script, lets a motion data object read it, and queries each event's start
// time, type and attack data.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        CTextFileLoader loader;
        loader.LoadFromMemory("fuzz.msa", data, static_cast<uint32_t>(size));
        CRaceMotionData* motion = CRaceMotionData::New();
        motion->ReadMotionData(loader, "fuzz.msa");
        volatile float sink = motion->GetMotionDuration();
        // The extra pass asks for an index just past the last event: with 3 events i reaches 3,
        // and with none index 0 is still asked.
        for (uint32_t i = 0; i < motion->GetEventCount() + 1; ++i)
        {
            sink = motion->GetEventStartTime(i) + static_cast<float>(motion->GetEventType(i));
            const NMotionEvent::SMotionEventDataAttack* attack = nullptr;
            if (motion->GetAttackEventDataPointer(static_cast<uint8_t>(i), &attack))
                sink = attack->fDurationTime;
        }
        (void)sink;
        CRaceMotionData::Delete(motion);
    }
    // The motion went back through Delete above, before its system is destroyed.
    CRaceMotionData::DestroySystem();
    DeleteAllCollisionData();
    CTextFileLoader::DestroySystem();
    return 0;
}
