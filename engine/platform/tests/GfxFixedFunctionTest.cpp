// The fixed-function program: stage operations, alpha test, fog, lighting, texture transforms
// and culling, each checked on pixels of a small back buffer.

#include "platform/file/LogLine.h"
#include "platform/gfx/D3DX.h"
#include "platform/gfx/RenderWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// The colour operations that add an alpha or a colour to a product.
constexpr uint32_t kModulateAlphaAddColor = 18;
// Arg1 times arg2, with arg1's alpha added to every channel.
constexpr uint32_t kModulateColorAddAlpha = 19;
// Like 18, but arg2 is scaled by one minus arg1's alpha before arg1's colour is added.
constexpr uint32_t kModulateInvAlphaAddColor = 20;
// One minus arg1's colour, times arg2, plus arg1's alpha.
constexpr uint32_t kModulateInvColorAddAlpha = 21;

// The field order is the layout that D3DFVF_XYZ, DIFFUSE and TEX1 describe: position, packed
// colour, one coordinate pair. Reordering fields or adding one means changing the format in Quad
// too.
struct Vertex
{
    float x, y, z;
    uint32_t color;
    float u, v;
};

// Laid out for D3DFVF_XYZ and NORMAL. It carries no colour, so lit quads get theirs from the
// material and the lights.
struct LitVertex
{
    float x, y, z;
    float nx, ny, nz;
};

// SetRenderState takes integers, and float states such as the fog distances expect the float's bit
// pattern in them. 20.0f becomes 0x41A00000; a plain cast would pass 20, which read as a float is
// almost zero.
uint32_t FloatBits(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, sizeof(u));
    return u;
}

// Gives each test its own window and device in a known plain state, so a test sets only what it
// needs to differ and nothing carries over to the next.
class FixedFunction : public ::testing::Test
{
protected:
    // A failed ASSERT leaves this method early and skips the test body, but TearDown still runs,
    // with the members not yet reached still null.
    void SetUp() override
    {
        m_window = platform::CreateRenderWindow("fixed function", 32, 32, false);
        ASSERT_NE(m_window, nullptr);
        ASSERT_EQ(Direct3DCreate9Ex(D3D_SDK_VERSION, &m_d3d), D3D_OK);
        D3DPRESENT_PARAMETERS pp{};
        pp.BackBufferWidth = 32;
        pp.BackBufferHeight = 32;
        pp.Windowed = 1;
        pp.EnableAutoDepthStencil = 1;
        pp.hDeviceWindow = m_window;
        ASSERT_EQ(m_d3d->CreateDeviceEx(0, D3DDEVTYPE_HAL, m_window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &pp, nullptr,
                                        &m_device),
                  D3D_OK);
        D3DXMATRIX identity, ortho;
        D3DXMatrixIdentity(&identity);
        // One unit is one pixel, with y growing downwards from the top left corner. Being
        // right-handed with depths 0 to 100, it shows z from 0 down to -100.
        D3DXMatrixOrthoOffCenterRH(&ortho, 0, 32, 32, 0, 0, 100);
        m_device->SetTransform(D3DTS_WORLD, &identity);
        m_device->SetTransform(D3DTS_VIEW, &identity);
        m_device->SetTransform(D3DTS_PROJECTION, &ortho);
        // Direct3D starts with lighting and culling on. Quad's vertices have no normals and come
        // in both windings, so both are turned off here.
        m_device->SetRenderState(D3DRS_LIGHTING, 0);
        m_device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        // Later quads must replace earlier ones whatever their z. The fog test draws at -30 after
        // -10, which a depth test would reject.
        m_device->SetRenderState(D3DRS_ZENABLE, 0);
        // Stage 0 passes the vertex colour and its alpha through untouched; the alpha test and the
        // blending test rely on that alpha reaching the end.
        m_device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        m_device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
        m_device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        m_device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
        // Opaque black is what the tests expect to read wherever a quad was discarded or culled.
        m_device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000u, 1.0f, 0);
    }

    void TearDown() override
    {
        // The device goes before the interface that created it, and the window last, since the
        // device presents to it. The null checks cover a SetUp that stopped early.
        if (m_device)
            m_device->Release();
        if (m_d3d)
            m_d3d->Release();
        platform::DestroyRenderWindow(m_window);
    }

    // Covers the whole back buffer with one colour, texture coordinates running 0 to 1 across it.
    // The ASSERT inside returns only from this helper, so the calling test goes on after a failed
    // draw.
    void Quad(uint32_t color, float z = 0.0f, bool clockwise = true)
    {
        m_device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1);
        Vertex v[4] = {
            {0, 0, z, color, 0, 0}, {32, 0, z, color, 1, 0}, {0, 32, z, color, 0, 1}, {32, 32, z, color, 1, 1}};
        // Exchanging the two middle corners reverses the winding of both triangles while covering
        // the same area; each corner keeps its own texture coordinates.
        if (!clockwise)
            std::swap(v[1], v[2]);
        ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(Vertex)), D3D_OK);
    }

    // Lighting on, a dark grey global ambient, and a material of red diffuse and the given ambient.
    void LightWithARedMaterial(D3DCOLORVALUE ambient)
    {
        m_device->SetRenderState(D3DRS_LIGHTING, 1);
        m_device->SetRenderState(D3DRS_AMBIENT, 0xFF202020u);
        // Both colours are read from the material, so the vertex format has no say in the result.
        m_device->SetRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_MATERIAL);
        m_device->SetRenderState(D3DRS_AMBIENTMATERIALSOURCE, D3DMCS_MATERIAL);
        // Zero initialisation leaves specular and emissive black, so only diffuse and ambient
        // terms reach the pixel.
        D3DMATERIAL9 material{};
        material.Diffuse = {1, 0, 0, 1};
        material.Ambient = ambient;
        m_device->SetMaterial(&material);
    }

    // Copies the whole back buffer on each call and picks one pixel, rows being w wide. Alpha is
    // forced to 0xFF so that comparisons depend on colour alone. A position past the end makes
    // at() throw.
    uint32_t Pixel(uint32_t x, uint32_t y)
    {
        std::vector<uint32_t> pixels;
        uint32_t w = 0, h = 0;
        EXPECT_TRUE(m_device->ReadBackBuffer(pixels, w, h));
        return pixels.at(y * w + x) | 0xFF000000u;
    }
    uint32_t Centre() { return Pixel(16, 16); }

    // Compares blue, green and red separately and ignores alpha. The tolerance absorbs rounding:
    // 0x7F against 0x80 passes, while a gap of 4 in any one channel fails by default.
    static bool Near(uint32_t a, uint32_t b, int tolerance = 3)
    {
        for (int shift : {0, 8, 16})
            if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
                return false;
        return true;
    }

    HWND m_window = nullptr;
    IDirect3D9Ex* m_d3d = nullptr;
    IDirect3DDevice9Ex* m_device = nullptr;
};

