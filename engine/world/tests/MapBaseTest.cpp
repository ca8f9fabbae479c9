/*
 * Checks how a map reads its property file and how it passes rendering and environment changes on.
 * SetName fixes the folder, and LoadProperty then reads MapProperty.txt from it for the type and
 * the parent name. CRecordingMap stands in for a concrete map and lists the calls that reach it,
 * which makes their order testable.
 */
#include "world/MapBase.h"

#include "world/EnvironmentData.h"

#include "RecordingMap.h"
#include "WorldFileFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace
{
using MapBaseTest = CWorldFileFixture;

TEST_F(MapBaseTest, ReadsTypeAndParentFromThePropertyFile)
{
    // The first file writes its keys in mixed case and the second in lower case; both must be
    // found.
    AddPack({{"maps\\a1\\MapProperty.txt", "ScriptType MapProperty\nMapType Outdoor\nParentMapName maps\\base\n"},
             {"maps\\a2\\MapProperty.txt", "scripttype MapProperty\nmaptype Indoor\n"}});
    CRecordingMap map;
    map.SetName("maps\\a1");
    EXPECT_TRUE(map.LoadProperty());
    EXPECT_EQ(map.GetType(), CMapBase::MAPTYPE_OUTDOOR);
    EXPECT_EQ(map.GetParentMapName(), "maps\\base");

    // No parent key: the previous parent name stays.
    map.SetName("maps\\a2");
    EXPECT_TRUE(map.LoadProperty());
    EXPECT_EQ(map.GetType(), CMapBase::MAPTYPE_INDOOR);
    EXPECT_EQ(map.GetParentMapName(), "maps\\base");
}

TEST_F(MapBaseTest, RefusesBadPropertyFilesAndKeepsTheType)
{
    struct Case
    {
        const char* text; // null: no file
        bool result;
        const char* log;
    };
    // Keys match in any case, but values do not: "mapproperty" is refused as a resource type. An
    // unknown map type such as "outdoor", or an empty one, still loads successfully and without a
    // log line, so a true result does not promise a valid type.
    const Case cases[] = {
        {nullptr, false, "LoadMultipleTextData ERROR File not found."},
        {"maptype Indoor\n", false, "FIND 'scripttype' - FAILED"},
        {"scripttype MapProperty\n", false, "FIND 'maptype' - FAILED"},
        {"scripttype mapproperty\nmaptype Indoor\n", false, "Resourse Type ERROR"},
        {"scripttype\nmaptype Indoor\n", false, "Resourse Type ERROR"},
        {"scripttype MapProperty\nmaptype outdoor\n", true, ""},
        {"scripttype MapProperty\nmaptype\n", true, ""},
    };
    TFiles files;
    // A case with null text gets no entry in the pack, which makes its file missing.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        if (cases[i].text)
            files["map" + std::to_string(i) + "\\MapProperty.txt"] = cases[i].text;
    AddPack(files);

    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        CRecordingMap map;
        map.SetName("map" + std::to_string(i));
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(map.LoadProperty(), cases[i].result) << i;
        const std::string log = ::testing::internal::GetCapturedStderr();
        // A new map starts as invalid, and none of the cases, including the two that succeed, may
        // change that.
        EXPECT_EQ(map.GetType(), CMapBase::MAPTYPE_INVALID) << i;
        if (*cases[i].log)
            EXPECT_THAT(log, ::testing::HasSubstr("CMapBase::LoadProperty(FileName=map" + std::to_string(i) +
                                                  "\\MapProperty.txt) - " + cases[i].log));
        else
            EXPECT_EQ(log, "") << i;
    }
}

TEST_F(MapBaseTest, ParentNameIsTakenEvenWhenTheResourceTypeIsWrong)
{
    AddPack({{"m\\MapProperty.txt", "scripttype Other\nmaptype Outdoor\nparentmapname p\n"}});
    CRecordingMap map;
    map.SetName("m");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(map.LoadProperty());
    ::testing::internal::GetCapturedStderr();
    // The parent name is stored before the resource type is checked, so a failed load can still
    // change it; the map type is left alone.
    EXPECT_EQ(map.GetParentMapName(), "p");
    EXPECT_EQ(map.GetType(), CMapBase::MAPTYPE_INVALID);
}

TEST_F(MapBaseTest, RendersOnlyWhenReadyAndHandsEnvironmentsOn)
{
    CRecordingMap map;
    // Not ready yet, so this call must leave no entry; the list below has a single "render".
    map.Render();
    map.SetReady();
    map.Render();
    const EnvironmentData first;
    const EnvironmentData second;
    map.SetEnvironmentDataPtr(&first);
    EXPECT_EQ(map.GetEnvironmentDataPtr(), &first);
    map.ResetEnvironmentDataPtr(&second);
    // Both calls store the new pointer, but they reach the map through different hooks, recorded
    // as "set" and "reset".
    EXPECT_EQ(map.GetEnvironmentDataPtr(), &second);
    EXPECT_EQ(map.calls, (std::vector<std::string>{"render", "set", "reset"}));
    map.calls.clear();

    map.SetName("x");
    // Clear undoes the ready flag, the name and the environment pointer, so the map no longer
    // refers to the local record.
    map.Clear();
    EXPECT_FALSE(map.IsReady());
    EXPECT_EQ(map.GetName(), "");
    EXPECT_EQ(map.GetEnvironmentDataPtr(), nullptr);
}
} // namespace
