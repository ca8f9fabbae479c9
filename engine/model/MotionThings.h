#pragma once

// The motion resources a thing instance can play, by 32-bit motion key: a list in key order with
// no key twice, whose first registration of a key is the one kept. A race builds one list for
// all its bodies, which share it (CGraphicThingInstance::ShareMotionThings), instead of each new
// body writing every motion of its race into a list of its own. A shared list is never changed
// once handed out: a race whose motions change builds a new one for the bodies made after.
// Main thread only.

#include "base/ReferencePointer.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CGraphicThing;

using TMotionThingHolder = CReferencePointer<CGraphicThing>;
using TMotionThings = std::vector<std::pair<uint32_t, TMotionThingHolder>>;
using TSharedMotionThings = std::shared_ptr<const TMotionThings>;

// Adds a holder of thing under key in its place; false, with the list unchanged, when the key
// is already there.
bool AddMotionThing(TMotionThings& things, uint32_t key, CGraphicThing* thing);
// The holder under key, or null.
const TMotionThingHolder* FindMotionThing(const TMotionThings& things, uint32_t key);
