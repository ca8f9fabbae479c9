/*
 * Checks the state cache CStateManager by setting states through it and reading the calls that a
 * RecordingDevice logged. The first tests cover caching: redundant sets are dropped, saved values
 * come back, and transforms wait for a scene. The later ones cover batching, where triangles from
 * user memory collect until a real state change, another device use or EndBatch sends them as one
 * DrawPrimitiveUP. Tests usually empty the log after setup, so that the counts cover only the
 * calls under test.
 */
#include "graphics/StateManager.h"
#include "RecordingDevice.h"

#include "graphics/GraphicBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Builds a new device and manager for each test, so the cache and the log start fresh. The shader
// world matrix switch and the anisotropy limit are set through static methods and would outlast
// the fixture, so the tests that change them put them back.
class StateManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_device = new RecordingDevice();
        // Constructing the manager already sends the default states to the device. A test that
        // counts calls without clearing the log first counts these too.
        m_states = std::make_unique<CStateManager>(m_device);
    }
    void TearDown() override
    {
        // The manager was given the device pointer, so it is destroyed while the device still
        // exists.
        m_states.reset();
        m_device->Release();
    }

    RecordingDevice* m_device = nullptr;
    std::unique_ptr<CStateManager> m_states;
};

TEST_F(StateManagerTest, DefaultStateReachesTheDevice)
{
    // The extra argument of Count narrows the match to calls with that first parameter. Exactly
    // one call means construction sent the default once, without repeating it.
    EXPECT_EQ(m_device->Count("SetFVF", D3DFVF_XYZ), 1u);
    EXPECT_EQ(m_device->Count("SetRenderState", D3DRS_ZENABLE), 1u);
    EXPECT_EQ(m_device->Count("SetRenderState", D3DRS_CULLMODE), 1u);
    EXPECT_EQ(m_states->GetRenderState(D3DRS_ALPHAFUNC), uint32_t(D3DCMP_GREATEREQUAL));
    // Anisotropy on every sampler: the wanted 4, within the device's 16.
    size_t aniso = 0;
    // The log keeps the arguments in order as a, b and c: sampler, state type and value. Each
    // match adds 1, so a total of 8 stands for eight samplers set to 4.
    for (const auto& c : m_device->calls)
        aniso += c.name == "SetSamplerState" && c.b == D3DSAMP_MAXANISOTROPY && c.c == 4;
    EXPECT_EQ(aniso, 8u);
    // Transforms are only cached outside a scene.
    EXPECT_EQ(m_device->Count("SetTransform"), 0u);
    // A state the defaults never touched is unset, so its first set reaches the device.
    m_device->Clear();
    // Zero is the telling value here: a cache that started out filled with zeros would take this
    // set for a repeat and drop it.
    m_states->SetRenderState(D3DRS_STENCILREF, 0);
    EXPECT_EQ(m_device->Count("SetRenderState", D3DRS_STENCILREF), 1u);
}

// Sets the same value twice per case and expects one device call. The values must differ from what
// the cache already holds, or the first set would be skipped too and the count would be 0.
TEST_F(StateManagerTest, RedundantSetsAreSkipped)
{
    struct Case
    {
        const char* name;
        std::function<void()> set;
        const char* deviceCall;
    };
    // These addresses point to no real object. They serve only as distinct pointer values, so
    // nothing called here may dereference them.
    auto* buffer = reinterpret_cast<IDirect3DVertexBuffer9*>(0x1000);
    auto* texture = reinterpret_cast<IDirect3DBaseTexture9*>(0x2000);
    const Case cases[] = {
        {"render state", [&] { m_states->SetRenderState(D3DRS_ZENABLE, 0); }, "SetRenderState"},
        {"stage state", [&] { m_states->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_ADD); }, "SetTextureStageState"},
        {"sampler state", [&] { m_states->SetSamplerState(2, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP); },
         "SetSamplerState"},
        {"texture", [&] { m_states->SetTexture(0, texture); }, "SetTexture"},
        {"fvf", [&] { m_states->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE); }, "SetFVF"},
        {"stream", [&] { m_states->SetStreamSource(0, buffer, 24); }, "SetStreamSource"},
        {"indices", [&] { m_states->SetIndices(reinterpret_cast<IDirect3DIndexBuffer9*>(0x3000), 0); }, "SetIndices"},
    };
    for (const Case& c : cases)
    {
        // Emptied per case, because two cases could otherwise add to the same call name.
        m_device->Clear();
        c.set();
        c.set();
        EXPECT_EQ(m_device->Count(c.deviceCall), 1u) << c.name;
    }
}

