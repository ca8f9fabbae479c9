/*
 * Exercises a Direct3D 9 device that is implemented on OpenGL, mostly by drawing small shapes and
 * comparing exact pixels read back from the back buffer. The shared fixture makes a window, a
 * Direct3D object and a device before each test that uses it, and releases them afterwards, so
 * those tests start from fresh device state. Several tests also look beneath the Direct3D
 * interface, at GL names, storage sizes and sampler parameters, to check when driver memory is
 * taken, grown or reused. Those queries need the device's GL context to be current on the test's
 * thread. The matrix tests and the renderer name test need no device, and the lifetime test builds
 * its own because it releases things in a different order.
 */
#include "platform/gfx/D3DCapsBits.h"
#include "platform/gfx/D3DX.h"
#include "platform/gfx/GLDevice.h"
#include "platform/gfx/GLResources.h"
#include "platform/gfx/RenderWindow.h"

#include "GfxTestDevice.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
// GoogleTest builds a new fixture object for each test, so no render state, texture stage or
// buffer carries over from one test to the next.
class GfxDevice : public ::testing::Test
{
protected:
    // A failed ASSERT here returns at once and leaves the later pointers null. GoogleTest then
    // skips the test body but still runs TearDown, which therefore has to cope with a
    // half-finished setup.
    void SetUp() override
    {
        m_window = platform::CreateRenderWindow("gfx test", 64, 48, false);
        ASSERT_NE(m_window, nullptr);
        ASSERT_EQ(Direct3DCreate9Ex(D3D_SDK_VERSION, &m_d3d), D3D_OK);
        // The back buffer is 64 x 48, the same as the window. SetOrtho and the pixel coordinates
        // in the tests rely on that size.
        D3DPRESENT_PARAMETERS pp = TestPresentParameters(m_window, 64, 48);
        ASSERT_EQ(m_d3d->CreateDeviceEx(0, D3DDEVTYPE_HAL, m_window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &pp, nullptr,
                                        &m_device),
                  D3D_OK);
    }

    // Releases in the reverse order of creation, the window last because the device presents to
    // it. The null checks cover a setup that stopped early and a test that released the device
    // itself and cleared the pointer.
    void TearDown() override
    {
        if (m_device)
            m_device->Release();
        if (m_d3d)
            m_d3d->Release();
        platform::DestroyRenderWindow(m_window);
    }

    // Reads the whole back buffer on each call and picks one pixel from rows stored top first.
    // With a width of 64, Pixel(63, 47) is index 47 * 64 + 63 = 3071, the last of 3072. Alpha is
    // forced to 255, so comparisons concern only red, green and blue, and expected values must be
    // written with 0xFF on top.
    uint32_t Pixel(int x, int y)
    {
        std::vector<uint32_t> pixels;
        uint32_t w = 0, h = 0;
        EXPECT_TRUE(m_device->ReadBackBuffer(pixels, w, h));
        // If the read back leaves the vector empty, at() throws instead of reading past the end.
        return pixels.at(size_t(y) * w + size_t(x)) | 0xFF000000u;
    }

    // Makes one world unit one pixel, with y growing downwards, so vertex positions can be written
    // as pixel coordinates. It sets no vertex format, texture or stage state; the caller does that
    // before drawing.
    void SetOrtho()
    {
        D3DXMATRIX identity, ortho;
        D3DXMatrixIdentity(&identity);
        // Passing 48 as the bottom and 0 as the top is what flips y. The near plane at 0 keeps
        // vertices with z = 0 inside the view.
        D3DXMatrixOrthoOffCenterRH(&ortho, 0, 64, 48, 0, 0, 100);
        m_device->SetTransform(D3DTS_WORLD, &identity);
        m_device->SetTransform(D3DTS_VIEW, &identity);
        m_device->SetTransform(D3DTS_PROJECTION, &ortho);
        // Unlit vertices keep their own colour, and with culling and depth testing off, neither
        // the winding of a quad nor an earlier draw can hide it.
        m_device->SetRenderState(D3DRS_LIGHTING, 0);
        m_device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        m_device->SetRenderState(D3DRS_ZENABLE, 0);
    }

    // Coloured vertices with one texture coordinate; colour and alpha both taken from one
    // argument of stage 0 (the vertex colour or the texture).
    void SelectStageZero(uint32_t argument)
    {
        // This format describes ColorVertex: 12 bytes of position, 4 of colour and 8 of texture
        // coordinates, 24 in all. The two must change together.
        m_device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1);
        // SELECTARG1 passes its argument through unchanged, which is what lets the tests compare
        // exact colours.
        m_device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        m_device->SetTextureStageState(0, D3DTSS_COLORARG1, argument);
        m_device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        m_device->SetTextureStageState(0, D3DTSS_ALPHAARG1, argument);
    }

    // Each pointer stays null until SetUp has created its object, and TearDown tests the two
    // interfaces against null before releasing them.
    HWND m_window = nullptr;
    IDirect3D9Ex* m_d3d = nullptr;
    IDirect3DDevice9Ex* m_device = nullptr;
};

// The member order is the order in which Direct3D lays out position, diffuse colour and first
// texture coordinate in a vertex. The struct's size also serves as the stride of the draws and as
// the unit of the buffer offsets.
struct ColorVertex
{
    float x, y, z;
    uint32_t color;
    float u, v;
};

// A ten-pixel square of one colour at x, rows 10 to 20, written into vertices first to first + 3
// with one lock.
void WriteQuad(IDirect3DVertexBuffer9* vb, uint32_t first, float x, uint32_t color, uint32_t flags = 0)
{
    // The corners go top left, top right, bottom left, bottom right, the order in which a triangle
    // strip of two triangles fills the square.
    const ColorVertex quad[4] = {
        {x, 10, 0, color, 0, 0}, {x + 10, 10, 0, color, 1, 0}, {x, 20, 0, color, 0, 1}, {x + 10, 20, 0, color, 1, 1}};
    void* data = nullptr;
    // Lock takes bytes, not vertices: first = 4 locks 96 bytes from offset 96. A failed ASSERT
    // leaves only this helper, so the calling test carries on.
    ASSERT_EQ(vb->Lock(first * uint32_t(sizeof(ColorVertex)), sizeof(quad), &data, flags), D3D_OK);
    std::memcpy(data, quad, sizeof(quad));
    ASSERT_EQ(vb->Unlock(), D3D_OK);
}

