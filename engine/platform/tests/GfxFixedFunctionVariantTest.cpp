// The fixed-function program's variants: each draws the pixels the general program draws for its
// states, draws that differ only in states their code cannot read share one, and a key met during
// a frame is drawn by the general program until its variant is ready.

#include "GfxTestDevice.h"

#include "platform/file/LogLine.h"
#include "platform/gfx/D3DX.h"
#include "platform/gfx/FixedFunctionVariants.h"
#include "platform/gfx/RenderWindow.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace
{
using platform::gl::FixedFunctionKey;
using platform::gl::FixedFunctionVariants;

constexpr uint32_t kSize = 32;
constexpr const char* kModeVariable = "CLIENT_FIXED_FUNCTION_VARIANTS";
constexpr uint32_t kModulateAlphaAddColor = 18; // D3DTOP_MODULATEALPHA_ADDCOLOR

uint32_t FloatBits(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, sizeof(u));
    return u;
}

// A vertex in world space with everything the fixed-function stage reads.
struct FullVertex
{
    float x, y, z;
    float nx, ny, nz;
    uint32_t diffuse, specular;
    float u0, v0, u1, v1;
};
constexpr uint32_t kFullFvf = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | D3DFVF_SPECULAR | D3DFVF_TEX2;

struct ScreenVertex
{
    float x, y, z, rhw;
    uint32_t diffuse, specular;
    float u0, v0, u1, v1;
};
constexpr uint32_t kScreenFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_SPECULAR | D3DFVF_TEX2;

// Public: the state sets below draw through it.
class FixedFunctionVariant : public ::testing::Test
{
public:
    void SetUp() override
    {
        const char* before = std::getenv(kModeVariable);
        m_hadMode = before != nullptr;
        m_modeBefore = before ? before : "";
    }

    // The caller's mode stays for the tests after this one.
    void TearDown() override
    {
        Close();
        if (m_hadMode)
            setenv(kModeVariable, m_modeBefore.c_str(), 1);
        else
            unsetenv(kModeVariable);
    }

    void Open(const char* mode)
    {
        setenv(kModeVariable, mode, 1);
        m_window = platform::CreateRenderWindow("variants", kSize, kSize, false);
        ASSERT_NE(m_window, nullptr);
        ASSERT_EQ(Direct3DCreate9Ex(D3D_SDK_VERSION, &m_d3d), D3D_OK);
        D3DPRESENT_PARAMETERS pp = TestPresentParameters(m_window, kSize, kSize);
        ASSERT_EQ(m_d3d->CreateDeviceEx(0, D3DDEVTYPE_HAL, m_window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &pp, nullptr,
                                        &m_device),
                  D3D_OK);
        m_device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        m_device->SetRenderState(D3DRS_ZENABLE, 0);
        m_device->SetRenderState(D3DRS_LIGHTING, 0);
        m_textures[0] = Gradient(0);
        m_textures[1] = Gradient(1);
    }

    void Close()
    {
        if (m_device)
            for (uint32_t s = 0; s < 2; ++s)
                m_device->SetTexture(s, nullptr);
        for (IDirect3DTexture9*& t : m_textures)
        {
            if (t)
                t->Release();
            t = nullptr;
        }
        if (m_device)
            m_device->Release();
        if (m_d3d)
            m_d3d->Release();
        m_device = nullptr;
        m_d3d = nullptr;
        if (m_window)
            platform::DestroyRenderWindow(m_window);
        m_window = nullptr;
    }

    // A 4x4 texture whose texels differ in every channel, alpha included.
    IDirect3DTexture9* Gradient(uint32_t seed)
    {
        std::vector<uint32_t> texels(16);
        for (uint32_t k = 0; k < 16; ++k)
        {
            const uint32_t a = 40 + 13 * k, r = 255 - 15 * k, g = (60 * k + 90 * seed) & 0xFF, b = 17 * k;
            texels[k] = a << 24 | r << 16 | g << 8 | b;
        }
        IDirect3DTexture9* texture = ArgbTexture(m_device, 4, 4, texels);
        EXPECT_NE(texture, nullptr);
        return texture;
    }