// Materials, lights and shader constants are not compared with earlier values: two identical sets
// give two device calls.
TEST_F(StateManagerTest, AlwaysForwardedSettings)
{
    m_device->Clear();
    D3DMATERIAL9 material{};
    m_states->SetMaterial(&material);
    m_states->SetMaterial(&material);
    D3DLIGHT9 light{};
    m_states->SetLight(0, &light);
    m_states->SetLight(0, &light);
    const float constants[8] = {};
    m_states->SetVertexShaderConstant(4, constants, 2);
    m_states->SetVertexShaderConstant(4, constants, 2);
    EXPECT_EQ(m_device->Count("SetMaterial"), 2u);
    EXPECT_EQ(m_device->Count("SetLight"), 2u);
    EXPECT_EQ(m_device->Count("SetVertexShaderConstantF"), 2u);
    // Registers past the block are refused instead of written past it.
    m_states->SetVertexShaderConstant(95, constants, 2);
    // The end of the range counts, not just its start. Two registers from 95 would reach 96, and
    // two from 223 would reach 224, so neither call is forwarded and the counts stay at 2 and 0.
    m_states->SetPixelShaderConstant(223, constants, 2);
    m_states->SetLight(8, &light);
    EXPECT_EQ(m_device->Count("SetVertexShaderConstantF"), 2u);
    EXPECT_EQ(m_device->Count("SetPixelShaderConstantF"), 0u);
    EXPECT_EQ(m_device->Count("SetLight"), 2u);
}

TEST_F(StateManagerTest, SaveAndRestoreHaveOneSlot)
{
    m_states->SetRenderState(D3DRS_ALPHAREF, 5);
    // Saving does two things: it keeps the current 5 in the slot and sets 10 as the new value.
    m_states->SaveRenderState(D3DRS_ALPHAREF, 10);
    EXPECT_EQ(m_states->GetRenderState(D3DRS_ALPHAREF), 10u);
    m_states->RestoreRenderState(D3DRS_ALPHAREF);
    EXPECT_EQ(m_states->GetRenderState(D3DRS_ALPHAREF), 5u);

    // A second save before the restore loses the first saved value.
    m_states->SaveRenderState(D3DRS_ALPHAREF, 20);
    // The slot held 5 after the first save. This one overwrites it with the current 20 and sets
    // 30, so the restore gives 20 and the 5 is gone.
    m_states->SaveRenderState(D3DRS_ALPHAREF, 30);
    m_states->RestoreRenderState(D3DRS_ALPHAREF);
    EXPECT_EQ(m_states->GetRenderState(D3DRS_ALPHAREF), 20u);

    m_states->SaveTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    m_states->RestoreTextureStageState(0, D3DTSS_COLOROP);
    uint32_t op = 0;
    m_states->GetTextureStageState(0, D3DTSS_COLOROP, &op);
    // D3DTOP_MODULATE was not set in this test; it is the default from construction, which the
    // save picked up. The D3DFVF_XYZ expected below comes from there as well.
    EXPECT_EQ(op, uint32_t(D3DTOP_MODULATE));

    m_states->SaveFVF(D3DFVF_XYZRHW);
    EXPECT_EQ(m_states->GetFVF(), D3DFVF_XYZRHW);
    m_states->RestoreFVF();
    EXPECT_EQ(m_states->GetFVF(), D3DFVF_XYZ);

    D3DXMATRIX before, moved, out;
    D3DXMatrixTranslation(&before, 1, 2, 3);
    D3DXMatrixTranslation(&moved, 4, 5, 6);
    m_states->SetTransform(D3DTS_WORLD, &before);
    m_states->SaveTransform(D3DTS_WORLD, &moved);
    m_states->GetTransform(D3DTS_WORLD, &out);
    EXPECT_EQ(D3DXMATRIX(out), moved);
    m_states->RestoreTransform(D3DTS_WORLD);
    m_states->GetTransform(D3DTS_WORLD, &out);
    EXPECT_EQ(D3DXMATRIX(out), before);
}