// Opposite corners are read to show that the clear reached the whole target.
TEST_F(GfxDevice, ClearsAndPresents)
{
    ASSERT_EQ(m_device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF336699u, 1.0f, 0), D3D_OK);
    EXPECT_EQ(Pixel(0, 0), 0xFF336699u);
    EXPECT_EQ(Pixel(63, 47), 0xFF336699u);
    // PresentEx has success codes other than D3D_OK, so the check accepts any of them.
    EXPECT_TRUE(SUCCEEDED(m_device->PresentEx(nullptr, nullptr, nullptr, nullptr, 0)));
}

TEST_F(GfxDevice, ClearHonoursRectanglesAndViewport)
{
    m_device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0);
    // The right and bottom of a RECT are exclusive, so this one covers columns 10 to 19 and rows 5
    // to 14. The four pixels read below are its first and last ones and the neighbours just past
    // its right and bottom edges.
    const RECT r{10, 5, 20, 15};
    m_device->Clear(1, &r, D3DCLEAR_TARGET, 0xFFFFFFFFu, 1.0f, 0);
    EXPECT_EQ(Pixel(10, 5), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(19, 14), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(20, 14), 0xFF000000u);
    EXPECT_EQ(Pixel(19, 15), 0xFF000000u);
}

TEST_F(GfxDevice, DrawsFilledRectangleOnDirect3DPixelCentres)
{
    m_device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0);
    SetOrtho();
    SelectStageZero(D3DTA_DIFFUSE);
    // Pixel centres sit on integers: a quad from 10 to 20 covers pixels 10..19.
    const ColorVertex quad[4] = {{10, 10, 0, 0xFF00FF00u, 0, 0},
                                 {20, 10, 0, 0xFF00FF00u, 1, 0},
                                 {10, 20, 0, 0xFF00FF00u, 0, 1},
                                 {20, 20, 0, 0xFF00FF00u, 1, 1}};
    ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(ColorVertex)), D3D_OK);
    // The quad's edges run exactly through pixel centres, so the top-left fill rule decides:
    // pixels on the left and top edges are drawn, those on the right and bottom edges are not.
    // Column 20 and row 20 must therefore stay black.
    EXPECT_EQ(Pixel(10, 10), 0xFF00FF00u);
    EXPECT_EQ(Pixel(19, 19), 0xFF00FF00u);
    EXPECT_EQ(Pixel(9, 10), 0xFF000000u);
    EXPECT_EQ(Pixel(20, 19), 0xFF000000u);
    EXPECT_EQ(Pixel(19, 20), 0xFF000000u);
}

TEST_F(GfxDevice, TextureLockUploadsAndSamplesTopRowFirst)
{
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(m_device->CreateTexture(2, 2, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), D3D_OK);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    // Two texels of four bytes make a row of 8 bytes with no padding. The second row is still
    // addressed through Pitch.
    EXPECT_EQ(locked.Pitch, 8);
    auto* rows = static_cast<uint8_t*>(locked.pBits);
    const uint32_t top[2] = {0xFFFF0000u, 0xFF0000FFu};
    const uint32_t bottom[2] = {0xFF00FF00u, 0xFFFFFFFFu};
    std::memcpy(rows, top, 8);
    std::memcpy(rows + locked.Pitch, bottom, 8);
    ASSERT_EQ(texture->UnlockRect(0), D3D_OK);
    // The first unlock ended the lock, so a second one has nothing to end and must fail.
    EXPECT_EQ(texture->UnlockRect(0), D3DERR_INVALIDCALL);

    m_device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0);
    SetOrtho();
    m_device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1);
    m_device->SetTexture(0, texture);
    // Modulating by the white vertex colour leaves each texel as it is, so the expected pixels are
    // the texel values themselves.
    m_device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    m_device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    m_device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    const ColorVertex quad[4] = {{0, 0, 0, 0xFFFFFFFFu, 0, 0},
                                 {20, 0, 0, 0xFFFFFFFFu, 1, 0},
                                 {0, 20, 0, 0xFFFFFFFFu, 0, 1},
                                 {20, 20, 0, 0xFFFFFFFFu, 1, 1}};
    ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(ColorVertex)), D3D_OK);
    // Each texel covers 10 of the quad's 20 pixels. Pixel 2 samples at 2 / 20 = 0.1, in the first
    // texel, and pixel 17 at 0.85, in the second. Red and blue must appear at the top; a vertical
    // flip would show green and white there.
    EXPECT_EQ(Pixel(2, 2), 0xFFFF0000u);
    EXPECT_EQ(Pixel(17, 2), 0xFF0000FFu);
    EXPECT_EQ(Pixel(2, 17), 0xFF00FF00u);
    EXPECT_EQ(Pixel(17, 17), 0xFFFFFFFFu);
    // Emptying the stage first means the device no longer refers to the texture when the test
    // gives up its reference.
    m_device->SetTexture(0, nullptr);
    texture->Release();
}

