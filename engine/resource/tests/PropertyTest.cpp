/*
 * Checks the property text format, the manager that indexes properties by numeric id, and the
 * typed records read from and written to them. A property is a header, an id line and then keys
 * with one or more values; the plain tests parse it from memory. The manager tests run inside a
 * temporary folder, since the manager works with relative paths, and cover loose files as well as
 * a pack. Ids tie the parts together: loading, saving and erasing register, replace or reserve
 * them.
 */
#include "resource/Property.h"

#include "pack/CRC32.h"
#include "pack/LumoPackManager.h"
#include "platform/window/MessageBox.h"
#include "resource/PropertyLoader.h"
#include "resource/PropertyManager.h"
#include "resource/PropertyRecords.h"

#include "pack/tests/PackTestSupport.h"

#include <string>

namespace
{
// Test files are written from bytes; the terminating zero of the text is not part of them.
std::vector<uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// The file name is given in mixed case so that tests can see it stored in lower case.
bool Parse(CProperty& property, const std::string& text)
{
    return property.ReadFromMemory(text.data(), static_cast<uint32_t>(text.size()), "Property/Tree/A.prt");
}

TEST(Property, ParsesKeysAndValues)
{
    CProperty property("x");
    // The header lines end in CR LF, while the body mixes both kinds of line end and holds a blank
    // line. TREEFILE at the end repeats the first key in other letters.
    ASSERT_TRUE(Parse(property, "YPRT\r\n12345\r\nTreeFile\t\"d:/ymir work/tree one.spt\"\r\n"
                                "TreeSize 1.5\nplain a b c\r\n\r\nTREEFILE other\n"));
    EXPECT_EQ(property.GetCRC(), 12345u);
    EXPECT_STREQ(property.GetFileName(), "property/tree/a.prt");
    EXPECT_STREQ(property.GetBaseName(), "a.prt");
    std::string value;
    // Lookup ignores case, and the first definition wins: the later value "other" is never seen.
    for (const char* key : {"treefile", "TreeFile", "TREEFILE"})
    {
        ASSERT_TRUE(property.GetString(key, value)) << key;
        EXPECT_EQ(value, "d:/ymir work/tree one.spt");
    }
    // A key with several values yields its first one as a string, and the whole list as a vector.
    ASSERT_TRUE(property.GetString("plain", value));
    EXPECT_EQ(value, "a");
    std::vector<std::string> values;
    ASSERT_TRUE(property.GetVector("plain", values));
    EXPECT_EQ(values, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(property.GetString("missing", value));
    // Four key lines make three entries, as TreeFile and TREEFILE are one key.
    EXPECT_EQ(property.GetSize(), 3u);
}

TEST(Property, IdsAndMalformedFiles)
{
    // The id is held in 32 unsigned bits, so -1 wraps to 4294967295, the same as the largest id.
    // The header must end in CR LF exactly; a lone line feed after it fails. A header with nothing
    // behind it is accepted and gives id 0.
    const struct
    {
        const char* label;
        std::string text;
        bool ok;
        uint32_t crc;
    } cases[] = {
        {"max id", "YPRT\r\n4294967295\r\n", true, 4294967295u},
        {"negative id", "YPRT\r\n-1\r\n", true, 4294967295u},
        {"no break after fourcc", "YPRT\n1\r\n", false, 0},
        {"too short", "YPRT", false, 0},
        {"wrong fourcc", "XPRT\r\n1\r\n", false, 0},
        {"empty", "", false, 0},
        {"only header", "YPRT\r\n", true, 0},
    };
    for (const auto& c : cases)
    {
        CProperty property("x");
        EXPECT_EQ(Parse(property, c.text), c.ok) << c.label;
        // The id is compared just for texts that parse; the zeros in the failing rows are fillers.
        if (c.ok)
        {
            EXPECT_EQ(property.GetCRC(), c.crc) << c.label;
        }
    }
}

TEST(Property, SerialisesInKeyOrder)
{
    CProperty property("x");
    ASSERT_TRUE(Parse(property, "YPRT\r\n7\r\nb 2\na \"one two\" x\n"));
    // Keys come out sorted, a before b, whatever their order in the source, and each value is
    // quoted, even a single word. The id 7 goes back into the header.
    EXPECT_EQ(property.Serialise(), "YPRT\r\n7\r\na\t\t\"one two\"\t\"x\"\r\nb\t\t\"2\"\r\n");
    CProperty copy("y");
    // Reading the output again shows that the quotes keep "one two" a single value.
    const std::string text = property.Serialise();
    ASSERT_TRUE(copy.ReadFromMemory(text.data(), static_cast<uint32_t>(text.size()), "y"));
    std::string value;
    ASSERT_TRUE(copy.GetString("a", value));
    EXPECT_EQ(value, "one two");
}

// Gives each test a temporary current directory, a pack manager, a property manager, and a list
// that collects the message box texts instead of showing them.
class PropertyManagerTest : public PackTestBase
{
protected:
    void SetUp() override
    {
        PackTestBase::SetUp();
        // The old directory has to be noted before the switch, as TearDown returns to it.
        m_previousDir = std::filesystem::current_path();
        std::filesystem::current_path(m_dir);
        m_packs = std::make_unique<CLumoPackManager>();
        m_properties = std::make_unique<CPropertyManager>();
        platform::SetMessageBoxHandler(
            [this](const std::string& text, const std::string&, HWND) { m_boxes.push_back(text); });
    }
    void TearDown() override
    {
        // The handler holds a pointer to this fixture, so it is taken out before the fixture goes
        // away.
        platform::SetMessageBoxHandler({});
        // The property manager is released before the pack manager, the reverse of their creation.
        m_properties.reset();
        m_packs.reset();
        // The process leaves the test folder before the base class tears down.
        std::filesystem::current_path(m_previousDir);
        PackTestBase::TearDown();
    }

    std::filesystem::path m_previousDir;
    std::unique_ptr<CLumoPackManager> m_packs;
    std::unique_ptr<CPropertyManager> m_properties;
    std::vector<std::string> m_boxes;
};

TEST_F(PropertyManagerTest, FileModeWalksTheFolder)
{
    WriteFile("property/tree/a.prt", Bytes("YPRT\r\n100\r\nPropertyType Tree\r\n"));
    WriteFile("property/b.prb", Bytes("YPRT\r\n200\r\nPropertyType Building\r\n"));
    WriteFile("property/deep/er/c.prb", Bytes("YPRT\r\n100\r\nPropertyType Building\r\n"));
    // The line feed without a carriage return makes this file unreadable; the walk must pass over
    // it and go on.
    WriteFile("property/bad.prt", Bytes("YPRT\n1\r\n"));
    // Called without a pack name, the manager works on loose files.
    ASSERT_TRUE(m_properties->Initialize());
    EXPECT_TRUE(m_properties->IsFileMode());
    CPropertyLoader loader;
    loader.SetPropertyManager(m_properties.get());
    loader.Create("*.*", "property");
    // Four files give two entries: one is malformed, and a.prt and c.prb share id 100.
    EXPECT_EQ(m_properties->GetPropertyCount(), 2u);
    CProperty* property = nullptr;
    ASSERT_TRUE(m_properties->Get(200, &property));
    EXPECT_STREQ(property->GetFileName(), "property/b.prb");
    ASSERT_TRUE(m_properties->Get(100, &property)); // one of the two files with id 100
    EXPECT_FALSE(m_properties->Get(1, &property));
}

TEST_F(PropertyManagerTest, PackModeReservesAndReplaces)
{
    {
        // The pack is written inside a block of its own, so the writer is destroyed before the
        // pack is registered for reading.
        std::filesystem::create_directories("pack");
        CLumoPack writer;
        ASSERT_TRUE(writer.Create(nullptr, "pack/property", "", false));
        const std::string a = "YPRT\r\n5\r\nPropertyName first\r\n";
        const std::string b = "YPRT\r\n5\r\nPropertyName second\r\n";
        // The blank line between the two ids must be skipped, not end the list.
        const std::string reserve = "42\r\n\r\n43\r\n";
        ASSERT_TRUE(writer.Put("property/a.pr", a.data(), static_cast<uint32_t>(a.size()), 0));
        ASSERT_TRUE(writer.Put("property/b.pr", b.data(), static_cast<uint32_t>(b.size()), 1));
        ASSERT_TRUE(writer.Put("Property/Reserve", reserve.data(), static_cast<uint32_t>(reserve.size()), 0));
    }
    ASSERT_TRUE(m_packs->RegisterPack("pack/property", "property/"));
    m_packs->SetSearchMode(true);
    ASSERT_TRUE(m_properties->Initialize("pack/property"));
    EXPECT_FALSE(m_properties->IsFileMode());
    EXPECT_TRUE(m_properties->IsReserved(42));
    EXPECT_TRUE(m_properties->IsReserved(43));
    // Both packed properties have id 5, so the second takes the place of the first instead of
    // adding an entry.
    EXPECT_EQ(m_properties->GetPropertyCount(), 1u);
    const uint32_t unique = m_properties->GetUniqueCRC("x");
    EXPECT_NE(unique, 42u);
    EXPECT_NE(unique, 5u);

    CPropertyManager missing;
    EXPECT_FALSE(missing.Initialize("pack/nothing"));
    // A count of exactly one box also shows that the earlier, successful start raised none.
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], "Cannot open property pack file (filename pack/nothing)");
}

