/*
 * Binds effect mesh instances to scripts parsed from memory and checks how they advance, end and
 * draw. Where geometry is wanted, the mesh file is written before Bind, because loading the script
 * and binding it is what leads to the mesh. Update then moves time on, and Render sends its result
 * through a state manager to a recording device, so tests read back render states, transforms and
 * draw calls instead of pixels. The fixture owns one script and one instance, and a test that
 * needs another pair makes and deletes it itself.
 */
#include "EffectFileFixture.h"
#include "graphics/tests/RecordingDevice.h"

#include "base/Timer.h"
#include "graphics/StateManager.h"
#include "model/EffectMeshInstance.h"
#include "model/EffectMeshScript.h"
#include "resource/TextFileLoader.h"

#include <memory>
#include <string>

namespace
{
// Builds a current-form file with a single sub-mesh: signature, sub-mesh count, frame count, then
// the 32-byte name and the 128-byte texture field. The frames follow directly, and all carry the
// same alpha.
std::string MeshFile(int frames, const char* texture, float frameAlpha = 1.0f)
{
    CMdeWriter w;
    w.Text("MDEData002", 11).Put<int32_t>(1).Put<int32_t>(frames).Text("m", 32).Text(texture, 128);
    for (int i = 0; i < frames; ++i)
        w.CurrentTriangleFrame(frameAlpha);
    return w.Bytes();
}

// Both key strings are pasted in as they are, so each must end with a newline; otherwise its last
// key would run into the next key or the closing brace.
std::string MeshScript(const std::string& meshKeys, const std::string& elementKeys)
{
    return "MeshFileName \"fx.mde\"\n" + meshKeys +
           "MeshElementCount 1\nGroup MeshElement00\n{\nBlendingEnable 1\nBlendingSrcType 5\nBlendingDestType 2\n"
           "TextureAnimationLoopEnable 1\n" +
           elementKeys + "}\n";
}

class EffectMeshInstanceTest : public CEffectFileFixture
{
protected:
    void SetUp() override
    {
        CEffectFileFixture::SetUp();
        m_device = new RecordingDevice();
        m_states = std::make_unique<CStateManager>(m_device);
        m_script = CEffectMeshScript::New();
        m_script->Clear();
        m_instance = CEffectMeshInstance::New();
        D3DXMatrixIdentity(&m_global);
    }
    // The instance goes first because it was given a pointer to the script. The state manager goes
    // before the device it was constructed with, and the base fixture ends last.
    void TearDown() override
    {
        CEffectMeshInstance::Delete(m_instance);
        CEffectMeshScript::Delete(m_script);
        m_states.reset();
        m_device->Release();
        CEffectFileFixture::TearDown();
    }

    // Returns void because the ASSERT macros can only be used in such functions. The script name
    // has no folder, so the mesh is looked up as plain "fx.mde", the name under which the tests
    // write it.
    void Bind(const std::string& script)
    {
        CTextFileLoader loader;
        ASSERT_TRUE(loader.LoadFromMemory("fx.mse", script.data(), uint32_t(script.size())));
        ASSERT_TRUE(m_script->LoadScript(loader));
        m_instance->SetDataPointer(m_script);
        m_instance->SetGlobalMatrixPointer(&m_global);
    }

    // Updates in steps until the element finishes; the seconds it ran (capped).
    float RunTime(float step, float cap)
    {
        // A step counts only if Update still returned true after it, so the step that ends the
        // element is left out. The cap stops the loop for an element that does not end.
        float total = 0.0f;
        while (total < cap && m_instance->Update(step))
            total += step;
        return total;
    }

    RecordingDevice* m_device = nullptr;
    std::unique_ptr<CStateManager> m_states;
    CEffectMeshScript* m_script = nullptr;
    CEffectMeshInstance* m_instance = nullptr;
    // The instance is handed the address of this matrix, so it has to live as long as the binding;
    // a local in Bind would not.
    D3DXMATRIX m_global;
};
} // namespace