// The decision rests on the renderer's name alone, so this needs neither a device nor a GL
// context.
TEST(GfxAnisotropy, OnlyRenderersThatBoundTheLookupOfferIt)
{
    // The AMD name contains "LLVM" too and must still count as bounded, so matching on that word
    // would be too broad. An empty or null name counts as bounded as well.
    const struct
    {
        const char* renderer;
        bool bounded;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {"Mesa llvmpipe", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", true},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", true},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", true},
        {"", true},
        {nullptr, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::gl::GLDevice::AnisotropyIsBounded(c.renderer), c.bounded)
            << (c.renderer ? c.renderer : "(none)");
}

// An anisotropic sampler asked of a renderer whose lookup is unbounded is drawn with linear
// filtering and the device says so in its caps; elsewhere the sampler gets the asked degree.
TEST_F(GfxDevice, AnisotropicSamplersStayIsotropicWhereTheRendererDoesNotBoundTheLookup)
{
    // These queries ask the current GL context, which the fixture's device has made. Either
    // extension name will do, as both provide the same sampler parameter.
    const bool extension = epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
                           epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic");
    const bool offered = extension && platform::gl::GLDevice::AnisotropyIsBounded(
                                          reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    D3DCAPS9 caps{};
    ASSERT_EQ(m_device->GetDeviceCaps(&caps), D3D_OK);
    // A maximum of 1 is how the caps say that there is no anisotropic filtering. The degree and
    // both capability bits must agree, since a program may look at just one of them.
    EXPECT_EQ(caps.MaxAnisotropy, offered ? 16u : 1u);
    EXPECT_EQ((caps.TextureFilterCaps & D3DPTFILTERCAPS_MINFANISOTROPIC) != 0, offered);
    EXPECT_EQ((caps.RasterCaps & platform::gl::kRasterCapsAnisotropy) != 0, offered);
    // Without the extension GL does not know the anisotropy parameter, so the sampler cannot be
    // asked for it further down.
    if (!extension)
        return;

    IDirect3DTexture9* texture = ArgbTexture(m_device, 2, 2, {0xFFFF0000u, 0xFF0000FFu, 0xFF00FF00u, 0xFFFFFFFFu});
    ASSERT_NE(texture, nullptr);
    SetOrtho();
    SelectStageZero(D3DTA_TEXTURE);
    m_device->SetTexture(0, texture);
    m_device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_ANISOTROPIC);
    m_device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
    m_device->SetSamplerState(0, D3DSAMP_MAXANISOTROPY, 16);
    const ColorVertex quad[4] = {{0, 0, 0, 0xFFFFFFFFu, 0, 0},
                                 {20, 0, 0, 0xFFFFFFFFu, 1, 0},
                                 {0, 20, 0, 0xFFFFFFFFu, 0, 1},
                                 {20, 20, 0, 0xFFFFFFFFu, 1, 1}};
    ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(ColorVertex)), D3D_OK);
    // Queried after the draw, so that this is the sampler the draw used. The binding belongs to a
    // texture unit, hence the switch to unit 0 first.
    GLint sampler = 0;
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_SAMPLER_BINDING, &sampler);
    // Zero would mean that no sampler object is bound and the texture's own parameters apply, so
    // there would be no sampler to ask.
    ASSERT_NE(sampler, 0);
    GLfloat degree = 0;
    glGetSamplerParameterfv(GLuint(sampler), 0x84FE, &degree); // GL_TEXTURE_MAX_ANISOTROPY
    // A degree of 1 is plain isotropic filtering, which is expected although the test asked for 16
    // when the renderer does not bound the lookup.
    EXPECT_EQ(degree, offered ? 16.0f : 1.0f);
    m_device->SetTexture(0, nullptr);
    texture->Release();
}

TEST_F(GfxDevice, BufferLocksAreBoundedAndSingle)
{
    IDirect3DVertexBuffer9* vb = nullptr;
    ASSERT_EQ(
        m_device->CreateVertexBuffer(96, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, 0, D3DPOOL_SYSTEMMEM, &vb, nullptr),
        D3D_OK);
    void* data = nullptr;
    // The range would end at byte 100 of a 96-byte buffer.
    EXPECT_EQ(vb->Lock(90, 10, &data, 0), D3DERR_INVALIDCALL);
    // The offset itself lies past the end, so the lock is refused even though it asks for a size
    // of 0.
    EXPECT_EQ(vb->Lock(97, 0, &data, 0), D3DERR_INVALIDCALL);
    ASSERT_EQ(vb->Lock(0, 48, &data, D3DLOCK_DISCARD), D3D_OK);
    // Locks do not nest: a second one is refused while the first is held, and the refusal leaves
    // the first intact, so exactly one Unlock succeeds afterwards.
    EXPECT_EQ(vb->Lock(0, 48, &data, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(vb->Unlock(), D3D_OK);
    EXPECT_EQ(vb->Unlock(), D3DERR_INVALIDCALL);
    vb->Release();
}

// Vertex buffers come from a slot pool: one released leaves its slot to the next, which is a
// new buffer with its own size, usage and pool, nothing of the one before.
TEST_F(GfxDevice, AVertexBufferInAReusedSlotIsMadeAnew)
{
    IDirect3DVertexBuffer9* first = nullptr;
    ASSERT_EQ(
        m_device->CreateVertexBuffer(96, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, 0, D3DPOOL_DEFAULT, &first, nullptr),
        D3D_OK);
    // Kept only as an address to compare with. The buffer behind it is released on the next line
    // and must not be used through this pointer.
    const void* slot = first;
    first->Release();

    IDirect3DVertexBuffer9* second = nullptr;
    // Size, usage and pool all differ from the first buffer's, so a value left over in the slot
    // would show up in the description.
    ASSERT_EQ(m_device->CreateVertexBuffer(200, 0, 0, D3DPOOL_MANAGED, &second, nullptr), D3D_OK);
    // Equal addresses prove that the slot really was reused; otherwise the checks below would say
    // nothing about leftovers.
    EXPECT_EQ(static_cast<const void*>(second), slot);
    D3DVERTEXBUFFER_DESC desc{};
    ASSERT_EQ(second->GetDesc(&desc), D3D_OK);
    EXPECT_EQ(desc.Size, 200u);
    EXPECT_EQ(desc.Usage, 0u);
    EXPECT_EQ(desc.Pool, D3DPOOL_MANAGED);
    EXPECT_EQ(desc.FVF, 0u);
    second->Release();
}

TEST_F(GfxDevice, DrawPastTheVertexBufferIsRefused)
{
    IDirect3DVertexBuffer9* vb = nullptr;
    ASSERT_EQ(m_device->CreateVertexBuffer(4 * sizeof(ColorVertex), 0, 0, D3DPOOL_MANAGED, &vb, nullptr), D3D_OK);
    m_device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1);
    m_device->SetStreamSource(0, vb, 0, sizeof(ColorVertex));
    // A strip of two triangles reads 2 + 2 = 4 vertices. From vertex 0 that is exactly the buffer;
    // from vertex 1 it would need vertex 4, one past the end, and must be refused.
    EXPECT_EQ(m_device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2), D3D_OK);
    EXPECT_EQ(m_device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 1, 2), D3DERR_INVALIDCALL);
    m_device->SetStreamSource(0, nullptr, 0, 0);
    vb->Release();
}