    void Stage(uint32_t stage, uint32_t colorOp, uint32_t arg1, uint32_t arg2, uint32_t alphaOp, uint32_t alphaArg1,
               uint32_t alphaArg2)
    {
        m_device->SetTextureStageState(stage, D3DTSS_COLOROP, colorOp);
        m_device->SetTextureStageState(stage, D3DTSS_COLORARG1, arg1);
        m_device->SetTextureStageState(stage, D3DTSS_COLORARG2, arg2);
        m_device->SetTextureStageState(stage, D3DTSS_ALPHAOP, alphaOp);
        m_device->SetTextureStageState(stage, D3DTSS_ALPHAARG1, alphaArg1);
        m_device->SetTextureStageState(stage, D3DTSS_ALPHAARG2, alphaArg2);
    }

    // A quad over the back buffer whose corners differ in colour, depth and coordinates.
    void ScreenQuad()
    {
        const float s = float(kSize);
        const ScreenVertex v[4] = {{0, 0, 0.1f, 1, 0xFF2040F0u, 0x80102030u, 0, 0, 1, 1},
                                   {s, 0, 0.4f, 1, 0x8040F020u, 0x40302010u, 1, 0, 0, 1},
                                   {0, s, 0.6f, 1, 0xC0F02040u, 0xC0203010u, 0, 1, 1, 0},
                                   {s, s, 0.9f, 1, 0x20808080u, 0x00101010u, 1, 1, 0, 0}};
        m_device->SetFVF(kScreenFvf);
        ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(ScreenVertex)), D3D_OK);
    }

    // The same quad in world space, seen through a perspective camera, with normals that differ.
    void WorldQuad()
    {
        D3DXMATRIX identity, view, projection;
        D3DXMatrixIdentity(&identity);
        const D3DXVECTOR3 eye(0, 0, 3), at(0, 0, 0), up(0, 1, 0);
        D3DXMatrixLookAtRH(&view, &eye, &at, &up);
        D3DXMatrixPerspectiveFovRH(&projection, 1.2f, 1.0f, 0.5f, 10.0f);
        m_device->SetTransform(D3DTS_WORLD, &identity);
        m_device->SetTransform(D3DTS_VIEW, &view);
        m_device->SetTransform(D3DTS_PROJECTION, &projection);
        const FullVertex v[4] = {{-1.2f, 1.2f, 0.5f, -0.3f, 0.2f, 1, 0xFF2040F0u, 0x80102030u, 0, 0, 1, 1},
                                 {1.2f, 1.2f, -0.5f, 0.3f, 0.2f, 1, 0x8040F020u, 0x40302010u, 1, 0, 0, 1},
                                 {-1.2f, -1.2f, 0.5f, -0.2f, -0.3f, 1, 0xC0F02040u, 0xC0203010u, 0, 1, 1, 0},
                                 {1.2f, -1.2f, -0.5f, 0.2f, -0.3f, 1, 0x20808080u, 0x00101010u, 1, 1, 0, 0}};
        m_device->SetFVF(kFullFvf);
        ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(FullVertex)), D3D_OK);
    }

    void Lights()
    {
        D3DLIGHT9 directional{}, point{}, spot{};
        directional.Type = D3DLIGHT_DIRECTIONAL;
        directional.Diffuse = {0.6f, 0.5f, 0.4f, 1};
        directional.Specular = {1, 1, 1, 1};
        directional.Direction = {0.3f, -0.2f, -1};
        point.Type = D3DLIGHT_POINT;
        point.Diffuse = {0.2f, 0.7f, 0.3f, 1};
        point.Ambient = {0.1f, 0.1f, 0.2f, 1};
        point.Position = {1, 1, 2};
        point.Range = 20;
        point.Attenuation0 = 0.5f;
        point.Attenuation1 = 0.2f;
        spot = point;
        spot.Type = D3DLIGHT_SPOT;
        spot.Position = {-1, 0, 2};
        spot.Direction = {0.4f, 0, -1};
        spot.Theta = 0.5f;
        spot.Phi = 1.5f;
        spot.Falloff = 1.5f;
        m_device->SetLight(0, &directional);
        m_device->SetLight(1, &point);
        m_device->SetLight(2, &spot);
        for (uint32_t i = 0; i < 3; ++i)
            m_device->LightEnable(i, 1);
        D3DMATERIAL9 material{};
        material.Diffuse = {0.9f, 0.8f, 0.7f, 0.6f};
        material.Ambient = {0.3f, 0.4f, 0.5f, 1};
        material.Specular = {0.8f, 0.8f, 0.9f, 1};
        material.Emissive = {0.05f, 0.1f, 0, 0};
        material.Power = 6;
        m_device->SetMaterial(&material);
        m_device->SetRenderState(D3DRS_LIGHTING, 1);
        m_device->SetRenderState(D3DRS_AMBIENT, 0xFF303030u);
    }

    std::vector<uint32_t> BackBuffer()
    {
        std::vector<uint32_t> pixels;
        uint32_t w = 0, h = 0;
        EXPECT_TRUE(m_device->ReadBackBuffer(pixels, w, h));
        return pixels;
    }

    // The program a draw just used.
    static GLint CurrentProgram()
    {
        GLint program = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        return program;
    }
    // A variant has the stage states as constants, where the general program reads uniforms.
    static bool DrawnByAVariant() { return glGetUniformLocation(GLuint(CurrentProgram()), "u_colorOp[0]") < 0; }

    HWND m_window = nullptr;
    IDirect3D9Ex* m_d3d = nullptr;
    IDirect3DDevice9Ex* m_device = nullptr;
    IDirect3DTexture9* m_textures[2] = {};
    bool m_hadMode = false;
    std::string m_modeBefore;
};

