// Parses arbitrary bytes as a text group file and runs every attaching, attack and motion-event
// reader on each group, then writes what was read.
#include "actor/MotionEventData.h"
#include "resource/TextFileLoader.h"
#include "tables/RaceDataRecords.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace
{
// Walks the parsed group tree depth first and, at each group, runs the record readers and writes
// what they produced to the null device. Reading and walking share one loader, whose current node
// decides which group a reader sees.
void ReadGroup(CTextFileLoader& loader, FILE* sink)
{
    std::vector<NRaceData::SAttachingData> attaching;
    NRaceData::LoadAttachingData(loader, attaching);
    NRaceData::SaveAttachingData(sink, 0, attaching);
    NRaceData::SMotionAttackData motionAttack;
    NRaceData::LoadMotionAttackData(loader, motionAttack);
    NRaceData::SaveMotionAttackData(sink, 0, motionAttack);
    // Numbers for which the factory returns no event object are skipped; each of the others loads
    // from the same group.
    for (int32_t type = 1; type <= 10; ++type)
    {
        auto event = NMotionEvent::CreateMotionEventData(type);
        if (!event)
            continue;
        event->Load(loader);
        event->Save(sink, 1);
    }
}

void Walk(CTextFileLoader& loader, FILE* sink, int depth)
{
    ReadGroup(loader, sink);
    const uint32_t count = loader.GetChildNodeCount();
    for (uint32_t i = 0; i < count; ++i)
    {
        if (!loader.SetChildNodeByIndex(i))
            continue;
        Walk(loader, sink, depth + 1);
        // Step back up after the recursion, or the next index would be looked up among this
        // child's children instead of its siblings.
        loader.SetParentNode();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* sink = std::fopen("/dev/null", "w");
    {
        CTextFileLoader loader;
        loader.LoadFromMemory("fuzz.msa", data, static_cast<uint32_t>(size));
        loader.SetTop();
        Walk(loader, sink, 0);
    }
    if (sink)
        std::fclose(sink);
    DeleteAllCollisionData();
    CTextFileLoader::DestroySystem();
    return 0;
}
