// The device draws what a Direct3D 9 driver draws: small draws on a 32x32 back buffer, each
// with the pixels the Direct3D 9 documentation gives for its states, to within 1 per channel.
// Grouped by feature, a table of cases each.

#include "GfxTestDevice.h"
#include "ShaderAssembler.h"

#include "platform/file/LogLine.h"
#include "platform/gfx/D3DCapsBits.h"
#include "platform/gfx/D3DX.h"
#include "platform/gfx/RenderWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr uint32_t kSize = 32;

// A vertex in back-buffer pixels with both colours (D3DFVF_XYZRHW | DIFFUSE | SPECULAR | TEX1).
struct ScreenVertex
{
    float x, y, z, rhw;
    uint32_t diffuse, specular;
    float u, v;
};
constexpr uint32_t kScreenFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_SPECULAR | D3DFVF_TEX1;

uint32_t FloatBits(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, sizeof(u));
    return u;
}

int Channel(uint32_t c, int shift)
{
    return int((c >> shift) & 0xFF);
}

// Every channel, alpha included, within `tolerance`.
::testing::AssertionResult Near(uint32_t actual, uint32_t expected, int tolerance = 1)
{
    for (int shift : {0, 8, 16, 24})
        if (std::abs(Channel(actual, shift) - Channel(expected, shift)) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "got " << actual << ", expected " << expected;
    return ::testing::AssertionSuccess();
}

class Conformance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window = platform::CreateRenderWindow("conformance", kSize, kSize, false);
        ASSERT_NE(m_window, nullptr);
        ASSERT_EQ(Direct3DCreate9Ex(D3D_SDK_VERSION, &m_d3d), D3D_OK);
        D3DPRESENT_PARAMETERS pp = TestPresentParameters(m_window, kSize, kSize);
        ASSERT_EQ(m_d3d->CreateDeviceEx(0, D3DDEVTYPE_HAL, m_window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &pp, nullptr,
                                        &m_device),
                  D3D_OK);
        m_device->SetRenderState(D3DRS_LIGHTING, 0);
        m_device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        m_device->SetRenderState(D3DRS_ZENABLE, 0);
        Clear(0x00000000u);
    }

    void TearDown() override
    {
        if (m_device)
            for (uint32_t s = 0; s < 2; ++s)
                m_device->SetTexture(s, nullptr);
        for (IDirect3DTexture9* t : m_textures)
            t->Release();
        if (m_device)
            m_device->Release();
        if (m_d3d)
            m_d3d->Release();
        platform::DestroyRenderWindow(m_window);
    }

    void Clear(uint32_t color, float z = 1.0f, uint32_t stencil = 0)
    {
        m_device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, color, z, stencil);
    }

    // A rectangle from (x0, y0) to (x1, y1) in pixels; `clockwise` as seen on the screen.
    void Rect(float x0, float y0, float x1, float y1, uint32_t diffuse, uint32_t specular = 0, float z = 0.5f,
              bool clockwise = true)
    {
        ScreenVertex v[4] = {{x0, y0, z, 1, diffuse, specular, 0, 0},
                             {x1, y0, z, 1, diffuse, specular, 1, 0},
                             {x0, y1, z, 1, diffuse, specular, 0, 1},
                             {x1, y1, z, 1, diffuse, specular, 1, 1}};
        if (!clockwise)
            std::swap(v[1], v[2]);
        m_device->SetFVF(kScreenFvf);
        ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(ScreenVertex)), D3D_OK);
    }
    void Screen(uint32_t diffuse, uint32_t specular = 0, float z = 0.5f, bool clockwise = true)
    {
        Rect(0, 0, float(kSize), float(kSize), diffuse, specular, z, clockwise);
    }

    // A 1x1 texture of one ARGB colour.
    IDirect3DTexture9* Texel(uint32_t argb)
    {
        IDirect3DTexture9* texture = ArgbTexture(m_device, 1, 1, {argb});
        EXPECT_NE(texture, nullptr);
        if (texture)
            m_textures.push_back(texture);
        return texture;
    }

    uint32_t Pixel(uint32_t x, uint32_t y)
    {
        std::vector<uint32_t> pixels;
        uint32_t w = 0, h = 0;
        EXPECT_TRUE(m_device->ReadBackBuffer(pixels, w, h));
        return pixels.at(size_t(y) * w + x);
    }
    uint32_t Centre() { return Pixel(kSize / 2, kSize / 2); }

    void Stage(uint32_t stage, uint32_t colorOp, uint32_t colorArg1, uint32_t colorArg2, uint32_t alphaOp,
               uint32_t alphaArg1, uint32_t alphaArg2)
    {
        m_device->SetTextureStageState(stage, D3DTSS_COLOROP, colorOp);
        m_device->SetTextureStageState(stage, D3DTSS_COLORARG1, colorArg1);
        m_device->SetTextureStageState(stage, D3DTSS_COLORARG2, colorArg2);
        m_device->SetTextureStageState(stage, D3DTSS_ALPHAOP, alphaOp);
        m_device->SetTextureStageState(stage, D3DTSS_ALPHAARG1, alphaArg1);
        m_device->SetTextureStageState(stage, D3DTSS_ALPHAARG2, alphaArg2);
    }

    IDirect3DVertexShader9* VertexShader(const std::string& text)
    {
        std::vector<uint32_t> tokens;
        std::string error;
        EXPECT_TRUE(shaderasm::Assemble(text, tokens, error)) << error << "\n" << text;
        IDirect3DVertexShader9* shader = nullptr;
        EXPECT_EQ(m_device->CreateVertexShaderFromTokens(tokens.data(), tokens.size(), &shader), D3D_OK) << text;
        return shader;
    }
    IDirect3DPixelShader9* PixelShader(const std::string& text)
    {
        std::vector<uint32_t> tokens;
        std::string error;
        EXPECT_TRUE(shaderasm::Assemble(text, tokens, error)) << error << "\n" << text;
        IDirect3DPixelShader9* shader = nullptr;
        EXPECT_EQ(m_device->CreatePixelShaderFromTokens(tokens.data(), tokens.size(), &shader), D3D_OK) << text;
        return shader;
    }

    HWND m_window = nullptr;
    IDirect3D9Ex* m_d3d = nullptr;
    IDirect3DDevice9Ex* m_device = nullptr;
    std::vector<IDirect3DTexture9*> m_textures;
};

// With no texture bound the stages leave the texture out: the default stages give the vertex's
// colour and alpha, so untextured shapes blend and alpha-test by their own alpha.
TEST_F(Conformance, AStageWithoutATextureKeepsTheVertexColourAndAlpha)
{
    struct Case
    {
        const char* name;
        uint32_t colorOp, colorArg1, colorArg2, alphaOp, alphaArg1, alphaArg2;
        uint32_t diffuse, expected;
    };
    const Case cases[] = {
        {"default stages", D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_CURRENT, D3DTOP_SELECTARG1, D3DTA_TEXTURE,
         D3DTA_CURRENT, 0x80FF4020u, 0x80FF4020u},
        {"texture as second argument", D3DTOP_MODULATE, D3DTA_DIFFUSE, D3DTA_TEXTURE, D3DTOP_SELECTARG2, D3DTA_DIFFUSE,
         D3DTA_TEXTURE, 0x40102030u, 0x40102030u},
        {"both arguments the texture", D3DTOP_ADD, D3DTA_TEXTURE, D3DTA_TEXTURE, D3DTOP_SELECTARG1, D3DTA_TEXTURE,
         D3DTA_TEXTURE, 0x60806040u, 0x60806040u},
        {"no texture argument", D3DTOP_ADD, D3DTA_DIFFUSE, D3DTA_TFACTOR, D3DTOP_SELECTARG1, D3DTA_DIFFUSE,
         D3DTA_TFACTOR, 0x20102030u, 0x20FFFFFFu},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Clear(0);
        Stage(0, c.colorOp, c.colorArg1, c.colorArg2, c.alphaOp, c.alphaArg1, c.alphaArg2);
        Screen(c.diffuse);
        EXPECT_TRUE(Near(Centre(), c.expected));
    }
}

TEST_F(Conformance, UntexturedDrawsBlendAndAlphaTestByVertexAlpha)
{
    m_device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    m_device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    m_device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    Clear(0xFFFFFFFFu);
    Screen(0x80FF0000u);
    EXPECT_TRUE(Near(Centre() | 0xFF000000u, 0xFFFF7F7Fu));

    m_device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    m_device->SetRenderState(D3DRS_ALPHATESTENABLE, 1);
    m_device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
    m_device->SetRenderState(D3DRS_ALPHAREF, 0x90);
    Clear(0xFF0000FFu);
    Screen(0x80FF0000u);
    EXPECT_TRUE(Near(Centre(), 0xFF0000FFu));
    Screen(0xA0FF0000u);
    EXPECT_TRUE(Near(Centre(), 0xA0FF0000u));
}

// The operations with three arguments, the premultiplied blend and the dot product's alpha.
TEST_F(Conformance, StageOperations)
{
    struct Case
    {
        const char* name;
        uint32_t op, arg0, arg1, arg2;
        uint32_t texel, diffuse, factor, expected;
    };
    const Case cases[] = {
        // arg0 + arg1 * arg2
        {"multiply-add", D3DTOP_MULTIPLYADD, D3DTA_TFACTOR, D3DTA_DIFFUSE, D3DTA_TEXTURE, 0xFF808080u, 0xFF804000u,
         0xFF202020u, 0xFF604020u},
        // arg0 * arg1 + (1 - arg0) * arg2
        {"lerp", D3DTOP_LERP, D3DTA_TFACTOR, D3DTA_DIFFUSE, D3DTA_TEXTURE, 0xFF0000FFu, 0xFFFF0000u, 0xFF404040u,
         0xFF4000BFu},
        // arg1 + arg2 * (1 - texture alpha)
        {"premultiplied texture alpha", D3DTOP_BLENDTEXTUREALPHAPM, D3DTA_CURRENT, D3DTA_TEXTURE, D3DTA_DIFFUSE,
         0x40200000u, 0xFF0080FFu, 0xFFFFFFFFu, 0xFF2060BFu},
        // 4 * dot(arg1 - 0.5, arg2 - 0.5), written to alpha too
        {"dot product", D3DTOP_DOTPRODUCT3, D3DTA_CURRENT, D3DTA_TEXTURE, D3DTA_DIFFUSE, 0xFFFF8080u, 0xFFC08080u,
         0xFFFFFFFFu, 0x81818181u},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Clear(0);
        m_device->SetTexture(0, Texel(c.texel));
        m_device->SetRenderState(D3DRS_TEXTUREFACTOR, c.factor);
        Stage(0, c.op, c.arg1, c.arg2, D3DTOP_SELECTARG1, D3DTA_DIFFUSE, D3DTA_CURRENT);
        m_device->SetTextureStageState(0, D3DTSS_COLORARG0, c.arg0);
        Screen(c.diffuse);
        EXPECT_TRUE(Near(Centre(), c.expected));
    }
}

// Stage 0 writes temp, stage 1 reads it; current stays the diffuse colour in between.
TEST_F(Conformance, TheTempRegisterHoldsAStageResult)
{
    m_device->SetTexture(0, Texel(0x80204060u));
    m_device->SetTexture(1, Texel(0xFFFFFFFFu));
    Stage(0, D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_CURRENT, D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_CURRENT);
    ASSERT_EQ(m_device->SetTextureStageState(0, D3DTSS_RESULTARG, D3DTA_TEMP), D3D_OK);
    Stage(1, D3DTOP_ADD, D3DTA_TEMP, D3DTA_CURRENT, D3DTOP_SELECTARG2, D3DTA_TEMP, D3DTA_TEMP | D3DTA_COMPLEMENT);
    Screen(0xFF100000u);
    EXPECT_TRUE(Near(Centre(), 0x7F304060u));

    // Temp starts at zero in every draw.
    ASSERT_EQ(m_device->SetTextureStageState(0, D3DTSS_RESULTARG, D3DTA_CURRENT), D3D_OK);
    Stage(1, D3DTOP_ADD, D3DTA_TEMP, D3DTA_CURRENT, D3DTOP_SELECTARG1, D3DTA_TEMP | D3DTA_COMPLEMENT, D3DTA_CURRENT);
    Screen(0xFF100000u);
    EXPECT_TRUE(Near(Centre(), 0xFF204060u));
}

