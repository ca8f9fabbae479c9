/*
 * Checks how the two cell files are read and when an area creates and removes its objects. The
 * first tests call the parsing functions directly, going from a rotation token over a single line
 * to a whole file. The AreaTest cases then load a packed cell and call Update with chosen viewer
 * positions; their objects are ambiences, which need no models. Where radius or time matters,
 * SetFrameSource replaces the far clip or the clock, so the results do not depend on the machine.
 */
#include "AreaFixture.h"

#include "graphics/TextData.h"
#include "world/Area.h"
#include "world/AreaObjectRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
using TTokens = TTokenVector;

// Only tests that need packs and properties use this fixture; the parsing tests do without it.
class AreaTest : public CAreaFixture
{
};

TEST(AreaObjectRecord, RotationTokens)
{
    // A single number is the roll alone, while three are yaw, pitch and roll in that order. An
    // empty or unreadable token gives zeros.
    const struct
    {
        const char* token;
        float yaw, pitch, roll;
    } cases[] = {
        {"90", 0, 0, 90},
        {"15#0#90", 15, 0, 90},
        {"-30#45#180", -30, 45, 180},
        // One '#': yaw before it, pitch after it, and the roll read from the token's start.
        {"15#30", 15, 30, 15},
        {"", 0, 0, 0},
        {"abc", 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        // No case expects -1, so an output that the parser leaves unwritten shows up.
        float yaw = -1, pitch = -1, roll = -1;
        ParseAreaRotationToken(c.token, yaw, pitch, roll);
        EXPECT_EQ(yaw, c.yaw) << c.token;
        EXPECT_EQ(pitch, c.pitch) << c.token;
        EXPECT_EQ(roll, c.roll) << c.token;
    }
}

TEST(AreaObjectRecord, ObjectTokens)
{
    TAreaObjectRecord record;
    // The order is x, y, z, property, rotation, height bias and then the portal ids.
    ASSERT_TRUE(ParseAreaObjectTokens(
        {"100.5", "-200", "3", "4294967295", "15#0#90", "12.5", "1", "2", "0", "4", "5", "6", "7", "8", "9"}, record));
    EXPECT_FLOAT_EQ(record.x, 100.5f);
    EXPECT_FLOAT_EQ(record.y, -200.0f);
    EXPECT_FLOAT_EQ(record.z, 3.0f);
    // The largest 32-bit value has to survive, so the property number must be read as unsigned.
    EXPECT_EQ(record.dwCRC, 0xFFFFFFFFu);
    EXPECT_EQ(record.fYaw, 15.0f);
    EXPECT_EQ(record.fRoll, 90.0f);
    EXPECT_FLOAT_EQ(record.fHeightBias, 12.5f);
    // Nine ids keep the first eight; an id of 0 is stored as it stands.
    const uint8_t portals[8] = {1, 2, 0, 4, 5, 6, 7, 8};
    EXPECT_TRUE(std::equal(std::begin(portals), std::end(portals), record.abyPortalID));
    // The range and the volume share belong to ambience lines; an object line leaves both at zero.
    EXPECT_EQ(record.dwRange, 0u);
    EXPECT_EQ(record.fMaxVolumeAreaPercentage, 0.0f);

    TAreaObjectRecord minimal;
    // Four tokens are the least an object line needs. Rotation, bias and portal ids then stay
    // zero.
    ASSERT_TRUE(ParseAreaObjectTokens({"1", "2", "3", "7"}, minimal));
    EXPECT_EQ(minimal.dwCRC, 7u);
    EXPECT_EQ(minimal.fRoll, 0.0f);
    EXPECT_EQ(minimal.fHeightBias, 0.0f);
    EXPECT_EQ(minimal.abyPortalID[0], 0);

    TAreaObjectRecord untouched;
    // A line that is too short must be refused before anything is written, and the 42 shows
    // whether it was.
    untouched.x = 42.0f;
    EXPECT_FALSE(ParseAreaObjectTokens({"1", "2", "3"}, untouched));
    EXPECT_EQ(untouched.x, 42.0f);
}

TEST(AreaObjectRecord, AmbienceTokens)
{
    TAreaObjectRecord record;
    ASSERT_TRUE(ParseAreaAmbienceTokens({"1", "2", "3", "9", "1000", "0.5"}, record));
    EXPECT_EQ(record.dwCRC, 9u);
    EXPECT_EQ(record.dwRange, 1000u);
    EXPECT_FLOAT_EQ(record.fMaxVolumeAreaPercentage, 0.5f);
    // The fifth token is a range here and not a rotation, so the 1000 must not turn up as a roll.
    EXPECT_EQ(record.fRoll, 0.0f);

    // The record is used again on purpose: the 0.5 of the first line must go back to 0 when the
    // sixth token is missing.
    ASSERT_TRUE(ParseAreaAmbienceTokens({"1", "2", "3", "9", "250"}, record));
    EXPECT_EQ(record.dwRange, 250u);
    EXPECT_EQ(record.fMaxVolumeAreaPercentage, 0.0f);
    // Four tokens, enough for an object line, are too few for an ambience.
    EXPECT_FALSE(ParseAreaAmbienceTokens({"1", "2", "3", "9"}, record));
}

TEST(AreaObjectRecord, FileKeysAndCounts)
{
    // The count is a limit and not a promise: missing numbers are skipped, and 2147483647 with a
    // single line gives just one record. Names must be padded as the writer pads them, so Object1
    // and Object0001 are passed over while Object1000 is found. A line with too few tokens costs
    // only its own record.
    const struct
    {
        const char* label;
        std::string text;
        EAreaFileResult result;
        // The property numbers that must come out, in this order. They follow the object numbers
        // and not the order of the lines, as the case with Object1000 in front shows.
        std::vector<uint32_t> crcs;
    } cases[] = {
        {"objects 0 and 2 of 3",
         "AreaDataFile\nObjectCount 3\nObject000 0 0 0 10\nObject002 0 0 0 12\n",
         EAreaFileResult::Ok,
         {10, 12}},
        {"keys past the count",
         "AreaDataFile\nObjectCount 1\nObject000 0 0 0 10\nObject001 0 0 0 11\n",
         EAreaFileResult::Ok,
         {10}},
        {"short record",
         "AreaDataFile\nObjectCount 2\nObject000 0 0 10\nObject001 0 0 0 11\n",
         EAreaFileResult::Ok,
         {11}},
        {"number order",
         "AreaDataFile\nObjectCount 1001\nObject1000 0 0 0 3\nObject010 0 0 0 2\nObject001 0 0 0 1\n",
         EAreaFileResult::Ok,
         {1, 2, 3}},
        {"not three digits",
         "AreaDataFile\nObjectCount 5\nObject1 0 0 0 1\nObject0001 0 0 0 2\n",
         EAreaFileResult::Ok,
         {}},
        {"negative count", "AreaDataFile\nObjectCount -4\nObject000 0 0 0 1\n", EAreaFileResult::Ok, {}},
        {"huge count", "AreaDataFile\nObjectCount 2147483647\nObject000 0 0 0 1\n", EAreaFileResult::Ok, {1}},
        {"no kind key", "ObjectCount 1\nObject000 0 0 0 1\n", EAreaFileResult::NoKindKey, {}},
        {"no count", "AreaDataFile\nObject000 0 0 0 1\n", EAreaFileResult::NoObjectCount, {}},
        {"count without value", "AreaDataFile\nObjectCount\nObject000 0 0 0 1\n", EAreaFileResult::NoObjectCount, {}},
    };
    for (const auto& c : cases)
    {
        TTokenVectorMap keys;
        ASSERT_TRUE(LoadMultipleTextDataFromMemory(c.text.data(), static_cast<int>(c.text.size()), keys)) << c.label;
        std::vector<TAreaObjectRecord> records;
        EXPECT_EQ(ReadAreaFileRecords(keys, EAreaFileKind::Object, records), c.result) << c.label;
        std::vector<uint32_t> crcs;
        for (const TAreaObjectRecord& record : records)
            crcs.push_back(record.dwCRC);
        EXPECT_EQ(crcs, c.crcs) << c.label;
    }

    // The ambience file has its own kind key and needs five tokens.
    const std::string ambience = "AreaAmbienceDataFile\nObjectCount 2\nObject000 0 0 0 5 100\nObject001 0 0 0 6\n";
    TTokenVectorMap keys;
    ASSERT_TRUE(LoadMultipleTextDataFromMemory(ambience.data(), static_cast<int>(ambience.size()), keys));
    std::vector<TAreaObjectRecord> records;
    // The layout is otherwise the same, so only the first key tells the kinds apart, and the wrong
    // kind is refused.
    EXPECT_EQ(ReadAreaFileRecords(keys, EAreaFileKind::Object, records), EAreaFileResult::NoKindKey);
    ASSERT_EQ(ReadAreaFileRecords(keys, EAreaFileKind::Ambience, records), EAreaFileResult::Ok);
    // Object001 has four tokens and drops out, which leaves one record of two.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].dwRange, 100u);
}

TEST_F(AreaTest, LoadsBothFilesSortedByProperty)
{
    // Registered and listed out of order, so the sorted result cannot come from either order.
    // Property 99 is used in the cell but not registered here.
    AddProperties({{30, AmbienceKeys("LOOP")},
                   {10, AmbienceKeys("ONCE")},
                   {20, AmbienceKeys("STEP")},
                   {0xFFFFFFFF, AmbienceKeys("LOOP")}});
    AddCell(ObjectFile({"100 200 10 30 90 5 3 4", "300 400 0 4294967295", "1 1 1 99", "0 0 0 20 15#0#90"}),
            AmbienceFile({"500 600 70 10 1000 0.5"}));

    CArea area;
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(area.Load(kCell));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(" CArea::LoadObject Property(99) Load ERROR"), std::string::npos) << log;

    const std::vector<TAreaObjectRecord> records = Records(area);
    // Five lines went in, and the one with the unknown property 99 was dropped with a log line.
    ASSERT_EQ(records.size(), 4u);
    // The ambience record of the second file sorts in front of the object records.
    EXPECT_EQ(records[0].dwCRC, 10u);
    EXPECT_EQ(records[0].dwRange, 1000u);
    EXPECT_FLOAT_EQ(records[0].fMaxVolumeAreaPercentage, 0.5f);
    EXPECT_EQ(records[1].dwCRC, 20u);
    EXPECT_EQ(records[1].fYaw, 15.0f);
    EXPECT_EQ(records[1].fRoll, 90.0f);
    EXPECT_EQ(records[2].dwCRC, 30u);
    EXPECT_EQ(records[2].fRoll, 90.0f);
    EXPECT_EQ(records[2].fYaw, 0.0f);
    EXPECT_FLOAT_EQ(records[2].fHeightBias, 5.0f);
    EXPECT_EQ(records[2].abyPortalID[0], 3);
    EXPECT_EQ(records[2].abyPortalID[1], 4);
    // Sorted as an unsigned number this one comes last; as a signed number it would be -1 and come
    // first.
    EXPECT_EQ(records[3].dwCRC, 0xFFFFFFFFu);

    EXPECT_EQ(area.GetSlotCount(), 4u);
    const CArea::SObjectInstance* instance = nullptr;
    // Load makes a slot for each record but no objects; those come with Update. Slot 0 is
    // therefore still empty, while index 4 below is past the end.
    EXPECT_FALSE(area.GetSlotInstance(0, &instance));
    EXPECT_FALSE(area.GetSlotInstance(4, &instance));
    const TAreaObjectRecord* record = nullptr;
    EXPECT_FALSE(area.GetRecord(4, &record));
}

