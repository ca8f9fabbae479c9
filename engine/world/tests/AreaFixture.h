/*
 * Turns short strings into property files and cell files, packs them and registers the properties,
 * so a test can load an area without any data on disk of its own. A test usually calls
 * AddProperties, then AddCell with text from ObjectFile and AmbienceFile, then loads an area from
 * kCell and reads it back through Records. The property manager in m_properties is made new in
 * SetUp and dropped in TearDown, so no property carries over between tests.
 */
#pragma once

// Cell folders and map-object properties for the area tests: property files and the cell's two
// object files go into packs written with our pack writer, and the properties are registered
// with a property manager of the test's own.

#include "WorldFileFixture.h"

#include "resource/PropertyManager.h"
#include "world/Area.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CAreaFixture : public CWorldFileFixture
{
protected:
    using TKeys = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* kCell = "map\\000001\\";

    void SetUp() override
    {
        CWorldFileFixture::SetUp();
        m_properties = std::make_unique<CPropertyManager>();
    }

    void TearDown() override
    {
        // The frame source and the sound player are static, so one set by a test would still be in
        // place for the next. They go before the pools are destroyed.
        CArea::SetFrameSource({});
        CArea::SetSoundPlayer({});
        CArea::DestroySystem();
        m_properties.reset();
        CWorldFileFixture::TearDown();
    }

    // A property file: "YPRT", the id, then one "key value..." line per key (values quoted).
    static std::string PropertyText(uint32_t crc, const TKeys& keys)
    {
        std::string text = "YPRT\r\n" + std::to_string(crc) + "\r\n";
        for (const auto& [key, values] : keys)
            text += key + "\t" + values + "\r\n";
        return text;
    }

    // The play type and the two numbers get their quotes here, but sounds is written as it stands,
    // so the caller quotes each name itself.
    static TKeys AmbienceKeys(const std::string& playType, float interval = 0.0f, float variation = 0.0f,
                              const std::string& sounds = "\"sound/a.wav\"")
    {
        return {{"PropertyType", "\"Ambience\""},
                {"PropertyName", "\"amb\""},
                {"PlayType", '"' + playType + '"'},
                {"PlayInterval", '"' + std::to_string(interval) + '"'},
                {"PlayIntervalVariation", '"' + std::to_string(variation) + '"'},
                {"AmbienceSoundVector", sounds}};
    }

    // Writes the property files into a pack and registers each.
    void AddProperties(const std::vector<std::pair<uint32_t, TKeys>>& properties)
    {
        TFiles files;
        std::vector<std::string> names;
        for (const auto& [crc, keys] : properties)
        {
            const std::string name = "property/p" + std::to_string(crc) + ".prb";
            files[name] = PropertyText(crc, keys);
            names.push_back(name);
        }
        // The pack goes in first: Register gets only a name, and the text behind that name exists
        // only in this pack.
        AddPack(files);
        for (const std::string& name : names)
            ASSERT_TRUE(m_properties->Register(name.c_str())) << name;
    }

    // "AreaData.txt" with objects numbered from 0.
    static std::string ObjectFile(const std::vector<std::string>& objects)
    {
        std::string text = "AreaDataFile\r\nObjectCount " + std::to_string(objects.size()) + "\r\n";
        for (std::size_t i = 0; i < objects.size(); ++i)
        {
            char key[32];
            // Pads to at least three digits: 0 gives Object000, 12 gives Object012 and 1000 gives
            // Object1000.
            std::snprintf(key, sizeof(key), "Object%03zu", i);
            text += std::string(key) + "\t" + objects[i] + "\r\n";
        }
        return text;
    }

    static std::string AmbienceFile(const std::vector<std::string>& ambiences)
    {
        std::string text = ObjectFile(ambiences);
        // Swaps the leading kind key and keeps the count and the object lines, which have the same
        // form in both files.
        return "AreaAmbienceDataFile" + text.substr(std::string("AreaDataFile").size());
    }

    // An empty string leaves that file out of the pack, so a test can load a cell that has only
    // one of the files or neither.
    void AddCell(const std::string& objects, const std::string& ambiences)
    {
        TFiles files;
        if (!objects.empty())
            files[std::string(kCell) + "AreaData.txt"] = objects;
        if (!ambiences.empty())
            files[std::string(kCell) + "AreaAmbienceData.txt"] = ambiences;
        AddPack(files);
    }

    // Copies the records in the area's own order, so a test can check the sorting by index.
    std::vector<TAreaObjectRecord> Records(const CArea& area) const
    {
        std::vector<TAreaObjectRecord> records;
        for (uint32_t i = 0; i < area.GetRecordCount(); ++i)
        {
            const TAreaObjectRecord* record = nullptr;
            EXPECT_TRUE(area.GetRecord(i, &record));
            records.push_back(*record);
        }
        return records;
    }

    std::unique_ptr<CPropertyManager> m_properties;
};