TEST_F(StateManagerTest, TransformsReachTheDeviceOnlyInsideAScene)
{
    D3DXMATRIX view;
    D3DXMatrixTranslation(&view, 7, 8, 9);
    m_device->Clear();
    m_states->SetTransform(D3DTS_VIEW, &view);
    EXPECT_EQ(m_device->Count("SetTransform"), 0u);

    ASSERT_TRUE(m_states->BeginScene());
    // An assertion rather than an expectation, since the lines below index into the log and would
    // read past its end if the calls were missing.
    ASSERT_EQ(m_device->Count("SetTransform"), 3u);
    // World, projection, view, in that order, then the device's scene begin.
    EXPECT_EQ(m_device->calls[0].a, uint32_t(D3DTS_WORLD));
    EXPECT_EQ(m_device->calls[1].a, uint32_t(D3DTS_PROJECTION));
    EXPECT_EQ(m_device->calls[2].a, uint32_t(D3DTS_VIEW));
    // The view goes out third, so it is the last matrix the device received. It was set before the
    // scene began, which shows that BeginScene sends the cached values.
    EXPECT_EQ(D3DXMATRIX(m_device->lastTransform), view);
    EXPECT_EQ(m_device->calls[3].name, "BeginScene");

    m_states->SetTransform(D3DTS_TEXTURE0, &view);
    // Inside the scene the set goes straight through, raising the count from 3 to 4. After
    // EndScene the same set is only cached and the count stays at 4.
    EXPECT_EQ(m_device->Count("SetTransform"), 4u);
    m_states->EndScene();
    m_states->SetTransform(D3DTS_TEXTURE0, &view);
    EXPECT_EQ(m_device->Count("SetTransform"), 4u);
}

TEST_F(StateManagerTest, RefusedSceneBeginIsReported)
{
    // Makes the device's BeginScene fail; the manager has to pass the failure on to its caller.
    m_device->refuseBeginScene = true;
    EXPECT_FALSE(m_states->BeginScene());
}

TEST_F(StateManagerTest, DrawFromUserMemoryForgetsStreamZero)
{
    auto* buffer = reinterpret_cast<IDirect3DVertexBuffer9*>(0x1000);
    m_states->SetStreamSource(0, buffer, 24);
    const float vertices[18] = {};
    // In Direct3D 9 a draw from user memory leaves stream 0 unset on the device. If the cache
    // still remembered the buffer, the next set of that buffer would be skipped and later draws
    // would have no vertex source.
    m_states->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, vertices, 24);
    m_device->Clear();
    m_states->SetStreamSource(0, buffer, 24);
    EXPECT_EQ(m_device->Count("SetStreamSource"), 1u);

    m_states->SetIndices(reinterpret_cast<IDirect3DIndexBuffer9*>(0x3000), 0);
    const uint16_t indices[3] = {0, 1, 2};
    // The indexed form also unsets the index buffer, so the cache must forget that too. The same
    // SetIndices afterwards has to reach the device again.
    m_states->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, 3, 1, indices, D3DFMT_INDEX16, vertices, 24);
    m_device->Clear();
    m_states->SetIndices(reinterpret_cast<IDirect3DIndexBuffer9*>(0x3000), 0);
    EXPECT_EQ(m_device->Count("SetIndices"), 1u);
}

TEST_F(StateManagerTest, ShaderWorldMatrixGoesToRegisters20To23)
{
    // With the switch on, a world transform is also written to vertex shader constants. This
    // happens even outside a scene, where the transform itself is only cached.
    CStateManager::SetShaderWorldMatrix(true);
    m_device->Clear();
    D3DXMATRIX world;
    D3DXMatrixIdentity(&world);
    m_states->SetTransform(D3DTS_WORLD, &world);
    CStateManager::SetShaderWorldMatrix(false);
    const auto* call = m_device->Last("SetVertexShaderConstantF");
    ASSERT_NE(call, nullptr);
    // A 4x4 matrix fills four registers of four floats, so a start of 20 and a count of 4 cover
    // registers 20 to 23.
    EXPECT_EQ(call->a, 20u);
    EXPECT_EQ(call->b, 4u);
}

