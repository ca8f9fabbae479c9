/*
 * Keeps a motion list sorted by binary search, insertion and look-up sharing one search.
 */
#include "model/MotionThings.h"

#include "model/GraphicThing.h"

#include <algorithm>

namespace
{
template <typename TList>
auto MotionPlace(TList& things, uint32_t key)
{
    return std::lower_bound(things.begin(), things.end(), key,
                            [](const auto& entry, uint32_t wanted) { return entry.first < wanted; });
}
} // namespace

bool AddMotionThing(TMotionThings& things, uint32_t key, CGraphicThing* thing)
{
    // With keys 2, 5 and 9, key 7 lands on 9 and goes in before it; key 5 finds itself and is
    // refused.
    const auto place = MotionPlace(things, key);
    if (place != things.end() && place->first == key)
        return false;
    // Insertion can move the entries, so pointers from FindMotionThing do not outlive it.
    things.emplace(place, key, TMotionThingHolder(thing));
    return true;
}

const TMotionThingHolder* FindMotionThing(const TMotionThings& things, uint32_t key)
{
    const auto found = MotionPlace(things, key);
    return found != things.end() && found->first == key ? &found->second : nullptr;
}