using Fixture = FixedFunctionVariant;

struct StateSet
{
    const char* name;
    std::function<void(Fixture&)> draw;
};

// The state sets the variants are compared on: each stage operation family, both stages, the
// temp register, alpha test, fog of both kinds, lighting with every light type, specular, flat
// shading, texture coordinate generation and projected transforms.
const std::vector<StateSet>& StateSets()
{
    static const std::vector<StateSet> sets = {
        {"untextured default stages", [](Fixture& t) { t.ScreenQuad(); }},
        {"texture modulated by diffuse",
         [](Fixture& t) {
             t.m_device->SetTexture(0, t.m_textures[0]);
             t.Stage(0, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
             t.ScreenQuad();
         }},
        {"two stages, add signed and blend by texture alpha, complements",
         [](Fixture& t) {
             t.m_device->SetTexture(0, t.m_textures[0]);
             t.m_device->SetTexture(1, t.m_textures[1]);
             t.Stage(0, D3DTOP_ADDSIGNED, D3DTA_TEXTURE, D3DTA_DIFFUSE | D3DTA_COMPLEMENT, D3DTOP_SELECTARG1,
                     D3DTA_TEXTURE | D3DTA_ALPHAREPLICATE, D3DTA_DIFFUSE);
             t.Stage(1, D3DTOP_BLENDTEXTUREALPHA, D3DTA_TEXTURE, D3DTA_CURRENT, D3DTOP_ADD, D3DTA_TEXTURE,
                     D3DTA_CURRENT);
             t.m_device->SetTextureStageState(1, D3DTSS_TEXCOORDINDEX, 1);
             t.ScreenQuad();
         }},
        {"temp register, lerp and multiply-add with a texture factor",
         [](Fixture& t) {
             t.m_device->SetTexture(0, t.m_textures[0]);
             t.m_device->SetTexture(1, t.m_textures[1]);
             t.m_device->SetRenderState(D3DRS_TEXTUREFACTOR, 0x9060A030u);
             t.Stage(0, D3DTOP_LERP, D3DTA_TEXTURE, D3DTA_TFACTOR, D3DTOP_MULTIPLYADD, D3DTA_TEXTURE, D3DTA_DIFFUSE);
             t.m_device->SetTextureStageState(0, D3DTSS_COLORARG0, D3DTA_DIFFUSE);
             t.m_device->SetTextureStageState(0, D3DTSS_ALPHAARG0, D3DTA_SPECULAR);
             t.m_device->SetTextureStageState(0, D3DTSS_RESULTARG, D3DTA_TEMP);
             t.Stage(1, D3DTOP_MODULATE2X, D3DTA_TEMP, D3DTA_TEXTURE, D3DTOP_SUBTRACT, D3DTA_TEMP, D3DTA_TEXTURE);
             t.ScreenQuad();
         }},
        {"dot product and an unbound second stage",
         [](Fixture& t) {
             t.m_device->SetTexture(0, t.m_textures[0]);
             t.Stage(0, D3DTOP_DOTPRODUCT3, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_SELECTARG2, D3DTA_TEXTURE,
                     D3DTA_DIFFUSE);
             t.Stage(1, kModulateAlphaAddColor, D3DTA_TEXTURE, D3DTA_CURRENT, D3DTOP_MODULATE, D3DTA_TEXTURE,
                     D3DTA_CURRENT);
             t.ScreenQuad();
         }},
        {"alpha test greater-equal, specular added, flat shading",
         [](Fixture& t) {
             t.m_device->SetTexture(0, t.m_textures[0]);
             t.m_device->SetRenderState(D3DRS_ALPHATESTENABLE, 1);
             t.m_device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
             t.m_device->SetRenderState(D3DRS_ALPHAREF, 0x70);
             t.m_device->SetRenderState(D3DRS_SPECULARENABLE, 1);
             t.m_device->SetRenderState(D3DRS_SHADEMODE, D3DSHADE_FLAT);
             t.ScreenQuad();
         }},
        {"table fog of pretransformed vertices",
         [](Fixture& t) {
             t.m_device->SetTexture(0, t.m_textures[0]);
             t.m_device->SetRenderState(D3DRS_FOGENABLE, 1);
             t.m_device->SetRenderState(D3DRS_FOGCOLOR, 0xFF4080C0u);
             t.m_device->SetRenderState(D3DRS_FOGTABLEMODE, D3DFOG_LINEAR);
             t.m_device->SetRenderState(D3DRS_FOGSTART, FloatBits(0.2f));
             t.m_device->SetRenderState(D3DRS_FOGEND, FloatBits(0.8f));
             t.ScreenQuad();
         }},
        {"vertex fog by range, exponential, transformed",
         [](Fixture& t) {
             t.m_device->SetTexture(0, t.m_textures[0]);
             t.m_device->SetRenderState(D3DRS_FOGENABLE, 1);
             t.m_device->SetRenderState(D3DRS_FOGCOLOR, 0xFFC08040u);
             t.m_device->SetRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_EXP);
             t.m_device->SetRenderState(D3DRS_RANGEFOGENABLE, 1);
             t.m_device->SetRenderState(D3DRS_FOGDENSITY, FloatBits(0.3f));
             t.WorldQuad();
         }},
        {"table fog by eye distance, exponential squared",
         [](Fixture& t) {
             t.m_device->SetRenderState(D3DRS_FOGENABLE, 1);
             t.m_device->SetRenderState(D3DRS_FOGCOLOR, 0xFF20A020u);
             t.m_device->SetRenderState(D3DRS_FOGTABLEMODE, D3DFOG_EXP2);
             t.m_device->SetRenderState(D3DRS_FOGDENSITY, FloatBits(0.35f));
             t.WorldQuad();
         }},
        {"three lights of every type with specular and a local viewer",
         [](Fixture& t) {
             t.Lights();
             t.m_device->SetRenderState(D3DRS_SPECULARENABLE, 1);
             t.m_device->SetRenderState(D3DRS_LOCALVIEWER, 1);
             t.m_device->SetRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1);
             t.m_device->SetRenderState(D3DRS_SPECULARMATERIALSOURCE, D3DMCS_COLOR2);
             t.WorldQuad();
         }},
        {"one light, a textured material, normals normalised",
         [](Fixture& t) {
             t.Lights();
             t.m_device->LightEnable(1, 0);
             t.m_device->LightEnable(2, 0);
             t.m_device->SetRenderState(D3DRS_NORMALIZENORMALS, 1);
             t.m_device->SetTexture(0, t.m_textures[1]);
             t.WorldQuad();
         }},
        {"camera-space position coordinates, transformed by two",
         [](Fixture& t) {
             t.m_device->SetTexture(0, t.m_textures[0]);
             D3DXMATRIX m;
             D3DXMatrixScaling(&m, 0.4f, 0.3f, 1);
             m.m[3][0] = 0.5f;
             m.m[3][1] = 0.5f;
             t.m_device->SetTransform(D3DTS_TEXTURE0, &m);
             t.m_device->SetTextureStageState(0, D3DTSS_TEXCOORDINDEX, D3DTSS_TCI_CAMERASPACEPOSITION);
             t.m_device->SetTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
             t.WorldQuad();
         }},
        {"projected coordinates and reflection vectors",
         [](Fixture& t) {
             t.m_device->SetTexture(0, t.m_textures[0]);
             t.m_device->SetTexture(1, t.m_textures[1]);
             D3DXMATRIX m;
             D3DXMatrixIdentity(&m);
             m.m[0][2] = 0.7f;
             m.m[2][2] = 1.0f;
             t.m_device->SetTransform(D3DTS_TEXTURE0, &m);
             t.m_device->SetTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT3 | D3DTTFF_PROJECTED);
             t.Stage(1, D3DTOP_ADDSMOOTH, D3DTA_TEXTURE, D3DTA_CURRENT, D3DTOP_SELECTARG2, D3DTA_TEXTURE,
                     D3DTA_CURRENT);
             t.m_device->SetTextureStageState(1, D3DTSS_TEXCOORDINDEX, D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR);
             t.WorldQuad();
         }},
        {"reflection vectors without a local viewer",
         [](Fixture& t) {
             t.m_device->SetTexture(0, t.m_textures[0]);
             t.m_device->SetRenderState(D3DRS_LOCALVIEWER, 0);
             t.m_device->SetTextureStageState(0, D3DTSS_TEXCOORDINDEX, D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR);
             t.WorldQuad();
         }},
    };
    return sets;
}