TEST_F(FixedFunction, StageOperations)
{
    struct Case
    {
        const char* name;
        // The arguments may carry modifier bits, such as D3DTA_COMPLEMENT, combined with the
        // source. The select cases read arg1 only.
        uint32_t op, arg1, arg2;
        // Packed as alpha, red, green, blue from the top byte down.
        uint32_t factor, diffuse, expected;
    };
    // In the add cases the factor is arg1 and the diffuse arg2. Inverse alpha, for instance: 0.75
    // of 0x80 is 0x60 in green and blue, and the factor adds 0x20 in red, giving 0x206060.
    const Case cases[] = {
        {"select factor", D3DTOP_SELECTARG1, D3DTA_TFACTOR, D3DTA_DIFFUSE, 0xFF00FF00u, 0xFFFF0000u, 0xFF00FF00u},
        {"modulate", D3DTOP_MODULATE, D3DTA_TFACTOR, D3DTA_DIFFUSE, 0xFF808080u, 0xFFFF0000u, 0xFF800000u},
        {"add", D3DTOP_ADD, D3DTA_TFACTOR, D3DTA_DIFFUSE, 0xFF000080u, 0xFF800000u, 0xFF800080u},
        {"complement", D3DTOP_SELECTARG1, D3DTA_TFACTOR | D3DTA_COMPLEMENT, D3DTA_DIFFUSE, 0xFF00FF00u, 0, 0xFFFF00FFu},
        {"alpha replicate", D3DTOP_SELECTARG1, D3DTA_TFACTOR | D3DTA_ALPHAREPLICATE, D3DTA_DIFFUSE, 0x80000000u, 0,
         0xFF808080u},
        {"subtract", D3DTOP_SUBTRACT, D3DTA_DIFFUSE, D3DTA_TFACTOR, 0xFF400000u, 0xFFC00000u, 0xFF800000u},
        // Factor alpha 0.25 and red 0.125 over a diffuse of green and blue 0.5.
        {"modulate alpha add colour", kModulateAlphaAddColor, D3DTA_TFACTOR, D3DTA_DIFFUSE, 0x40200000u, 0xFF008080u,
         0xFF202020u},
        {"modulate colour add alpha", kModulateColorAddAlpha, D3DTA_TFACTOR, D3DTA_DIFFUSE, 0x40200000u, 0xFF008080u,
         0xFF404040u},
        {"modulate inverse alpha add colour", kModulateInvAlphaAddColor, D3DTA_TFACTOR, D3DTA_DIFFUSE, 0x40200000u,
         0xFF008080u, 0xFF206060u},
        {"modulate inverse colour add alpha", kModulateInvColorAddAlpha, D3DTA_TFACTOR, D3DTA_DIFFUSE, 0x40200000u,
         0xFF008080u, 0xFF40C0C0u},
    };
    // No clear is needed between cases, since each quad overwrites the full target without
    // blending.
    for (const Case& c : cases)
    {
        m_device->SetRenderState(D3DRS_TEXTUREFACTOR, c.factor);
        m_device->SetTextureStageState(0, D3DTSS_COLOROP, c.op);
        m_device->SetTextureStageState(0, D3DTSS_COLORARG1, c.arg1);
        m_device->SetTextureStageState(0, D3DTSS_COLORARG2, c.arg2);
        Quad(c.diffuse);
        EXPECT_TRUE(Near(Centre(), c.expected)) << c.name << " " << std::hex << Centre();
    }
}