TEST_F(EffectMeshInstanceTest, MissingMeshEndsAtOnce)
{
    // No fx.mde is written here. The script itself still loads, and the instance simply has
    // nothing to run.
    Bind(MeshScript("MeshAnimationLoopEnable 0\nMeshAnimationFrameDelay 0.02\n",
                    "BillboardType 0\nTextureAnimationFrameDelay 0.1\n"));
    EXPECT_FALSE(m_instance->IsRunning());
    EXPECT_FALSE(m_instance->Update(0.01f));
}

TEST_F(EffectMeshInstanceTest, GeometryFramesEndOrLoop)
{
    WriteFile("fx.mde", MeshFile(10, "a.dds"));
    Bind(MeshScript("MeshAnimationLoopEnable 0\nMeshAnimationFrameDelay 0.02\n",
                    "BillboardType 0\nTextureAnimationFrameDelay 0.1\n"));
    ASSERT_TRUE(m_instance->IsRunning());
    const float ran = RunTime(0.01f, 5.0f);
    // Ten frames of 0.02 s make 0.2 s. The window leaves room for the uncounted last step and for
    // rounding in the summed 0.01 s steps.
    EXPECT_GE(ran, 0.19f);
    EXPECT_LE(ran, 0.23f);

    CEffectMeshInstance* looping = CEffectMeshInstance::New();
    CEffectMeshScript* script = CEffectMeshScript::New();
    const std::string text = MeshScript("MeshAnimationLoopEnable 1\nMeshAnimationFrameDelay 0.02\n",
                                        "BillboardType 0\nTextureAnimationFrameDelay 0.1\n");
    CTextFileLoader loader;
    ASSERT_TRUE(loader.LoadFromMemory("fx.mse", text.data(), uint32_t(text.size())));
    ASSERT_TRUE(script->LoadScript(loader));
    looping->SetDataPointer(script);
    // 1000 steps of 0.01 s are 10 s, about fifty passes over the 0.2 s animation. This instance is
    // only updated and not rendered, so it is given no global matrix.
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(looping->Update(0.01f)) << i;
    CEffectMeshInstance::Delete(looping);
    CEffectMeshScript::Delete(script);
}

TEST_F(EffectMeshInstanceTest, TextureTrackWaitsForItsStartFrame)
{
    // Three lines give the second sub-mesh three textures, which is what lets its texture frame
    // move at all.
    WriteFile("list.ifl", "a.dds\nb.dds\nc.dds\n");
    CMdeWriter w;
    w.Text("MDEData002", 11).Put<int32_t>(2).Put<int32_t>(10);
    for (const char* texture : {"a.dds", "list.ifl"})
    {
        w.Text("m", 32).Text(texture, 128);
        for (int i = 0; i < 10; ++i)
            w.CurrentTriangleFrame(1.0f);
    }
    WriteFile("fx.mde", w.Bytes());
    // Mesh frames last 0.1 s and texture frames 1 s. Only the second group sets a start frame, so
    // the first track is active from the beginning.
    Bind("MeshFileName fx.mde\nMeshAnimationLoopEnable 1\nMeshAnimationFrameDelay 0.1\nMeshElementCount 2\n"
         "Group E0\n{\nBillboardType 0\nBlendingEnable 0\nBlendingSrcType 5\nBlendingDestType 2\n"
         "TextureAnimationLoopEnable 1\nTextureAnimationFrameDelay 1\n}\n"
         "Group E1\n{\nBillboardType 0\nBlendingEnable 0\nBlendingSrcType 5\nBlendingDestType 2\n"
         "TextureAnimationLoopEnable 1\nTextureAnimationFrameDelay 1\nTextureAnimationStartFrame 5\n}\n");
    const auto& late = m_instance->GetTextureTracks().at(1);
    ASSERT_EQ(late.TextureInstanceVector.size(), 3u);
    m_instance->Update(0.0f); // starts the element
    while (m_instance->GetCurrentMeshFrame() < 5)
    {
        EXPECT_EQ(late.TextureFrameController.IsActive(m_instance->GetCurrentMeshFrame()), 0);
        EXPECT_EQ(late.TextureFrameController.GetCurrentFrame(), 0);
        // Forgetting the earlier calls makes the count below cover this one Render.
        m_device->Clear();
        m_instance->Render();
        EXPECT_EQ(m_device->Count("DrawPrimitiveUP"), 1u); // only the first sub-mesh
        ASSERT_TRUE(m_instance->Update(0.1f));
    }
    EXPECT_EQ(late.TextureFrameController.IsActive(m_instance->GetCurrentMeshFrame()), 1);
    // One second is exactly one texture delay, so the late track moves from frame 0 to 1. It is
    // also one full pass over the ten looping mesh frames.
    m_instance->Update(1.0f);
    EXPECT_EQ(late.TextureFrameController.GetCurrentFrame(), 1);
    m_device->Clear();
    m_instance->Render();
    EXPECT_EQ(m_device->Count("DrawPrimitiveUP"), 2u);
}