// Each state set drawn on a device of its own, so that no state of one set stays for the next.
std::vector<uint32_t> Draw(Fixture& t, const char* mode, const StateSet& set, bool variant)
{
    t.Open(mode);
    if (!t.m_device)
        return {};
    static std::vector<std::string> lines;
    lines.clear();
    platform::SetLogLineSink([](const char* line) { lines.emplace_back(line); });
    t.m_device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF102030u, 1.0f, 0);
    set.draw(t);
    EXPECT_EQ(Fixture::DrawnByAVariant(), variant);
    std::vector<uint32_t> pixels = t.BackBuffer();
    platform::SetLogLineSink(nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{});
    t.Close();
    return pixels;
}

TEST_F(FixedFunctionVariant, EachVariantDrawsTheGeneralProgramsPixels)
{
    for (const StateSet& set : StateSets())
    {
        SCOPED_TRACE(set.name);
        const std::vector<uint32_t> general = Draw(*this, "off", set, false);
        const std::vector<uint32_t> variant = Draw(*this, "at-once", set, true);
        ASSERT_EQ(general.size(), size_t(kSize * kSize));
        ASSERT_EQ(variant.size(), general.size());
        size_t differing = 0;
        for (size_t i = 0; i < general.size(); ++i)
            differing += general[i] != variant[i];
        EXPECT_EQ(differing, 0u) << "first pixel " << std::hex << general[0] << " against " << variant[0];
    }
}