// The sky's clouds use the inverse-alpha operation on the colour half; the four add operations
// have no alpha form, and only that use is reported.
TEST_F(FixedFunction, OnlyStageOperationsTheProgramLacksAreReported)
{
    // Static because the sink's lambda captures nothing and can only reach static storage. It
    // outlives the test, so it is emptied first in case the test is repeated.
    static std::vector<std::string> lines;
    lines.clear();
    platform::SetLogLineSink([](const char* line) { lines.emplace_back(line); });
    m_device->SetTextureStageState(0, D3DTSS_COLOROP, kModulateInvAlphaAddColor);
    m_device->SetTextureStageState(1, D3DTSS_COLOROP, kModulateAlphaAddColor);
    m_device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_BLENDCURRENTALPHA);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(lines.empty()) << lines.front();
    // The same value that passed silently as a colour operation must be reported as an alpha one.
    // Nothing is drawn in this test, so the reports have to come from the state calls themselves.
    m_device->SetTextureStageState(0, D3DTSS_ALPHAOP, kModulateInvAlphaAddColor);
    m_device->SetTextureStageState(0, D3DTSS_COLOROP, 22);
    // The sink is removed before the comparison, so later log lines, including those of TearDown,
    // do not land in the vector.
    platform::SetLogLineSink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"gfx: texture operation 20 is not supported by the OpenGL layer",
                                               "gfx: texture operation 22 is not supported by the OpenGL layer"}));
}

TEST_F(FixedFunction, SecondStageWorksOnTheFirstStagesResult)
{
    m_device->SetRenderState(D3DRS_TEXTUREFACTOR, 0xFF0000FFu);
    // Stage 1 is disabled by default; giving it an operation adds it to the chain. Its current
    // colour is stage 0's red, and adding the blue factor gives magenta.
    m_device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_ADD);
    m_device->SetTextureStageState(1, D3DTSS_COLORARG1, D3DTA_CURRENT);
    m_device->SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_TFACTOR);
    Quad(0xFFFF0000u);
    EXPECT_TRUE(Near(Centre(), 0xFFFF00FFu)) << std::hex << Centre();
    // Disabling stage 0 ends the chain: the diffuse colour is the result.
    m_device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_DISABLE);
    // Stage 1 still holds its add operation. If it ran, the blue factor would turn this green into
    // cyan.
    Quad(0xFF00FF00u);
    EXPECT_TRUE(Near(Centre(), 0xFF00FF00u)) << std::hex << Centre();
}

TEST_F(FixedFunction, AlphaTestDiscards)
{
    m_device->SetRenderState(D3DRS_ALPHATESTENABLE, 1);
    m_device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    m_device->SetRenderState(D3DRS_ALPHAREF, 0x80);
    // 0x7F is one below the reference and leaves the black background; 0x80 equals it and passes.
    // The rejected quad comes first, while the background is still black.
    Quad(0x7FFF0000u);
    EXPECT_EQ(Centre(), 0xFF000000u);
    Quad(0x80FF0000u);
    EXPECT_EQ(Centre(), 0xFFFF0000u);
}