TEST_F(PropertyManagerTest, UniqueIdsAvoidReservedAndRegistered)
{
    // The plain CRC of the name is reserved beforehand, so the manager has to come up with another
    // id for the same name.
    const uint32_t first = GetCRC32("name", 4);
    m_properties->ReserveCRC(first);
    const uint32_t unique = m_properties->GetUniqueCRC("name");
    EXPECT_NE(unique, first);
    EXPECT_FALSE(m_properties->IsReserved(unique));
}

TEST_F(PropertyManagerTest, SaveEraseInFileMode)
{
    ASSERT_TRUE(m_properties->Initialize());
    // The save below writes into this folder, so it has to exist first.
    std::filesystem::create_directories("property");
    CProperty property("property/new.prt");
    TPropertyTree tree;
    tree.strName = "oak";
    tree.strFileName = "d:/trees/oak.spt";
    tree.fSize = 1.5f;
    WriteTreeProperty(tree, &property);
    ASSERT_TRUE(property.Save("property/new.prt"));
    // No id was set by hand; the property has one by the time it is saved.
    EXPECT_FALSE(property.GetCRCText().empty());

    CProperty* saved = nullptr;
    // Saving also registers the property, so it can be found by id without walking the folder
    // again.
    ASSERT_TRUE(m_properties->Get(property.GetCRC(), &saved));
    TPropertyTree read;
    ASSERT_TRUE(ReadTreeProperty(saved, read));
    EXPECT_EQ(read.strFileName, "d:/trees/oak.spt");
    EXPECT_FLOAT_EQ(read.fSize, 1.5f);

    // Erasing does three things: the file is deleted, the id becomes reserved so that it is not
    // handed out again, and the id is written as a line to property/reserve. The local property
    // still knows its id, which the checks below use.
    ASSERT_TRUE(m_properties->Erase("property/new.prt"));
    EXPECT_FALSE(std::filesystem::exists("property/new.prt"));
    EXPECT_TRUE(m_properties->IsReserved(property.GetCRC()));
    EXPECT_EQ(ReadFile("property/reserve"), Bytes(std::to_string(property.GetCRC()) + "\r\n"));
    // The id is no longer registered, so a second erase fails.
    EXPECT_FALSE(m_properties->Erase(property.GetCRC()));
}

