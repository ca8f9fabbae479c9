#pragma once

// A device, a fixed-step game clock, the resource manager and a pack holding the snow and rain
// textures (tiny pictures made here).

#include "graphics/tests/ImageFixtures.h"
#include "graphics/tests/ResourceFixture.h"

#include "base/Timer.h"
#include "pack/LumoPack.h"
#include "pack/PackBuildLog.h"

#include <memory>
#include <string>
#include <vector>

class CWeatherEffectFixture : public CResourceFixture
{
protected:
    void SetUp() override
    {
        CResourceFixture::SetUp();
        m_timer = std::make_unique<CTimer>();
        m_timer->UseFixedStep();
        m_timer->Adjust(1000); // a clock of 0 means "no time yet" to the rain
        CPackBuildLog::Instance().SetConsoleEcho(false);
    }

    void TearDown() override
    {
        m_timer.reset();
        CResourceFixture::TearDown();
    }

    void AddTextures(const std::vector<std::string>& names)
    {
        const std::vector<uint8_t> picture = fixtures::MakeTGA(2, 2, fixtures::Solid(4, 0xFFFFFFFFu), true);
        {
            CLumoPack writer;
            ASSERT_TRUE(writer.Create(nullptr, "textures", "", false));
            for (const std::string& name : names)
                ASSERT_TRUE(writer.Put(name.c_str(), picture.data(), static_cast<uint32_t>(picture.size()), 0));
        }
        ASSERT_TRUE(m_packs->RegisterPack("textures", ""));
    }

    void PassSeconds(float seconds) { m_timer->Adjust(static_cast<int32_t>(seconds * 1000.0f)); }

    // A camera above the origin looking north (+y) and slightly down.
    void LookNorth()
    {
        CCamera* camera = m_cameras.GetCurrentCamera();
        camera->SetViewParams(D3DXVECTOR3(0.0f, 0.0f, 0.0f), D3DXVECTOR3(0.0f, 1000.0f, 0.0f),
                              D3DXVECTOR3(0.0f, 0.0f, 1.0f));
    }

    std::unique_ptr<CTimer> m_timer;
};