TEST_F(AreaTest, MissingAndMalformedFilesLoseOnlyTheirRecords)
{
    const struct
    {
        const char* label;
        std::string objects;
        std::string ambiences;
        // Text that has to appear in the log. The property number is printed as signed there, so
        // 4294967295 reads as -1 in the last case.
        std::vector<std::string> lines;
    } cases[] = {
        {"no files",
         "",
         "",
         {" CArea::Load File Load map\\000001\\AreaData.txt ERROR",
          " CArea::Load File Load map\\000001\\AreaAmbienceData.txt ERROR"}},
        {"no kind keys",
         "ObjectCount 0\n",
         "ObjectCount 0\n",
         {" CArea::__LoadObject File Format map\\000001\\AreaData.txt ERROR 1",
          " CArea::__LoadAmbience File Format map\\000001\\AreaAmbienceData.txt ERROR 1"}},
        {"no counts",
         "AreaDataFile\n",
         "AreaAmbienceDataFile\n",
         {" CArea::__LoadObject File Format map\\000001\\AreaData.txt ERROR 2",
          " CArea::__LoadAmbience File Format map\\000001\\AreaAmbienceData.txt ERROR 2"}},
        {"unknown ambience property",
         "",
         AmbienceFile({"0 0 0 4294967295 100"}),
         {" CArea::LoadAmbience Property(-1) Load ERROR"}},
    };
    for (const auto& c : cases)
    {
        // Each case gets a new pack manager, or cell files from an earlier case would still be
        // found. The search mode belongs to the manager and has to be set again.
        m_packs = std::make_unique<CLumoPackManager>();
        m_packs->SetSearchMode(true);
        AddCell(c.objects, c.ambiences);
        CArea area;
        ::testing::internal::CaptureStderr();
        // Load succeeds in all of these cases; what went wrong shows only in the log and in the
        // missing records.
        EXPECT_TRUE(area.Load(kCell)) << c.label;
        const std::string log = ::testing::internal::GetCapturedStderr();
        for (const std::string& line : c.lines)
            EXPECT_NE(log.find(line), std::string::npos) << c.label << ": " << line << "\n" << log;
        EXPECT_EQ(area.GetRecordCount(), 0u) << c.label;
        EXPECT_EQ(area.GetSlotCount(), 0u) << c.label;
    }
}

