/*
 * Exercises vertex and index buffers on a real device: sizes derived from formats, lock flags
 * derived from usage, and refusal of copies or locks that exceed the buffer. Create comes before
 * any successful lock or copy; on a buffer that was never created these calls return false. The
 * vertex size check needs no device and runs without the fixture.
 */
#include "graphics/GraphicIndexBuffer.h"
#include "graphics/GraphicVertexBuffer.h"
#include "platform/gfx/D3DXFVF.h"

#include "DeviceFixture.h"

#include <memory>

namespace
{
class Buffers : public CDeviceFixture
{
};

TEST(FVF, VertexSizes)
{
    // Position takes 12 bytes (16 with RHW), a normal 12, and diffuse, specular and point size 4
    // each. A texture set takes 8 unless the bits from 16 up say otherwise. So position, normal
    // and two sets make 12 + 12 + 16 = 40.
    const struct
    {
        uint32_t fvf;
        uint32_t size;
    } cases[] = {
        {D3DFVF_XYZ, 12},
        {D3DFVF_PDT, 24},
        {D3DFVF_XYZRHW | D3DFVF_DIFFUSE, 20},
        {D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX2, 40},
        {D3DFVF_XYZ | D3DFVF_TEX1 | (1u << 16), 24}, // one set of three floats
        {D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_SPECULAR | D3DFVF_PSIZE, 24},
    };
    for (const auto& c : cases)
        EXPECT_EQ(D3DXGetFVFVertexSize(c.fvf), c.size) << c.fvf;
}

TEST_F(Buffers, VertexBufferLockFlagsFollowTheUsage)
{
    // Only a buffer with neither write-only nor dynamic usage is locked read-only.
    const struct
    {
        uint32_t usage;
        uint32_t flags;
    } cases[] = {{0, D3DLOCK_READONLY}, {D3DUSAGE_WRITEONLY, 0}, {D3DUSAGE_DYNAMIC, 0}};
    for (const auto& c : cases)
    {
        CGraphicVertexBuffer buffer;
        ASSERT_TRUE(buffer.Create(6, D3DFVF_PDT, c.usage, D3DPOOL_MANAGED));
        EXPECT_EQ(buffer.GetLockFlags(), c.flags);
        EXPECT_EQ(buffer.GetVertexStride(), 24u);
        EXPECT_EQ(buffer.GetVertexCount(), 6u);
    }
}

TEST_F(Buffers, VertexBufferCopiesWithinItsSize)
{
    CGraphicVertexBuffer buffer;
    const PDTVertex vertices[2] = {};
    EXPECT_FALSE(buffer.Copy(sizeof(vertices), vertices)); // never created
    void* data = nullptr;
    EXPECT_FALSE(buffer.Lock(&data));
    EXPECT_FALSE(buffer.Unlock());

    ASSERT_TRUE(buffer.Create(2, D3DFVF_PDT, D3DUSAGE_WRITEONLY, D3DPOOL_MANAGED));
    EXPECT_TRUE(buffer.IsCreated());
    EXPECT_TRUE(buffer.Copy(sizeof(vertices), vertices));
    // Three vertices of 24 bytes are 72, more than the 48 the buffer was created with.
    const PDTVertex tooMany[3] = {};
    EXPECT_FALSE(buffer.Copy(sizeof(tooMany), tooMany));
    EXPECT_TRUE(buffer.LockRange(1, &data));
    EXPECT_TRUE(buffer.Unlock());
    // The count is in vertices, and 3 exceeds the 2 available.
    EXPECT_FALSE(buffer.LockRange(3, &data));
    buffer.SetStream(24);
    buffer.Destroy();
    EXPECT_FALSE(buffer.IsCreated());
}

// Buffers made on the heap share a slot pool: one destroyed leaves its slot to the next, which
// starts as a new buffer (nothing made, no vertices, no device buffer) until it is made itself.
TEST_F(Buffers, AVertexBufferInAReusedSlotStartsAsNew)
{
    auto first = std::make_unique<CGraphicVertexBuffer>();
    ASSERT_TRUE(first->Create(6, D3DFVF_PDT, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, D3DPOOL_DEFAULT));
    // Kept only to compare addresses; it is not read through once the buffer is gone.
    const void* slot = first.get();
    // Must happen before the second buffer is made, or its slot would still be taken.
    first.reset();

    auto second = std::make_unique<CGraphicVertexBuffer>();
    EXPECT_EQ(static_cast<const void*>(second.get()), slot);
    EXPECT_FALSE(second->IsCreated());
    EXPECT_EQ(second->GetVertexCount(), 0u);
    EXPECT_EQ(second->GetD3DVertexBuffer(), nullptr);
    EXPECT_EQ(second->GetLockFlags(), 0u);
    void* data = nullptr;
    EXPECT_FALSE(second->Lock(&data));
    ASSERT_TRUE(second->Create(2, D3DFVF_PDT, 0, D3DPOOL_MANAGED));
    EXPECT_EQ(second->GetVertexCount(), 2u);
    // Read-only comes from the second buffer's own usage of 0; the first was dynamic and
    // write-only.
    EXPECT_EQ(second->GetLockFlags(), uint32_t(D3DLOCK_READONLY));
}

TEST_F(Buffers, IndexBuffersAreSizedByTheirFormat)
{
    uint16_t faces[30];
    for (uint16_t i = 0; i < 30; ++i)
        faces[i] = i;
    CGraphicIndexBuffer fromFaces;
    // The count here is triangles: 10 * 3 = 30 indices of 2 bytes, 60 bytes.
    ASSERT_TRUE(fromFaces.CreateFromFaces(10, faces));
    EXPECT_EQ(fromFaces.GetIndexCount(), 30u);
    EXPECT_EQ(fromFaces.GetSize(), 60u);
    const void* data = nullptr;
    ASSERT_TRUE(fromFaces.Lock(&data));
    EXPECT_EQ(static_cast<const uint16_t*>(data)[29], 29);
    fromFaces.Unlock();

    CGraphicIndexBuffer wide;
    // Here the count is indices, not triangles: 10 of 4 bytes make 40.
    ASSERT_TRUE(wide.Create(10, D3DFMT_INDEX32));
    EXPECT_EQ(wide.GetSize(), 40u);
    D3DINDEXBUFFER_DESC desc{};
    wide.GetD3DIndexBuffer()->GetDesc(&desc);
    EXPECT_EQ(desc.Size, 40u);
    const uint32_t indices[10] = {};
    EXPECT_TRUE(wide.Copy(sizeof(indices), indices));
    // One index too many, 44 bytes against 40, must be refused before the copy, as the source
    // array ends at 40 too.
    EXPECT_FALSE(wide.Copy(sizeof(indices) + 4, indices));
    wide.SetIndices();

    CGraphicIndexBuffer none;
    void* bits = nullptr;
    EXPECT_FALSE(none.Lock(&bits));
    EXPECT_FALSE(none.Copy(2, indices));
}
} // namespace