// A write-only buffer made for many vertices holds storage only up to the bytes written or
// drawn: what was written stays as it was while later locks grow it, skipped vertices read as
// zero, and a draw reaching past the storage makes it reach its vertices first.
TEST_F(GfxDevice, AWriteOnlyBufferHoldsStorageUpToItsWrittenVertices)
{
    constexpr uint32_t kStride = sizeof(ColorVertex);
    IDirect3DVertexBuffer9* vb = nullptr;
    ASSERT_EQ(m_device->CreateVertexBuffer(500 * kStride, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, 0, D3DPOOL_DEFAULT,
                                           &vb, nullptr),
              D3D_OK);
    // Refers to the GL buffer inside vb, so it shows the current storage size on each call and is
    // valid only until vb is released.
    const auto& buffer = static_cast<platform::gl::GLVertexBuffer*>(vb)->Buffer();
    EXPECT_EQ(buffer.StorageSize(), 0u);
    WriteQuad(vb, 0, 10, 0xFF00FF00u);
    // The buffer was created for 500 vertices, 12000 bytes, yet holds only the 96 bytes of the
    // four written.
    EXPECT_EQ(buffer.StorageSize(), 4 * kStride);
    // Vertices 8 to 11 extend the storage to 12 * 24 = 288 bytes and leave 4 to 7 as a gap that no
    // one has written.
    WriteQuad(vb, 8, 30, 0xFFFF0000u);
    EXPECT_EQ(buffer.StorageSize(), 12 * kStride);

    void* skipped = nullptr;
    // Locks just the gap, vertices 4 to 7. Growth must have filled it with zeros, because new GL
    // storage without data has undefined contents.
    ASSERT_EQ(vb->Lock(4 * kStride, 4 * kStride, &skipped, D3DLOCK_READONLY), D3D_OK);
    const std::vector<uint8_t> zeros(4 * kStride, 0);
    EXPECT_EQ(std::memcmp(skipped, zeros.data(), zeros.size()), 0);
    ASSERT_EQ(vb->Unlock(), D3D_OK);

    m_device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0);
    SetOrtho();
    m_device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1);
    m_device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    m_device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
    m_device->SetStreamSource(0, vb, 0, kStride);
    ASSERT_EQ(m_device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2), D3D_OK);
    ASSERT_EQ(m_device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 8, 2), D3D_OK);
    EXPECT_EQ(Pixel(15, 15), 0xFF00FF00u);
    EXPECT_EQ(Pixel(35, 15), 0xFFFF0000u);

    IDirect3DIndexBuffer9* ib = nullptr;
    ASSERT_EQ(m_device->CreateIndexBuffer(6 * sizeof(uint16_t), 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &ib, nullptr),
              D3D_OK);
    void* indices = nullptr;
    // An offset and size of 0 lock the whole index buffer, all 12 bytes.
    ASSERT_EQ(ib->Lock(0, 0, &indices, 0), D3D_OK);
    const uint16_t quadIndices[6] = {0, 1, 2, 1, 3, 2};
    std::memcpy(indices, quadIndices, sizeof(quadIndices));
    ASSERT_EQ(ib->Unlock(), D3D_OK);
    m_device->SetIndices(ib);
    // The base vertex of 8 is added to indices 0 to 3, so this reads vertices 8 to 11. They end
    // exactly at the stored 288 bytes, and the size must not change.
    ASSERT_EQ(m_device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 8, 0, 4, 0, 2), D3D_OK);
    EXPECT_EQ(buffer.StorageSize(), 12 * kStride);
    // Now vertices 16 to 19 are read, so the storage has to grow to 20 * 24 = 480 bytes before the
    // draw. They are all zero, which makes both triangles degenerate: nothing is drawn and the red
    // pixel checked below survives.
    ASSERT_EQ(m_device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 16, 0, 4, 0, 2), D3D_OK);
    EXPECT_EQ(buffer.StorageSize(), 20 * kStride);
    EXPECT_EQ(Pixel(35, 15), 0xFFFF0000u);

    m_device->SetIndices(nullptr);
    m_device->SetStreamSource(0, nullptr, 0, 0);
    ib->Release();
    vb->Release();
}

// Partial locks of a write-only buffer write its storage directly; each kind of lock still sees
// and keeps what the others wrote: a partial lock keeps the bytes it leaves unwritten, in its range
// and outside it, growing keeps what was written with zeros up to the new range, and a read sees it
// all.
TEST_F(GfxDevice, AWriteOnlyBufferKeepsTheBytesEachLockLeavesUnwritten)
{
    IDirect3DVertexBuffer9* vb = nullptr;
    ASSERT_EQ(
        m_device->CreateVertexBuffer(4096, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, 0, D3DPOOL_DEFAULT, &vb, nullptr),
        D3D_OK);
    // A plain copy of what the buffer should hold. Each step is applied to both, and the two are
    // then compared in full, so a lost byte is reported at the lock that lost it.
    std::vector<uint8_t> expected;
    struct Step
    {
        uint32_t lockOffset, lockSize;
        uint32_t writeFrom, writeSize; // inside the lock, from its start
        uint8_t value;
    };
    // Traced through: the second step writes bytes 24 to 31 and keeps 0x11 on both sides. The
    // third leaves 64 to 199 zero and ends at 208. The fourth locks 40 to 239 but writes only 230
    // to 239, so 0x33 stays at 200 to 207 and 208 to 229 become zero.
    const Step steps[] = {
        {0, 64, 0, 64, 0x11},     // first storage
        {16, 32, 8, 8, 0x22},     // a lock written only in its middle
        {200, 8, 0, 8, 0x33},     // growing past the storage
        {40, 200, 190, 10, 0x44}, // a lock across the old end of the storage
    };
    for (const Step& step : steps)
    {
        void* data = nullptr;
        ASSERT_EQ(vb->Lock(step.lockOffset, step.lockSize, &data, 0), D3D_OK);
        // The pointer from Lock is the start of the locked range, so writeFrom counts from there;
        // the expected copy needs the lock's offset added.
        std::memset(static_cast<uint8_t*>(data) + step.writeFrom, step.value, step.writeSize);
        ASSERT_EQ(vb->Unlock(), D3D_OK);
        const uint32_t from = step.lockOffset + step.writeFrom;
        // Taking the larger size keeps a small lock from cutting off the tail written earlier. The
        // bytes added are zero, as growth of the real buffer must leave them.
        expected.resize(std::max<size_t>(expected.size(), step.lockOffset + step.lockSize), 0);
        std::fill_n(expected.begin() + from, step.writeSize, step.value);

        void* read = nullptr;
        ASSERT_EQ(vb->Lock(0, uint32_t(expected.size()), &read, D3DLOCK_READONLY), D3D_OK);
        EXPECT_EQ(std::vector<uint8_t>(static_cast<uint8_t*>(read), static_cast<uint8_t*>(read) + expected.size()),
                  expected)
            << "after the lock at " << step.lockOffset;
        ASSERT_EQ(vb->Unlock(), D3D_OK);
    }
    vb->Release();
}