// What the stages cannot compute is refused with a log line, and the stage keeps its state.
TEST_F(Conformance, StageStatesTheDeviceLacksAreRefused)
{
    static std::vector<std::string> lines;
    lines.clear();
    platform::SetLogLineSink([](const char* line) { lines.emplace_back(line); });
    struct Case
    {
        D3DTEXTURESTAGESTATETYPE type;
        uint32_t value;
    };
    const Case cases[] = {{D3DTSS_COLOROP, D3DTOP_PREMODULATE},
                          {D3DTSS_COLOROP, D3DTOP_BUMPENVMAP},
                          {D3DTSS_ALPHAOP, 18},
                          {D3DTSS_COLORARG1, D3DTA_CONSTANT},
                          {D3DTSS_RESULTARG, D3DTA_TEXTURE}};
    for (const Case& c : cases)
    {
        uint32_t before = 0;
        m_device->GetTextureStageState(0, c.type, &before);
        EXPECT_EQ(m_device->SetTextureStageState(0, c.type, c.value), D3DERR_INVALIDCALL) << c.type;
        uint32_t after = 0;
        m_device->GetTextureStageState(0, c.type, &after);
        EXPECT_EQ(after, before) << c.type;
    }
    EXPECT_EQ(m_device->SetTextureStageState(0, D3DTSS_CONSTANT, 0xFF00FF00u), D3DERR_INVALIDCALL);
    D3DCAPS9 caps{};
    ASSERT_EQ(m_device->GetDeviceCaps(&caps), D3D_OK);
    EXPECT_EQ(caps.PrimitiveMiscCaps & platform::gl::kMiscCapsPerStageConstant, 0u);
    platform::SetLogLineSink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"gfx: texture operation 17 is not supported by the OpenGL layer",
                                               "gfx: texture operation 22 is not supported by the OpenGL layer",
                                               "gfx: texture operation 18 is not supported by the OpenGL layer",
                                               "gfx: texture stage argument 6 is not supported by the OpenGL layer",
                                               "gfx: texture stage argument 2 is not supported by the OpenGL layer",
                                               "gfx: texture stage state 32 is not supported by the OpenGL layer"}));
}

// Flat shading colours each triangle with its first vertex, diffuse and specular alike.
TEST_F(Conformance, FlatShadingTakesTheFirstVertex)
{
    struct Case
    {
        const char* name;
        uint32_t shade;
        bool flat;
    };
    const Case cases[] = {{"flat", D3DSHADE_FLAT, true}, {"gouraud", D3DSHADE_GOURAUD, false}};
    m_device->SetRenderState(D3DRS_SPECULARENABLE, 1);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Clear(0);
        m_device->SetRenderState(D3DRS_SHADEMODE, c.shade);
        const ScreenVertex v[3] = {{0, 0, 0.5f, 1, 0xFFFF0000u, 0xFF000020u, 0, 0},
                                   {64, 0, 0.5f, 1, 0xFF00FF00u, 0xFF000000u, 0, 0},
                                   {0, 64, 0.5f, 1, 0xFF0000FFu, 0xFF000000u, 0, 0}};
        m_device->SetFVF(kScreenFvf);
        ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, v, sizeof(ScreenVertex)), D3D_OK);
        if (c.flat)
        {
            EXPECT_TRUE(Near(Pixel(2, 2), 0xFFFF0020u));
            EXPECT_TRUE(Near(Pixel(20, 8), 0xFFFF0020u));
        }
        else
            EXPECT_FALSE(Near(Pixel(20, 8), Pixel(2, 2), 8));
    }
}

// One-sided stencil applies the same states to both windings; two-sided stencil gives the
// counter-clockwise faces their own. A second pass shows where the stencil value equals `ref`.
TEST_F(Conformance, StencilOneAndTwoSided)
{
    struct Case
    {
        const char* name;
        bool twoSided, clockwise;
        uint32_t cull;
        uint32_t expected; // after the marking pass, where stencil equals 1
    };
    const Case cases[] = {
        {"one-sided, clockwise", false, true, D3DCULL_NONE, 0xFF00FF00u},
        {"one-sided, counter-clockwise", false, false, D3DCULL_NONE, 0xFF00FF00u},
        {"two-sided, clockwise", true, true, D3DCULL_NONE, 0xFF00FF00u},
        {"two-sided, counter-clockwise", true, false, D3DCULL_NONE, 0xFF0000FFu},
        {"culled counter-clockwise", false, true, D3DCULL_CCW, 0xFF00FF00u},
        {"culled clockwise", false, true, D3DCULL_CW, 0xFF0000FFu},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Clear(0xFF0000FFu, 1.0f, 0);
        m_device->SetRenderState(D3DRS_STENCILENABLE, 1);
        m_device->SetRenderState(D3DRS_CULLMODE, c.cull);
        m_device->SetRenderState(D3DRS_TWOSIDEDSTENCILMODE, c.twoSided);
        m_device->SetRenderState(D3DRS_STENCILFUNC, D3DCMP_ALWAYS);
        m_device->SetRenderState(D3DRS_STENCILPASS, D3DSTENCILOP_INCR);
        m_device->SetRenderState(D3DRS_CCW_STENCILFUNC, D3DCMP_ALWAYS);
        m_device->SetRenderState(D3DRS_CCW_STENCILPASS, D3DSTENCILOP_DECR);
        m_device->SetRenderState(D3DRS_COLORWRITEENABLE, 0);
        Screen(0xFFFFFFFFu, 0, 0.5f, c.clockwise);
        m_device->SetRenderState(D3DRS_COLORWRITEENABLE, 0xF);
        m_device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        m_device->SetRenderState(D3DRS_TWOSIDEDSTENCILMODE, 0);
        m_device->SetRenderState(D3DRS_STENCILFUNC, D3DCMP_EQUAL);
        m_device->SetRenderState(D3DRS_STENCILREF, 1);
        m_device->SetRenderState(D3DRS_STENCILPASS, D3DSTENCILOP_KEEP);
        Screen(0xFF00FF00u);
        EXPECT_TRUE(Near(Centre(), c.expected));
        m_device->SetRenderState(D3DRS_STENCILREF, 0);
        m_device->SetRenderState(D3DRS_STENCILFUNC, D3DCMP_ALWAYS);
        m_device->SetRenderState(D3DRS_STENCILENABLE, 0);
    }
}

// The reference and the mask meet the stored value as (ref & mask) op (stencil & mask).
TEST_F(Conformance, StencilComparesMaskedReference)
{
    struct Case
    {
        uint32_t func, ref, mask;
        bool drawn; // over a stencil of 0x35
    };
    const Case cases[] = {
        {D3DCMP_LESS, 0x30, 0xFF, true},      {D3DCMP_LESS, 0x36, 0xFF, false},
        {D3DCMP_EQUAL, 0x05, 0x0F, true},     {D3DCMP_EQUAL, 0x45, 0xF0, false},
        {D3DCMP_GREATER, 0xF0, 0x0F, false},  {D3DCMP_GREATEREQUAL, 0x3F, 0xF0, true},
        {D3DCMP_NOTEQUAL, 0x35, 0x0F, false}, {D3DCMP_NEVER, 0x35, 0xFF, false},
    };
    m_device->SetRenderState(D3DRS_STENCILENABLE, 1);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.func << " " << c.ref << " " << c.mask);
        Clear(0xFF0000FFu, 1.0f, 0x35);
        m_device->SetRenderState(D3DRS_STENCILFUNC, c.func);
        m_device->SetRenderState(D3DRS_STENCILREF, c.ref);
        m_device->SetRenderState(D3DRS_STENCILMASK, c.mask);
        Screen(0xFF00FF00u);
        EXPECT_TRUE(Near(Centre(), c.drawn ? 0xFF00FF00u : 0xFF0000FFu));
    }
}

// The depth bias is a distance in depth, whatever the depth buffer's precision: a quad 0.01 in
// front of the stored depth of 0.5 stays in front with a bias below 0.01 and goes behind above it.
TEST_F(Conformance, DepthBiasIsADistanceInDepth)
{
    struct Case
    {
        D3DFORMAT format;
        float bias;
        bool drawn;
    };
    const Case cases[] = {
        {D3DFMT_D16, 0.0f, true},     {D3DFMT_D16, 0.005f, true},    {D3DFMT_D16, 0.02f, false},
        {D3DFMT_D16, -0.1f, true},    {D3DFMT_D24X8, 0.005f, true},  {D3DFMT_D24X8, 0.02f, false},
        {D3DFMT_D24S8, 0.008f, true}, {D3DFMT_D24S8, 0.012f, false},
    };
    m_device->SetRenderState(D3DRS_ZENABLE, 1);
    m_device->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESS);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.format << " " << c.bias);
        IDirect3DSurface9* depth = nullptr;
        ASSERT_EQ(
            m_device->CreateDepthStencilSurface(kSize, kSize, c.format, D3DMULTISAMPLE_NONE, 0, 0, &depth, nullptr),
            D3D_OK);
        m_device->SetDepthStencilSurface(depth);
        m_device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF0000FFu, 0.5f, 0);
        m_device->SetRenderState(D3DRS_DEPTHBIAS, FloatBits(c.bias));
        Screen(0xFF00FF00u, 0, 0.49f);
        EXPECT_TRUE(Near(Centre(), c.drawn ? 0xFF00FF00u : 0xFF0000FFu));
        m_device->SetRenderState(D3DRS_DEPTHBIAS, 0);
        m_device->SetDepthStencilSurface(nullptr);
        depth->Release();
    }
}

// The depth test of D3DRS_ZENABLE, ZWRITEENABLE and ZFUNC against a depth buffer cleared to 0.5:
// a green quad at `z`, then a probe (EQUAL, no write) at the same depth shows in blue whether
// the quad left its depth behind. ZENABLE off neither tests nor writes, whatever ZWRITEENABLE
// says. The device has no W-buffer, so USEW (the caps say so) does what a device without one
// does: it buffers Z.
TEST_F(Conformance, DepthTestEnableWriteAndFunction)
{
    struct Case
    {
        uint32_t enable, write, func;
        float z;
        bool drawn, written;
    };
    const Case cases[] = {
        {1u, 1, D3DCMP_NEVER, 0.25f, false, false},
        {1u, 1, D3DCMP_NEVER, 0.75f, false, false},
        {1u, 1, D3DCMP_LESS, 0.25f, true, true},
        {1u, 1, D3DCMP_LESS, 0.5f, false, false},
        {1u, 1, D3DCMP_LESS, 0.75f, false, false},
        {1u, 1, D3DCMP_EQUAL, 0.25f, false, false},
        {1u, 1, D3DCMP_EQUAL, 0.5f, true, true},
        {1u, 1, D3DCMP_EQUAL, 0.75f, false, false},
        {1u, 1, D3DCMP_LESSEQUAL, 0.25f, true, true},
        {1u, 1, D3DCMP_LESSEQUAL, 0.5f, true, true},
        {1u, 1, D3DCMP_LESSEQUAL, 0.75f, false, false},
        {1u, 1, D3DCMP_GREATER, 0.25f, false, false},
        {1u, 1, D3DCMP_GREATER, 0.5f, false, false},
        {1u, 1, D3DCMP_GREATER, 0.75f, true, true},
        {1u, 1, D3DCMP_NOTEQUAL, 0.25f, true, true},
        {1u, 1, D3DCMP_NOTEQUAL, 0.5f, false, false},
        {1u, 1, D3DCMP_NOTEQUAL, 0.75f, true, true},
        {1u, 1, D3DCMP_GREATEREQUAL, 0.25f, false, false},
        {1u, 1, D3DCMP_GREATEREQUAL, 0.5f, true, true},
        {1u, 1, D3DCMP_GREATEREQUAL, 0.75f, true, true},
        {1u, 1, D3DCMP_ALWAYS, 0.25f, true, true},
        {1u, 1, D3DCMP_ALWAYS, 0.75f, true, true},
        // No write: the test still decides, the buffer keeps 0.5.
        {1u, 0, D3DCMP_LESS, 0.25f, true, false},
        {1u, 0, D3DCMP_ALWAYS, 0.75f, true, false},
        {1u, 0, D3DCMP_GREATER, 0.25f, false, false},
        // Off: drawn whatever the function, and nothing written whatever ZWRITEENABLE says.
        {0u, 1, D3DCMP_NEVER, 0.25f, true, false},
        {0u, 1, D3DCMP_LESS, 0.75f, true, false},
        {0u, 1, D3DCMP_ALWAYS, 0.25f, true, false},
        {0u, 0, D3DCMP_GREATER, 0.25f, true, false},
        // W-buffering asked of a device without it buffers Z.
        {platform::gl::kZBufferUseW, 1, D3DCMP_LESS, 0.25f, true, true},
        {platform::gl::kZBufferUseW, 1, D3DCMP_LESS, 0.75f, false, false},
        {platform::gl::kZBufferUseW, 0, D3DCMP_GREATEREQUAL, 0.75f, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message()
                     << "enable " << c.enable << " write " << c.write << " func " << c.func << " z " << c.z);
        Clear(0xFF000000u, 0.5f);
        m_device->SetRenderState(D3DRS_ZENABLE, c.enable);
        m_device->SetRenderState(D3DRS_ZWRITEENABLE, c.write);
        m_device->SetRenderState(D3DRS_ZFUNC, c.func);
        Screen(0xFF00FF00u, 0, c.z);
        EXPECT_TRUE(Near(Centre(), c.drawn ? 0xFF00FF00u : 0xFF000000u));
        m_device->SetRenderState(D3DRS_ZENABLE, 1u);
        m_device->SetRenderState(D3DRS_ZWRITEENABLE, 0);
        m_device->SetRenderState(D3DRS_ZFUNC, D3DCMP_EQUAL);
        Screen(0xFF0000FFu, 0, c.z);
        const bool depthIsZ = c.written || c.z == 0.5f;
        EXPECT_TRUE(Near(Centre(), depthIsZ ? 0xFF0000FFu : (c.drawn ? 0xFF00FF00u : 0xFF000000u))) << "probe";
    }
    D3DCAPS9 caps{};
    ASSERT_EQ(m_device->GetDeviceCaps(&caps), D3D_OK);
    EXPECT_EQ(caps.RasterCaps & platform::gl::kRasterCapsWBuffer, 0u);
    EXPECT_NE(caps.RasterCaps & platform::gl::kRasterCapsZTest, 0u);
    EXPECT_EQ(caps.ZCmpCaps, 0xFFu);
    EXPECT_EQ(caps.AlphaCmpCaps, 0xFFu);
}