// A property parsed from a body; it lives until the end of the test program.
const CProperty* MakeProperty(const std::string& body)
{
    // The vector holds pointers, so the properties stay where they are when it grows and the
    // addresses already returned remain valid.
    static std::vector<std::unique_ptr<CProperty>> made;
    made.push_back(std::make_unique<CProperty>("x"));
    // The header is added here so that callers write just the keys.
    const std::string text = "YPRT\r\n1\r\n" + body;
    EXPECT_TRUE(made.back()->ReadFromMemory(text.data(), static_cast<uint32_t>(text.size()), "x"));
    return made.back().get();
}

TEST(PropertyRecords, KindsAndExtensions)
{
    EXPECT_EQ(GetPropertyType("Building"), PROPERTY_TYPE_BUILDING);
    // Unlike property keys, type names are matched with their case.
    EXPECT_EQ(GetPropertyType("building"), PROPERTY_TYPE_NONE);
    EXPECT_EQ(GetPropertyType("Castle"), PROPERTY_TYPE_NONE);
    EXPECT_STREQ(GetPropertyExtension(PROPERTY_TYPE_DUNGEON_BLOCK), ".prd");
    // A number that is no known type falls back to the general extension.
    EXPECT_STREQ(GetPropertyExtension(7), ".pr");
}