// A buffer released leaves its GL object to the next one made, without its storage: the new
// buffer draws the vertices written into it and zeros where none were, nothing of the old
// one's. A device made after the first is gone makes and draws buffers of its own.
TEST_F(GfxDevice, ANewBufferTakesAReleasedObjectWithNothingOfItsVertices)
{
    constexpr uint32_t kStride = sizeof(ColorVertex);
    constexpr uint32_t kUsage = D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY;
    const auto name = [](IDirect3DVertexBuffer9* vb) {
        return static_cast<platform::gl::GLVertexBuffer*>(vb)->Buffer().Name();
    };
    // Draws vertices 0 to 3 and 4 to 7 as two squares on a black target. It empties the stream at
    // the end, so the device no longer refers to the buffer when the caller releases it.
    const auto drawTwoQuads = [&](IDirect3DVertexBuffer9* vb) {
        SetOrtho();
        SelectStageZero(D3DTA_DIFFUSE);
        m_device->SetStreamSource(0, vb, 0, kStride);
        m_device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0);
        EXPECT_EQ(m_device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2), D3D_OK);
        EXPECT_EQ(m_device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 4, 2), D3D_OK);
        m_device->SetStreamSource(0, nullptr, 0, 0);
    };

    IDirect3DVertexBuffer9* old = nullptr;
    ASSERT_EQ(m_device->CreateVertexBuffer(100 * kStride, kUsage, 0, D3DPOOL_DEFAULT, &old, nullptr), D3D_OK);
    WriteQuad(old, 0, 10, 0xFF00FF00u);
    WriteQuad(old, 4, 30, 0xFF00FF00u);
    drawTwoQuads(old);
    // Proves that the old buffer did draw green here. Without that, the black expected at the same
    // pixel later would not show that its vertices are gone.
    ASSERT_EQ(Pixel(35, 15), 0xFF00FF00u);
    // The name has to be read before the release, while the object still exists.
    const GLuint oldName = name(old);
    old->Release();

    IDirect3DVertexBuffer9* vb = nullptr;
    ASSERT_EQ(m_device->CreateVertexBuffer(100 * kStride, kUsage, 0, D3DPOOL_DEFAULT, &vb, nullptr), D3D_OK);
    EXPECT_EQ(name(vb), oldName);
    EXPECT_EQ(static_cast<platform::gl::GLVertexBuffer*>(vb)->Buffer().StorageSize(), 0u);
    // Only the first square is written. The second draw then reads vertices 4 to 7 as zeros and
    // covers nothing; green at pixel (35, 15) would mean the old vertices came through.
    WriteQuad(vb, 0, 10, 0xFFFF0000u);
    drawTwoQuads(vb);
    EXPECT_EQ(Pixel(15, 15), 0xFFFF0000u);
    EXPECT_EQ(Pixel(35, 15), 0xFF000000u);
    vb->Release();

    m_device->Release();
    // Cleared so that TearDown does not release the old device again if creating the new one
    // fails.
    m_device = nullptr;
    D3DPRESENT_PARAMETERS pp = TestPresentParameters(m_window, 64, 48);
    ASSERT_EQ(m_d3d->CreateDeviceEx(0, D3DDEVTYPE_HAL, m_window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &pp, nullptr,
                                    &m_device),
              D3D_OK);
    ASSERT_EQ(m_device->CreateVertexBuffer(100 * kStride, kUsage, 0, D3DPOOL_DEFAULT, &vb, nullptr), D3D_OK);
    // This time only the second square is written, so the zeros lie in front of the written
    // vertices and pixel (15, 15) must stay black.
    WriteQuad(vb, 4, 30, 0xFF0000FFu);
    drawTwoQuads(vb);
    EXPECT_EQ(Pixel(35, 15), 0xFF0000FFu);
    EXPECT_EQ(Pixel(15, 15), 0xFF000000u);
    vb->Release();
}

// A discard lock of a buffer whose partial locks wrote its storage directly draws its own new
// vertices, and the partial lock after it keeps them.
TEST_F(GfxDevice, ADiscardLockAfterDirectWritesDrawsItsNewVertices)
{
    constexpr uint32_t kStride = sizeof(ColorVertex);
    IDirect3DVertexBuffer9* vb = nullptr;
    ASSERT_EQ(m_device->CreateVertexBuffer(100 * kStride, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, 0, D3DPOOL_DEFAULT,
                                           &vb, nullptr),
              D3D_OK);
    SetOrtho();
    SelectStageZero(D3DTA_DIFFUSE);
    // The stream stays set through all the locks below, so a change of the storage beneath it has
    // to reach the draws without another SetStreamSource.
    m_device->SetStreamSource(0, vb, 0, kStride);
    const auto drawBoth = [&] {
        m_device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0);
        ASSERT_EQ(m_device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2), D3D_OK);
        ASSERT_EQ(m_device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 4, 2), D3D_OK);
    };
    WriteQuad(vb, 0, 10, 0xFF00FF00u);
    WriteQuad(vb, 4, 30, 0xFF00FF00u);
    drawBoth();
    EXPECT_EQ(Pixel(15, 15), 0xFF00FF00u);

    // The discard gives up the old contents, green squares included. The lock that follows has no
    // flag and covers only vertices 4 to 7, so it must keep the red ones just written.
    WriteQuad(vb, 0, 10, 0xFFFF0000u, D3DLOCK_DISCARD);
    WriteQuad(vb, 4, 30, 0xFF0000FFu);
    drawBoth();
    EXPECT_EQ(Pixel(15, 15), 0xFFFF0000u);
    EXPECT_EQ(Pixel(35, 15), 0xFF0000FFu);

    m_device->SetStreamSource(0, nullptr, 0, 0);
    vb->Release();
}