// The viewport's MinZ..MaxZ maps the depth of transformed vertices; pretransformed vertices
// carry their depth as given. A pretransformed depth outside 0..1 is clipped, Z test or not.
TEST_F(Conformance, DepthRangeOfTheViewportAndClippedDepths)
{
    struct Case
    {
        bool transformed;
        float minZ, maxZ, z;
        uint32_t zenable;
        bool drawn;
    };
    // The depth buffer holds 0.5 and the test is LESS.
    const Case cases[] = {
        {true, 0.0f, 1.0f, 0.25f, 1u, true},  {true, 0.5f, 1.0f, 0.25f, 1u, false},
        {true, 0.0f, 0.5f, 0.75f, 1u, true},  {true, 0.6f, 0.6f, 0.0f, 1u, false},
        {true, 0.4f, 0.4f, 1.0f, 1u, true},   {false, 0.5f, 1.0f, 0.25f, 1u, true},
        {false, 0.0f, 1.0f, 1.5f, 0u, false}, {false, 0.0f, 1.0f, -0.5f, 0u, false},
    };
    // An orthographic projection of view depth 0..1 to depth 0..1, on the identity world and view.
    D3DMATRIX identity{};
    identity._11 = identity._22 = identity._33 = identity._44 = 1.0f;
    m_device->SetTransform(D3DTS_WORLD, &identity);
    m_device->SetTransform(D3DTS_VIEW, &identity);
    m_device->SetTransform(D3DTS_PROJECTION, &identity);
    m_device->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESS);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << (c.transformed ? "transformed" : "pretransformed") << " " << c.minZ << ".."
                                          << c.maxZ << " z " << c.z);
        const D3DVIEWPORT9 whole{0, 0, kSize, kSize, 0.0f, 1.0f};
        m_device->SetViewport(&whole);
        Clear(0xFF000000u, 0.5f);
        const D3DVIEWPORT9 viewport{0, 0, kSize, kSize, c.minZ, c.maxZ};
        m_device->SetViewport(&viewport);
        m_device->SetRenderState(D3DRS_ZENABLE, c.zenable);
        if (c.transformed)
        {
            struct Vertex
            {
                float x, y, z;
                uint32_t diffuse;
            };
            const Vertex v[4] = {{-1, 1, c.z, 0xFF00FF00u},
                                 {1, 1, c.z, 0xFF00FF00u},
                                 {-1, -1, c.z, 0xFF00FF00u},
                                 {1, -1, c.z, 0xFF00FF00u}};
            m_device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE);
            ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(Vertex)), D3D_OK);
        }
        else
            Screen(0xFF00FF00u, 0, c.z);
        EXPECT_TRUE(Near(Centre(), c.drawn ? 0xFF00FF00u : 0xFF000000u));
    }
    const D3DVIEWPORT9 whole{0, 0, kSize, kSize, 0.0f, 1.0f};
    m_device->SetViewport(&whole);
}

// A clear of Z writes the buffer whatever ZENABLE, ZWRITEENABLE and ZFUNC say, and only inside
// the viewport; with no depth-stencil surface bound the depth test has nothing to test (every
// pixel passes) and a clear of Z leaves the unbound surface alone.
TEST_F(Conformance, DepthClearsAndDrawsWithoutADepthSurface)
{
    m_device->SetRenderState(D3DRS_ZENABLE, 0u);
    m_device->SetRenderState(D3DRS_ZWRITEENABLE, 0);
    m_device->SetRenderState(D3DRS_ZFUNC, D3DCMP_NEVER);
    Clear(0xFF000000u, 0.25f);
    const D3DVIEWPORT9 left{0, 0, kSize / 2, kSize, 0.0f, 1.0f};
    const D3DVIEWPORT9 whole{0, 0, kSize, kSize, 0.0f, 1.0f};
    m_device->SetViewport(&left);
    ASSERT_EQ(m_device->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, 0.75f, 0), D3D_OK);
    m_device->SetViewport(&whole);
    m_device->SetRenderState(D3DRS_ZENABLE, 1u);
    m_device->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESS);
    Screen(0xFF00FF00u, 0, 0.5f);
    EXPECT_TRUE(Near(Pixel(4, 16), 0xFF00FF00u)) << "cleared to 0.75";
    EXPECT_TRUE(Near(Pixel(28, 16), 0xFF000000u)) << "kept at 0.25";

    IDirect3DSurface9* depth = nullptr;
    ASSERT_EQ(m_device->GetDepthStencilSurface(&depth), D3D_OK);
    ASSERT_EQ(m_device->SetDepthStencilSurface(nullptr), D3D_OK);
    m_device->SetRenderState(D3DRS_ZFUNC, D3DCMP_NEVER);
    m_device->SetRenderState(D3DRS_ZWRITEENABLE, 1);
    m_device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0);
    Screen(0xFF0000FFu, 0, 0.9f);
    EXPECT_TRUE(Near(Centre(), 0xFF0000FFu)) << "no depth surface: no test";
    m_device->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
    ASSERT_EQ(m_device->SetDepthStencilSurface(depth), D3D_OK);
    depth->Release();
    m_device->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESS);
    m_device->SetRenderState(D3DRS_ZWRITEENABLE, 0);
    Screen(0xFFFF0000u, 0, 0.6f);
    EXPECT_TRUE(Near(Pixel(4, 16), 0xFFFF0000u)) << "still 0.75";
    EXPECT_TRUE(Near(Pixel(28, 16), 0xFF0000FFu)) << "still 0.25";
}

// Fog of pre-transformed vertices: table fog from their depth, vertex fog (and no fog mode at
// all) from their specular alpha. A red quad under blue fog.
TEST_F(Conformance, FogOfPretransformedVertices)
{
    struct Case
    {
        const char* name;
        uint32_t table, vertex;
        float start, end, density;
        bool range;
        float z;
        uint32_t specular, expected;
    };
    const Case cases[] = {
        {"linear table fog", D3DFOG_LINEAR, D3DFOG_NONE, 0, 1, 1, false, 0.25f, 0xFF000000u, 0xFFBF0040u},
        {"range fog has no effect on table fog", D3DFOG_LINEAR, D3DFOG_NONE, 0, 1, 1, true, 0.25f, 0xFF000000u,
         0xFFBF0040u},
        {"start at the end fogs beyond it", D3DFOG_LINEAR, D3DFOG_NONE, 0.5f, 0.5f, 1, false, 0.75f, 0xFF000000u,
         0xFF0000FFu},
        {"start at the end, in front of it", D3DFOG_LINEAR, D3DFOG_NONE, 0.5f, 0.5f, 1, false, 0.25f, 0xFF000000u,
         0xFFFF0000u},
        {"default start and end", D3DFOG_LINEAR, D3DFOG_NONE, 0, 0, 1, false, 0.5f, 0xFF000000u, 0xFF0000FFu},
        {"exponential table fog", D3DFOG_EXP, D3DFOG_NONE, 0, 1, 2, false, 0.5f, 0xFF000000u, 0xFF5E00A1u},
        {"squared exponential table fog", D3DFOG_EXP2, D3DFOG_NONE, 0, 1, 2, false, 0.5f, 0xFF000000u, 0xFF5E00A1u},
        {"vertex fog takes the specular alpha", D3DFOG_NONE, D3DFOG_LINEAR, 0, 1, 1, false, 0.25f, 0x40000000u,
         0xFF4000BFu},
        {"no fog mode takes the specular alpha", D3DFOG_NONE, D3DFOG_NONE, 0, 1, 1, false, 0.25f, 0x40000000u,
         0xFF4000BFu},
    };
    m_device->SetRenderState(D3DRS_FOGCOLOR, 0xFF0000FFu);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Clear(0);
        m_device->SetRenderState(D3DRS_FOGENABLE, 1);
        m_device->SetRenderState(D3DRS_FOGTABLEMODE, c.table);
        m_device->SetRenderState(D3DRS_FOGVERTEXMODE, c.vertex);
        m_device->SetRenderState(D3DRS_FOGSTART, FloatBits(c.start));
        m_device->SetRenderState(D3DRS_FOGEND, FloatBits(c.end));
        m_device->SetRenderState(D3DRS_FOGDENSITY, FloatBits(c.density));
        m_device->SetRenderState(D3DRS_RANGEFOGENABLE, c.range);
        Screen(0xFFFF0000u, c.specular, c.z);
        EXPECT_TRUE(Near(Centre(), c.expected));
    }
    m_device->SetRenderState(D3DRS_FOGENABLE, 0);
    Clear(0);
    Screen(0xFFFF0000u, 0x00000000u);
    EXPECT_TRUE(Near(Centre(), 0xFFFF0000u));
}