// A key first met in a frame is drawn by the general program for the rest of that frame; its
// variant is built after the frame and takes over once the driver has linked it. Keys met in one
// frame are built in the order they were met, at least one after each frame.
TEST_F(FixedFunctionVariant, TheGeneralProgramDrawsUntilTheVariantIsReady)
{
    Open("between-frames");
    ASSERT_NE(m_device, nullptr);
    m_device->SetTexture(0, m_textures[0]);
    const auto first = [this] {
        m_device->SetRenderState(D3DRS_ALPHATESTENABLE, 0);
        ScreenQuad();
    };
    const auto second = [this] {
        m_device->SetRenderState(D3DRS_ALPHATESTENABLE, 1);
        ScreenQuad();
    };
    first();
    EXPECT_FALSE(DrawnByAVariant());
    const GLint general = CurrentProgram();
    second();
    EXPECT_EQ(CurrentProgram(), general);
    first();
    EXPECT_EQ(CurrentProgram(), general);

    // The driver may link on threads of its own: the general program draws until it is done, a
    // frame at a time, so that no frame grows long enough to hold the variant back.
    ASSERT_EQ(m_device->PresentEx(nullptr, nullptr, nullptr, nullptr, 0), D3D_OK);
    first();
    while (CurrentProgram() == general)
    {
        ASSERT_EQ(m_device->PresentEx(nullptr, nullptr, nullptr, nullptr, 0), D3D_OK);
        first();
    }
    EXPECT_TRUE(DrawnByAVariant());
    const GLint variant = CurrentProgram();
    // The second key was started after the same frame, or waits for the next one's end.
    ASSERT_EQ(m_device->PresentEx(nullptr, nullptr, nullptr, nullptr, 0), D3D_OK);
    second();
    while (CurrentProgram() == general)
    {
        ASSERT_EQ(m_device->PresentEx(nullptr, nullptr, nullptr, nullptr, 0), D3D_OK);
        second();
    }
    EXPECT_TRUE(DrawnByAVariant());
    EXPECT_NE(CurrentProgram(), variant);
    first();
    EXPECT_EQ(CurrentProgram(), variant);
}