// Many draws from user memory, of two strides and both draw calls, more than the device's
// stream storage holds at once: each draw still reads its own vertices and indices.
TEST_F(GfxDevice, DrawsFromUserMemoryEachReadTheirOwnVertices)
{
    // At 16 bytes a vertex against ColorVertex's 24, it makes consecutive draws change stride, so
    // data placed or read with the wrong one would spoil a column.
    struct PlainVertex
    {
        float x, y, z;
        uint32_t color;
    };
    m_device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0);
    SetOrtho();
    m_device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    m_device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
    // Triangles off the screen, about 300 KB a draw, between the columns.
    std::vector<ColorVertex> filler(12000, ColorVertex{-50, -50, 0, 0xFFFFFFFFu, 0, 0});
    const uint16_t indices[6] = {0, 1, 2, 1, 3, 2};
    // Gives each column its own colour: red rises by 4 and blue falls by 4, so column 1 is
    // 0xFF0400FB. At column 63 they are 252 and 3, still within a byte.
    auto colorOf = [](int column) { return 0xFF000000u | uint32_t(column * 4) << 16 | uint32_t(255 - column * 4); };
    for (int column = 0; column < 64; ++column)
    {
        const float l = float(column), r = l + 1.0f;
        const uint32_t c = colorOf(column);
        // Set again in each round because the quad of every third column switches to the format
        // without texture coordinates.
        m_device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1);
        ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, uint32_t(filler.size() / 3), filler.data(),
                                            sizeof(ColorVertex)),
                  D3D_OK);
        if (column % 3 == 0)
        {
            const PlainVertex quad[4] = {{l, 0, 0, c}, {r, 0, 0, c}, {l, 48, 0, c}, {r, 48, 0, c}};
            m_device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE);
            ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(PlainVertex)), D3D_OK);
        }
        else
        {
            // Vertices past the ones the indices name, as a caller's minimum index allows.
            const ColorVertex quad[5] = {
                {-9, -9, 0, 0, 0, 0}, {l, 0, 0, c, 0, 0}, {r, 0, 0, c, 0, 0}, {l, 48, 0, c, 0, 0}, {r, 48, 0, c, 0, 0}};
            const uint16_t shifted[6] = {1, 2, 3, 2, 4, 3};
            // Both variants draw the same four corners: either five vertices with indices 1 to 4,
            // skipping the unused first one, or four vertices starting at quad + 1 with indices 0
            // to 3.
            const bool skipFirst = column % 3 == 1;
            ASSERT_EQ(m_device->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, skipFirst ? 5 : 4, 2,
                                                       skipFirst ? shifted : indices, D3DFMT_INDEX16,
                                                       skipFirst ? quad : quad + 1, sizeof(ColorVertex)),
                      D3D_OK);
        }
    }
    // Read only after all the draws, about 18 MB of vertices, so a column spoiled by later data
    // overwriting its vertices is caught too.
    for (int column = 0; column < 64; ++column)
        EXPECT_EQ(Pixel(column, 24), colorOf(column)) << "column " << column;
}

// The bytes of the GL buffer the last draw read its positions from.
int64_t PositionBufferBytes()
{
    GLint name = 0, bound = 0;
    // A vertex attribute remembers the buffer it was set up with, so this finds the right one
    // whatever is bound to GL_ARRAY_BUFFER now.
    glGetVertexAttribiv(platform::gl::kAttrPosition, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &name);
    // The copy-read target takes no part in drawing. Its earlier binding is saved and put back, so
    // the query leaves the device's GL state as it was.
    glGetIntegerv(GL_COPY_READ_BUFFER_BINDING, &bound);
    glBindBuffer(GL_COPY_READ_BUFFER, GLuint(name));
    GLint64 bytes = 0;
    glGetBufferParameteri64v(GL_COPY_READ_BUFFER, GL_BUFFER_SIZE, &bytes);
    glBindBuffer(GL_COPY_READ_BUFFER, GLuint(bound));
    return bytes;
}

// Drivers clear new buffer storage whole: the storage draws from user memory stream through
// starts small, and grows with the draws of a frame until one frame's draws fit in it, after
// which it keeps its size; draws with no present between them do not grow it past 4 MiB.
TEST_F(GfxDevice, DrawsFromUserMemoryTakeStorageForWhatAFrameDraws)
{
    constexpr int64_t kFirstStorage = 64 << 10;
    constexpr int kHeavyDraws = 3;
    SetOrtho();
    SelectStageZero(D3DTA_DIFFUSE);
    const ColorVertex quad[4] = {{0, 0, 0, 0xFF30C030u, 0, 0},
                                 {8, 0, 0, 0xFF30C030u, 0, 0},
                                 {0, 8, 0, 0xFF30C030u, 0, 0},
                                 {8, 8, 0, 0xFF30C030u, 0, 0}};
    ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(ColorVertex)), D3D_OK);
    EXPECT_LE(PositionBufferBytes(), kFirstStorage) << "a frame of one quad";
    ASSERT_EQ(m_device->PresentEx(nullptr, nullptr, nullptr, nullptr, 0), D3D_OK);

    // Triangles off the screen, about 288 KB a draw.
    const std::vector<ColorVertex> filler(12000, ColorVertex{-50, -50, 0, 0xFFFFFFFFu, 0, 0});
    // Three draws of 12000 * 24 bytes come to 864000 bytes a frame.
    const int64_t frameBytes = int64_t(kHeavyDraws) * int64_t(filler.size() * sizeof(ColorVertex));
    std::vector<int64_t> storage;
    for (int frame = 0; frame < 5; ++frame)
    {
        m_device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0);
        for (int draw = 0; draw < kHeavyDraws; ++draw)
            ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, uint32_t(filler.size() / 3), filler.data(),
                                                sizeof(ColorVertex)),
                      D3D_OK);
        // The small quad comes last, so the buffer measured next is the one holding the end of the
        // frame, and its pixel shows that vertices placed after the heavy draws are still read
        // correctly.
        ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(ColorVertex)), D3D_OK);
        storage.push_back(PositionBufferBytes());
        EXPECT_EQ(Pixel(4, 4), 0xFF30C030u) << "frame " << frame;
        ASSERT_EQ(m_device->PresentEx(nullptr, nullptr, nullptr, nullptr, 0), D3D_OK);
    }
    // The storage must hold a whole frame but not much more: between 864000 and 3456000 bytes. The
    // exact size is left open, as growth may overshoot.
    EXPECT_GE(storage.back(), frameBytes);
    EXPECT_LE(storage.back(), 4 * frameBytes);
    EXPECT_EQ(storage[2], storage.back()) << "the storage stops growing once a frame fits";

    // Draws without a present between them fill it again and again; it stops doubling at 4 MiB.
    for (int draw = 0; draw < 48; ++draw)
        ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, uint32_t(filler.size() / 3), filler.data(),
                                            sizeof(ColorVertex)),
                  D3D_OK);
    // The 48 draws add up to 13824000 bytes, more than three times the 4 MiB limit, so the storage
    // has to be reused or replaced several times within the frame.
    EXPECT_LE(PositionBufferBytes(), int64_t(4) << 20);
    ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(ColorVertex)), D3D_OK);
    EXPECT_EQ(Pixel(4, 4), 0xFF30C030u);
}