TEST_F(AreaTest, PooledAreasAreClearedAndReused)
{
    AddProperties({{10, AmbienceKeys("LOOP")}});
    AddCell("", AmbienceFile({"0 0 0 10 100"}));

    CArea* area = CArea::New();
    uint16_t x = 0, y = 0;
    area->GetCellCoordinates(&x, &y);
    // An area from the pool stands at 255, 255 until SetCellCoordinates is called.
    EXPECT_EQ(x, 255);
    EXPECT_EQ(y, 255);
    area->SetCellCoordinates(3, 4);
    ::testing::internal::CaptureStderr();
    area->Load(kCell);
    ::testing::internal::GetCapturedStderr();
    // Switched on so that Delete has something to set back.
    area->SetPortalFilter(true);
    ASSERT_TRUE(area->Update(D3DXVECTOR3(0, 0, 0)));
    EXPECT_EQ(area->GetAmbienceList().size(), 1u);

    CArea::Delete(area);
    // Delete returns the area to its pool without freeing it, so the pointer can still be read
    // here, and the next New hands out the same area.
    EXPECT_EQ(area->GetRecordCount(), 0u);
    EXPECT_TRUE(area->GetAmbienceList().empty());
    EXPECT_FALSE(area->IsPortalFilter());
    EXPECT_EQ(CArea::GetFreeObjectInstanceCount(), CArea::GetPooledObjectInstanceCount());
    EXPECT_EQ(CArea::GetFreeAmbienceInstanceCount(), 1u);
    EXPECT_EQ(CArea::New(), area);
    CArea::Delete(area);
}