TEST_F(StateManagerTest, AnisotropyIsLimitedByTheDevice)
{
    m_device->Clear();
    // The static setter acts on the live manager and sends sampler states at once. The request of
    // 64 is cut to the device's limit of 16.
    CStateManager::SetMaxAnisotropy(64);
    const auto* call = m_device->Last("SetSamplerState");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->c, 16u);
    CStateManager::SetMaxAnisotropy(0);
    // Fetched again to see the calls from the second change. Zero is raised to 1; had nothing been
    // sent, this would still find the earlier 16.
    call = m_device->Last("SetSamplerState");
    EXPECT_EQ(call->c, 1u);
    // Puts back the 4 that the default state test expects, whatever order the tests run in.
    CStateManager::SetMaxAnisotropy(4);
}
} // namespace

namespace
{
// Takes 24 bytes: three floats, a 32-bit colour and two floats. The batching tests pass this size
// as the stride.
struct TVertex
{
    float x, y, z;
    uint32_t color;
    float u, v;
};

// A triangle list of `triangles` triangles whose first coordinate names the draw.
std::vector<TVertex> Triangles(uint32_t triangles, float name)
{
    // All vertices are identical, so the triangles have no area. That is enough here, because the
    // tests look at counts and at the x value that marks the draw.
    return std::vector<TVertex>(size_t(triangles) * 3, TVertex{name, 0, 0, 0, 0, 0});
}

// The draws from user memory in the order the device got them, as primitive counts, with the
// position of every other call of the given name among them (-1 for each such call).
std::vector<int> DrawsAndCalls(const RecordingDevice& device, const std::string& other)
{
    std::vector<int> order;
    for (const RecordingDevice::Call& c : device.calls)
    {
        // The second argument of DrawPrimitiveUP is the primitive count, so 6 in the result means
        // one call with six triangles.
        if (c.name == "DrawPrimitiveUP")
            order.push_back(int(c.b));
        else if (c.name == other)
            order.push_back(-1);
    }
    return order;
}
} // namespace

TEST_F(StateManagerTest, BatchedDrawsInARowBecomeOneCallUntilAStateReachesTheDevice)
{
    auto* first = reinterpret_cast<IDirect3DBaseTexture9*>(0x1000);
    auto* second = reinterpret_cast<IDirect3DBaseTexture9*>(0x2000);
    m_device->Clear();
    m_states->BeginBatch();
    m_states->SetTexture(0, first);
    for (int quad = 0; quad < 3; ++quad)
    {
        // This vector is destroyed at the end of the pass, while its triangles are still waiting.
        // The batch therefore cannot rely on the caller's pointer once the draw call returns.
        const auto quadTriangles = Triangles(2, float(quad));
        m_states->DrawBatchedTriangles(quadTriangles.data(), 6, sizeof(TVertex));
        // Setting what the device already has sends nothing, so the batch goes on.
        m_states->SetTexture(0, first);
    }
    EXPECT_EQ(m_device->Count("DrawPrimitiveUP"), 0u) << "nothing is sent while the batch can grow";
    // A different texture has to push the waiting triangles out first, or they would be drawn with
    // the wrong one. Three draws of 6 vertices make 18 vertices, hence the single call of 6
    // triangles.
    m_states->SetTexture(0, second);
    const auto more = Triangles(2, 9.0f);
    m_states->DrawBatchedTriangles(more.data(), 6, sizeof(TVertex));
    m_states->EndBatch();
    // The first texture's three quads as one call before the texture changes, then the rest.
    EXPECT_EQ(DrawsAndCalls(*m_device, "SetTexture"), (std::vector<int>{-1, 6, -1, 2}));
}