TEST_F(FixedFunction, AlphaBlending)
{
    // Drawn before blending is enabled, to lay down a solid blue destination. Alpha 0x80 is 0.502,
    // so red becomes 0x80 and the remaining 0.498 of blue 0x7F.
    Quad(0xFF0000FFu);
    m_device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    m_device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    m_device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    Quad(0x80FF0000u);
    EXPECT_TRUE(Near(Centre(), 0xFF80007Fu)) << std::hex << Centre();
}

TEST_F(FixedFunction, LinearVertexFogByDepth)
{
    D3DXMATRIX projection;
    D3DXMatrixOrthoOffCenterRH(&projection, 0, 32, 32, 0, 0, 100);
    m_device->SetRenderState(D3DRS_FOGENABLE, 1);
    m_device->SetRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR);
    m_device->SetRenderState(D3DRS_FOGCOLOR, 0xFF0000FFu);
    m_device->SetRenderState(D3DRS_FOGSTART, FloatBits(0.0f));
    m_device->SetRenderState(D3DRS_FOGEND, FloatBits(20.0f));
    // The right-handed view looks along -z: a quad at z = -10 is 10 units away, half fogged.
    Quad(0xFFFF0000u, -10.0f);
    // The fog factor is (20 - 10) / (20 - 0) = 0.5, an even mix of red and blue.
    EXPECT_TRUE(Near(Centre(), 0xFF800080u, 4)) << std::hex << Centre();
    Quad(0xFFFF0000u, -30.0f);
    // At 30 units the quad is past the fog end, so the factor clamps to 0 and only the fog colour
    // remains.
    EXPECT_TRUE(Near(Centre(), 0xFF0000FFu)) << std::hex << Centre();
}

TEST_F(FixedFunction, DirectionalLightAndMaterial)
{
    LightWithARedMaterial({1, 1, 1, 1});
    D3DLIGHT9 light{};
    light.Type = D3DLIGHT_DIRECTIONAL;
    light.Diffuse = {1, 1, 1, 1};
    light.Direction = {0, 0, -1}; // shining at the quad's front (normal +z)
    // Direct3D lets lights use any index, so a slot other than 0 must work with the lower ones
    // never set.
    m_device->SetLight(5, &light);
    m_device->LightEnable(5, 1);
    m_device->SetFVF(D3DFVF_XYZ | D3DFVF_NORMAL);
    const LitVertex v[4] = {{0, 0, 0, 0, 0, 1}, {32, 0, 0, 0, 0, 1}, {0, 32, 0, 0, 0, 1}, {32, 32, 0, 0, 0, 1}};
    ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(LitVertex)), D3D_OK);
    // The light meets the surface head on and gives full red, which clamps at 0xFF with the
    // ambient added. Green and blue hold just the global ambient, 0x20.
    EXPECT_TRUE(Near(Centre(), 0xFFFF2020u)) << std::hex << Centre();
    m_device->LightEnable(5, 0);
    ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(LitVertex)), D3D_OK);
    EXPECT_TRUE(Near(Centre(), 0xFF202020u)) << std::hex << Centre();
}