// Fog of transformed vertices: vertex fog from the eye distance (or the range), computed per
// vertex; table fog from the depth after an orthographic projection.
TEST_F(Conformance, FogOfTransformedVertices)
{
    struct Vertex
    {
        float x, y, z;
        uint32_t color;
    };
    struct Case
    {
        const char* name;
        uint32_t table, vertex;
        float start, end;
        bool range;
        float z;
        uint32_t expected;
    };
    // The projection maps the eye depths 0..2 (along -z) to depths 0..1.
    const Case cases[] = {
        {"linear vertex fog by eye depth", D3DFOG_NONE, D3DFOG_LINEAR, 0, 4, false, -1, 0xFFBF0040u},
        {"linear table fog by projected depth", D3DFOG_LINEAR, D3DFOG_NONE, 0, 1, false, -1, 0xFF800080u},
        // The centre lies on the edge between the two corners 32 units from the eye.
        {"range fog: the distance to the eye", D3DFOG_NONE, D3DFOG_LINEAR, 0, 32, true, -1, 0xFF0000FFu},
        {"vertex fog beyond the end", D3DFOG_NONE, D3DFOG_LINEAR, 0, 0.5f, false, -1, 0xFF0000FFu},
    };
    D3DXMATRIX identity, ortho;
    D3DXMatrixIdentity(&identity);
    D3DXMatrixOrthoOffCenterRH(&ortho, 0, float(kSize), float(kSize), 0, 0, 2);
    m_device->SetTransform(D3DTS_WORLD, &identity);
    m_device->SetTransform(D3DTS_VIEW, &identity);
    m_device->SetTransform(D3DTS_PROJECTION, &ortho);
    m_device->SetRenderState(D3DRS_FOGCOLOR, 0xFF0000FFu);
    m_device->SetRenderState(D3DRS_FOGENABLE, 1);
    m_device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Clear(0);
        m_device->SetRenderState(D3DRS_FOGTABLEMODE, c.table);
        m_device->SetRenderState(D3DRS_FOGVERTEXMODE, c.vertex);
        m_device->SetRenderState(D3DRS_FOGSTART, FloatBits(c.start));
        m_device->SetRenderState(D3DRS_FOGEND, FloatBits(c.end));
        m_device->SetRenderState(D3DRS_RANGEFOGENABLE, c.range);
        const float s = float(kSize);
        const Vertex v[4] = {
            {0, 0, c.z, 0xFFFF0000u}, {s, 0, c.z, 0xFFFF0000u}, {0, s, c.z, 0xFFFF0000u}, {s, s, c.z, 0xFFFF0000u}};
        ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(Vertex)), D3D_OK);
        EXPECT_TRUE(Near(Centre(), c.expected));
    }
}

} // namespace

namespace
{
// An orthographic left-handed projection of the box from (l, b, 0) to (r, t, 2).
D3DXMATRIX OrthoLH(float l, float r, float b, float t)
{
    D3DXMATRIX m;
    D3DXMatrixIdentity(&m);
    m.m[0][0] = 2.0f / (r - l);
    m.m[1][1] = 2.0f / (t - b);
    m.m[2][2] = 0.5f;
    m.m[3][0] = (l + r) / (l - r);
    m.m[3][1] = (t + b) / (b - t);
    return m;
}
} // namespace

// A quad fogged from its left edge to its right: the fog factor of each vertex, clamped to 0..1
// there (as the capabilities claim), is interpolated across the triangles, so pixel k of a row (at
// x = k, the quad spanning x 0..32) takes f = left + (right - left) k / 32 of the red quad against
// the blue fog. Table fog instead takes the factor of each pixel's own depth. The factors come from
// the vertices' own specular alpha, the device's vertex fog (by eye depth, which a left- and a
// right-handed camera give alike), or a vertex shader's fog output: oFog of models 1.1 and 2.0 and
// the fog output of model 3.0, into the fixed-function pixel stages or a pixel shader (a model 3.0
// one reads the factor as an input and blends by itself, as that model leaves fog to the shader).
TEST_F(Conformance, FogAcrossAQuad)
{
    enum Source
    {
        kSpecularAlpha,
        kTableDepth,
        kEyeDepth,
        kShader,
    };
    struct Case
    {
        const char* name;
        Source source;
        // Specular alpha: the vertices' factors; table fog: their depths; vertex fog: the eye
        // depths of the vertices.
        float left, right;
        float start, end;
        // The expected factors at the left and right vertices, or for table fog none: the
        // factor of each pixel's depth.
        float fogLeft, fogRight;
        const char* vertexShader;
        const char* pixelShader;
        bool rightHanded = false;
    };
    constexpr float kPerPixel = -1;
    const char* const kRedPixels = "ps_2_0\ndef c0, 1, 0, 0, 1\nmov oC0, c0\n";
    const Case cases[] = {
        {"specular alpha", kSpecularAlpha, 0, 1, 0, 1, 0, 1, nullptr, nullptr},
        {"table fog of each pixel's depth", kTableDepth, 0, 1, 0.25f, 0.75f, kPerPixel, kPerPixel, nullptr, nullptr},
        {"vertex fog beyond the end", kEyeDepth, 0.5f, 2.5f, 0.5f, 1.5f, 1, 0, nullptr, nullptr},
        {"vertex fog in front of the start", kEyeDepth, 0.5f, 2.5f, 1.5f, 2.5f, 1, 0, nullptr, nullptr},
        {"vertex fog, right-handed camera", kEyeDepth, 0.5f, 2.5f, 0.5f, 1.5f, 1, 0, nullptr, nullptr, true},
        {"oFog of model 1.1 from -1 to 1", kShader, 0, 0, 0, 0, 0, 1,
         "vs_1_1\ndcl_position v0\ndef c0, 1, 0, 0, 1\nmov oPos, v0\nmov oD0, c0\nmov oFog, v0.x\n", nullptr},
        {"oFog of model 2.0 from 3 to -3, with a pixel shader", kShader, 0, 0, 0, 0, 1, 0,
         "vs_2_0\ndcl_position v0\ndef c0, -3, 0, 0, 0\nmov oPos, v0\nmul oFog, v0.x, c0.x\n", kRedPixels},
        {"fog output of model 3.0 from -1 to 1", kShader, 0, 0, 0, 0, 0, 1,
         "vs_3_0\ndcl_position v0\ndcl_position o0\ndcl_color o1\ndcl_fog o2\ndef c0, 1, 0, 0, 1\n"
         "mov o0, v0\nmov o1, c0\nmov o2, v0.x\n",
         nullptr},
        {"fog output of model 3.0 read by a model 3.0 pixel shader", kShader, 0, 0, 0, 0, 0, 1,
         "vs_3_0\ndcl_position v0\ndcl_position o0\ndcl_fog o1\ndef c0, 0.5, 0, 0, 0\n"
         "mov o0, v0\nmad o1, v0.x, c0.x, c0.x\n",
         "ps_3_0\ndcl_fog v0\ndef c0, 0, 0, 1, 1\ndef c1, 1, 0, -1, 0\nmad r0, v0.x, c1, c0\nmov oC0, r0\n"},
    };
    m_device->SetRenderState(D3DRS_FOGCOLOR, 0xFF0000FFu);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Clear(0);
        m_device->SetRenderState(D3DRS_FOGENABLE, 1);
        m_device->SetRenderState(D3DRS_FOGTABLEMODE, c.source == kTableDepth ? D3DFOG_LINEAR : D3DFOG_NONE);
        m_device->SetRenderState(D3DRS_FOGVERTEXMODE, c.source == kEyeDepth ? D3DFOG_LINEAR : D3DFOG_NONE);
        m_device->SetRenderState(D3DRS_FOGSTART, FloatBits(c.start));
        m_device->SetRenderState(D3DRS_FOGEND, FloatBits(c.end));
        const float s = float(kSize);
        if (c.source == kSpecularAlpha || c.source == kTableDepth)
        {
            const bool table = c.source == kTableDepth;
            const uint32_t left = table ? 0 : uint32_t(c.left * 255) << 24;
            const uint32_t right = table ? 0 : uint32_t(c.right * 255) << 24;
            const float zLeft = table ? c.left : 0.5f, zRight = table ? c.right : 0.5f;
            const ScreenVertex v[4] = {{0, 0, zLeft, 1, 0xFFFF0000u, left, 0, 0},
                                       {s, 0, zRight, 1, 0xFFFF0000u, right, 0, 0},
                                       {0, s, zLeft, 1, 0xFFFF0000u, left, 0, 0},
                                       {s, s, zRight, 1, 0xFFFF0000u, right, 0, 0}};
            m_device->SetFVF(kScreenFvf);
            ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(ScreenVertex)), D3D_OK);
        }
        else if (c.source == kEyeDepth)
        {
            struct Vertex
            {
                float x, y, z;
                uint32_t color;
            };
            // x 0..32 across the screen, eye depths 0..4 to depths 0..1, along +z or -z.
            const float sign = c.rightHanded ? -1.0f : 1.0f;
            D3DXMATRIX identity, projection = OrthoLH(0, s, s, 0);
            D3DXMatrixIdentity(&identity);
            projection.m[2][2] = 0.25f * sign;
            m_device->SetTransform(D3DTS_WORLD, &identity);
            m_device->SetTransform(D3DTS_VIEW, &identity);
            m_device->SetTransform(D3DTS_PROJECTION, &projection);
            const float zLeft = c.left * sign, zRight = c.right * sign;
            const Vertex v[4] = {{0, 0, zLeft, 0xFFFF0000u},
                                 {s, 0, zRight, 0xFFFF0000u},
                                 {0, s, zLeft, 0xFFFF0000u},
                                 {s, s, zRight, 0xFFFF0000u}};
            m_device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE);
            ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(Vertex)), D3D_OK);
        }
        else
        {
            IDirect3DVertexShader9* vs = VertexShader(c.vertexShader);
            IDirect3DPixelShader9* ps = c.pixelShader ? PixelShader(c.pixelShader) : nullptr;
            ASSERT_NE(vs, nullptr);
            m_device->SetVertexShader(vs);
            m_device->SetPixelShader(ps);
            const float quad[4][3] = {{-1, 1, 0.5f}, {1, 1, 0.5f}, {-1, -1, 0.5f}, {1, -1, 0.5f}};
            m_device->SetFVF(D3DFVF_XYZ);
            ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(quad[0])), D3D_OK);
            m_device->SetVertexShader(nullptr);
            m_device->SetPixelShader(nullptr);
            vs->Release();
            if (ps)
                ps->Release();
        }
        for (uint32_t k = 0; k < kSize; ++k)
        {
            SCOPED_TRACE(k);
            const float t = float(k) / s;
            float f = c.fogLeft + (c.fogRight - c.fogLeft) * t;
            if (c.fogLeft == kPerPixel)
                f = std::clamp((c.end - (c.left + (c.right - c.left) * t)) / (c.end - c.start), 0.0f, 1.0f);
            const uint32_t red = uint32_t(std::lround(255 * f));
            EXPECT_TRUE(Near(Pixel(k, kSize / 2), 0xFF000000u | (red << 16) | (255 - red)));
        }
    }
    m_device->SetRenderState(D3DRS_FOGENABLE, 0);
}

// The capabilities say what the device does: the fog, depth bias and culling it computes, the
// temp register of the stages, point and linear filtering; the adapter reports the same.
TEST_F(Conformance, CapabilitiesSayWhatTheDeviceDoes)
{
    using namespace platform::gl;
    D3DCAPS9 caps{};
    ASSERT_EQ(m_device->GetDeviceCaps(&caps), D3D_OK);
    const struct
    {
        const char* name;
        uint32_t field, bits;
    } cases[] = {
        {"raster", caps.RasterCaps,
         kRasterCapsZTest | kRasterCapsFogVertex | kRasterCapsFogTable | kRasterCapsFogRange | kRasterCapsWFog |
             kRasterCapsZFog | kRasterCapsDepthBias | kRasterCapsSlopeScaleDepthBias | kRasterCapsScissorTest},
        {"primitive", caps.PrimitiveMiscCaps,
         kMiscCapsCullNone | kMiscCapsCullCw | kMiscCapsCullCcw | kMiscCapsColorWriteEnable | kMiscCapsTssArgTemp |
             kMiscCapsBlendOp | D3DPMISCCAPS_CLIPTLVERTS | kMiscCapsFogVertexClamped},
        {"filter", caps.TextureFilterCaps,
         kFilterCapsMinPoint | kFilterCapsMinLinear | kFilterCapsMagPoint | kFilterCapsMagLinear | kFilterCapsMipPoint |
             kFilterCapsMipLinear},
        {"texture", caps.TextureCaps, kTextureCapsProjected | kTextureCapsMipMap},
        {"vertex", caps.VertexProcessingCaps, kVertexCapsLocalViewer | D3DVTXPCAPS_TEXGEN},
        {"stencil", caps.StencilCaps, 0x1FFu},
        {"pixel shader 2.0", caps.PS20Caps.Caps,
         kPs20CapsArbitrarySwizzle | kPs20CapsGradientInstructions | kPs20CapsPredication},
        {"vertex shader 2.0", caps.VS20Caps.Caps, kVs20CapsPredication},
    };
    D3DCAPS9 adapter{};
    ASSERT_EQ(m_d3d->GetDeviceCaps(0, D3DDEVTYPE_HAL, &adapter), D3D_OK);
    for (const auto& c : cases)
        EXPECT_EQ(c.field & c.bits, c.bits) << c.name;
    // Sizes of textures are free, and the adapter offers no more than its devices do.
    EXPECT_EQ(caps.TextureCaps & D3DPTEXTURECAPS_POW2, 0u);
    EXPECT_EQ(adapter.RasterCaps & ~caps.RasterCaps & ~kRasterCapsAnisotropy, 0u);
    EXPECT_EQ(adapter.PrimitiveMiscCaps, caps.PrimitiveMiscCaps);
    EXPECT_EQ(adapter.PixelShaderVersion, caps.PixelShaderVersion);
    EXPECT_LE(adapter.MaxTextureWidth, caps.MaxTextureWidth);
    EXPECT_EQ(adapter.TextureOpCaps, caps.TextureOpCaps);
    // Two stages; points of one pixel only; model 3.0's minimum of registers and slots.
    EXPECT_EQ(caps.MaxTextureBlendStages, 2u);
    EXPECT_EQ(caps.MaxSimultaneousTextures, 2u);
    EXPECT_EQ(caps.MaxPointSize, 1.0f);
    EXPECT_EQ(caps.PS20Caps.NumTemps, 32);
    EXPECT_GE(caps.PS20Caps.NumInstructionSlots, 512);
    EXPECT_EQ(caps.VS20Caps.NumTemps, 32);
    EXPECT_GE(caps.MaxPixelShader30InstructionSlots, 512u);
    EXPECT_GE(caps.MaxVertexShader30InstructionSlots, 512u);
}