TEST_F(EffectMeshInstanceTest, TextureFactorFadesByTableAndFrameAlpha)
{
    WriteFile("fx.mde", MeshFile(1, "a.dds", 0.5f));
    Bind(MeshScript(
        "MeshAnimationLoopEnable 1\nMeshAnimationFrameDelay 10\n",
        "BillboardType 0\nTextureAnimationFrameDelay 0.1\nTimeEventAlpha 0 1 1 0\nColorFactor 2 -1 0.5 0\n"));
    // The zero-length update starts the element; the next one brings it to 0.5 s. With a mesh
    // frame delay of 10 s it stays on its single frame.
    m_instance->Update(0.0f);
    m_instance->Update(0.5f);
    m_instance->Render();
    // The value is packed as alpha, red, green, blue. Alpha is the table's 0.5 at half time
    // multiplied by the frame's 0.5, so 0.25 or 0x40. Red 2 is clamped to 0xFF, green -1 to 0, and
    // blue 0.5 becomes 0x80. The colour factor's own fourth value of 0 does not enter, or alpha
    // would be 0.
    EXPECT_EQ(m_states->GetRenderState(D3DRS_TEXTUREFACTOR), 0x40FF0080u);
    EXPECT_EQ(m_states->GetRenderState(D3DRS_ALPHABLENDENABLE), 1u);
    EXPECT_EQ(m_states->GetRenderState(D3DRS_SRCBLEND), 5u);
    EXPECT_EQ(m_device->Count("DrawPrimitiveUP", D3DPT_TRIANGLELIST), 1u);
}

TEST_F(EffectMeshInstanceTest, MovingBillboardTurnsAlongThePath)
{
    CTimer timer;
    timer.UseFixedStep();
    timer.Advance();
    struct Case
    {
        const char* path;
        float m11, m22;
    };
    // The two paths differ only in the direction along y. Moving towards -y leaves the mesh
    // unturned, while moving towards +y turns it half round, which negates both diagonal terms.
    const Case cases[] = {
        {"0 MOVING_TYPE_DIRECT 0 0 0 1 MOVING_TYPE_DIRECT 0 -100 0", 1.0f, 1.0f},
        {"0 MOVING_TYPE_DIRECT 0 0 0 1 MOVING_TYPE_DIRECT 0 100 0", -1.0f, -1.0f},
    };
    WriteFile("fx.mde", MeshFile(1, "a.dds"));
    for (const Case& c : cases)
    {
        // The fixture's instance and script are reused for both cases, so the instance is emptied
        // first and then the script it was bound to.
        m_instance->Destroy();
        m_script->Clear();
        Bind(MeshScript(std::string("MeshAnimationLoopEnable 1\nMeshAnimationFrameDelay 10\nTimeEventPosition ") +
                            c.path + "\n",
                        "BillboardType 3\nTextureAnimationFrameDelay 0.1\n"));
        m_instance->Update(0.0f);
        m_instance->Update(0.5f);
        m_instance->Render();
        D3DMATRIX world{};
        m_states->GetTransform(D3DTS_WORLD, &world);
        EXPECT_NEAR(world._11, c.m11, 1e-5f) << c.path;
        EXPECT_NEAR(world._22, c.m22, 1e-5f) << c.path;
        // After 0.5 s of a one-second path of 100 units the mesh is half way, at y = -50 or 50.
        EXPECT_NEAR(world._42, c.m11 > 0 ? -50.0f : 50.0f, 1e-3f) << c.path;
    }
}