// A spot light lights fully inside its inner cone, not at all outside its outer one (not even
// its ambient part), and between them by the cone's falloff; a point light has no cone.
TEST_F(FixedFunction, SpotLightConeAndFalloff)
{
    // With red diffuse and green ambient, the red channel shows the light's diffuse share and the
    // green one its ambient share, above the global 0x20.
    LightWithARedMaterial({0, 1, 0, 1});
    m_device->SetFVF(D3DFVF_XYZ | D3DFVF_NORMAL);
    const LitVertex v[4] = {{0, 0, 0, 0, 0, 1}, {32, 0, 0, 0, 0, 1}, {0, 32, 0, 0, 0, 1}, {32, 32, 0, 0, 0, 1}};
    constexpr float kDegree = 3.14159265f / 180;
    // The light stands far above the quad's centre (so every corner sees it at the same angle)
    // and its direction leans away from the quad by the case's angle. Cones of 30 and 60 degrees:
    // at 22.5 degrees the linear falloff gives (cos 22.5 - cos 30) / (cos 15 - cos 30) = 0.58 of
    // the light's red diffuse and of its green ambient (0.125), beside the global ambient's green.
    const struct
    {
        const char* name;
        D3DLIGHTTYPE type;
        float lean, falloff;
        uint32_t expected;
    } cases[] = {
        {"inside the inner cone", D3DLIGHT_SPOT, 0, 1, 0xFFFF4000u},
        {"between the cones, linear", D3DLIGHT_SPOT, 22.5f, 1, 0xFF943200u},
        {"between the cones, squared", D3DLIGHT_SPOT, 22.5f, 2, 0xFF552B00u},
        {"outside the outer cone", D3DLIGHT_SPOT, 40, 1, 0xFF002000u},
        {"a point light has no cone", D3DLIGHT_POINT, 40, 1, 0xFFFF4000u},
    };
    for (const auto& c : cases)
    {
        D3DLIGHT9 light{};
        light.Type = c.type;
        light.Diffuse = {1, 1, 1, 1};
        light.Ambient = {0.125f, 0.125f, 0.125f, 1};
        light.Position = {16, 16, 10000};
        // A unit vector: lean 0 points straight down at the quad, and larger angles tip it towards
        // +x.
        light.Direction = {std::sin(c.lean * kDegree), 0, -std::cos(c.lean * kDegree)};
        // The range must exceed the 10000 units to the quad, or the light would not reach it. With
        // Attenuation0 at 1 and the other two terms zero, distance does not dim it.
        light.Range = 20000;
        light.Attenuation0 = 1;
        // Theta and Phi are full cone angles, so the lean is compared with their halves, 15 and 30
        // degrees. That puts 22.5 between the cones and 40 outside.
        light.Theta = 30 * kDegree;
        light.Phi = 60 * kDegree;
        light.Falloff = c.falloff;
        m_device->SetLight(0, &light);
        m_device->LightEnable(0, 1);
        // Clearing keeps a case whose draw changes nothing from passing on the previous case's
        // pixels.
        m_device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0);
        ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(LitVertex)), D3D_OK);
        EXPECT_TRUE(Near(Centre(), c.expected)) << c.name << " " << std::hex << Centre();
    }
}

TEST_F(FixedFunction, TextureTransformMovesCoordinates)
{
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(m_device->CreateTexture(2, 1, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), D3D_OK);
    D3DLOCKED_RECT locked{};
    texture->LockRect(0, &locked, nullptr, 0);
    const uint32_t texels[2] = {0xFFFF0000u, 0xFF00FF00u};
    // The texture has a single row, so the copy needs no regard for the row pitch.
    std::memcpy(locked.pBits, texels, sizeof(texels));
    texture->UnlockRect(0);
    m_device->SetTexture(0, texture);
    // Point filtering returns unmixed texels, which lets the checks below compare exactly.
    m_device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
    m_device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    m_device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    // Pixel 8 samples u = 0.25: the left texel.
    Quad(0xFFFFFFFFu);
    EXPECT_EQ(Pixel(8, 16), 0xFFFF0000u);
    // Two-component coordinates take their translation from the third row.
    D3DXMATRIX shift;
    D3DXMatrixIdentity(&shift);
    // The pair is treated as (u, v, 1), so this element is added to u: pixel 8 moves from 0.25 to
    // 0.75, the right texel.
    shift._31 = 0.5f;
    m_device->SetTransform(D3DTS_TEXTURE0, &shift);
    // Texture transforms are off by default; without this flag the matrix would have no effect.
    m_device->SetTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
    Quad(0xFFFFFFFFu);
    EXPECT_EQ(Pixel(8, 16), 0xFF00FF00u);
    // u = 1.25 wraps back to the left texel, or clamps to the right one.
    shift._31 = 1.0f;
    m_device->SetTransform(D3DTS_TEXTURE0, &shift);
    Quad(0xFFFFFFFFu);
    EXPECT_EQ(Pixel(8, 16), 0xFFFF0000u);
    m_device->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    Quad(0xFFFFFFFFu);
    EXPECT_EQ(Pixel(8, 16), 0xFF00FF00u);
    // Unbinding first makes the device let go of the texture before the test drops its own
    // reference.
    m_device->SetTexture(0, nullptr);
    texture->Release();
}

TEST_F(FixedFunction, CullingFollowsDirect3DWinding)
{
    // The strip's first triangle (0,0) (32,0) (0,32) is clockwise on screen.
    m_device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
    Quad(0xFFFF0000u, 0.0f, true);
    EXPECT_EQ(Centre(), 0xFF000000u);
    m_device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    Quad(0xFFFF0000u, 0.0f, true);
    EXPECT_EQ(Centre(), 0xFFFF0000u);
    // The reversed green quad must be culled, so the red of the quad before it is still there.
    // This check depends on that earlier draw.
    Quad(0xFF00FF00u, 0.0f, false);
    EXPECT_EQ(Centre(), 0xFFFF0000u);
}
} // namespace