// TextureOpCaps names exactly the operations a stage takes: each claimed one is accepted, each
// other refused.
TEST_F(Conformance, TheClaimedStageOperationsAreTheAcceptedOnes)
{
    D3DCAPS9 caps{};
    ASSERT_EQ(m_device->GetDeviceCaps(&caps), D3D_OK);
    platform::SetLogLineSink([](const char*) {});
    for (uint32_t op = D3DTOP_DISABLE; op <= D3DTOP_LERP; ++op)
    {
        const bool claimed = (caps.TextureOpCaps & platform::gl::TextureOpCap(op)) != 0;
        EXPECT_EQ(m_device->SetTextureStageState(0, D3DTSS_COLOROP, op), claimed ? D3D_OK : D3DERR_INVALIDCALL) << op;
    }
    platform::SetLogLineSink(nullptr);
    const uint32_t refused[] = {D3DTOP_PREMODULATE, D3DTOP_BUMPENVMAP, D3DTOP_BUMPENVMAPLUMINANCE};
    for (uint32_t op : refused)
        EXPECT_EQ(caps.TextureOpCaps & platform::gl::TextureOpCap(op), 0u) << op;
}

// Every claimed colour operation on one texel, diffuse and factor: arg1 the texture, arg2 the
// diffuse colour, arg0 the factor; the alpha is the diffuse alpha but for the dot product.
TEST_F(Conformance, EveryClaimedStageOperationDraws)
{
    struct Case
    {
        uint32_t op, expected;
    };
    // Texel (a, r, g, b) = 40 C0 80 20, diffuse 80 40 80 FF, factor C0 20 40 80.
    const Case cases[] = {
        {D3DTOP_DISABLE, 0x804080FFu},
        {D3DTOP_SELECTARG1, 0x80C08020u},
        {D3DTOP_SELECTARG2, 0x804080FFu},
        {D3DTOP_MODULATE, 0x80304020u},
        {D3DTOP_MODULATE2X, 0x80608140u},
        {D3DTOP_MODULATE4X, 0x80C1FF80u},
        {D3DTOP_ADD, 0x80FFFFFFu},
        {D3DTOP_ADDSIGNED, 0x808080A0u},
        {D3DTOP_ADDSIGNED2X, 0x80FFFFFFu},
        {D3DTOP_SUBTRACT, 0x80800000u},
        {D3DTOP_ADDSMOOTH, 0x80D0C0FFu},
        {D3DTOP_BLENDDIFFUSEALPHA, 0x8080808Fu},
        {D3DTOP_BLENDTEXTUREALPHA, 0x806080C7u},
        {D3DTOP_BLENDFACTORALPHA, 0x80A08057u},
        {D3DTOP_BLENDTEXTUREALPHAPM, 0x80F0E0DFu},
        {D3DTOP_BLENDCURRENTALPHA, 0x8080808Fu},
        {18, 0x80D0A060u}, // MODULATEALPHA_ADDCOLOR: arg1 + arg1.a * arg2
        {19, 0x80708060u}, // MODULATECOLOR_ADDALPHA: arg1 * arg2 + arg1.a
        {20, 0x80F0E0DFu}, // MODULATEINVALPHA_ADDCOLOR: arg1 + (1 - arg1.a) * arg2
        {21, 0x805080FFu}, // MODULATEINVCOLOR_ADDALPHA: (1 - arg1) * arg2 + arg1.a
        {D3DTOP_DOTPRODUCT3, 0x00000000u},
        {D3DTOP_MULTIPLYADD, 0x805080A0u},
        {D3DTOP_LERP, 0x8050808Fu},
    };
    D3DCAPS9 caps{};
    ASSERT_EQ(m_device->GetDeviceCaps(&caps), D3D_OK);
    uint32_t drawn = 0;
    m_device->SetTexture(0, Texel(0x40C08020u));
    m_device->SetRenderState(D3DRS_TEXTUREFACTOR, 0xC0204080u);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "operation " << c.op);
        Clear(0);
        Stage(0, c.op, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_SELECTARG1, D3DTA_DIFFUSE, D3DTA_CURRENT);
        m_device->SetTextureStageState(0, D3DTSS_COLORARG0, D3DTA_TFACTOR);
        Screen(0x804080FFu);
        EXPECT_TRUE(Near(Centre(), c.expected));
        drawn |= platform::gl::TextureOpCap(c.op);
    }
    EXPECT_EQ(drawn, caps.TextureOpCaps);
}

// Each stencil operation StencilCaps claims, from a stored value, with a reference of 0x42.
TEST_F(Conformance, EveryClaimedStencilOperation)
{
    struct Case
    {
        uint32_t op, stored, expected;
    };
    const Case cases[] = {
        {D3DSTENCILOP_KEEP, 0x35, 0x35},    {D3DSTENCILOP_ZERO, 0x35, 0x00},    {D3DSTENCILOP_REPLACE, 0x35, 0x42},
        {D3DSTENCILOP_INCRSAT, 0x35, 0x36}, {D3DSTENCILOP_INCRSAT, 0xFF, 0xFF}, {D3DSTENCILOP_DECRSAT, 0x35, 0x34},
        {D3DSTENCILOP_DECRSAT, 0x00, 0x00}, {D3DSTENCILOP_INVERT, 0x35, 0xCA},  {D3DSTENCILOP_INCR, 0xFF, 0x00},
        {D3DSTENCILOP_DECR, 0x00, 0xFF},
    };
    D3DCAPS9 caps{};
    ASSERT_EQ(m_device->GetDeviceCaps(&caps), D3D_OK);
    uint32_t drawn = platform::gl::kStencilCapsTwoSided; // StencilOneAndTwoSided draws that
    m_device->SetRenderState(D3DRS_STENCILENABLE, 1);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "operation " << c.op << " on " << c.stored);
        Clear(0xFF0000FFu, 1.0f, c.stored);
        m_device->SetRenderState(D3DRS_STENCILFUNC, D3DCMP_ALWAYS);
        m_device->SetRenderState(D3DRS_STENCILREF, 0x42);
        m_device->SetRenderState(D3DRS_STENCILPASS, c.op);
        m_device->SetRenderState(D3DRS_COLORWRITEENABLE, 0);
        Screen(0xFFFFFFFFu);
        m_device->SetRenderState(D3DRS_COLORWRITEENABLE, 0xF);
        m_device->SetRenderState(D3DRS_STENCILPASS, D3DSTENCILOP_KEEP);
        m_device->SetRenderState(D3DRS_STENCILFUNC, D3DCMP_EQUAL);
        m_device->SetRenderState(D3DRS_STENCILREF, c.expected);
        Screen(0xFF00FF00u);
        EXPECT_TRUE(Near(Centre(), 0xFF00FF00u));
        drawn |= platform::gl::StencilOpCap(c.op);
    }
    EXPECT_EQ(drawn, caps.StencilCaps);
}

// With the scissor test on, draws and clears reach only the scissor rectangle; off, the
// rectangle changes nothing. A new target starts with a rectangle that covers it.
TEST_F(Conformance, ScissorTestLimitsDrawsAndClears)
{
    struct Case
    {
        const char* name;
        bool enabled, clear;
    };
    const Case cases[] = {
        {"draw, on", true, false}, {"draw, off", false, false}, {"clear, on", true, true}, {"clear, off", false, true}};
    const RECT rect{8, 4, 24, 20};
    ASSERT_EQ(m_device->SetScissorRect(&rect), D3D_OK);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_device->SetRenderState(D3DRS_SCISSORTESTENABLE, 0);
        Clear(0xFF0000FFu);
        m_device->SetRenderState(D3DRS_SCISSORTESTENABLE, c.enabled);
        if (c.clear)
            m_device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF00FF00u, 1.0f, 0);
        else
            Screen(0xFF00FF00u);
        const uint32_t outside = c.enabled ? 0xFF0000FFu : 0xFF00FF00u;
        EXPECT_TRUE(Near(Pixel(8, 4), 0xFF00FF00u));
        EXPECT_TRUE(Near(Pixel(23, 19), 0xFF00FF00u));
        for (const auto& [x, y] : {std::pair{7u, 4u}, {8u, 3u}, {24u, 19u}, {23u, 20u}, {0u, 0u}, {31u, 31u}})
            EXPECT_TRUE(Near(Pixel(x, y), outside)) << x << "," << y;
    }
    m_device->SetRenderState(D3DRS_SCISSORTESTENABLE, 0);

    RECT back{};
    ASSERT_EQ(m_device->GetScissorRect(&back), D3D_OK);
    EXPECT_EQ(back.right - back.left, 16);
    IDirect3DSurface9* target = nullptr;
    ASSERT_EQ(m_device->GetRenderTarget(0, &target), D3D_OK);
    ASSERT_EQ(m_device->SetRenderTarget(0, target), D3D_OK);
    target->Release();
    ASSERT_EQ(m_device->GetScissorRect(&back), D3D_OK);
    EXPECT_EQ(back.left, 0);
    EXPECT_EQ(back.top, 0);
    EXPECT_EQ(back.right, int32_t(kSize));
    EXPECT_EQ(back.bottom, int32_t(kSize));

    const RECT inverted{8, 4, 4, 20};
    EXPECT_EQ(m_device->SetScissorRect(nullptr), D3DERR_INVALIDCALL);
    EXPECT_EQ(m_device->SetScissorRect(&inverted), D3DERR_INVALIDCALL);
    EXPECT_EQ(m_device->GetScissorRect(nullptr), D3DERR_INVALIDCALL);
}

// A render-target texture holds its top row first too: the scissor rectangle counts rows from
// the top there as on the back buffer.
TEST_F(Conformance, ScissorOnATextureTarget)
{
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(m_device->CreateTexture(kSize, kSize, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT,
                                      &texture, nullptr),
              D3D_OK);
    m_textures.push_back(texture);
    IDirect3DSurface9* back = nullptr;
    IDirect3DSurface9* target = nullptr;
    ASSERT_EQ(m_device->GetRenderTarget(0, &back), D3D_OK);
    ASSERT_EQ(texture->GetSurfaceLevel(0, &target), D3D_OK);
    ASSERT_EQ(m_device->SetRenderTarget(0, target), D3D_OK);
    m_device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FFu, 1.0f, 0);
    const RECT top{0, 0, int32_t(kSize), 4};
    m_device->SetScissorRect(&top);
    m_device->SetRenderState(D3DRS_SCISSORTESTENABLE, 1);
    Screen(0xFF00FF00u);
    m_device->SetRenderState(D3DRS_SCISSORTESTENABLE, 0);
    std::vector<uint32_t> pixels;
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(target->ReadPixels(pixels, w, h));
    EXPECT_TRUE(Near(pixels[3 * w + 5], 0xFF00FF00u));
    EXPECT_TRUE(Near(pixels[4 * w + 5], 0xFF0000FFu));
    m_device->SetRenderTarget(0, back);
    back->Release();
    target->Release();
}

