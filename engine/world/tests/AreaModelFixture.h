/*
 * Lets a test describe a cell in a few strings and have an area create real models, dungeon blocks
 * and collision data from it. BuildingKeys and DungeonKeys give key lists for AddProperties,
 * AttributeFile gives bytes for AddPack, BoxScene gives a scene to write out as a model, and
 * AddObjects writes the object list that an area then loads from kCell. AddProperties and
 * AddObjects both go through AddPack, which numbers the packs with m_packCount so that one test
 * can add several.
 */
#pragma once

// A device, a resource cache that knows model, attribute and image files, a property manager
// and packs written by the test: model files and images go to the test folder on disk, property
// files, cell files and attribute files into packs (only pack entries count as existing
// attribute files).

#include "model/tests/ModelFixture.h"

#include "graphics/BaseCollisionInstance.h"
#include "graphics/tests/ImageFixtures.h"
#include "model/AttributeData.h"
#include "model/GrannyModelInstance.h"
#include "model/GraphicThingInstance.h"
#include "pack/LumoPack.h"
#include "pack/PackBuildLog.h"
#include "pack/PackSecrets.h"
#include "resource/PropertyManager.h"
#include "world/Area.h"

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CAreaModelFixture : public CModelFixture
{
protected:
    using TKeys = std::vector<std::pair<std::string, std::string>>;
    using TFiles = std::map<std::string, std::string>;

    static constexpr const char* kCell = "map\\000002\\";

    void SetUp() override
    {
        CModelFixture::SetUp();
        CPackSecrets::ResetToDefaults();
        CPackBuildLog::Instance().SetConsoleEcho(false);
        // The cache chooses the class by file extension, so mdatr files need this entry to come
        // out as CAttributeData.
        m_resources->RegisterResourceNewFunctionPointer(
            "mdatr", [](const char* name) { return std::make_unique<CAttributeData>(name); });
        m_properties = std::make_unique<CPropertyManager>();
        // BoxScene names these two files as the first and second texture. Each has 4 by 4 pixels,
        // hence the 16 values, and the leading FF makes them opaque.
        WriteFile("red.tga", fixtures::MakeTGA(4, 4, fixtures::Solid(16, 0xFFFF0000), false));
        WriteFile("white.tga", fixtures::MakeTGA(4, 4, fixtures::Solid(16, 0xFFFFFFFF), false));
    }

    void TearDown() override
    {
        CArea::SetFrameSource({});
        // The area pools go down first, because area objects point at things and collision data
        // that belong to the systems destroyed after them.
        CArea::DestroySystem();
        CGraphicThingInstance::DestroySystem();
        CGrannyModelInstance::DestroySystem();
        CBaseCollisionInstance::DestroySystem();
        m_properties.reset();
        CModelFixture::TearDown();
    }

    // A failed assertion in here ends only this helper; the test that called it runs on.
    void AddPack(const TFiles& files)
    {
        const std::string name = "areapack" + std::to_string(m_packCount++);
        {
            // The inner block ends the writer's life before RegisterPack opens the pack of the
            // same name.
            CLumoPack writer;
            ASSERT_TRUE(writer.Create(nullptr, name.c_str(), "", false));
            for (const auto& [entry, text] : files)
                ASSERT_TRUE(writer.Put(entry.c_str(), text.data(), static_cast<uint32_t>(text.size()), 0)) << entry;
        }
        ASSERT_TRUE(m_packs->RegisterPack(name.c_str(), ""));
    }

    void AddProperties(const std::vector<std::pair<uint32_t, TKeys>>& properties)
    {
        TFiles files;
        for (const auto& [crc, keys] : properties)
        {
            std::string text = "YPRT\r\n" + std::to_string(crc) + "\r\n";
            // The quotes are added here, so the key lists hold bare values; a value that brought
            // its own would be quoted twice.
            for (const auto& [key, value] : keys)
                text += key + "\t\"" + value + "\"\r\n";
            files["property/p" + std::to_string(crc) + ".prb"] = text;
        }
        AddPack(files);
        for (const auto& entry : files)
            ASSERT_TRUE(m_properties->Register(entry.first.c_str())) << entry.first;
    }

    // "AreaData.txt" of the test cell with the given object lines, numbered from 0.
    void AddObjects(const std::vector<std::string>& objects)
    {
        std::string text = "AreaDataFile\r\nObjectCount " + std::to_string(objects.size()) + "\r\n";
        for (std::size_t i = 0; i < objects.size(); ++i)
        {
            char key[32];
            std::snprintf(key, sizeof(key), "Object%03zu", i);
            text += std::string(key) + "\t" + objects[i] + "\r\n";
        }
        AddPack({{std::string(kCell) + "AreaData.txt", text}});
    }

    // An attribute file with one oriented box shape and, when asked, one height triangle at
    // height z covering (-1000, -1000) to (1000, 1000).
    static std::string AttributeFile(const char* shapeName, bool withHeight = false, float z = 0.0f)
    {
        // The length of 14 takes in the closing zero: the word has 13 letters.
        std::string bytes("AttributeData", 14);
        const auto put = [&bytes](const void* data, std::size_t size) {
            bytes.append(static_cast<const char*>(data), size);
        };
        // One shape, then one height entry or none. The parts below carry no tags, so they have to
        // follow in exactly this order.
        const uint32_t header[2] = {1, withHeight ? 1u : 0u};
        put(header, sizeof(header));
        const uint32_t kind = 5;
        put(&kind, sizeof(kind));
        char name[32] = {};
        // Copies at most 31 characters into the zeroed field, so the name keeps a closing zero
        // however long it is.
        std::strncpy(name, shapeName, sizeof(name) - 1);
        put(name, sizeof(name));
        // The last four values, 0 0 0 1, are a quaternion that turns nothing.
        const float values[10] = {0, 0, 10, 5, 5, 5, 0, 0, 0, 1};
        put(values, sizeof(values));
        if (!withHeight)
            return bytes;
        char heightName[32] = "floor";
        put(heightName, sizeof(heightName));
        // Counts corner points, not triangles: three points of three floats make up the nine
        // values below.
        const uint32_t count = 3;
        put(&count, sizeof(count));
        // The corners at 3000 reach past the square so that one triangle covers it. The long edge
        // runs where x + y = 2000 and so just touches the corner (1000, 1000).
        const float triangle[9] = {-1000, -1000, z, 3000, -1000, z, -1000, 3000, z};
        put(triangle, sizeof(triangle));
        return bytes;
    }

    // A shadow value of 1 puts the building on the area's shadow list as well; with the default of
    // 0 it stays off.
    static TKeys BuildingKeys(const std::string& file, int shadow = 0)
    {
        return {{"PropertyType", "Building"},
                {"PropertyName", "building"},
                {"BuildingFile", file},
                {"ShadowFlag", std::to_string(shadow)}};
    }

    static TKeys DungeonKeys(const std::string& file)
    {
        return {{"PropertyType", "DungeonBlock"}, {"PropertyName", "block"}, {"dungeonblockfile", file}};
    }

    // A box model: half size h around (0, 0, h); with two texture pairs for dungeon blocks.
    static modelwriter::SScene BoxScene(const std::string& name, float half, bool twoPairs)
    {
        modelwriter::SScene scene = modelwriter::MakeBoxModel(name, half, "red.tga");
        if (twoPairs)
        {
            scene.meshes[0].twoTexturePairs = true;
            scene.materials[0].secondTexture = "white.tga";
        }
        return scene;
    }

    std::unique_ptr<CPropertyManager> m_properties;
    int m_packCount = 0;
};
