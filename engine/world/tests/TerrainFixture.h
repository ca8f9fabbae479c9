#pragma once

// A device, the resource manager and packs the test writes (with our own pack writer) holding
// terrain cell files and tiny texture images; the terrain pool and the current texture set are
// reset after every test.

#include "graphics/tests/ImageFixtures.h"
#include "graphics/tests/ResourceFixture.h"
#include "world/tests/MapFiles.h"

#include "pack/LumoPack.h"
#include "pack/PackBuildLog.h"
#include "pack/PackSecrets.h"
#include "world/MapManager.h"
#include "world/MapOutdoor.h"
#include "world/Terrain.h"
#include "world/TextureSet.h"

#include <cstring>
#include <map>
#include <string>

// Software tiling is latched when a map manager makes its map object; tests choose it the same way.
class CTilingSwitch final : public CMapManager
{
public:
    static void Use(bool softwareTiling)
    {
        CTilingSwitch manager;
        manager.EnableSoftwareTiling(softwareTiling);
        manager.Initialize();
        manager.Destroy();
    }

protected:
    std::unique_ptr<CMapBase> AllocMap() override { return std::make_unique<CMapOutdoor>(); }
};

class CTerrainFixture : public CResourceFixture
{
protected:
    using TFiles = std::map<std::string, terrainfiles::TBytes>;

    void SetUp() override
    {
        CResourceFixture::SetUp();
        CPackSecrets::ResetToDefaults();
        CPackBuildLog::Instance().SetConsoleEcho(false);
    }

    void TearDown() override
    {
        CTerrain::DestroySystem();
        CTerrainImpl::SetTextureSet(nullptr);
        CResourceFixture::TearDown();
    }

    void AddPack(const TFiles& files)
    {
        const std::string name = "terrainpack" + std::to_string(m_packCount++);
        {
            CLumoPack writer;
            ASSERT_TRUE(writer.Create(nullptr, name.c_str(), "", false));
            for (const auto& [entry, bytes] : files)
                ASSERT_TRUE(writer.Put(entry.c_str(), bytes.data(), static_cast<uint32_t>(bytes.size()), 0)) << entry;
        }
        ASSERT_TRUE(m_packs->RegisterPack(name.c_str(), ""));
    }

    static terrainfiles::TBytes Image(uint32_t argb = 0xFFFFFFFFu)
    {
        return fixtures::MakeTGA(2, 2, fixtures::Solid(4, argb), true);
    }

    int m_packCount = 0;
};