// A clock that moves 3 ms on every read: every change overruns the 2 ms budget.
uint32_t s_fakeMilliseconds = 0;
// Time moves before it is returned, so two reads in a row are 3 ms apart. The starting value does
// not matter, as the budget depends only on differences.
uint32_t SlowClock()
{
    return s_fakeMilliseconds += 3;
}
float FarClip10000()
{
    return 10000.0f;
}
// The far clip of 10000 above goes with a radius of 25600. This one widens it enough to take in
// the record at 25600, but not the one at 60000.
float FarClip30000()
{
    return 30000.0f;
}

TEST_F(AreaTest, CreatesStrictlyInsideTheRadiusWhateverTheHeight)
{
    AddProperties({{10, AmbienceKeys("LOOP")}});
    // One record exactly on the 25600 radius, one just inside it far above, one far outside.
    AddCell("", AmbienceFile({"25600 0 0 10 100", "0 -25599 90000 10 100", "60000 0 0 10 100"}));
    // The far clip is the first entry of the frame source; the clock is the third, as the next
    // test uses it.
    CArea::SetFrameSource({&FarClip10000, nullptr, nullptr});
    CArea area;
    area.Load(kCell);
    ASSERT_EQ(area.GetSlotCount(), 3u);

    EXPECT_TRUE(area.Update(D3DXVECTOR3(0, 0, 0)));
    const CArea::SObjectInstance* instance = nullptr;
    int created = 0;
    for (uint32_t i = 0; i < area.GetSlotCount(); ++i)
    {
        const TAreaObjectRecord* record = nullptr;
        area.GetRecord(i, &record);
        const bool filled = area.GetSlotInstance(i, &instance);
        // The three records share one property, so the test tells them apart by position and does
        // not count on the order of the slots. -25599 is exact as a float, so comparing with ==
        // works.
        EXPECT_EQ(filled, record->y == -25599.0f) << record->x << " " << record->y;
        if (filled)
        {
            ++created;
            EXPECT_EQ(instance->dwType, PROPERTY_TYPE_AMBIENCE);
            // The height alone is far beyond the radius, yet the object was made: only x and y
            // count for the distance.
            EXPECT_FLOAT_EQ(instance->pAmbienceInstance->fz, 90000.0f);
        }
    }
    EXPECT_EQ(created, 1);
    // Nothing changes on a second call from the same place, and Update says so.
    EXPECT_FALSE(area.Update(D3DXVECTOR3(0, 0, 0)));

    // A larger far clip widens the radius; walking away removes what was made.
    CArea::SetFrameSource({&FarClip30000, nullptr, nullptr});
    EXPECT_TRUE(area.Update(D3DXVECTOR3(0, 0, 0)));
    EXPECT_EQ(area.GetAmbienceList().size(), 2u);
    // Removing objects counts as a change too, so Update returns true.
    EXPECT_TRUE(area.Update(D3DXVECTOR3(-200000, 0, 0)));
    EXPECT_TRUE(area.GetAmbienceList().empty());
    EXPECT_EQ(CArea::GetFreeObjectInstanceCount(), CArea::GetPooledObjectInstanceCount());
}