// The drawing thread's processor time as the first-draw tests set it.
uint64_t g_heldCpuNs = 0;
uint64_t HeldCpuClock()
{
    return g_heldCpuNs;
}

FixedFunctionKey AlphaTestKey(int32_t function)
{
    FixedFunctionKey key;
    key.vertex.pretransformed = 1;
    key.pixel.colorOp[0] = D3DTOP_MODULATE;
    key.pixel.colorArg1[0] = D3DTA_TEXTURE;
    key.pixel.colorArg2[0] = D3DTA_DIFFUSE;
    key.pixel.alphaOp[0] = D3DTOP_SELECTARG1;
    key.pixel.alphaArg1[0] = D3DTA_TEXTURE;
    key.pixel.texBound[0] = 1;
    key.pixel.colorOp[1] = D3DTOP_DISABLE;
    key.pixel.alphaTest = 1;
    key.pixel.alphaFunc = function;
    return key;
}

// The rasteriser generates a variant's code at its first draws, on the drawing thread: new
// variants draw for the first time in a frame while the frame's first draws have used little
// processor time, and not in a frame that has used much of it already; variants drawn before
// draw on whatever the frame costs.
TEST_F(FixedFunctionVariant, FirstDrawsWaitWhileTheirFrameIsCostly)
{
    Open("off");
    ASSERT_NE(m_device, nullptr);
    FixedFunctionVariants variants;
    variants.Initialise(FixedFunctionVariants::Mode::BetweenFrames);
    g_heldCpuNs = 1'000'000'000;
    variants.SetCpuClock(HeldCpuClock);
    const FixedFunctionKey keys[] = {AlphaTestKey(D3DCMP_LESS), AlphaTestKey(D3DCMP_EQUAL),
                                     AlphaTestKey(D3DCMP_GREATER), AlphaTestKey(D3DCMP_NOTEQUAL)};
    for (const FixedFunctionKey& key : keys)
        EXPECT_EQ(variants.Find(key), nullptr) << "a key met in a frame waits for its end";
    // With the clock held every waiting key is built within the budget after the frame.
    variants.BuildWaiting();
    variants.FinishLinking();

    struct FirstDraw
    {
        uint64_t costNs; // processor time the first draw takes
        bool drawn;      // whether the key draws by its variant in this frame
    };
    // One frame: the first draw always goes; cheap ones follow until they add up to the budget.
    const FirstDraw frame[] = {{3'000'000, true}, {6'000'000, true}, {1'000'000, false}, {0, false}};
    for (size_t i = 0; i < std::size(keys); ++i)
    {
        SCOPED_TRACE(i);
        const bool drawn = variants.Find(keys[i]) != nullptr;
        EXPECT_EQ(drawn, frame[i].drawn);
        if (drawn)
            g_heldCpuNs += frame[i].costNs;
        variants.EndDraw();
    }
    variants.BuildWaiting();

    // A frame that has used much processor time before its draws (it loaded a map) draws no new
    // variant, but the variants it drew before.
    g_heldCpuNs += 45'000'000;
    EXPECT_EQ(variants.Find(keys[2]), nullptr);
    variants.EndDraw();
    EXPECT_NE(variants.Find(keys[0]), nullptr);
    variants.EndDraw();
    variants.BuildWaiting();

    // The next ordinary frame draws the waiting ones.
    EXPECT_NE(variants.Find(keys[2]), nullptr);
    variants.EndDraw();
    EXPECT_NE(variants.Find(keys[3]), nullptr);
    variants.EndDraw();
    variants.Destroy();
}