// Every object follows COM counting: a binding holds a reference of its own, and the last
// Release, whether before or after unbinding, returns 0.
TEST_F(Conformance, ReleaseCountsLikeComForEveryObject)
{
    const D3DVERTEXELEMENT9 elements[] = {{0, 0, D3DDECLTYPE_FLOAT4, 0, D3DDECLUSAGE_POSITIONT, 0}, D3DDECL_END()};
    for (bool unbindFirst : {true, false})
    {
        SCOPED_TRACE(unbindFirst ? "unbound, then released" : "released while bound");
        IDirect3DVertexDeclaration9* declaration = nullptr;
        ASSERT_EQ(m_device->CreateVertexDeclaration(elements, &declaration), D3D_OK);
        IDirect3DTexture9* texture = nullptr;
        ASSERT_EQ(m_device->CreateTexture(1, 1, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), D3D_OK);
        IDirect3DVertexBuffer9* buffer = nullptr;
        ASSERT_EQ(m_device->CreateVertexBuffer(64, 0, 0, D3DPOOL_MANAGED, &buffer, nullptr), D3D_OK);
        m_device->SetVertexDeclaration(declaration);
        m_device->SetTexture(0, texture);
        m_device->SetStreamSource(0, buffer, 0, 16);
        EXPECT_EQ(declaration->AddRef(), 3u);
        EXPECT_EQ(declaration->Release(), 2u);
        IDirect3DVertexDeclaration9* bound = nullptr;
        ASSERT_EQ(m_device->GetVertexDeclaration(&bound), D3D_OK);
        EXPECT_EQ(bound, declaration);
        EXPECT_EQ(bound->Release(), 2u);
        if (unbindFirst)
        {
            m_device->SetVertexDeclaration(nullptr);
            m_device->SetTexture(0, nullptr);
            m_device->SetStreamSource(0, nullptr, 0, 0);
            EXPECT_EQ(declaration->Release(), 0u);
            EXPECT_EQ(texture->Release(), 0u);
            EXPECT_EQ(buffer->Release(), 0u);
            continue;
        }
        EXPECT_EQ(declaration->Release(), 1u);
        EXPECT_EQ(texture->Release(), 1u);
        EXPECT_EQ(buffer->Release(), 1u);
        // Binding an FVF lets the declaration go, as the FVF replaces it.
        m_device->SetFVF(kScreenFvf);
        m_device->SetTexture(0, nullptr);
        m_device->SetStreamSource(0, nullptr, 0, 0);
    }
}

// Index 0xFFFF of a 16-bit index buffer is a vertex like any other, not a strip cut.
TEST_F(Conformance, SixteenBitIndexFFFFIsAVertex)
{
    struct Vertex
    {
        float x, y, z, rhw;
        uint32_t color;
    };
    constexpr uint32_t kCount = 0x10000;
    IDirect3DVertexBuffer9* vb = nullptr;
    ASSERT_EQ(
        m_device->CreateVertexBuffer(kCount * sizeof(Vertex), D3DUSAGE_WRITEONLY, 0, D3DPOOL_MANAGED, &vb, nullptr),
        D3D_OK);
    void* data = nullptr;
    ASSERT_EQ(vb->Lock(0, 0, &data, 0), D3D_OK);
    auto* vertices = static_cast<Vertex*>(data);
    std::memset(vertices, 0, kCount * sizeof(Vertex));
    const float s = float(kSize);
    vertices[0xFFFD] = {0, 0, 0.5f, 1, 0xFFFF00FFu};
    vertices[0xFFFE] = {2 * s, 0, 0.5f, 1, 0xFFFF00FFu};
    vertices[0xFFFF] = {0, 2 * s, 0.5f, 1, 0xFFFF00FFu};
    vb->Unlock();
    IDirect3DIndexBuffer9* ib = nullptr;
    ASSERT_EQ(m_device->CreateIndexBuffer(6, D3DUSAGE_WRITEONLY, D3DFMT_INDEX16, D3DPOOL_MANAGED, &ib, nullptr),
              D3D_OK);
    ASSERT_EQ(ib->Lock(0, 0, &data, 0), D3D_OK);
    const uint16_t indices[3] = {0xFFFD, 0xFFFE, 0xFFFF};
    std::memcpy(data, indices, sizeof(indices));
    ib->Unlock();
    m_device->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE);
    m_device->SetStreamSource(0, vb, 0, sizeof(Vertex));
    m_device->SetIndices(ib);
    EXPECT_EQ(m_device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, kCount, 0, 1), D3D_OK);
    EXPECT_TRUE(Near(Centre(), 0xFFFF00FFu));
    m_device->SetStreamSource(0, nullptr, 0, 0);
    m_device->SetIndices(nullptr);
    vb->Release();
    ib->Release();
}

// Projected texture coordinates divide per pixel, so the projection holds across a primitive;
// the coordinate index picks the vertex's coordinate set.
TEST_F(Conformance, ProjectedTextureCoordinatesAndCoordinateIndex)
{
    // Eight texels in a row, texel k of red 32k.
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(m_device->CreateTexture(8, 1, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), D3D_OK);
    m_textures.push_back(texture);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    for (uint32_t k = 0; k < 8; ++k)
        static_cast<uint32_t*>(locked.pBits)[k] = 0xFF000000u | ((32u * k) << 16);
    texture->UnlockRect(0);
    m_device->SetTexture(0, texture);
    Stage(0, D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_DIFFUSE);
    // (u, v, 1) becomes (u, v, 1 + u): the texel at u / (1 + u).
    D3DXMATRIX m;
    D3DXMatrixIdentity(&m);
    m.m[0][2] = 1.0f;
    m.m[2][2] = 1.0f;
    m_device->SetTransform(D3DTS_TEXTURE0, &m);
    m_device->SetTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT3 | D3DTTFF_PROJECTED);
    Clear(0);
    Screen(0xFFFFFFFFu);
    const struct
    {
        uint32_t x, texel;
    } projected[] = {{6, 1}, {14, 2}, {22, 3}};
    for (const auto& p : projected)
        EXPECT_TRUE(Near(Pixel(p.x, 16), 0xFF000000u | ((32u * p.texel) << 16))) << p.x;
    m_device->SetTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE);

    // Two coordinate sets: the first runs along u, the second stays at texel 6.
    struct Vertex
    {
        float x, y, z, rhw;
        float u0, v0, u1, v1;
    };
    const float s = float(kSize), t6 = 6.5f / 8.0f;
    const Vertex v[4] = {{0, 0, 0.5f, 1, 0, 0, t6, 0},
                         {s, 0, 0.5f, 1, 1, 0, t6, 0},
                         {0, s, 0.5f, 1, 0, 1, t6, 1},
                         {s, s, 0.5f, 1, 1, 1, t6, 1}};
    m_device->SetFVF(D3DFVF_XYZRHW | D3DFVF_TEX2);
    for (uint32_t index : {0u, 1u})
    {
        SCOPED_TRACE(index);
        m_device->SetTextureStageState(0, D3DTSS_TEXCOORDINDEX, index);
        Clear(0);
        ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(Vertex)), D3D_OK);
        EXPECT_TRUE(Near(Pixel(2, 16), index == 0 ? 0xFF000000u : 0xFFC00000u));
    }
    m_device->SetTextureStageState(0, D3DTSS_TEXCOORDINDEX, 0);
}

// Specular highlights: the half vector between the light and the eye, the eye at the vertex's
// own direction with a local viewer and straight back along the camera's axis without one.
TEST_F(Conformance, SpecularHighlights)
{
    struct Vertex
    {
        float x, y, z;
        float nx, ny, nz;
    };
    struct Case
    {
        const char* name;
        bool localViewer;
        float power;
        uint32_t expected;
    };
    // The quad sits a unit to the side and a unit ahead of the eye, facing it; the light shines
    // along the camera's axis. A local viewer sees it at 45 degrees: a half vector 22.5 degrees off
    // the normal.
    const Case cases[] = {
        {"local viewer", true, 1, 0xFFECECECu},
        {"local viewer, power 4", true, 4, 0xFFBABABAu},
        {"no local viewer", false, 1, 0xFFFFFFFFu},
        {"power 0", true, 0, 0xFFFFFFFFu},
    };
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    const D3DXMATRIX projection = OrthoLH(0.999f, 1.001f, -0.001f, 0.001f);
    m_device->SetTransform(D3DTS_WORLD, &identity);
    m_device->SetTransform(D3DTS_VIEW, &identity);
    m_device->SetTransform(D3DTS_PROJECTION, &projection);
    D3DLIGHT9 light{};
    light.Type = D3DLIGHT_DIRECTIONAL;
    light.Specular = {1, 1, 1, 1};
    light.Direction = {0, 0, 1};
    m_device->SetLight(0, &light);
    m_device->LightEnable(0, 1);
    m_device->SetRenderState(D3DRS_LIGHTING, 1);
    m_device->SetRenderState(D3DRS_SPECULARENABLE, 1);
    m_device->SetRenderState(D3DRS_AMBIENT, 0);
    m_device->SetFVF(D3DFVF_XYZ | D3DFVF_NORMAL);
    const Vertex v[4] = {{0.999f, 0.001f, 1, 0, 0, -1},
                         {1.001f, 0.001f, 1, 0, 0, -1},
                         {0.999f, -0.001f, 1, 0, 0, -1},
                         {1.001f, -0.001f, 1, 0, 0, -1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        D3DMATERIAL9 material{};
        material.Diffuse = {0, 0, 0, 1};
        material.Specular = {1, 1, 1, 1};
        material.Power = c.power;
        m_device->SetMaterial(&material);
        m_device->SetRenderState(D3DRS_LOCALVIEWER, c.localViewer);
        Clear(0);
        ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(Vertex)), D3D_OK);
        EXPECT_TRUE(Near(Centre(), c.expected));
    }
    m_device->SetRenderState(D3DRS_LIGHTING, 0);
    m_device->SetRenderState(D3DRS_SPECULARENABLE, 0);
}