TEST(PropertyRecords, Readers)
{
    TPropertyBuilding building;
    ASSERT_TRUE(ReadBuildingProperty(
        MakeProperty("PropertyType Building\nPropertyName house\nBuildingFile d:/x/house.gr2\n"), building));
    // A missing ShadowFlag is read as 0 and does not fail the record.
    EXPECT_EQ(building.isShadowFlag, 0);
    // The attribute file name is not stored but derived from the model's: the ending is replaced,
    // so d:/x/house.gr2 gives d:/x/house.mdatr.
    EXPECT_EQ(building.strAttributeDataFileName, "d:/x/house.mdatr");
    ASSERT_TRUE(ReadBuildingProperty(
        MakeProperty("PropertyType Building\nPropertyName h\nBuildingFile d:/v.2/house\nShadowFlag 1\n"), building));
    EXPECT_EQ(building.strAttributeDataFileName, "d:/v.mdatr");
    EXPECT_EQ(building.isShadowFlag, 1);

    TPropertyTree tree;
    // The type must match exactly, so "tree" is refused. The next call has the right type and
    // fails later, on a key that is not there.
    EXPECT_FALSE(ReadTreeProperty(MakeProperty("PropertyType tree\nPropertyName t\nTreeFile a\n"), tree));
    EXPECT_FALSE(ReadTreeProperty(MakeProperty("PropertyType Tree\nPropertyName t\nTreeFile a\n"), tree));
    EXPECT_EQ(tree.strName, "t"); // fields read before the missing key stay set

    TPropertyAmbience ambience;
    ASSERT_TRUE(ReadAmbienceProperty(MakeProperty("PropertyType Ambience\nPropertyName wind\nPlayType loop\n"
                                                  "PlayInterval 2\nPlayIntervalVariation 0.5\n"
                                                  "AmbienceSoundVector a.wav \"b c.wav\"\n"),
                                     ambience));
    EXPECT_EQ(ambience.AmbienceSoundVector, (std::vector<std::string>{"a.wav", "b c.wav"}));
    // The volume percentage is optional: left out, it reads as zero.
    EXPECT_FLOAT_EQ(ambience.fMaxVolumeAreaPercentage, 0.0f);

    TPropertyDungeonBlock block;
    ASSERT_TRUE(ReadDungeonBlockProperty(
        MakeProperty("PropertyType DungeonBlock\nPropertyName d\nDungeonBlockFile d:/b.gr2\n"), block));
    EXPECT_EQ(block.strAttributeDataFileName, "d:/b.mdatr");
    TPropertyEffect effect;
    EXPECT_TRUE(ReadEffectProperty(MakeProperty("PropertyType Effect\nPropertyName e\nEffectFile e.mse\n"), effect));
    // A null property is refused, so the result of a failed lookup may be passed in.
    EXPECT_FALSE(ReadEffectProperty(nullptr, effect));
}

TEST(PropertyRecords, WritersFormatNumbers)
{
    TPropertyAmbience ambience;
    ambience.strName = "wind";
    ambience.strPlayType = "loop";
    ambience.fPlayInterval = 1.5f;
    ambience.AmbienceSoundVector = {"a.wav", "b.wav"};
    CProperty property("x");
    WriteAmbienceProperty(ambience, &property);
    std::string value;
    ASSERT_TRUE(property.GetString("PlayInterval", value));
    // Numbers are stored as text with six decimals.
    EXPECT_EQ(value, "1.500000");
    TPropertyAmbience read;
    ASSERT_TRUE(ReadAmbienceProperty(&property, read));
    EXPECT_EQ(read.AmbienceSoundVector, ambience.AmbienceSoundVector);

    TPropertyBuilding building;
    building.strName = "b";
    building.strFileName = "d:/b.gr2";
    building.isShadowFlag = 1;
    // The property still holds the ambience from above. Writing a record replaces the old
    // contents, so PlayType must be gone afterwards.
    WriteBuildingProperty(building, &property);
    EXPECT_FALSE(property.GetString("PlayType", value));
    ASSERT_TRUE(property.GetString("ShadowFlag", value));
    EXPECT_EQ(value, "1");
}
} // namespace
