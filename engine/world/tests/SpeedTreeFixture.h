#pragma once

// A device and resource manager with a tree file ("trees/oak.spt", written by our tree writer)
// and its white textures in the working folder, and a camera looking at the origin from the
// south. The shared tree settings and the runtime's camera and light start from their defaults.

#include "graphics/tests/ImageFixtures.h"
#include "graphics/tests/ResourceFixture.h"

#include "world/SpeedTreeWrapper.h"

#include "TreeWriter.h"

#include <filesystem>
#include <string>
#include <vector>

class CSpeedTreeFixture : public CResourceFixture
{
protected:
    static constexpr const char* kTreeFile = "trees/oak.spt";

    void SetUp() override
    {
        CResourceFixture::SetUp();
        std::filesystem::create_directories("trees");
        const std::vector<uint8_t> white = fixtures::MakeDDS("DXT1", 4, 4, 1, fixtures::SolidBlock("DXT1", 0xFFFF));
        for (const char* name : {"trees/bark.dds", "trees/tree_composite.dds", "trees/tree_shadow.dds"})
            WriteFile(name, white);
        WriteTree(m_description);
        CSpeedTreeWrapper::SetWindLevel(0);
        CSpeedTreeWrapper::SetTreeLight(0);
        const float none[3] = {0.0f, 0.0f, 1.0f}, ones[3] = {1.0f, 1.0f, 1.0f};
        CSpeedTreeWrapper::SetLeafLight(none, false);
        CSpeedTreeWrapper::SetColorFactors(ones);
        CScreen::SetPerspective(60.0f, float(kWidth) / float(kHeight), 10.0f, 10000.0f);
        CScreen::SetEyeCamera(0, -2500, 450, 0, 0, 450, 0, 0, 1);
        // The runtime's camera turns the leaf cards; its light 0 is off until a forest sets it.
        const float eye[3] = {0, -2500, 450}, north[3] = {0, 1, 0};
        CSpeedTreeRT::SetCamera(eye, north);
        CSpeedTreeRT::SetLightState(0, false);
    }

    void WriteTree(const treewriter::STreeDescription& description, const char* name = kTreeFile)
    {
        m_bytes = treewriter::BuildTreeFile(description);
        WriteFile(name, m_bytes);
    }

    bool Load(CSpeedTreeWrapper& tree, const char* name = kTreeFile)
    {
        return tree.LoadFromFile(name, m_bytes.data(), static_cast<uint32_t>(m_bytes.size()));
    }

    int CountLitPixels()
    {
        Capture();
        int count = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                count += (At(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
        return count;
    }

    treewriter::STreeDescription m_description;
    std::vector<uint8_t> m_bytes;
};