// Normals go to camera space through the inverse transpose of the world-view matrix and keep
// the length it gives them unless NORMALIZENORMALS is on. A singular matrix, which has no
// inverse, takes them through its cofactor matrix and normalises them: the normal of the plane
// it flattens the model onto, or none (ambient light only) where it flattens the normal away.
TEST_F(Conformance, NormalsUnderScaleShearAndSingularWorlds)
{
    struct Vertex
    {
        float x, y, z;
        float nx, ny, nz;
    };
    struct Case
    {
        const char* name;
        float world[3][3];
        D3DVECTOR normal;
        bool normalize;
        uint32_t expected;
    };
    // The light shines along the camera's axis at 0.4 onto a white material, with an ambient of
    // 0x20: a pixel is 0x20 + 0x66 times N.L (in [0, 255]).
    const Case cases[] = {
        {"identity", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, -1}, false, 0xFF868686u},
        // Scaling by 2 halves the normal: N.L is 0.5.
        {"uniform scale", {{2, 0, 0}, {0, 2, 0}, {0, 0, 2}}, {0, 0, -1}, false, 0xFF535353u},
        {"uniform scale, normalised", {{2, 0, 0}, {0, 2, 0}, {0, 0, 2}}, {0, 0, -1}, true, 0xFF868686u},
        // x scaled by 3 divides the normal's x by 3: (0.2, 0, -0.8).
        {"non-uniform scale", {{3, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0.6f, 0, -0.8f}, false, 0xFF727272u},
        {"non-uniform scale, normalised", {{3, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0.6f, 0, -0.8f}, true, 0xFF838383u},
        // x gains z: the plane z = 0 stays where it is and keeps its normal.
        {"shear", {{1, 0, 0}, {0, 1, 0}, {1, 0, 1}}, {0, 0, -1}, false, 0xFF868686u},
        // (0.6, 0, -0.8) becomes (0.6, 0, -1.4): N.L of 1.4 unnormalised, 0.919 normalised.
        {"shear of a tilted normal", {{1, 0, 0}, {0, 1, 0}, {1, 0, 1}}, {0.6f, 0, -0.8f}, false, 0xFFAFAFAFu},
        {"shear of a tilted normal, normalised",
         {{1, 0, 0}, {0, 1, 0}, {1, 0, 1}},
         {0.6f, 0, -0.8f},
         true,
         0xFF7E7E7Eu},
        // Flattened onto z = 0: every normal that keeps a z becomes the plane's.
        {"singular", {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}, {0.6f, 0, -0.8f}, false, 0xFF868686u},
        {"singular, normal flattened away", {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}, {1, 0, 0}, false, 0xFF202020u},
    };
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    const D3DXMATRIX projection = OrthoLH(-1, 1, -1, 1);
    m_device->SetTransform(D3DTS_VIEW, &identity);
    m_device->SetTransform(D3DTS_PROJECTION, &projection);
    D3DLIGHT9 light{};
    light.Type = D3DLIGHT_DIRECTIONAL;
    light.Diffuse = {0.4f, 0.4f, 0.4f, 1};
    light.Direction = {0, 0, 1};
    m_device->SetLight(0, &light);
    m_device->LightEnable(0, 1);
    D3DMATERIAL9 material{};
    material.Diffuse = {1, 1, 1, 1};
    material.Ambient = {1, 1, 1, 1};
    m_device->SetMaterial(&material);
    m_device->SetRenderState(D3DRS_LIGHTING, 1);
    m_device->SetRenderState(D3DRS_AMBIENT, 0xFF202020u);
    m_device->SetFVF(D3DFVF_XYZ | D3DFVF_NORMAL);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        D3DXMATRIX world = identity;
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 3; ++col)
                world.m[r][col] = c.world[r][col];
        world.m[3][2] = 1;
        m_device->SetTransform(D3DTS_WORLD, &world);
        m_device->SetRenderState(D3DRS_NORMALIZENORMALS, c.normalize);
        const D3DVECTOR n = c.normal;
        const Vertex v[4] = {{-0.5f, 0.5f, 0, n.x, n.y, n.z},
                             {0.5f, 0.5f, 0, n.x, n.y, n.z},
                             {-0.5f, -0.5f, 0, n.x, n.y, n.z},
                             {0.5f, -0.5f, 0, n.x, n.y, n.z}};
        Clear(0);
        ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(Vertex)), D3D_OK);
        EXPECT_TRUE(Near(Centre(), c.expected));
    }
    m_device->SetTransform(D3DTS_WORLD, &identity);
    m_device->SetRenderState(D3DRS_NORMALIZENORMALS, 0);
    m_device->SetRenderState(D3DRS_LIGHTING, 0);
}

// A world matrix whose last column is not (0, 0, 0, 1) gives the vertex a w: it stands at
// xyz / w, and a point light at the eye lights it by that distance. The light falls off as 1/d
// onto a white material facing it; each tiny quad sits on the camera's axis at a distance of
// z / w for its row (0, 0, z, w).
TEST_F(Conformance, NonAffineWorldsLightTheVertexWhereItStands)
{
    struct Vertex
    {
        float x, y, z;
        float nx, ny, nz;
    };
    struct Case
    {
        const char* name;
        float z, w;
        uint32_t expected;
    };
    const Case cases[] = {
        {"affine", 2, 1, 0xFF808080u},
        {"w of 2", 4, 2, 0xFF808080u},
        {"w of 2, farther", 8, 2, 0xFF404040u},
        {"w of a half", 1, 0.5f, 0xFF808080u},
        {"w of a quarter", 1, 0.25f, 0xFF404040u},
    };
    constexpr float kHalf = 0.001f;
    D3DXMATRIX identity, projection;
    D3DXMatrixIdentity(&identity);
    D3DXMatrixIdentity(&projection);
    projection.m[0][0] = projection.m[1][1] = 1.0f / kHalf;
    projection.m[2][2] = 0.1f; // depths 0..10
    m_device->SetTransform(D3DTS_VIEW, &identity);
    m_device->SetTransform(D3DTS_PROJECTION, &projection);
    D3DLIGHT9 light{};
    light.Type = D3DLIGHT_POINT;
    light.Diffuse = {1, 1, 1, 1};
    light.Range = 100;
    light.Attenuation1 = 1;
    m_device->SetLight(0, &light);
    m_device->LightEnable(0, 1);
    D3DMATERIAL9 material{};
    material.Diffuse = {1, 1, 1, 1};
    m_device->SetMaterial(&material);
    m_device->SetRenderState(D3DRS_LIGHTING, 1);
    m_device->SetRenderState(D3DRS_AMBIENT, 0);
    m_device->SetFVF(D3DFVF_XYZ | D3DFVF_NORMAL);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        D3DXMATRIX world = identity;
        world.m[3][2] = c.z;
        world.m[3][3] = c.w;
        m_device->SetTransform(D3DTS_WORLD, &world);
        // Twice the view's size where the vertex stands.
        const float e = 2 * kHalf * c.w;
        const Vertex v[4] = {{-e, e, 0, 0, 0, -1}, {e, e, 0, 0, 0, -1}, {-e, -e, 0, 0, 0, -1}, {e, -e, 0, 0, 0, -1}};
        Clear(0);
        ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(Vertex)), D3D_OK);
        EXPECT_TRUE(Near(Centre(), c.expected));
    }
    m_device->SetTransform(D3DTS_WORLD, &identity);
    m_device->LightEnable(0, 0);
    m_device->SetRenderState(D3DRS_LIGHTING, 0);
}

// The generated coordinates take the camera-space normal as lighting does: with its length
// under a scaled world unless NORMALIZENORMALS is on. The reflection vector is 2 (E.N) N - E
// for E the unit vector from the vertex to the eye with a local viewer, and (0, 0, -1), straight
// back along the camera's axis, without one (as for specular highlights); so under a world
// scaled by 2 without normalisation it comes from a normal of half length. Each quad is tiny
// around its centre, 1.5 from the eye, so E is the same at every vertex; the normal is
// (0.6, 0, -0.8). For a quad on the camera's axis R is (0.96, 0, -0.28) with the unit normal and
// (0.24, 0, 0.68) with the half one, with a local viewer or without; for a quad at (0.9, 0, 1.2)
// a local viewer gives (0.936, 0, 0.352) and (0.684, 0, 0.688), none the on-axis values. A row
// of 64 texels, texel k of red 4k, shows the generated u.
TEST_F(Conformance, GeneratedNormalsAndReflectionsUnderAScaledWorld)
{
    struct Vertex
    {
        float x, y, z;
        float nx, ny, nz;
    };
    struct Case
    {
        const char* name;
        uint32_t generate;
        float scale;
        bool normalize, localViewer;
        float centreX, centreZ;
        uint32_t texel;
    };
    const Case cases[] = {
        {"normal", D3DTSS_TCI_CAMERASPACENORMAL, 1, false, true, 0, 1.5f, 38},
        {"normal, scaled", D3DTSS_TCI_CAMERASPACENORMAL, 2, false, true, 0, 1.5f, 19},
        {"normal, scaled and normalised", D3DTSS_TCI_CAMERASPACENORMAL, 2, true, true, 0, 1.5f, 38},
        {"normal off the axis, no local viewer", D3DTSS_TCI_CAMERASPACENORMAL, 1, false, false, 0.9f, 1.2f, 38},
        {"reflection", D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR, 1, false, true, 0, 1.5f, 61},
        {"reflection, scaled", D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR, 2, false, true, 0, 1.5f, 15},
        {"reflection, scaled and normalised", D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR, 2, true, true, 0, 1.5f, 61},
        {"reflection, no local viewer", D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR, 1, false, false, 0, 1.5f, 61},
        {"reflection off the axis", D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR, 1, false, true, 0.9f, 1.2f, 59},
        {"reflection off the axis, scaled", D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR, 2, false, true, 0.9f, 1.2f, 43},
        {"reflection off the axis, scaled and normalised", D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR, 2, true, true, 0.9f,
         1.2f, 59},
        {"reflection off the axis, no local viewer", D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR, 1, false, false, 0.9f,
         1.2f, 61},
        {"reflection off the axis, scaled, no local viewer", D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR, 2, false, false,
         0.9f, 1.2f, 15},
    };
    std::vector<uint32_t> ramp(64);
    for (uint32_t k = 0; k < ramp.size(); ++k)
        ramp[k] = 0xFF000000u | ((4 * k) << 16);
    IDirect3DTexture9* texture = ArgbTexture(m_device, uint32_t(ramp.size()), 1, ramp);
    ASSERT_NE(texture, nullptr);
    m_textures.push_back(texture);
    m_device->SetTexture(0, texture);
    Stage(0, D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_DIFFUSE);
    constexpr float kHalf = 0.001f;
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    m_device->SetTransform(D3DTS_VIEW, &identity);
    m_device->SetFVF(D3DFVF_XYZ | D3DFVF_NORMAL);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const D3DXMATRIX projection = OrthoLH(c.centreX - kHalf, c.centreX + kHalf, -kHalf, kHalf);
        m_device->SetTransform(D3DTS_PROJECTION, &projection);
        D3DXMATRIX world = identity;
        world.m[0][0] = world.m[1][1] = world.m[2][2] = c.scale;
        world.m[3][0] = c.centreX;
        world.m[3][2] = c.centreZ;
        m_device->SetTransform(D3DTS_WORLD, &world);
        m_device->SetRenderState(D3DRS_NORMALIZENORMALS, c.normalize);
        m_device->SetRenderState(D3DRS_LOCALVIEWER, c.localViewer);
        m_device->SetTextureStageState(0, D3DTSS_TEXCOORDINDEX, c.generate);
        const float e = kHalf / c.scale;
        const Vertex v[4] = {{-e, e, 0, 0.6f, 0, -0.8f},
                             {e, e, 0, 0.6f, 0, -0.8f},
                             {-e, -e, 0, 0.6f, 0, -0.8f},
                             {e, -e, 0, 0.6f, 0, -0.8f}};
        Clear(0);
        ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(Vertex)), D3D_OK);
        EXPECT_TRUE(Near(Centre(), 0xFF000000u | ((4 * c.texel) << 16)));
    }
    m_device->SetTextureStageState(0, D3DTSS_TEXCOORDINDEX, 0);
    m_device->SetTransform(D3DTS_WORLD, &identity);
    m_device->SetRenderState(D3DRS_NORMALIZENORMALS, 0);
    m_device->SetRenderState(D3DRS_LOCALVIEWER, 1);
}

// Lights stand in world space and light in camera space: with the camera turned round to look
// along -z at the quad's front, a light shining onto that front, or standing before it, lights
// it fully.
TEST_F(Conformance, LightsTurnWithTheCamera)
{
    struct Vertex
    {
        float x, y, z;
        float nx, ny, nz;
    };
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    // Half a turn about y with the eye at z = -2, looking along -z: the quad at z = -3 lands a
    // unit ahead of it.
    D3DXMATRIX view = identity;
    view.m[0][0] = view.m[2][2] = -1;
    view.m[3][2] = -2;
    const D3DXMATRIX projection = OrthoLH(-1, 1, -1, 1);
    m_device->SetTransform(D3DTS_WORLD, &identity);
    m_device->SetTransform(D3DTS_VIEW, &view);
    m_device->SetTransform(D3DTS_PROJECTION, &projection);
    D3DMATERIAL9 material{};
    material.Diffuse = {1, 1, 1, 1};
    material.Ambient = {1, 1, 1, 1};
    m_device->SetMaterial(&material);
    m_device->SetRenderState(D3DRS_LIGHTING, 1);
    m_device->SetRenderState(D3DRS_AMBIENT, 0xFF202020u);
    m_device->SetFVF(D3DFVF_XYZ | D3DFVF_NORMAL);
    // The quad faces +z, towards the eye.
    const Vertex v[4] = {
        {-0.5f, 0.5f, -3, 0, 0, 1}, {0.5f, 0.5f, -3, 0, 0, 1}, {-0.5f, -0.5f, -3, 0, 0, 1}, {0.5f, -0.5f, -3, 0, 0, 1}};
    struct Case
    {
        const char* name;
        D3DLIGHTTYPE type;
        uint32_t expected;
    };
    // 0x20 of ambient light and 0x66 of the light's, N.L being 1.
    const Case cases[] = {{"directional, shining along -z", D3DLIGHT_DIRECTIONAL, 0xFF868686u},
                          {"point, before the quad", D3DLIGHT_POINT, 0xFF868686u}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        D3DLIGHT9 light{};
        light.Type = c.type;
        light.Diffuse = {0.4f, 0.4f, 0.4f, 1};
        light.Direction = {0, 0, -1};
        light.Position = {0, 0, 5};
        light.Range = 100;
        light.Attenuation0 = 1;
        m_device->SetLight(0, &light);
        m_device->LightEnable(0, 1);
        Clear(0);
        ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(Vertex)), D3D_OK);
        EXPECT_TRUE(Near(Centre(), c.expected));
    }
    m_device->SetTransform(D3DTS_VIEW, &identity);
    m_device->SetRenderState(D3DRS_LIGHTING, 0);
}