// A texture released while no stage holds it is deleted, and the next one made may get its GL
// name: setting that one must still bind it.
TEST_F(GfxDevice, ATextureMadeAfterAReleasedOneIsTheOneDrawn)
{
    // Makes a texture of a single texel, so any sample of it gives the colour. The caller owns the
    // reference returned.
    auto solid = [&](uint32_t color) {
        IDirect3DTexture9* texture = nullptr;
        EXPECT_EQ(m_device->CreateTexture(1, 1, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), D3D_OK);
        D3DLOCKED_RECT locked{};
        EXPECT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
        std::memcpy(locked.pBits, &color, 4);
        texture->UnlockRect(0);
        return texture;
    };
    SetOrtho();
    m_device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1);
    m_device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    m_device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    const ColorVertex quad[4] = {{0, 0, 0, 0xFFFFFFFFu, 0, 0},
                                 {64, 0, 0, 0xFFFFFFFFu, 1, 0},
                                 {0, 48, 0, 0xFFFFFFFFu, 0, 1},
                                 {64, 48, 0, 0xFFFFFFFFu, 1, 1}};
    // Each round uses another colour, so a stale binding would show up as the colour of the round
    // before, or as a missing texture.
    for (const uint32_t color : {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu})
    {
        IDirect3DTexture9* texture = solid(color);
        m_device->SetTexture(0, texture);
        ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(ColorVertex)), D3D_OK);
        EXPECT_EQ(Pixel(32, 24), color);
        m_device->SetTexture(0, nullptr);
        texture->Release();
    }
}

// A texture's GL storage is made, and its written levels uploaded, only when a draw first reads
// it: a written texture that is never drawn costs the driver nothing.
class GfxTextureUse : public GfxDevice
{
protected:
    // The base has to run first, since it creates the device that the other two calls set up.
    // Afterwards a draw shows the texels unchanged.
    void SetUp() override
    {
        GfxDevice::SetUp();
        SetOrtho();
        SelectStageZero(D3DTA_TEXTURE);
    }

    // The texture comes back unwritten, and the caller has to release it.
    IDirect3DTexture9* Make()
    {
        IDirect3DTexture9* texture = nullptr;
        EXPECT_EQ(m_device->CreateTexture(2, 2, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), D3D_OK);
        return texture;
    }

    static bool HasStorage(IDirect3DTexture9* texture)
    {
        // The cast is unchecked and holds because the textures passed in come from this device,
        // which makes them as GLTexture.
        return static_cast<platform::gl::GLTexture*>(texture)->HasStorage();
    }

    // Fills the whole level, or the one texel the rectangle holds.
    static void Write(IDirect3DTexture9* texture, uint32_t color, const RECT* texel = nullptr)
    {
        // With a rectangle, pBits points at its first texel, so the loop counts from there: {1, 1,
        // 2, 2} writes one texel at offset 0. Rows are a Pitch apart, which need not equal the
        // width of the rectangle.
        D3DLOCKED_RECT locked{};
        ASSERT_EQ(texture->LockRect(0, &locked, texel, 0), D3D_OK);
        const int rows = texel ? 1 : 2;
        const int columns = texel ? 1 : 2;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                std::memcpy(static_cast<uint8_t*>(locked.pBits) + row * locked.Pitch + column * 4, &color, 4);
        ASSERT_EQ(texture->UnlockRect(0), D3D_OK);
    }

    // The 2 x 2 texture drawn over the whole 64 x 48 target.
    void Draw()
    {
        // Each texel fills 32 x 24 pixels, so pixel (16, 12) lies in the middle of the top left
        // one and (48, 36) in the middle of the bottom right one.
        const ColorVertex quad[4] = {{0, 0, 0, 0xFFFFFFFFu, 0, 0},
                                     {64, 0, 0, 0xFFFFFFFFu, 1, 0},
                                     {0, 48, 0, 0xFFFFFFFFu, 0, 1},
                                     {64, 48, 0, 0xFFFFFFFFu, 1, 1}};
        ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(ColorVertex)), D3D_OK);
    }
};

TEST_F(GfxTextureUse, AnUndrawnTextureTakesNoDriverMemoryWrittenOrNot)
{
    IDirect3DTexture9* untouched = Make();
    IDirect3DTexture9* written = Make();
    Write(written, 0xFF00FF00u);
    Write(written, 0xFF0000FFu);
    EXPECT_FALSE(HasStorage(untouched));
    EXPECT_FALSE(HasStorage(written));

    // Drawing the unwritten texture must give storage to that one alone; the written one stays
    // without until it is drawn itself.
    m_device->SetTexture(0, untouched);
    Draw();
    EXPECT_TRUE(HasStorage(untouched));
    EXPECT_FALSE(HasStorage(written));
    m_device->SetTexture(0, nullptr);
    untouched->Release();
    written->Release();
}

TEST_F(GfxTextureUse, ADrawShowsTheLastWriteBeforeIt)
{
    IDirect3DTexture9* texture = Make();
    Write(texture, 0xFF00FF00u);
    Write(texture, 0xFF0000FFu);
    m_device->SetTexture(0, texture);
    Draw();
    // The centre is where the four texels meet, which does no harm here because the whole level
    // holds one colour.
    EXPECT_EQ(Pixel(32, 24), 0xFF0000FFu);

    // Written again while it stays bound: the next draw reads the new contents, a part of the
    // level written alone included.
    Write(texture, 0xFFFF0000u);
    const RECT bottomRight{1, 1, 2, 2};
    Write(texture, 0xFFFFFFFFu, &bottomRight);
    Draw();
    EXPECT_EQ(Pixel(16, 12), 0xFFFF0000u);
    EXPECT_EQ(Pixel(48, 36), 0xFFFFFFFFu);
    m_device->SetTexture(0, nullptr);
    texture->Release();
}