TEST_F(StateManagerTest, EveryOtherDeviceUseSendsTheWaitingBatchFirst)
{
    // Transforms reach the device only inside a scene.
    ASSERT_TRUE(m_states->BeginScene());
    const auto triangles = Triangles(1, 0.0f);
    const float other[18] = {};
    const D3DMATERIAL9 material{};
    // The order matters: EndScene comes after the SetTransform case, which needs the scene to be
    // open, and only the Clear case follows it.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"SetRenderState", [&] { m_states->SetRenderState(D3DRS_ALPHABLENDENABLE, 1); }},
        {"SetTextureStageState", [&] { m_states->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_ADD); }},
        {"SetMaterial", [&] { m_states->SetMaterial(&material); }},
        {"SetTransform",
         [&] {
             // Must differ from the current world matrix, because setting an equal one does not
             // send the batch.
             D3DMATRIX moved{};
             moved._41 = 5.0f;
             m_states->SetTransform(D3DTS_WORLD, &moved);
         }},
        {"DrawPrimitive", [&] { m_states->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1); }},
        {"DrawIndexedPrimitive", [&] { m_states->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1); }},
        {"DrawIndexedPrimitiveUP",
         [&] {
             const uint16_t indices[3] = {0, 1, 2};
             m_states->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, 3, 1, indices, D3DFMT_INDEX16, other, 24);
         }},
        {"EndScene", [&] { m_states->EndScene(); }},
        // The device's own calls (clears, render targets) go through the device getter.
        {"Clear",
         [&] {
             // Called only for its side effect of sending the waiting batch; the returned device
             // is not used. The Clear below goes directly to the recorder, past the manager.
             CGraphicBase::GetDevice();
             m_device->Clear(0, nullptr, 0, 0, 1.0f, 0);
         }},
    };
    for (const auto& [name, use] : cases)
    {
        m_device->Clear();
        // Guarantees that the case setting blending to 1 is a real change. A redundant set would
        // reach no device call and leave the batch waiting.
        m_states->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
        m_states->BeginBatch();
        m_states->DrawBatchedTriangles(triangles.data(), 3, sizeof(TVertex));
        // Emptied after the triangles are queued, so the first logged call is the first one that
        // the case itself causes.
        m_device->calls.clear();
        use();
        ASSERT_FALSE(m_device->calls.empty()) << name;
        EXPECT_EQ(m_device->calls.front().name, "DrawPrimitiveUP") << name;
        EXPECT_EQ(m_device->calls.front().b, 1u) << name;
        // The batch has already gone out, so ending it must not send the same triangles again.
        m_states->EndBatch();
        EXPECT_EQ(m_device->Count("DrawPrimitiveUP"), 1u) << name << ": the batch is sent once";
    }
}

TEST_F(StateManagerTest, OutsideABatchOrInAnotherStrideADrawIsSentAtOnce)
{
    const auto triangles = Triangles(2, 0.0f);
    m_device->Clear();
    // Without BeginBatch there is nothing to collect into, so the 6 vertices go out directly as 2
    // triangles.
    m_states->DrawBatchedTriangles(triangles.data(), 6, sizeof(TVertex));
    EXPECT_EQ(DrawsAndCalls(*m_device, ""), (std::vector<int>{2}));

    m_device->Clear();
    m_states->BeginBatch();
    m_states->DrawBatchedTriangles(triangles.data(), 6, sizeof(TVertex));
    // One call has one stride, so the two draws cannot be merged and the result is 2, then 1.
    // Three vertices at the doubled stride of 48 bytes take 144 bytes, exactly the size of the
    // six-vertex array.
    m_states->DrawBatchedTriangles(triangles.data(), 3, sizeof(TVertex) * 2);
    // Fewer than three vertices make no triangle and are dropped.
    m_states->DrawBatchedTriangles(triangles.data(), 2, sizeof(TVertex));
    m_states->EndBatch();
    EXPECT_EQ(DrawsAndCalls(*m_device, ""), (std::vector<int>{2, 1}));
}

TEST_F(StateManagerTest, DrawCallsAreCountedPerScene)
{
    const auto triangles = Triangles(1, 0.0f);
    ASSERT_TRUE(m_states->BeginScene());
    m_states->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1);
    m_states->BeginBatch();
    for (int i = 0; i < 4; ++i)
        m_states->DrawBatchedTriangles(triangles.data(), 3, sizeof(TVertex));
    m_states->EndBatch();
    m_states->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, triangles.data(), sizeof(TVertex));
    // Counts device calls, not requests: one DrawPrimitive, one call for the four batched draws
    // and one DrawPrimitiveUP.
    EXPECT_EQ(m_states->GetDrawCallCount(), 3u);
    m_states->EndScene();
    ASSERT_TRUE(m_states->BeginScene());
    // Beginning the next scene starts the count at zero and keeps the finished scene's 3 as the
    // last frame's figure.
    EXPECT_EQ(m_states->GetDrawCallCount(), 0u);
    EXPECT_EQ(m_states->GetLastFrameDrawCallCount(), 3u);
}