TEST_F(FixedFunctionVariant, OffLeavesEveryDrawToTheGeneralProgram)
{
    Open("off");
    ASSERT_NE(m_device, nullptr);
    for (int frame = 0; frame < 3; ++frame)
    {
        ScreenQuad();
        EXPECT_FALSE(DrawnByAVariant());
        ASSERT_EQ(m_device->PresentEx(nullptr, nullptr, nullptr, nullptr, 0), D3D_OK);
    }
}

// The measuring anchor draws every quad as the first stage's texture times the vertex colour,
// whatever the stages say: what the general program draws with that one operation.
TEST_F(FixedFunctionVariant, TheMinimalAnchorModulatesTheTextureWhateverTheStages)
{
    const StateSet modulate{"modulate", [](Fixture& t) {
                                t.m_device->SetTexture(0, t.m_textures[0]);
                                t.Stage(0, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_MODULATE,
                                        D3DTA_TEXTURE, D3DTA_DIFFUSE);
                                t.ScreenQuad();
                            }};
    const StateSet other{"other stages and fog", [](Fixture& t) {
                             t.m_device->SetTexture(0, t.m_textures[0]);
                             t.m_device->SetTexture(1, t.m_textures[1]);
                             t.Stage(0, D3DTOP_ADD, D3DTA_TEXTURE, D3DTA_SPECULAR, D3DTOP_SELECTARG2, D3DTA_TEXTURE,
                                     D3DTA_SPECULAR);
                             t.Stage(1, D3DTOP_MODULATE4X, D3DTA_TEXTURE, D3DTA_CURRENT, D3DTOP_SELECTARG1,
                                     D3DTA_TEXTURE, D3DTA_CURRENT);
                             t.m_device->SetRenderState(D3DRS_FOGENABLE, 1);
                             t.m_device->SetRenderState(D3DRS_FOGTABLEMODE, D3DFOG_EXP);
                             t.ScreenQuad();
                         }};
    const std::vector<uint32_t> general = Draw(*this, "off", modulate, false);
    const std::vector<uint32_t> anchor = Draw(*this, "minimal-anchor", other, true);
    ASSERT_EQ(general.size(), size_t(kSize * kSize));
    EXPECT_EQ(anchor, general);
}