// The top-left filling convention: a pixel whose centre (at integer coordinates) lies on a
// rectangle's left or top edge is drawn, one on its right or bottom edge is not.
TEST_F(Conformance, TopLeftFillConvention)
{
    struct Case
    {
        float x0, y0, x1, y1;
        uint32_t left, top, right, bottom; // the pixels drawn: [left, right) x [top, bottom)
    };
    const Case cases[] = {
        {2, 2, 4, 4, 2, 2, 4, 4},       {2.5f, 2.5f, 4.5f, 4.5f, 3, 3, 5, 5},     {5, 5, 5.5f, 5.5f, 5, 5, 6, 6},
        {5.5f, 5.5f, 6, 6, 0, 0, 0, 0}, {4.9f, 4.9f, 5.1f, 5.1f, 5, 5, 6, 6},     {3, 1, 3.01f, 7, 3, 1, 4, 7},
        {1, 3, 7, 3.01f, 1, 3, 7, 4},   {0.25f, 0.25f, 7.75f, 0.75f, 0, 0, 0, 0}, {1.5f, 2, 6.5f, 3, 2, 2, 7, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1);
        Clear(0);
        Rect(c.x0, c.y0, c.x1, c.y1, 0xFFFFFFFFu);
        std::vector<uint32_t> pixels;
        uint32_t w = 0, h = 0;
        ASSERT_TRUE(m_device->ReadBackBuffer(pixels, w, h));
        for (uint32_t y = 0; y < 9; ++y)
            for (uint32_t x = 0; x < 9; ++x)
            {
                const bool drawn = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
                EXPECT_EQ(pixels[size_t(y) * w + x], drawn ? 0xFFFFFFFFu : 0u) << x << "," << y;
            }
    }
}

// One-channel targets keep what is drawn into them: R32F the red channel as a float, L8 the red
// channel as its luminance. Read back, and sampled, they give what a texture of the format gives:
// R32F the value in red and 1 elsewhere, L8 the luminance in every colour.
TEST_F(Conformance, OneChannelRenderTargets)
{
    struct Case
    {
        const char* name;
        D3DFORMAT format;
        uint32_t expected;
    };
    const Case cases[] = {{"R32F", D3DFMT_R32F, 0xFF40FFFFu}, {"L8", D3DFMT_L8, 0xFF404040u}};
    IDirect3DSurface9* back = nullptr;
    ASSERT_EQ(m_device->GetRenderTarget(0, &back), D3D_OK);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        IDirect3DTexture9* texture = nullptr;
        ASSERT_EQ(m_device->CreateTexture(kSize, kSize, 1, D3DUSAGE_RENDERTARGET, c.format, D3DPOOL_DEFAULT, &texture,
                                          nullptr),
                  D3D_OK);
        m_textures.push_back(texture);
        IDirect3DSurface9* target = nullptr;
        ASSERT_EQ(texture->GetSurfaceLevel(0, &target), D3D_OK);
        ASSERT_EQ(m_device->SetRenderTarget(0, target), D3D_OK);
        m_device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFFFFFFFFu, 1.0f, 0);
        Screen(0x80408020u);
        std::vector<uint32_t> pixels;
        uint32_t w = 0, h = 0;
        ASSERT_TRUE(target->ReadPixels(pixels, w, h));
        EXPECT_TRUE(Near(pixels[size_t(h / 2) * w + w / 2], c.expected));

        ASSERT_EQ(m_device->SetRenderTarget(0, back), D3D_OK);
        Clear(0);
        m_device->SetTexture(0, texture);
        Stage(0, D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_CURRENT, D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_CURRENT);
        Screen(0xFF000000u);
        EXPECT_TRUE(Near(Centre(), c.expected));
        m_device->SetTexture(0, nullptr);
        target->Release();
    }
    back->Release();
}

// Points are one pixel whatever size is asked for: Direct3D clamps the size to MaxPointSize,
// which is 1. Sprites and points scaled by distance, which the device lacks, are refused and
// stay off, so a draw never shows half of them; cube and volume textures are not offered.
TEST_F(Conformance, PointsAreOnePixelAndSpritesAreRefused)
{
    using namespace platform::gl;
    static std::vector<std::string> lines;
    lines.clear();
    platform::SetLogLineSink([](const char* line) { lines.emplace_back(line); });
    EXPECT_EQ(m_device->SetRenderState(D3DRS_POINTSIZE, FloatBits(8.0f)), D3D_OK);
    for (const uint32_t state : {kRenderStatePointSpriteEnable, kRenderStatePointScaleEnable})
    {
        const auto type = D3DRENDERSTATETYPE(state);
        EXPECT_EQ(m_device->SetRenderState(type, 1), D3DERR_INVALIDCALL) << state;
        uint32_t value = 1;
        ASSERT_EQ(m_device->GetRenderState(type, &value), D3D_OK);
        EXPECT_EQ(value, 0u) << state;
        EXPECT_EQ(m_device->SetRenderState(type, 0), D3D_OK) << state;
    }
    platform::SetLogLineSink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"gfx: render state 156 is not supported by the OpenGL layer",
                                               "gfx: render state 157 is not supported by the OpenGL layer"}));

    const ScreenVertex point{10.25f, 10.25f, 0.5f, 1, 0xFFFFFFFFu, 0, 0, 0};
    m_device->SetFVF(kScreenFvf);
    ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_POINTLIST, 1, &point, sizeof(point)), D3D_OK);
    std::vector<uint32_t> pixels;
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(m_device->ReadBackBuffer(pixels, w, h));
    EXPECT_EQ(std::count_if(pixels.begin(), pixels.end(), [](uint32_t p) { return (p & 0xFFFFFFu) != 0; }), 1);
    EXPECT_TRUE(Near(pixels.at(10 * w + 10), 0xFFFFFFFFu));
    m_device->SetRenderState(D3DRS_POINTSIZE, FloatBits(1.0f));

    D3DCAPS9 caps{};
    ASSERT_EQ(m_device->GetDeviceCaps(&caps), D3D_OK);
    EXPECT_EQ(caps.MaxPointSize, 1.0f);
    EXPECT_EQ(caps.TextureCaps & (kTextureCapsCubeMap | kTextureCapsVolumeMap), 0u);
    for (const uint32_t type : {kResourceTypeVolumeTexture, kResourceTypeCubeTexture})
        EXPECT_EQ(
            m_d3d->CheckDeviceFormat(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, 0, D3DRESOURCETYPE(type), D3DFMT_A8R8G8B8),
            D3DERR_NOTAVAILABLE)
            << type;
}

// Colours are written as they are, as on a driver without sRGB writes: switching them on is
// refused (once in the log) and leaves them off, so a mid grey stays 0x80 rather than its sRGB
// encoding 0xBC; switching them off, as the passes do around their drawing, is no news. No
// format answers the sRGB-write query, and the caps claim no sRGB conversion of blended writes.
TEST_F(Conformance, SrgbWritesAreRefusedAndNoFormatOffersThem)
{
    D3DCAPS9 caps{};
    ASSERT_EQ(m_device->GetDeviceCaps(&caps), D3D_OK);
    EXPECT_EQ(caps.PrimitiveMiscCaps & platform::gl::kMiscCapsPostBlendSrgbConvert, 0u);

    static std::vector<std::string> lines;
    lines.clear();
    platform::SetLogLineSink([](const char* line) { lines.emplace_back(line); });
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        EXPECT_EQ(m_device->SetRenderState(D3DRS_SRGBWRITEENABLE, 0), D3D_OK);
        EXPECT_EQ(m_device->SetRenderState(D3DRS_SRGBWRITEENABLE, 1), D3DERR_INVALIDCALL);
        uint32_t value = 1;
        ASSERT_EQ(m_device->GetRenderState(D3DRS_SRGBWRITEENABLE, &value), D3D_OK);
        EXPECT_EQ(value, 0u);
    }
    platform::SetLogLineSink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"gfx: render state 194 is not supported by the OpenGL layer"}));

    Clear(0);
    Screen(0xFF808080u);
    EXPECT_TRUE(Near(Centre(), 0xFF808080u));

    for (const D3DFORMAT format : {D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_R5G6B5, D3DFMT_A8, D3DFMT_L8, D3DFMT_R32F,
                                   D3DFMT_DXT1, D3DFMT_D24S8})
        for (const uint32_t usage :
             {platform::gl::kUsageQuerySrgbWrite, platform::gl::kUsageQuerySrgbWrite | D3DUSAGE_RENDERTARGET,
              platform::gl::kUsageQuerySrgbWrite | D3DUSAGE_DEPTHSTENCIL})
            for (const D3DRESOURCETYPE type : {D3DRTYPE_TEXTURE, D3DRTYPE_SURFACE})
                EXPECT_EQ(m_d3d->CheckDeviceFormat(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, usage, type, format),
                          D3DERR_NOTAVAILABLE)
                    << format << " " << usage << " " << type;
}

// What the device lacks is refused with Direct3D's return code for the call, logged once however
// often it is asked for, and answered as absent where a caller can ask first.
TEST_F(Conformance, WhatTheDeviceLacksIsRefusedAndLoggedOnce)
{
    static std::vector<std::string> lines;
    lines.clear();
    platform::SetLogLineSink([](const char* line) { lines.emplace_back(line); });
    IDirect3DTexture9* plain = Texel(0xFFFFFFFFu);
    const D3DFORMAT bumpFormat = D3DFORMAT(60); // V8U8
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        EXPECT_EQ(m_device->SetTexture(257, plain), D3DERR_INVALIDCALL);
        IDirect3DTexture9* texture = reinterpret_cast<IDirect3DTexture9*>(1);
        EXPECT_EQ(m_device->CreateTexture(4, 4, 1, 0, bumpFormat, D3DPOOL_MANAGED, &texture, nullptr),
                  D3DERR_INVALIDCALL);
        EXPECT_EQ(
            m_device->CreateTexture(4, 4, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8, D3DPOOL_DEFAULT, &texture, nullptr),
            D3DERR_INVALIDCALL);
        IDirect3DSurface9* surface = nullptr;
        EXPECT_EQ(plain->GetSurfaceLevel(0, &surface), D3DERR_INVALIDCALL);
        EXPECT_EQ(surface, nullptr);
    }
    platform::SetLogLineSink(nullptr);
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "gfx: texture sampler 257 is not supported by the OpenGL layer",
                  "gfx: texture format 60 is not supported by the OpenGL layer",
                  "gfx: texture format 28 is not supported by the OpenGL layer",
                  "gfx: surface of a texture that is not a render target is not supported by the OpenGL layer"}));

    struct Query
    {
        uint32_t usage;
        D3DFORMAT format;
        HRESULT expected;
    };
    const Query queries[] = {{0, D3DFMT_A8, D3D_OK},
                             {D3DUSAGE_RENDERTARGET, D3DFMT_A8, D3DERR_NOTAVAILABLE},
                             {D3DUSAGE_RENDERTARGET, D3DFMT_L8, D3D_OK},
                             {D3DUSAGE_RENDERTARGET, D3DFMT_R32F, D3D_OK},
                             {D3DUSAGE_RENDERTARGET, D3DFMT_DXT1, D3DERR_NOTAVAILABLE},
                             {0, bumpFormat, D3DERR_NOTAVAILABLE},
                             {platform::gl::kUsageQueryVertexTexture, D3DFMT_A8R8G8B8, D3DERR_NOTAVAILABLE}};
    for (const Query& q : queries)
        EXPECT_EQ(m_d3d->CheckDeviceFormat(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, q.usage, D3DRTYPE_TEXTURE, q.format),
                  q.expected)
            << q.usage << " " << q.format;
}