TEST_F(StateManagerTest, ABatchRecordKeepsEachSentBatchWithItsTexture)
{
    auto* texture = reinterpret_cast<IDirect3DBaseTexture9*>(0x1000);
    std::vector<CStateManager::TBatchRecord> record;
    m_states->SetBatchRecord(&record);
    m_states->SetTexture(0, texture);
    m_states->BeginBatch();
    const auto first = Triangles(1, 1.0f);
    const auto second = Triangles(1, 2.0f);
    m_states->DrawBatchedTriangles(first.data(), 3, sizeof(TVertex));
    m_states->DrawBatchedTriangles(second.data(), 3, sizeof(TVertex));
    m_states->EndBatch();
    // Detached before the local vector goes out of scope, since the manager outlives the test body
    // and would keep a pointer to it.
    m_states->SetBatchRecord(nullptr);
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].texture, texture);
    EXPECT_EQ(record[0].stride, sizeof(TVertex));
    // The vertices are stored as raw bytes: two draws of 3 vertices at 24 bytes give 144. Asserted
    // first because the next line reads the sixth vertex.
    ASSERT_EQ(record[0].vertices.size(), 6 * sizeof(TVertex));
    // Index 5 is the last vertex of the second draw, whose x is 2, so the draws were appended in
    // order.
    EXPECT_EQ(reinterpret_cast<const TVertex*>(record[0].vertices.data())[5].x, 2.0f);
}

TEST_F(StateManagerTest, TheSameWorldMatrixAgainKeepsTheBatchGrowing)
{
    const auto triangles = Triangles(1, 0.0f);
    ASSERT_TRUE(m_states->BeginScene());
    D3DMATRIX world{};
    // Reads back the current matrix, so that the set below repeats exactly what is already in
    // effect.
    m_states->GetTransform(D3DTS_WORLD, &world);
    m_device->Clear();
    m_states->BeginBatch();
    m_states->DrawBatchedTriangles(triangles.data(), 3, sizeof(TVertex));
    // The call still reaches the device, ahead of the waiting triangles. That changes nothing for
    // them, because the matrix is equal, and both draws leave as one call of 2.
    m_states->SetTransform(D3DTS_WORLD, &world);
    m_states->DrawBatchedTriangles(triangles.data(), 3, sizeof(TVertex));
    m_states->EndBatch();
    EXPECT_EQ(DrawsAndCalls(*m_device, "SetTransform"), (std::vector<int>{-1, 2})) << "forwarded, not flushed";
}

TEST_F(StateManagerTest, AtStageZeroCurrentAndDiffuseAreOneStateAndKeepTheBatch)
{
    const auto triangles = Triangles(1, 0.0f);
    // Gives both stages a known starting value before the log is emptied, so the later sets are
    // measured against D3DTA_CURRENT.
    m_states->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_CURRENT);
    m_states->SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_CURRENT);
    m_device->Clear();
    m_states->BeginBatch();
    m_states->DrawBatchedTriangles(triangles.data(), 3, sizeof(TVertex));
    // A text's stage states after an image's: the same colours at stage 0, so nothing is sent.
    m_states->SaveTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    m_states->DrawBatchedTriangles(triangles.data(), 3, sizeof(TVertex));
    m_states->RestoreTextureStageState(0, D3DTSS_COLORARG2);
    m_states->DrawBatchedTriangles(triangles.data(), 3, sizeof(TVertex));
    // An empty list means that neither a stage state nor a draw was sent: all three triangles are
    // still waiting in one batch.
    EXPECT_EQ(DrawsAndCalls(*m_device, "SetTextureStageState"), (std::vector<int>{}));
    // The cache answers with what was set.
    uint32_t value = 0;
    m_states->SaveTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    m_states->GetTextureStageState(0, D3DTSS_COLORARG2, &value);
    // The device was not told of this value, yet the getter must return D3DTA_DIFFUSE and not the
    // equivalent D3DTA_CURRENT.
    EXPECT_EQ(value, D3DTA_DIFFUSE);
    // Modifiers still count, and past stage 0 the current colour is another stage's result.
    m_states->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_CURRENT | D3DTA_COMPLEMENT);
    m_states->DrawBatchedTriangles(triangles.data(), 3, sizeof(TVertex));
    m_states->SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    // Nothing is left to send here. The complement modifier pushed out the 3 waiting triangles
    // before its own call, and the stage 1 change did the same for the single one after it, giving
    // 3, -1, 1, -1.
    m_states->EndBatch();
    EXPECT_EQ(DrawsAndCalls(*m_device, "SetTextureStageState"), (std::vector<int>{3, -1, 1, -1}));
}