// Keys that differ only where their code cannot read share a variant; keys that differ in what
// the code reads do not.
TEST(FixedFunctionKey, NormalisedKeepsOnlyWhatTheCodeReads)
{
    FixedFunctionKey base;
    base.pixel.colorOp[0] = D3DTOP_MODULATE;
    base.pixel.colorArg1[0] = D3DTA_TEXTURE;
    base.pixel.alphaOp[0] = D3DTOP_SELECTARG1;
    base.pixel.texBound[0] = 1;
    base.pixel.colorOp[1] = D3DTOP_DISABLE;
    base.vertex.lighting = 1;
    base.vertex.lightCount = 1;
    base.vertex.lightType[0] = D3DLIGHT_DIRECTIONAL;
    struct Case
    {
        const char* name;
        std::function<void(FixedFunctionKey&)> change;
        bool shared;
    };
    const Case cases[] = {
        {"arguments of the disabled second stage", [](FixedFunctionKey& k) { k.pixel.colorArg1[1] = D3DTA_TEMP; },
         true},
        {"the second stage's texture", [](FixedFunctionKey& k) { k.pixel.texBound[1] = 1; }, true},
        {"coordinates of the disabled stage", [](FixedFunctionKey& k) { k.vertex.texGen[1] = 2; }, true},
        {"the alpha function without the alpha test", [](FixedFunctionKey& k) { k.pixel.alphaFunc = D3DCMP_LESS; },
         true},
        {"vertex fog mode without fog", [](FixedFunctionKey& k) { k.vertex.vertexFogMode = D3DFOG_EXP; }, true},
        {"a light type past the lights", [](FixedFunctionKey& k) { k.vertex.lightType[3] = D3DLIGHT_SPOT; }, true},
        {"the local viewer without highlights or reflections", [](FixedFunctionKey& k) { k.vertex.localViewer = 1; },
         true},

        {"lights of pretransformed vertices",
         [](FixedFunctionKey& k) {
             k.vertex.pretransformed = 1;
             k.vertex.lightCount = 2;
         },
         false},
        {"the first stage's operation", [](FixedFunctionKey& k) { k.pixel.colorOp[0] = D3DTOP_ADD; }, false},
        {"the alpha test", [](FixedFunctionKey& k) { k.pixel.alphaTest = 1; }, false},
        {"a second light", [](FixedFunctionKey& k) { k.vertex.lightCount = 2; }, false},
        {"fog", [](FixedFunctionKey& k) { k.pixel.fogMode = 4; }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        FixedFunctionKey changed = base;
        c.change(changed);
        EXPECT_EQ(changed.Normalised() == base.Normalised(), c.shared);
    }
    // The local viewer moves the eye of generated reflections and of specular highlights.
    FixedFunctionKey reflecting = base, highlighting = base;
    reflecting.vertex.texGen[0] = 3;
    highlighting.vertex.specularEnable = 1;
    for (const FixedFunctionKey& far : {reflecting, highlighting})
    {
        FixedFunctionKey local = far;
        local.vertex.localViewer = 1;
        EXPECT_NE(local.Normalised(), far.Normalised());
    }
    // Pretransformed vertices are not lit, whatever the lights.
    FixedFunctionKey lit = base, unlit = base;
    lit.vertex.pretransformed = unlit.vertex.pretransformed = 1;
    unlit.vertex.lighting = 0;
    EXPECT_EQ(lit.Normalised(), unlit.Normalised());
}
} // namespace