TEST_F(AreaTest, ABusyFrameStopsAndResumesAtTheNextSlot)
{
    AddProperties({{10, AmbienceKeys("LOOP")}});
    // All three lie well within reach, so only the clock can keep them from being made in one
    // call.
    AddCell("", AmbienceFile({"0 0 0 10 100", "1 0 0 10 100", "2 0 0 10 100"}));
    CArea::SetFrameSource({nullptr, nullptr, &SlowClock});
    CArea area;
    area.Load(kCell);

    for (uint32_t expected = 1; expected <= 3; ++expected)
    {
        EXPECT_TRUE(area.Update(D3DXVECTOR3(0, 0, 0)));
        EXPECT_EQ(area.GetAmbienceList().size(), expected);
        // The third call also stops on the clock, so the area counts as unfinished although all
        // three objects exist by then.
        EXPECT_TRUE(area.IsUnfinished());
        // Each call makes one object and notes the slot after it: 1, then 2, then 3 % 3 = 0, back
        // at the start.
        EXPECT_EQ(area.GetResumeIndex(), expected % 3);
    }
    // Nothing left to change: the pass goes round once and finishes.
    EXPECT_FALSE(area.Update(D3DXVECTOR3(0, 0, 0)));
    // The slow clock does not matter this time, because without a change nothing uses up the
    // budget.
    EXPECT_FALSE(area.IsUnfinished());
    EXPECT_EQ(area.GetResumeIndex(), 0u);

    CArea empty;
    // With no slots there is nothing to go round, so the call has to end at once and report no
    // change.
    EXPECT_FALSE(empty.Update(D3DXVECTOR3(0, 0, 0)));
    EXPECT_FALSE(empty.IsUnfinished());
}

TEST_F(AreaTest, IncompletePropertiesGiveTypeNoneAndAreNotRetried)
{
    // Property 10 has the right type but neither play type nor sounds, 11 lacks these too and
    // writes its type in lower case, and 12 has no type at all.
    AddProperties({{10, {{"PropertyType", "\"Ambience\""}, {"PropertyName", "\"x\""}}},
                   {11, {{"PropertyType", "\"ambience\""}, {"PropertyName", "\"x\""}}},
                   {12, {{"PropertyName", "\"x\""}}}});
    AddCell("", AmbienceFile({"0 0 0 10 100", "0 0 0 11 100", "0 0 0 12 100"}));
    CArea area;
    area.Load(kCell);
    EXPECT_TRUE(area.Update(D3DXVECTOR3(0, 0, 0)));
    for (uint32_t i = 0; i < 3; ++i)
    {
        const CArea::SObjectInstance* instance = nullptr;
        // Each slot is filled even though its object has no usable type. A filled slot is not
        // tried again, which is why the Update below reports no change.
        ASSERT_TRUE(area.GetSlotInstance(i, &instance));
        EXPECT_EQ(instance->dwType, PROPERTY_TYPE_NONE);
    }
    EXPECT_TRUE(area.GetAmbienceList().empty());
    EXPECT_FALSE(area.Update(D3DXVECTOR3(0, 0, 0)));
    // The incomplete ambience kept its pooled instance until the slot empties.
    area.Clear();
    // Only property 10 got as far as taking an ambience instance, hence 1 and not 3.
    EXPECT_EQ(CArea::GetFreeAmbienceInstanceCount(), 1u);
}
} // namespace
