#pragma once

// A device and resource cache (from the graphics tests) that also knows model files, with
// helpers that load scenes written by the model writer as model resources.

#include "graphics/tests/ResourceFixture.h"

#include "ModelWriter.h"
#include "model/GrannyLODController.h"
#include "model/GraphicThing.h"

#include <memory>
#include <string>

// Loads bytes under any resource name, without a file (the name only sets the texture folder).
class CTestThing : public CGraphicThing
{
public:
    using CGraphicThing::CGraphicThing;
    bool LoadBytes(const std::vector<uint8_t>& bytes)
    {
        return OnLoad(uint32_t(bytes.size()), bytes.empty() ? nullptr : bytes.data());
    }
};

class CModelFixture : public CResourceFixture
{
protected:
    void SetUp() override
    {
        CResourceFixture::SetUp();
        m_resources->RegisterResourceNewFunctionPointer(
            "gr2", [](const char* name) { return std::make_unique<CGraphicThing>(name); });
    }

    // Pooled deform buffers belong to this test's device.
    void TearDown() override
    {
        CGrannyLODController::DestroyDeformBufferPool();
        CResourceFixture::TearDown();
    }

    // A thing holding the scene, loaded under the name.
    std::unique_ptr<CTestThing> Load(const modelwriter::SScene& scene, const char* name = "test.gr2")
    {
        auto thing = std::make_unique<CTestThing>(name);
        EXPECT_TRUE(thing->LoadBytes(modelwriter::WriteModel(scene)));
        return thing;
    }

    // A thing from the resource cache, the file written to the test folder first.
    CGraphicThing* Cached(const modelwriter::SScene& scene, const char* name)
    {
        WriteFile(name, modelwriter::WriteModel(scene));
        CGraphicThing* thing = Resource<CGraphicThing>(name);
        return thing;
    }
};