TEST_F(GfxTextureUse, ALevelWrittenWhileAnotherTextureIsDrawnWaitsForItsOwnDraw)
{
    IDirect3DTexture9* drawn = Make();
    IDirect3DTexture9* waiting = Make();
    Write(drawn, 0xFF00FF00u);
    m_device->SetTexture(0, drawn);
    Draw();
    Write(waiting, 0xFFFF0000u);
    // Draws the bound texture again after the other was written. The pixel must still be green,
    // and the write must not have given the other texture storage.
    Draw();
    EXPECT_EQ(Pixel(32, 24), 0xFF00FF00u);
    EXPECT_FALSE(HasStorage(waiting));

    m_device->SetTexture(0, waiting);
    Draw();
    EXPECT_EQ(Pixel(32, 24), 0xFFFF0000u);
    m_device->SetTexture(0, nullptr);
    drawn->Release();
    waiting->Release();
}

TEST_F(GfxDevice, ResetResizesTheBackBuffer)
{
    // The fixture's device starts at 64 x 48, so both the viewport and the size read back must
    // change to 32 x 16. The pixels themselves are not checked.
    D3DPRESENT_PARAMETERS pp{};
    pp.BackBufferWidth = 32;
    pp.BackBufferHeight = 16;
    pp.Windowed = 1;
    pp.EnableAutoDepthStencil = 1;
    ASSERT_EQ(m_device->ResetEx(&pp, nullptr), D3D_OK);
    D3DVIEWPORT9 vp{};
    m_device->GetViewport(&vp);
    EXPECT_EQ(vp.Width, 32u);
    EXPECT_EQ(vp.Height, 16u);
    std::vector<uint32_t> pixels;
    uint32_t w = 0, h = 0;
    m_device->ReadBackBuffer(pixels, w, h);
    EXPECT_EQ(w, 32u);
    EXPECT_EQ(h, 16u);
}

TEST(D3DXMaths, RowVectorConventions)
{
    D3DXMATRIX t, r, m;
    D3DXMatrixTranslation(&t, 10, 0, 0);
    D3DXMatrixRotationZ(&r, 3.14159265f / 2);
    // Rotation first, then translation: (1,0,0) -> (0,1,0) -> (10,1,0).
    D3DXMatrixMultiply(&m, &r, &t);
    D3DXVECTOR3 p(1, 0, 0), out;
    D3DXVec3TransformCoord(&out, &p, &m);
    EXPECT_NEAR(out.x, 10.0f, 1e-5f);
    EXPECT_NEAR(out.y, 1.0f, 1e-5f);
    // With row vectors the translation sits in the fourth row, so _41 holds the x offset. Being
    // applied last, it is not turned by the rotation.
    EXPECT_FLOAT_EQ(m._41, 10.0f);

    D3DXMATRIX proj;
    D3DXMatrixPerspectiveFovRH(&proj, 1.0f, 1.0f, 1.0f, 100.0f);
    // A right-handed view looks along -z, so both points have negative z. Depth must run from 0 at
    // the near plane to 1 at the far plane, Direct3D's range and not the -1 to 1 of GL.
    D3DXVECTOR3 nearPoint(0, 0, -1), farPoint(0, 0, -100);
    D3DXVec3TransformCoord(&out, &nearPoint, &proj);
    EXPECT_NEAR(out.z, 0.0f, 1e-5f);
    D3DXVec3TransformCoord(&out, &farPoint, &proj);
    EXPECT_NEAR(out.z, 1.0f, 1e-5f);

    D3DXMATRIX view;
    const D3DXVECTOR3 eye(0, -10, 0), at(0, 0, 0), up(0, 0, 1);
    D3DXMatrixLookAtRH(&view, &eye, &at, &up);
    D3DXVec3TransformCoord(&out, &at, &view);
    EXPECT_NEAR(out.z, -10.0f, 1e-5f); // right-handed: the target lies along -z
}

TEST(D3DXMaths, MatrixStackKeepsItsBottom)
{
    ID3DXMatrixStack* stack = nullptr;
    ASSERT_EQ(D3DXCreateMatrixStack(0, &stack), D3D_OK);
    // A new stack holds a single matrix, and popping that one is refused, so GetTop has a matrix
    // to return.
    EXPECT_EQ(stack->Pop(), D3DERR_INVALIDCALL);
    // Push duplicates the top, so the translation changes only the copy. _42 is the y offset, 2
    // while the copy is on top and 0 again once it is popped.
    stack->Push();
    stack->Translate(1, 2, 3);
    EXPECT_FLOAT_EQ(stack->GetTop()->_42, 2.0f);
    stack->Pop();
    EXPECT_FLOAT_EQ(stack->GetTop()->_42, 0.0f);
    stack->Release();
}
} // namespace

namespace
{
// Does without the fixture, because the device has to go before the texture here and the fixture
// releases its device only after the test body.
TEST(GfxDeviceLifetime, ResourcesMayOutliveTheDevice)
{
    HWND window = platform::CreateRenderWindow("lifetime", 16, 16, false);
    ASSERT_NE(window, nullptr);
    IDirect3D9Ex* d3d = nullptr;
    ASSERT_EQ(Direct3DCreate9Ex(D3D_SDK_VERSION, &d3d), D3D_OK);
    D3DPRESENT_PARAMETERS pp{};
    pp.BackBufferWidth = pp.BackBufferHeight = 16;
    pp.Windowed = 1;
    IDirect3DDevice9Ex* device = nullptr;
    ASSERT_EQ(
        d3d->CreateDeviceEx(0, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &pp, nullptr, &device),
        D3D_OK);
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(device->CreateTexture(4, 4, 0, 0, D3DFMT_A4R4G4B4, D3DPOOL_MANAGED, &texture, nullptr), D3D_OK);
    // Asking for 0 levels gives the full chain: 4 x 4, 2 x 2 and 1 x 1.
    EXPECT_EQ(texture->GetLevelCount(), 3u);
    // This order is the point of the test: the texture's own release comes after the test has
    // given up the device, so it must still work then.
    device->Release();
    texture->Release();
    d3d->Release();
    platform::DestroyRenderWindow(window);
}
} // namespace
