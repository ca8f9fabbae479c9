/*
 * Runs small shaders through the device layer and checks the drawn pixels against values worked
 * out on the CPU. Text goes through the assembler to tokens, tokens become a shader object that
 * the fixture owns, and the shader is drawn on a quad over the whole target, whose centre pixel is
 * read back. Constants carry the inputs; like the other states they stay on the device between
 * cases, so a test sets what its shader reads before it draws. The tests after the drawing ones
 * cover capabilities, read-back of state, refused streams, logging and the translator on its own.
 */
#include "platform/file/LogLine.h"
#include "platform/gfx/D3DInterfaces.h"
#include "platform/gfx/RenderWindow.h"
#include "platform/gfx/ShaderTranslator.h"

#include "ShaderAssembler.h"

#include "GfxTestDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace
{
using Vec4 = std::array<float, 4>;

// The programmable stages of the device layer, instruction by instruction: each case runs a
// small shader on a full-screen quad and compares the pixel with the value computed here from
// the same inputs (constants c0..c3). Outputs are read back through an 8-bit back buffer, so
// every case keeps its result within 0..1.
class GfxShader : public ::testing::Test
{
protected:
    // Small, because a single pixel near the middle is normally enough. The quad gives each pixel
    // the same constant inputs, so which one is read hardly matters.
    static constexpr uint32_t kSize = 16;

    void SetUp() override
    {
        m_window = platform::CreateRenderWindow("gfx shader test", kSize, kSize, false);
        ASSERT_NE(m_window, nullptr);
        ASSERT_EQ(Direct3DCreate9Ex(D3D_SDK_VERSION, &m_d3d), D3D_OK);
        D3DPRESENT_PARAMETERS pp = TestPresentParameters(m_window, kSize, kSize);
        ASSERT_EQ(m_d3d->CreateDeviceEx(0, D3DDEVTYPE_HAL, m_window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &pp, nullptr,
                                        &m_device),
                  D3D_OK);
        // Culling, the depth test and lighting are off, so neither the winding of the quad nor its
        // depth decides whether it appears. The depth test is switched on again by the one test
        // that needs it.
        m_device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        m_device->SetRenderState(D3DRS_ZENABLE, 0);
        m_device->SetRenderState(D3DRS_LIGHTING, 0);
        // One stream with a three-float position. The vertex stage fills the missing w with 1, so
        // the coordinates are clip space positions as they stand.
        const D3DVERTEXELEMENT9 elements[] = {{0, 0, D3DDECLTYPE_FLOAT3, 0, D3DDECLUSAGE_POSITION, 0}, D3DDECL_END()};
        ASSERT_EQ(m_device->CreateVertexDeclaration(elements, &m_declaration), D3D_OK);
    }

    // Objects made through the device go before the device. The pointers are null when SetUp
    // stopped early, which GoogleTest follows with this call all the same.
    void TearDown() override
    {
        for (IUnknownObject* o : m_owned)
            o->Release();
        if (m_declaration)
            m_declaration->Release();
        if (m_device)
            m_device->Release();
        if (m_d3d)
            m_d3d->Release();
        platform::DestroyRenderWindow(m_window);
    }

    // A text that does not assemble is reported here with its source and gives back whatever
    // tokens there are, so the caller's own checks run as well.
    static std::vector<uint32_t> Tokens(const std::string& text)
    {
        std::vector<uint32_t> tokens;
        std::string error;
        EXPECT_TRUE(shaderasm::Assemble(text, tokens, error)) << error << "\n" << text;
        return tokens;
    }

    // The returned pointer is borrowed: the fixture holds the reference and releases it in
    // TearDown, so a test that releases a shader itself has to take it out of m_owned first.
    // Returns null when creation failed. The checks are EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    IDirect3DVertexShader9* VertexShader(const std::string& text)
    {
        const std::vector<uint32_t> tokens = Tokens(text);
        IDirect3DVertexShader9* shader = nullptr;
        EXPECT_EQ(m_device->CreateVertexShaderFromTokens(tokens.data(), tokens.size(), &shader), D3D_OK) << text;
        if (shader)
            m_owned.push_back(shader);
        return shader;
    }

    // Works like VertexShader, with the same ownership. Tests check the result for null before
    // they bind it, since a null pixel shader would select the fixed-function stages and draw
    // something else.
    IDirect3DPixelShader9* PixelShader(const std::string& text)
    {
        const std::vector<uint32_t> tokens = Tokens(text);
        IDirect3DPixelShader9* shader = nullptr;
        EXPECT_EQ(m_device->CreatePixelShaderFromTokens(tokens.data(), tokens.size(), &shader), D3D_OK) << text;
        if (shader)
            m_owned.push_back(shader);
        return shader;
    }

    // A quad over the whole target, in clip space.
    void DrawQuad()
    {
        // Wound as a strip: lower left, lower right, upper left, upper right. The depth of 0.5 is
        // what the depth test further down compares against.
        const float quad[4][3] = {{-1, -1, 0.5f}, {1, -1, 0.5f}, {-1, 1, 0.5f}, {1, 1, 0.5f}};
        m_device->SetVertexDeclaration(m_declaration);
        ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(quad[0])), D3D_OK);
    }

    // Reads the whole back buffer on each call. at() throws when the read-back failed and left too
    // few pixels.
    uint32_t Pixel(uint32_t x, uint32_t y)
    {
        std::vector<uint32_t> pixels;
        uint32_t w = 0, h = 0;
        EXPECT_TRUE(m_device->ReadBackBuffer(pixels, w, h));
        return pixels.at(size_t(y) * w + x);
    }

    // Reorders the packed ARGB value to red, green, blue, alpha, the order of a shader register's
    // x, y, z, w. 0xFF0000FF becomes (0, 0, 1, 1).
    static Vec4 ToVec4(uint32_t argb)
    {
        return {float((argb >> 16) & 255) / 255.0f, float((argb >> 8) & 255) / 255.0f, float(argb & 255) / 255.0f,
                float(argb >> 24) / 255.0f};
    }

    // Every component of the centre pixel within 1.5/255 of the expected value.
    void ExpectCentre(const Vec4& expected, const std::string& what)
    {
        const Vec4 got = ToVec4(Pixel(kSize / 2, kSize / 2));
        // The expected value is clamped as the 8-bit target clamps it, so a case may state a
        // result outside 0..1. A tolerance of one and a half steps absorbs the rounding to 8 bits.
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(got[k], std::clamp(expected[k], 0.0f, 1.0f), 1.5f / 255.0f) << what << " component " << k;
    }

    // Transparent black in all four channels, so a pixel that nothing was drawn to reads as
    // exactly zero. Depth is left alone.
    void Clear() { m_device->Clear(0, nullptr, D3DCLEAR_TARGET, 0x00000000u, 1.0f, 0); }

    HWND m_window = nullptr;
    IDirect3D9Ex* m_d3d = nullptr;
    IDirect3DDevice9Ex* m_device = nullptr;
    IDirect3DVertexDeclaration9* m_declaration = nullptr;
    // One reference for each entry, given back in TearDown. Textures, buffers and declarations
    // made by the tests are added as well.
    std::vector<IUnknownObject*> m_owned;
};

// Hands the position through and writes no other output, for pixel shaders that take their inputs
// from constants.
const char* const kPassVertex = "vs_3_0\ndcl_position v0\ndcl_position o0\nmov o0, v0\n";

struct Case
{
    const char* name;
    const char* body; // pixel shader 3.0 lines; the result goes to oC0
    // Registers c0 to c3; those a case does not list are zero, and several bodies use c3 as a zero
    // to start a sum from.
    Vec4 c[4];
    // Gets the same four registers the shader was given. Cases with simple numbers ignore them and
    // return the result worked out by hand.
    std::function<Vec4(const Vec4* c)> expected;
};

Vec4 Splat(float v)
{
    return {v, v, v, v};
}
float Dot3(const Vec4& a, const Vec4& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
float Dot4(const Vec4& a, const Vec4& b)
{
    return Dot3(a, b) + a[3] * b[3];
}

// Each body tests one instruction or one piece of syntax, and the numbers are chosen so that a
// likely mix-up changes the result: a 9 marks a component the instruction must not read, and equal
// values sit on the boundary of a comparison.
const Case kPixelCases[] = {
    {"mov", "mov oC0, c0", {{0.1f, 0.2f, 0.3f, 0.4f}}, [](const Vec4* c) { return c[0]; }},
    {"add",
     "add oC0, c0, c1",
     {{0.1f, 0.2f, 0.3f, 0.4f}, {0.3f, 0.1f, 0.5f, 0.2f}},
     [](const Vec4* c) {
         return Vec4{0.4f, 0.3f, 0.8f, 0.6f};
     }},
    {"sub",
     "sub oC0, c0, c1",
     {{0.9f, 0.5f, 0.3f, 1.0f}, {0.3f, 0.1f, 0.2f, 0.5f}},
     [](const Vec4*) {
         return Vec4{0.6f, 0.4f, 0.1f, 0.5f};
     }},
    {"mul",
     "mul oC0, c0, c1",
     {{0.5f, 0.8f, 1.0f, 0.2f}, {0.5f, 0.5f, 0.25f, 1.0f}},
     [](const Vec4*) {
         return Vec4{0.25f, 0.4f, 0.25f, 0.2f};
     }},
    {"mad",
     "mad oC0, c0, c1, c2",
     {{0.5f, 0.8f, 1.0f, 0.2f}, {0.5f, 0.5f, 0.25f, 1.0f}, {0.1f, 0.1f, 0.1f, 0.1f}},
     [](const Vec4*) {
         // For x this is 0.5 * 0.5 + 0.1 = 0.35.
         return Vec4{0.35f, 0.5f, 0.35f, 0.3f};
     }},
    {"rcp uses the replicated component",
     "rcp oC0, c0.y",
     {{0.5f, 4.0f, 2.0f, 8.0f}},
     [](const Vec4*) { return Splat(0.25f); }},
    {"rcp without a swizzle reads w",
     "rcp oC0, c0",
     {{0.5f, 4.0f, 2.0f, 8.0f}},
     [](const Vec4*) { return Splat(0.125f); }},
    {"rsq takes the absolute value", "rsq oC0, c0.x", {{-16.0f, 0, 0, 0}}, [](const Vec4*) { return Splat(0.25f); }},
    {"dp3",
     "dp3 oC0, c0, c1",
     {{0.5f, 0.25f, 0.5f, 9.0f}, {0.4f, 0.4f, 0.2f, 9.0f}},
     [](const Vec4* c) { return Splat(Dot3(c[0], c[1])); }},
    {"dp4",
     "dp4 oC0, c0, c1",
     {{0.5f, 0.25f, 0.5f, 0.5f}, {0.4f, 0.4f, 0.2f, 0.2f}},
     [](const Vec4* c) { return Splat(Dot4(c[0], c[1])); }},
    {"min",
     "min oC0, c0, c1",
     {{0.1f, 0.9f, 0.5f, 0.3f}, {0.2f, 0.4f, 0.6f, 0.1f}},
     [](const Vec4*) {
         return Vec4{0.1f, 0.4f, 0.5f, 0.1f};
     }},
    {"max",
     "max oC0, c0, c1",
     {{0.1f, 0.9f, 0.5f, 0.3f}, {0.2f, 0.4f, 0.6f, 0.1f}},
     [](const Vec4*) {
         return Vec4{0.2f, 0.9f, 0.6f, 0.3f};
     }},
    {"slt",
     "slt oC0, c0, c1",
     {{0.1f, 0.9f, 0.5f, 0.3f}, {0.2f, 0.4f, 0.5f, 0.4f}},
     [](const Vec4*) {
         // The third pair is equal, and equal is not less, so it gives 0.
         return Vec4{1, 0, 0, 1};
     }},
    {"sge",
     "sge oC0, c0, c1",
     {{0.1f, 0.9f, 0.5f, 0.3f}, {0.2f, 0.4f, 0.5f, 0.4f}},
     [](const Vec4*) {
         // The same inputs as for slt, with the opposite result in each component; the equal pair
         // counts here.
         return Vec4{0, 1, 1, 0};
     }},
    {"exp", "exp oC0, c0.z", {{0, 0, -2.0f, 0}}, [](const Vec4*) { return Splat(0.25f); }},
    {"log takes the absolute value",
     "log r0, c0.x\nmul oC0, r0, c1",
     {{-8.0f, 0, 0, 0}, {0.1f, 0.1f, 0.1f, 0.1f}},
     [](const Vec4*) { return Splat(0.3f); }},
    {"pow", "pow oC0, c0.x, c0.y", {{0.25f, 0.5f, 0, 0}}, [](const Vec4*) { return Splat(0.5f); }},
    {"lit",
     "lit oC0, c0",
     {{0.6f, 0.25f, 0, 0.5f}},
     [](const Vec4*) {
         // x is the diffuse term, y the specular base and w the exponent. The result is (1, x, y
         // to the power w, 1), and 0.25 to the power 0.5 is 0.5.
         return Vec4{1.0f, 0.6f, 0.5f, 1.0f};
     }},
    {"lit facing away",
     "lit oC0, c0",
     {{-0.6f, 0.25f, 0, 0.5f}},
     [](const Vec4*) {
         // With a negative x the specular term is 0 too, although y and the exponent are those of
         // the case above.
         return Vec4{1.0f, 0.0f, 0.0f, 1.0f};
     }},
    {"dst",
     "dst oC0, c0, c1",
     {{9, 0.5f, 0.3f, 9}, {9, 0.4f, 9, 0.7f}},
     [](const Vec4*) {
         // The result is (1, y * y, z of the first, w of the second), so 0.5 * 0.4 = 0.2. The
         // nines stand in the components that do not count.
         return Vec4{1.0f, 0.2f, 0.3f, 0.7f};
     }},
    {"lrp",
     "lrp oC0, c0, c1, c2",
     {{0.25f, 0.5f, 1.0f, 0.0f}, {1, 1, 0.2f, 1}, {0.2f, 0, 0.8f, 0.6f}},
     [](const Vec4*) {
         // The first source weighs the second against the third: 0.25 * 1 + 0.75 * 0.2 = 0.4.
         // Weights of 1 and 0 return the second and the third source unchanged.
         return Vec4{0.4f, 0.5f, 0.2f, 0.6f};
     }},
    {"frc",
     "frc oC0, c0",
     {{1.25f, -0.25f, 3.5f, 2.0f}},
     [](const Vec4*) {
         // The fraction is taken from the next lower whole number, so -0.25 gives -0.25 - (-1) =
         // 0.75 and not 0.25.
         return Vec4{0.25f, 0.75f, 0.5f, 0.0f};
     }},
    {"abs",
     "abs oC0, c0",
     {{-0.25f, 0.5f, -1.0f, 0.0f}},
     [](const Vec4*) {
         return Vec4{0.25f, 0.5f, 1.0f, 0.0f};
     }},
    {"nrm",
     "nrm r0.xyz, c0\nmov r0.w, c1.x\nmov oC0, r0",
     {{0.0f, 0.6f, 0.8f, 5.0f}, {0.5f}},
     [](const Vec4*) {
         // (0, 0.6, 0.8) already has length 1 and comes back unchanged. The 5 in w would shrink it
         // if it were counted in the length.
         return Vec4{0.0f, 0.6f, 0.8f, 0.5f};
     }},
    {"crs",
     "crs r0.xyz, c0, c1\nmov r0.w, c2.x\nmov oC0, r0",
     {{1, 0, 0, 0}, {0, 1, 0, 0}, {0.5f}},
     [](const Vec4*) {
         // The x axis crossed with the y axis gives the z axis; with the sources swapped z would
         // be -1 and read as 0.
         return Vec4{0, 0, 1, 0.5f};
     }},
    {"sincos",
     "sincos r0.xy, c0.x\nmov r0.zw, c1\nmov oC0, r0",
     {{0.5f}, {0, 0, 0.25f, 0.75f}},
     [](const Vec4*) {
         // The cosine goes to x and the sine to y, in that order; z and w come from c1.
         return Vec4{std::cos(0.5f), std::sin(0.5f), 0.25f, 0.75f};
     }},
    {"cmp",
     "cmp oC0, c0, c1, c2",
     {{-0.5f, 0.0f, 0.5f, -0.1f}, {0.1f, 0.2f, 0.3f, 0.4f}, {0.9f, 0.8f, 0.7f, 0.6f}},
     [](const Vec4*) {
         // A component of at least zero takes the second source, so the 0.0 in y selects 0.2; the
         // negative ones take the third.
         return Vec4{0.9f, 0.2f, 0.3f, 0.6f};
     }},
    {"dp2add",
     "dp2add oC0, c0, c1, c2.z",
     {{0.5f, 0.5f, 9, 9}, {0.2f, 0.4f, 9, 9}, {0, 0, 0.1f, 0}},
     [](const Vec4*) { return Splat(0.4f); }},
    {"m4x4",
     "m4x4 oC0, c0, c1",
     {{1.0f, 0.5f, 0.0f, 0.5f}, {0.2f, 0.2f, 0.2f, 0.2f}, {0.4f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.8f, 0.0f, 0.2f}},
     [](const Vec4* c) {
         // Each component is the dot product with the next register, c1 to c4: 0.4, 0.4, 0.5 and
         // 0. The last row, c4, lies outside the case's four constants and is set to zero by the
         // test.
         return Vec4{Dot4(c[0], c[1]), Dot4(c[0], c[2]), Dot4(c[0], c[3]), 0.0f};
     }},
    {"m3x3",
     "m3x3 r0.xyz, c0, c1\nmov r0.w, c0.w\nmov oC0, r0",
     {{1.0f, 0.5f, 0.5f, 0.3f}, {0.2f, 0.2f, 0.2f, 9}, {0.4f, 0, 0, 9}, {0, 0.8f, 0, 9}},
     [](const Vec4* c) {
         // The nines in w must stay out of the three-component products, which all come to 0.4.
         // The mask keeps w free for the value moved in afterwards.
         return Vec4{Dot3(c[0], c[1]), Dot3(c[0], c[2]), Dot3(c[0], c[3]), 0.3f};
     }},
    {"m3x2",
     "mov r0, c0\nm3x2 r0.xy, c0, c1\nmov oC0, r0",
     {{1.0f, 0.5f, 0.5f, 0.3f}, {0.2f, 0.2f, 0.2f, 9}, {0.4f, 0, 0, 9}},
     [](const Vec4* c) {
         // Two rows are written, so z and w of r0 keep the 0.5 and 0.3 copied from c0 before.
         return Vec4{Dot3(c[0], c[1]), Dot3(c[0], c[2]), 0.5f, 0.3f};
     }},
    {"m4x3",
     "mov r0, c0\nm4x3 r0.xyz, c0, c1\nmov oC0, r0",
     {{1.0f, 0.5f, 0.5f, 0.5f}, {0.2f, 0.2f, 0.2f, 0.2f}, {0.4f, 0, 0, 0}, {0, 0.8f, 0, 0.2f}},
     [](const Vec4* c) {
         // Three rows of four components; the w of c0 counts here and adds 0.1 to the first and
         // the third. The w of r0 survives from the first mov.
         return Vec4{Dot4(c[0], c[1]), Dot4(c[0], c[2]), Dot4(c[0], c[3]), 0.5f};
     }},
    {"m3x4",
     "m3x4 oC0, c0, c1",
     {{1.0f, 0.5f, 0.5f, 9}, {0.2f, 0.2f, 0.2f, 9}, {0.4f, 0, 0, 9}, {0, 0.8f, 0, 9}},
     [](const Vec4* c) {
         return Vec4{Dot3(c[0], c[1]), Dot3(c[0], c[2]), Dot3(c[0], c[3]), 0.0f /* c4 is zero */};
     }},
    {"swizzle and write mask",
     "mov r0, c1\nmov r0.yw, c0.wzyx\nmov oC0, r0",
     {{0.1f, 0.2f, 0.3f, 0.4f}, {0.9f, 0.8f, 0.7f, 0.6f}},
     [](const Vec4*) {
         // The swizzle turns c0 into (0.4, 0.3, 0.2, 0.1), and the mask then picks by position: y
         // gets 0.3 and w gets 0.1. x and z keep the values of c1.
         return Vec4{0.9f, 0.3f, 0.7f, 0.1f};
     }},
    {"negate and abs sources",
     "add oC0, -c0, c1_abs",
     {{-0.2f, 0.1f, -0.3f, 0.0f}, {-0.3f, 0.4f, 0.1f, -0.5f}},
     [](const Vec4*) {
         // For x this is 0.2 + 0.3, for y -0.1 + 0.4.
         return Vec4{0.5f, 0.3f, 0.4f, 0.5f};
     }},
    {"saturate",
     "add_sat oC0, c0, c1",
     {{0.8f, -0.5f, 0.5f, 0.9f}, {0.8f, 0.1f, 0.1f, 0.9f}},
     [](const Vec4*) {
         // The sums before the clamp are 1.6, -0.4, 0.6 and 1.8.
         return Vec4{1.0f, 0.0f, 0.6f, 1.0f};
     }},
    {"def constants hide set ones",
     "def c0, 0.25, 0.5, 0.75, 1\nmov oC0, c0",
     {{0.9f, 0.9f, 0.9f, 0.9f}},
     [](const Vec4*) {
         // The test sets c0 to 0.9 on the device, yet the value defined in the shader is the one
         // it reads.
         return Vec4{0.25f, 0.5f, 0.75f, 1.0f};
     }},
    {"setp and predication",
     "mov r0, c1\nsetp_gt p0, c0, c2\n(p0) mov r0, c0\nmov oC0, r0",
     {{0.5f, 0.1f, 0.5f, 0.9f}, {0.2f, 0.2f, 0.2f, 0.2f}, {0.3f, 0.3f, 0.6f, 0.3f}},
     [](const Vec4*) {
         // The comparison is made for each component: 0.5 > 0.3 and 0.9 > 0.3 hold, 0.1 > 0.3 and
         // 0.5 > 0.6 do not, so x and w are overwritten and y and z stay at 0.2.
         return Vec4{0.5f, 0.2f, 0.2f, 0.9f};
     }},
    {"inverted predicate",
     "mov r0, c1\nsetp_gt p0, c0, c2\n(!p0.x) mov r0, c0\nmov oC0, r0",
     {{0.5f, 0.1f, 0.5f, 0.9f}, {0.2f, 0.2f, 0.2f, 0.2f}, {0.3f, 0.3f, 0.6f, 0.3f}},
     [](const Vec4*) {
         // The x of the predicate is true and stands for all components, so its inverse stops the
         // whole move and r0 keeps c1.
         return Vec4{0.2f, 0.2f, 0.2f, 0.2f};
     }},
    {"if_comp and else",
     "if_lt c0.x, c0.y\nmov oC0, c1\nelse\nmov oC0, c2\nendif",
     {{0.1f, 0.2f}, {0.3f, 0.3f, 0.3f, 0.3f}, {0.7f, 0.7f, 0.7f, 0.7f}},
     [](const Vec4*) { return Splat(0.3f); }},
    {"if on a predicate",
     "setp_eq p0.x, c0.x, c0.y\nmov oC0, c1\nif p0.x\nmov oC0, c2\nendif",
     {{0.2f, 0.2f}, {0.3f, 0.3f, 0.3f, 0.3f}, {0.7f, 0.7f, 0.7f, 0.7f}},
     [](const Vec4*) { return Splat(0.7f); }},
    {"rep with a defined count",
     "defi i1, 3, 0, 0, 0\nmov r0, c3\nrep i1\nadd r0, r0, c0\nendrep\nmov oC0, r0",
     {{0.1f, 0.2f, 0.05f, 0.3f}},
     [](const Vec4*) {
         // Three rounds, each adding c0 to a register that started as zero. The count comes from
         // the shader's own defi, not from the device.
         return Vec4{0.3f, 0.6f, 0.15f, 0.9f};
     }},
    {"loop counts aL",
     "defi i0, 4, 1, 2, 0\ndef c4, 0.01, 0, 0, 0\nmov r0, c3\nloop aL, i0\nadd r0, r0, c4.x\nendloop\nmov oC0, r0",
     {},
     [](const Vec4*) { return Splat(0.04f); }},
    {"loop reads inputs through aL",
     "defi i0, 2, 0, 1, 0\nmov r0, c3\nloop aL, i0\nadd r0, r0, v[aL]\nendloop\nmov oC0, r0",
     {},
     [](const Vec4*) {
         // aL takes the values 0 and 1, so the sum is v0 + v1. The second vertex shader of the
         // test supplies them: (0.125, 0.25, 0.125, 0.25) and (0.125, 0.25, 0.125, 0.5).
         return Vec4{0.25f, 0.5f, 0.25f, 0.75f};
     }},
    {"break_comp leaves the loop",
     "defi i0, 10, 0, 0, 0\nmov r0, c3\nrep i0\nadd r0, r0, c0\nbreak_ge r0.x, c1.x\nendrep\nmov oC0, r0",
     {{0.1f, 0.1f, 0.1f, 0.1f}, {0.25f}},
     [](const Vec4*) { return Splat(0.3f); }},
    {"breakp",
     "defi i0, 10, 0, 0, 0\nmov r0, c3\nrep i0\nadd r0, r0, c0\nsetp_ge p0.x, r0.x, c1.x\nbreakp p0.x\nendrep\nmov "
     "oC0, r0",
     {{0.1f, 0.1f, 0.1f, 0.1f}, {0.25f}},
     [](const Vec4*) { return Splat(0.3f); }},
    {"call, callnz and ret",
     "defb b3, true\ndefb b4, false\nmov r0, c3\ncall l1\ncallnz l1, b3\ncallnz l1, b4\nmov oC0, r0\nret\nlabel "
     "l1\nadd r0, r0, c0\nret",
     {{0.2f, 0.1f, 0.3f, 0.4f}},
     [](const Vec4*) {
         // The subroutine runs twice, for the plain call and for the one on b3; b4 is false and
         // skips it. Two additions of c0 are 0.4, 0.2, 0.6 and 0.8.
         return Vec4{0.4f, 0.2f, 0.6f, 0.8f};
     }},
    {"dsx and dsy of a constant",
     "dsx r0, c0\ndsy r1, c0\nadd r0, r0, r1\nadd oC0, r0, c1",
     {{0.5f, 0.5f, 0.5f, 0.5f}, {0.2f, 0.3f, 0.4f, 0.5f}},
     [](const Vec4* c) { return c[1]; }},
};

TEST_F(GfxShader, PixelShaderInstructions)
{
    IDirect3DVertexShader9* vs = VertexShader(kPassVertex);
    // The loop cases read v0 and v1 through aL: texture coordinates 0 and 1 of the vertex shader.
    IDirect3DVertexShader9* vsInputs =
        VertexShader("vs_3_0\ndcl_position v0\ndcl_position o0\ndcl_texcoord0 o1\ndcl_texcoord1 o2\n"
                     "def c0, 0.125, 0.25, 0.125, 0.25\ndef c1, 0.125, 0.25, 0.125, 0.5\n"
                     "mov o0, v0\nmov o1, c0\nmov o2, c1\n");
    for (const Case& c : kPixelCases)
    {
        // The declarations of v0 and v1 go in front of each body, so the loop cases can index
        // them; other bodies leave them unread.
        const std::string body = std::string("ps_3_0\ndcl_texcoord0 v0\ndcl_texcoord1 v1\n") + c.body + "\n";
        IDirect3DPixelShader9* ps = PixelShader(body);
        ASSERT_NE(ps, nullptr) << c.name;
        Vec4 inputs[4] = {c.c[0], c.c[1], c.c[2], c.c[3]};
        const float zero[4] = {};
        // c4 is the fourth row of m4x4 and m3x4, which have to find zero there whatever an earlier
        // draw left on the device. A body that defines its own c4 is not affected.
        m_device->SetPixelShaderConstantF(4, zero, 1);
        // Writes c0 to c3 in one call, which relies on the four arrays lying next to each other in
        // memory.
        m_device->SetPixelShaderConstantF(0, inputs[0].data(), 4);
        // Bodies that index their inputs need a vertex shader that writes them; the others get the
        // plain one.
        m_device->SetVertexShader(std::string(c.body).find("v[aL]") != std::string::npos ? vsInputs : vs);
        m_device->SetPixelShader(ps);
        Clear();
        DrawQuad();
        ExpectCentre(c.expected(inputs), c.name);
    }
}

// Model 1.x pixel shaders: texture registers, the colour inputs, their own source and result
// modifiers and co-issued instructions.
TEST_F(GfxShader, PixelShaderModelOne)
{
    const struct
    {
        const char* text;
        // The colour is whatever r0 holds at the end, the output register of these models. With
        // _bx2, 0.6 becomes 0.2 and, times 0.5, gives 0.1, while 0.2 becomes negative and reads as
        // 0. In the cmp case c0_bias is (-0.3, -0.1, 0.1, 0.3), so the first two components take
        // c1.
        Vec4 expected;
    } cases[] = {
        {"ps_1_1\nmov r0, c0", {0.2f, 0.4f, 0.6f, 0.8f}},
        {"ps_1_1\nadd r0, c0_bias, c1", {0.2f, 0.4f, 0.6f, 0.8f}}, // c0 - 0.5 + 0.5
        {"ps_1_1\nmul r0, c0_bx2, c1", {0.0f, 0.0f, 0.1f, 0.3f}},  // (2c0 - 1) * 0.5
        {"ps_1_1\nmov r0, 1-c0", {0.8f, 0.6f, 0.4f, 0.2f}},
        {"ps_1_1\nmov_x2 r0, c0", {0.4f, 0.8f, 1.0f, 1.0f}},
        {"ps_1_1\nmov_d2 r0, c0", {0.1f, 0.2f, 0.3f, 0.4f}},
        {"ps_1_4\nmov r0, c0_x2", {0.4f, 0.8f, 1.0f, 1.0f}},
        {"ps_1_1\nmov r0.rgb, c0\n+mov r0.a, c1", {0.2f, 0.4f, 0.6f, 0.5f}},
        {"ps_1_1\ncnd r0, c1.a, c0, 1-c0", {0.8f, 0.6f, 0.4f, 0.2f}}, // c1.a is 0.5, not above it
        {"ps_1_4\ncmp r0, c0_bias, c0, c1", {0.5f, 0.5f, 0.6f, 0.8f}},
        {"ps_1_1\ndef c2, 0.25, 0.5, 0.75, 1.0\nmov r0, c2", {0.25f, 0.5f, 0.75f, 1.0f}},
        // Constants read as clamped to [-1, 1]: c3 is (2, -3, 0.5, 1.5).
        {"ps_1_1\nmul r0, c3, c1", {0.5f, 0.0f, 0.25f, 0.5f}},
        {"ps_1_4\ndef c2, 4.0, 4.0, -4.0, 2.0\nmul r0, c2, c1", {0.5f, 0.5f, 0.0f, 0.5f}},
        // Up to 1.3, r0.a chooses for every component; 1.4 compares each component.
        {"ps_1_1\nmov r0, c4\ncnd r0, r0.a, c0, 1-c0", {0.2f, 0.4f, 0.6f, 0.8f}},
        {"ps_1_4\nmov r0, c4\ncnd r0, r0, c0, 1-c0", {0.2f, 0.6f, 0.6f, 0.8f}},
    };
    IDirect3DVertexShader9* vs = VertexShader(kPassVertex);
    // Five registers: c0 rises from 0.2 to 0.8, c1 is 0.5 throughout, c2 and c3 go beyond [-1, 1],
    // and c4 lies above 0.5 except in y. That y is what sets the two cnd rules apart: by r0.a the
    // whole pixel takes c0, by component y takes 1 - 0.4 = 0.6.
    const float inputs[20] = {0.2f, 0.4f, 0.6f, 0.8f,  0.5f, 0.5f, 0.5f,  0.5f,  2.0f,  -3.0f,
                              0.5f, 1.5f, 2.0f, -3.0f, 0.5f, 1.5f, 0.75f, 0.25f, 0.75f, 0.75f};
    for (const auto& c : cases)
    {
        IDirect3DPixelShader9* ps = PixelShader(c.text);
        ASSERT_NE(ps, nullptr) << c.text;
        // Set before each draw, although a def in the shader hides c2 in two of the cases.
        m_device->SetPixelShaderConstantF(0, inputs, 5);
        m_device->SetVertexShader(vs);
        m_device->SetPixelShader(ps);
        Clear();
        DrawQuad();
        ExpectCentre(c.expected, c.text);
    }
}

// A 2x2 texture: red, green / blue, white.
class GfxShaderTexture : public GfxShader
{
protected:
    void SetUp() override
    {
        // The base has to run first: it creates the device the texture is made on.
        GfxShader::SetUp();
        ASSERT_EQ(m_device->CreateTexture(2, 2, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &m_texture, nullptr), D3D_OK);
        D3DLOCKED_RECT locked{};
        ASSERT_EQ(m_texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
        auto* rows = static_cast<uint8_t*>(locked.pBits);
        reinterpret_cast<uint32_t*>(rows)[0] = 0xFFFF0000u;
        reinterpret_cast<uint32_t*>(rows)[1] = 0xFF00FF00u;
        // The second row starts one pitch further on, which may be more than the 8 bytes its two
        // texels take.
        reinterpret_cast<uint32_t*>(rows + locked.Pitch)[0] = 0xFF0000FFu;
        reinterpret_cast<uint32_t*>(rows + locked.Pitch)[1] = 0xFFFFFFFFu;
        m_texture->UnlockRect(0);
        // Released by the base's TearDown together with the shaders, before the device goes, so
        // this class needs no TearDown of its own.
        m_owned.push_back(m_texture);
    }

    // Point sampling makes a lookup return one exact texel: 0.25 and 0.75 are the texel centres,
    // and 0.5 is the border. Clamping keeps coordinates outside 0..1 on the nearest edge, so u = 1
    // still reads the right column and does not wrap to the left one.
    void Bind(uint32_t sampler)
    {
        m_device->SetTexture(sampler, m_texture);
        m_device->SetSamplerState(sampler, D3DSAMP_MINFILTER, D3DTEXF_POINT);
        m_device->SetSamplerState(sampler, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
        m_device->SetSamplerState(sampler, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
        m_device->SetSamplerState(sampler, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    }

    IDirect3DTexture9* m_texture = nullptr;
};

TEST_F(GfxShaderTexture, TextureLoads)
{
    const struct
    {
        const char* text;
        Vec4 coords; // c0
        // Compared exactly, not within a tolerance, since a point-sampled texel passes through
        // unchanged. texldp divides by w, so (1.5, 1.5) over 2 reads the white texel at (0.75,
        // 0.75). texldb asks for a level three steps smaller, but the texture has a single level,
        // so red still comes back.
        uint32_t expected;
    } cases[] = {
        {"ps_3_0\ndcl_2d s5\ntexld oC0, c0, s5", {0.75f, 0.25f, 0, 0}, 0xFF00FF00u},
        {"ps_3_0\ndcl_2d s5\ntexld r0, c0, s5\nmov oC0, r0.gbra", {0.25f, 0.75f, 0, 0}, 0xFF00FF00u}, // blue, swizzled
        {"ps_3_0\ndcl_2d s5\ntexldp oC0, c0, s5", {1.5f, 1.5f, 0, 2.0f}, 0xFFFFFFFFu},
        {"ps_3_0\ndcl_2d s5\ntexldb oC0, c0, s5", {0.25f, 0.25f, 0, 3.0f}, 0xFFFF0000u},
        {"ps_3_0\ndcl_2d s5\ntexldl oC0, c0, s5", {0.25f, 0.75f, 0, 0.0f}, 0xFF0000FFu},
        {"ps_3_0\ndcl_2d s5\ntexldd oC0, c0, s5, c1, c1", {0.75f, 0.75f, 0, 0.0f}, 0xFFFFFFFFu},
        {"ps_2_0\ndcl_2d s5\ntexld r0, c0, s5\nmov oC0, r0", {0.75f, 0.25f, 0, 0}, 0xFF00FF00u},
    };
    IDirect3DVertexShader9* vs = VertexShader(kPassVertex);
    // A sampler other than 0, so that a program whose samplers were left on unit 0 would find no
    // texture there.
    Bind(5);
    for (const auto& c : cases)
    {
        IDirect3DPixelShader9* ps = PixelShader(c.text);
        ASSERT_NE(ps, nullptr) << c.text;
        const float zero[4] = {};
        m_device->SetPixelShaderConstantF(0, c.coords.data(), 1);
        // c1 is the pair of gradients in the texldd case; zero means no change between pixels, and
        // so the full-size level.
        m_device->SetPixelShaderConstantF(1, zero, 1);
        m_device->SetVertexShader(vs);
        m_device->SetPixelShader(ps);
        Clear();
        DrawQuad();
        EXPECT_EQ(Pixel(kSize / 2, kSize / 2), c.expected) << c.text;
    }
}

// Each sampler of a pixel shader reads its own texture unit, however many programs were made and
// used before it: the units are given to a new program's samplers while that program is current,
// not whichever program was drawn with last.
TEST_F(GfxShaderTexture, EachSamplerReadsItsOwnUnit)
{
    // A single blue texel, which reads the same at any coordinate, so unit 3 needs no sampler
    // states of its own.
    IDirect3DTexture9* blue = nullptr;
    ASSERT_EQ(m_device->CreateTexture(1, 1, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &blue, nullptr), D3D_OK);
    // Handed to the fixture before the lock, so a failing ASSERT further down does not leak it.
    m_owned.push_back(blue);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(blue->LockRect(0, &locked, nullptr, 0), D3D_OK);
    *static_cast<uint32_t*>(locked.pBits) = 0xFF0000FFu;
    blue->UnlockRect(0);
    Bind(0); // the 2x2 texture at unit 0; its top left is red
    m_device->SetTexture(3, blue);
    const Vec4 topLeft = {0.25f, 0.25f, 0, 0};
    m_device->SetPixelShaderConstantF(0, topLeft.data(), 1);
    m_device->SetVertexShader(VertexShader(kPassVertex));
    // The order matters: the program for s3 is made right after one for s0 was drawn with. If its
    // unit had been assigned to the earlier program, it would read unit 0 and show red.
    const struct
    {
        const char* text;
        uint32_t expected;
    } cases[] = {
        {"ps_3_0\ndcl_2d s0\ntexld oC0, c0, s0", 0xFFFF0000u},
        {"ps_3_0\ndcl_2d s3\ntexld oC0, c0, s3", 0xFF0000FFu},
        // Both units in one program: red plus blue.
        {"ps_3_0\ndcl_2d s0\ndcl_2d s3\ntexld r0, c0, s0\ntexld r1, c0, s3\nadd oC0, r0, r1", 0xFFFF00FFu},
        {"ps_2_0\ndcl_2d s3\ntexld r0, c0, s3\nmov oC0, r0", 0xFF0000FFu},
    };
    // Each shader is created just before its own draw, while the previous one is still bound;
    // creating them all up front would not test this.
    for (const auto& c : cases)
    {
        IDirect3DPixelShader9* ps = PixelShader(c.text);
        ASSERT_NE(ps, nullptr) << c.text;
        m_device->SetPixelShader(ps);
        Clear();
        DrawQuad();
        EXPECT_EQ(Pixel(kSize / 2, kSize / 2), c.expected) << c.text;
    }
}

// Pixel shaders 1.1-1.3 sample stage n at texture coordinates n into t n and texcoord copies
// them; pixel shaders 1.4 sample with texld and copy with texcrd.
TEST_F(GfxShaderTexture, ModelOneTextureRegisters)
{
    // Both coordinate sets are (0.75, 0.75, 0.25, 1): as a lookup that is the white texel, and as
    // a plain value it differs from any texel, so sampling and copying cannot be confused.
    IDirect3DVertexShader9* vs =
        VertexShader("vs_1_1\ndcl_position v0\ndef c0, 0.75, 0.75, 0.25, 1\nmov oPos, v0\nmov oT0, c0\nmov oT1, c0\n");
    Bind(0);
    const struct
    {
        const char* text;
        // The texkill case keeps its pixel because the coordinates of t1 are positive. The texcrd
        // case writes three components, so alpha has to come from c0.
        Vec4 expected;
    } cases[] = {
        {"ps_1_1\ntex t0\nmov r0, t0", {1, 1, 1, 1}},
        {"ps_1_1\ntexcoord t1\nmov r0, t1", {0.75f, 0.75f, 0.25f, 1}},
        {"ps_1_3\ntex t0\ntexkill t1\nmul r0, t0, c0", {0.5f, 0.5f, 0.5f, 0.5f}},
        {"ps_1_4\ntexld r0, t0", {1, 1, 1, 1}},
        {"ps_1_4\ntexcrd r0.rgb, t0\nmov r0.a, c0", {0.75f, 0.75f, 0.25f, 0.5f}},
    };
    const float half[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    for (const auto& c : cases)
    {
        IDirect3DPixelShader9* ps = PixelShader(c.text);
        ASSERT_NE(ps, nullptr) << c.text;
        m_device->SetPixelShaderConstantF(0, half, 1);
        m_device->SetVertexShader(vs);
        m_device->SetPixelShader(ps);
        Clear();
        DrawQuad();
        ExpectCentre(c.expected, c.text);
    }
}

// Infinite and NaN results of a vertex shader: colours oD0 and oD1 reach the pixel clamped to
// 0..1, a NaN component as 0 (the documentation says nothing of NaN; 0 is what the device
// gives); texcoord clamps infinite coordinates to 0..1. An infinite texture coordinate
// interpolates to NaN inside the triangle, where the documentation says nothing either: the
// sample is one of the texture's texels (kAnyTexel). A position with w = 0, infinite or NaN draws
// nothing, and the next draw is whole.
TEST_F(GfxShaderTexture, SpecialFloatValuesFromAVertexShader)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A marker and not a colour: it equals none of the colours the other cases expect.
    constexpr uint32_t kAnyTexel = 1;
    // One register goes to both the first colour and the coordinates, so the same shader serves
    // the cases for v0, t0 and the sample; c1 feeds the second colour.
    const char* const colours = "vs_1_1\ndcl_position v0\nmov oPos, v0\nmov oD0, c0\nmov oD1, c1\nmov oT0, c0\n";
    // Overwrites just the w of an otherwise good position with c0.x, and takes its colour from c1.
    const char* const position = "vs_1_1\ndcl_position v0\nmov oPos, v0\nmov oPos.w, c0.x\nmov oD0, c1\n";
    const struct
    {
        const char* vs;
        const char* ps;
        Vec4 c0, c1;
        // The first case clamps (2, -1, 0.5, inf) to FF, 00, 80 and FF. In the second, minus
        // infinity and the NaN components are 0, and so is alpha. The last position case has w = 1
        // and must draw white, which shows that the zeros before it come from w and not from the
        // shader.
        uint32_t expected;
    } cases[] = {
        {colours, "ps_1_1\nmov r0, v0", {2, -1, 0.5f, inf}, {}, 0xFFFF0080u},
        {colours, "ps_1_1\nmov r0, v0", {-inf, nan, inf, nan}, {}, 0x000000FFu},
        {colours, "ps_1_1\nmov r0, v1", {}, {nan, 0.5f, -inf, 3}, 0xFF008000u},
        {colours, "ps_1_1\ntexcoord t0\nmov r0, t0", {inf, -inf, 0, 1}, {}, 0xFFFF0000u},
        {colours, "ps_1_1\ntex t0\nmov r0, t0", {inf, 0.25f, 0, 1}, {}, kAnyTexel},
        {colours, "ps_1_1\ntex t0\nmov r0, t0", {0.25f, -inf, 0, 1}, {}, kAnyTexel},
        {colours, "ps_1_1\ntex t0\nmov r0, t0", {nan, nan, 0, 1}, {}, kAnyTexel},
        {position, "ps_1_1\nmov r0, v0", {0, 0, 0, 0}, {1, 1, 1, 1}, 0x00000000u},
        {position, "ps_1_1\nmov r0, v0", {inf, 0, 0, 0}, {1, 1, 1, 1}, 0x00000000u},
        {position, "ps_1_1\nmov r0, v0", {-inf, 0, 0, 0}, {1, 1, 1, 1}, 0x00000000u},
        {position, "ps_1_1\nmov r0, v0", {nan, 0, 0, 0}, {1, 1, 1, 1}, 0x00000000u},
        {position, "ps_1_1\nmov r0, v0", {1, 0, 0, 0}, {1, 1, 1, 1}, 0xFFFFFFFFu},
    };
    // Clamped addressing and point sampling, so a lookup yields one of the four texels rather than
    // a mix, as the check for kAnyTexel needs.
    Bind(0);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.vs << " / " << c.ps << " c0 " << c.c0[0] << "," << c.c0[1] << ","
                                          << c.c0[2] << "," << c.c0[3]);
        IDirect3DVertexShader9* vs = VertexShader(c.vs);
        IDirect3DPixelShader9* ps = PixelShader(c.ps);
        ASSERT_NE(ps, nullptr);
        m_device->SetVertexShaderConstantF(0, c.c0.data(), 1);
        m_device->SetVertexShaderConstantF(1, c.c1.data(), 1);
        m_device->SetVertexShader(vs);
        m_device->SetPixelShader(ps);
        Clear();
        DrawQuad();
        // The target was cleared to zero, so a draw that leaves nothing behind reads as
        // 0x00000000.
        const uint32_t got = Pixel(kSize / 2, kSize / 2);
        if (c.expected == kAnyTexel)
            EXPECT_TRUE(got == 0xFFFF0000u || got == 0xFF00FF00u || got == 0xFF0000FFu || got == 0xFFFFFFFFu)
                << std::hex << got;
        else
            for (int shift : {0, 8, 16, 24})
                EXPECT_NEAR(int((got >> shift) & 0xFF), int((c.expected >> shift) & 0xFF), 1) << std::hex << got;
        // Nothing of the special values is left behind for the next draw.
        const Vec4 grey = {0.5f, 0.5f, 0.5f, 0.5f};
        m_device->SetVertexShader(VertexShader(colours));
        m_device->SetPixelShader(PixelShader("ps_1_1\nmov r0, v0"));
        m_device->SetVertexShaderConstantF(0, grey.data(), 1);
        Clear();
        DrawQuad();
        // A pixel close to a corner, so that a quad with damaged geometry would be noticed; the
        // other check looks at the middle.
        const uint32_t after = Pixel(1, 1);
        for (int shift : {0, 8, 16, 24})
            EXPECT_NEAR(int((after >> shift) & 0xFF), 0x80, 1) << "the next draw";
    }
}

// The texture-address instructions of pixel shaders 1.1-1.3: t0 holds coordinates 0 (texcoord),
// and each instruction reads its own stage's coordinates against it, samples its stage at the
// result or returns the product. Coordinates 1-3 are the rows of the matrix instructions.
TEST_F(GfxShaderTexture, ModelOneTextureAddressInstructions)
{
    const struct
    {
        const char* text;
        // Go to c0 to c3 of the vertex shader, which copies them to the four coordinate outputs.
        Vec4 t0, t1, t2, t3;
        // texreg2ar looks up at (alpha, red) = (1, 0.25), the green texel, and texreg2gb at (0.25,
        // 0.75), the blue one. texdp3tex uses its product as u with v = 0, so 0.7 reads green. The
        // two texm3x2tex cases look up at (0.7, 0.85), white, and (0.45, 0.85), blue. The third
        // row of texm3x3 gives 0.1 + 0.1 + 0.1 = 0.3.
        Vec4 expected;
    } cases[] = {
        // Lookups by two components of t0: alpha and red, green and blue, red and green.
        {"ps_1_1\ntexcoord t0\ntexreg2ar t1, t0\nmov r0, t1", {0.25f, 0, 0, 1}, {}, {}, {}, {0, 1, 0, 1}},
        {"ps_1_1\ntexcoord t0\ntexreg2gb t1, t0\nmov r0, t1", {0, 0.25f, 0.75f, 1}, {}, {}, {}, {0, 0, 1, 1}},
        {"ps_1_2\ntexcoord t0\ntexreg2rgb t1, t0\nmov r0, t1", {0.75f, 0.75f, 0, 1}, {}, {}, {}, {1, 1, 1, 1}},
        // t0 is (0.5, 0.25, 0.5): rows (0.5, 0.4, 0.2) give 0.45, (1, 0.4, 0.2) 0.7, (1, 1, 0.2) 0.85.
        {"ps_1_2\ntexcoord t0\ntexdp3 t1, t0\nmov r0, t1",
         {0.5f, 0.25f, 0.5f, 1},
         {0.5f, 0.4f, 0.2f, 0},
         {},
         {},
         {0.45f, 0.45f, 0.45f, 0.45f}},
        {"ps_1_2\ntexcoord t0\ntexdp3tex t1, t0\nmov r0, t1",
         {0.5f, 0.25f, 0.5f, 1},
         {1, 0.4f, 0.2f, 0},
         {},
         {},
         {0, 1, 0, 1}},
        {"ps_1_1\ntexcoord t0\ntexm3x2pad t1, t0\ntexm3x2tex t2, t0\nmov r0, t2",
         {0.5f, 0.25f, 0.5f, 1},
         {1, 0.4f, 0.2f, 0},
         {1, 1, 0.2f, 0},
         {},
         {1, 1, 1, 1}},
        {"ps_1_1\ntexcoord t0\ntexm3x2pad t1, t0\ntexm3x2tex t2, t0\nmov r0, t2",
         {0.5f, 0.25f, 0.5f, 1},
         {0.5f, 0.4f, 0.2f, 0},
         {1, 1, 0.2f, 0},
         {},
         {0, 0, 1, 1}},
        {"ps_1_2\ntexcoord t0\ntexm3x3pad t1, t0\ntexm3x3pad t2, t0\ntexm3x3 t3, t0\nmov r0, t3",
         {0.5f, 0.25f, 0.5f, 1},
         {0.5f, 0.4f, 0.2f, 0},
         {1, 0.4f, 0.2f, 0},
         {0.2f, 0.4f, 0.2f, 0},
         {0.45f, 0.7f, 0.3f, 1}},
    };
    // Stage 0 supplies coordinates alone in these shaders and needs no texture; the lookups happen
    // at stages 1 and 2.
    for (uint32_t stage = 1; stage < 4; ++stage)
        Bind(stage);
    for (const auto& c : cases)
    {
        IDirect3DVertexShader9* vs =
            VertexShader("vs_1_1\ndcl_position v0\nmov oPos, v0\nmov oT0, c0\nmov oT1, c1\nmov oT2, c2\nmov oT3, c3\n");
        const Vec4 rows[4] = {c.t0, c.t1, c.t2, c.t3};
        // Sends the four rows as one block, so rows has to stay a contiguous array.
        m_device->SetVertexShaderConstantF(0, rows[0].data(), 4);
        IDirect3DPixelShader9* ps = PixelShader(c.text);
        ASSERT_NE(ps, nullptr) << c.text;
        m_device->SetVertexShader(vs);
        m_device->SetPixelShader(ps);
        Clear();
        DrawQuad();
        ExpectCentre(c.expected, c.text);
    }
}

// Bump instructions: texbem offsets stage 1's coordinates by its bump matrix applied to t0's red
// and green, texbeml scales the sample by t0's blue times the luminance scale plus the offset,
// bem (1.4) returns the offset coordinates. Coordinates 1 are (0.25, 0.25): red at no offset.
TEST_F(GfxShaderTexture, ModelOneBumpInstructions)
{
    const struct
    {
        const char* text;
        Vec4 t0;
        // u moves by 00 * red + 10 * green and v by 01 * red + 11 * green. The bem case has r0 =
        // (0.25, 0.5), which gives 0.25 + 0.25 = 0.5 and 0.5 + 0.5 * 0.5 = 0.75.
        float matrix[4]; // 00, 01, 10, 11
        // The texbeml case scales its green sample by 0.5 * 0.5 + 0.25 = 0.5. Alpha is expected to
        // stay at 1.
        float scale, offset;
        Vec4 expected;
    } cases[] = {
        {"ps_1_1\ntexcoord t0\ntexbem t1, t0\nmov r0, t1", {0, 0, 0, 1}, {1, 0, 0, 1}, 0, 0, {1, 0, 0, 1}},
        // (0.25 + 0.5, 0.25): green; a rotated matrix moves v instead: blue.
        {"ps_1_1\ntexcoord t0\ntexbem t1, t0\nmov r0, t1", {0.5f, 0, 0, 1}, {1, 0, 0, 1}, 0, 0, {0, 1, 0, 1}},
        {"ps_1_1\ntexcoord t0\ntexbem t1, t0\nmov r0, t1", {0.5f, 0, 0, 1}, {0, 1, 0, 0}, 0, 0, {0, 0, 1, 1}},
        // 10 and 11 take t0's green: both coordinates move to the white texel.
        {"ps_1_1\ntexcoord t0\ntexbem t1, t0\nmov r0, t1", {0, 0.5f, 0, 1}, {0, 0, 1, 1}, 0, 0, {1, 1, 1, 1}},
        {"ps_1_1\ntexcoord t0\ntexbeml t1, t0\nmov r0, t1",
         {0.5f, 0, 0.5f, 1},
         {1, 0, 0, 1},
         0.5f,
         0.25f,
         {0, 0.5f, 0, 1}},
        {"ps_1_4\ntexcrd r0.rgb, t0\nbem r1.rg, r0, r0\nmov r1.ba, c0\nmov r0, r1",
         {0.25f, 0.5f, 0, 1},
         {1, 0, 0, 0.5f},
         0,
         0,
         {0.5f, 0.75f, 0.5f, 0.5f}},
    };
    // Just stage 1 is sampled; stage 0 serves as the source of the offsets.
    Bind(1);
    const Vec4 half = {0.5f, 0.5f, 0.5f, 0.5f};
    const Vec4 quarter = {0.25f, 0.25f, 0, 1};
    for (const auto& c : cases)
    {
        IDirect3DVertexShader9* vs = VertexShader("vs_1_1\ndcl_position v0\nmov oPos, v0\nmov oT0, c0\nmov oT1, c1\n");
        m_device->SetVertexShaderConstantF(0, c.t0.data(), 1);
        m_device->SetVertexShaderConstantF(1, quarter.data(), 1);
        m_device->SetPixelShaderConstantF(0, half.data(), 1);
        for (uint32_t k = 0; k < 4; ++k)
        {
            uint32_t bits;
            // Texture stage states are 32-bit integers, and a float state takes the float's bit
            // pattern. An ordinary conversion would turn 0.5 into 0.
            std::memcpy(&bits, &c.matrix[k], 4);
            // Four consecutive states starting at 7 take the elements in the order 00, 01, 10, 11.
            // They belong to stage 1, the stage of the instruction's destination, and persist, so
            // each case writes all of them.
            ASSERT_EQ(m_device->SetTextureStageState(1, D3DTEXTURESTAGESTATETYPE(7 + k), bits), D3D_OK);
        }
        uint32_t scale, offset;
        std::memcpy(&scale, &c.scale, 4);
        std::memcpy(&offset, &c.offset, 4);
        // Written for the texbem cases too, as zeros. These must not darken the sample, because
        // texbem leaves the luminance out.
        m_device->SetTextureStageState(1, D3DTEXTURESTAGESTATETYPE(22), scale);
        m_device->SetTextureStageState(1, D3DTEXTURESTAGESTATETYPE(23), offset);
        IDirect3DPixelShader9* ps = PixelShader(c.text);
        ASSERT_NE(ps, nullptr) << c.text;
        m_device->SetVertexShader(vs);
        m_device->SetPixelShader(ps);
        Clear();
        DrawQuad();
        ExpectCentre(c.expected, c.text);
    }
}

// texdepth (1.4: r5.r / r5.g) and texm3x2depth (1.3: the pad row over the second row) give the
// pixel the depth the depth test compares and writes: a zero divisor gives 1, and the quotient is
// clamped to 0..1. The quad itself lies at depth 0.5.
TEST_F(GfxShader, ModelOneDepthReplacement)
{
    const char* const texdepth = "ps_1_4\ntexcrd r5.rgb, t0\nphase\ntexdepth r5\nmov r0, c0";
    const char* const m3x2depth = "ps_1_3\ntexcoord t0\ntexm3x2pad t1, t0\ntexm3x2depth t2, t0\nmov r0, c0";
    const struct
    {
        const char* text;
        // The depth is x divided by y: 0.2 / 0.5 = 0.4 passes LESS against 0.5, while 0.3 / 0.5 =
        // 0.6 does not. For 0 / 0 the result is 1, which passes GREATEREQUAL against 1 and fails
        // LESS. -0.5 is clamped to 0 and passes LESSEQUAL against 0.
        float x, y; // r5.r, r5.g or the two rows' products
        uint32_t func;
        float cleared;
        // The quad's own depth of 0.5 would fail LESS against a buffer cleared to 0.5, so the
        // cases drawn that way prove that the shader's depth was used.
        bool drawn;
    } cases[] = {
        {texdepth, 0.3f, 1.0f, D3DCMP_LESS, 0.5f, true},
        {texdepth, 0.6f, 1.0f, D3DCMP_LESS, 0.5f, false},
        {texdepth, 0.2f, 0.5f, D3DCMP_LESS, 0.5f, true},
        {texdepth, 0.3f, 0.5f, D3DCMP_LESS, 0.5f, false},
        {texdepth, 0.0f, 0.0f, D3DCMP_GREATEREQUAL, 1.0f, true},
        {texdepth, 0.0f, 0.0f, D3DCMP_LESS, 1.0f, false},
        {texdepth, -0.5f, 1.0f, D3DCMP_LESSEQUAL, 0.0f, true},
        {m3x2depth, 0.3f, 1.0f, D3DCMP_LESS, 0.5f, true},
        {m3x2depth, 0.3f, 0.5f, D3DCMP_LESS, 0.5f, false},
        {m3x2depth, 0.0f, 0.0f, D3DCMP_GREATEREQUAL, 1.0f, true},
    };
    // t0 is (1, 0, 0), so the rows' products are their first components.
    IDirect3DVertexShader9* vs =
        VertexShader("vs_1_1\ndcl_position v0\nmov oPos, v0\nmov oT0, c0\nmov oT1, c1\nmov oT2, c2\n");
    const Vec4 white = {1, 1, 1, 1};
    m_device->SetPixelShaderConstantF(0, white.data(), 1);
    m_device->SetRenderState(D3DRS_ZENABLE, 1);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.text << " " << c.x << "/" << c.y);
        // Compares pointers, which works because the table stores these very pointers.
        const bool one = c.text == texdepth;
        // For texdepth the two values travel in t0 itself. For the matrix form t0 is the unit
        // vector and each row carries one value in its first component.
        const Vec4 coords[3] = {one ? Vec4{c.x, c.y, 0, 1} : Vec4{1, 0, 0, 1}, {c.x, 0, 0, 0}, {c.y, 0, 0, 0}};
        m_device->SetVertexShaderConstantF(0, coords[0].data(), 3);
        IDirect3DPixelShader9* ps = PixelShader(c.text);
        ASSERT_NE(ps, nullptr);
        m_device->SetVertexShader(vs);
        m_device->SetPixelShader(ps);
        m_device->SetRenderState(D3DRS_ZFUNC, c.func);
        // Clears depth as well, to the value of the case; the fixture's Clear would leave the
        // depth of the draw before.
        m_device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0x00000000u, c.cleared, 0);
        DrawQuad();
        EXPECT_EQ(Pixel(kSize / 2, kSize / 2), c.drawn ? 0xFFFFFFFFu : 0x00000000u);
    }
    // Depth testing goes back to off, the setting SetUp made.
    m_device->SetRenderState(D3DRS_ZENABLE, 0);
}

// In models 1.x texkill of a texture register tests the register's coordinates, even after tex
// has sampled into it.
TEST_F(GfxShaderTexture, ModelOneTexkillTestsTheCoordinates)
{
    Bind(0);
    const float half[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    const struct
    {
        // A negative u is clamped to the left edge, where the sampled colour has no negative
        // component. A texkill that looked at the colour would therefore keep the pixel, and the
        // first case would fail.
        const char* coords;
        // c0 is 0.5 in all four components, which is 0x80 after rounding, within the tolerance of
        // one step used below.
        uint32_t expected;
    } cases[] = {{"-0.25, 0.5, 0.5, 1", 0x00000000u}, {"0.25, 0.5, 0.5, 1", 0x80808080u}};
    for (const auto& c : cases)
    {
        IDirect3DVertexShader9* vs =
            VertexShader(std::string("vs_1_1\ndcl_position v0\ndef c0, ") + c.coords + "\nmov oPos, v0\nmov oT0, c0\n");
        IDirect3DPixelShader9* ps = PixelShader("ps_1_1\ntex t0\ntexkill t0\nmov r0, c0");
        ASSERT_NE(ps, nullptr);
        m_device->SetPixelShaderConstantF(0, half, 1);
        m_device->SetVertexShader(vs);
        m_device->SetPixelShader(ps);
        Clear();
        DrawQuad();
        const uint32_t got = Pixel(kSize / 2, kSize / 2);
        for (int shift : {0, 8, 16, 24})
            EXPECT_NEAR(int((got >> shift) & 0xFF), int((c.expected >> shift) & 0xFF), 1) << c.coords;
    }
}

TEST_F(GfxShader, TexkillDiscardsNegativeComponents)
{
    IDirect3DVertexShader9* vs = VertexShader(kPassVertex);
    IDirect3DPixelShader9* ps = PixelShader("ps_3_0\nmov r0, c0\ntexkill r0\nmov oC0, c1");
    // Two registers: c0 with a negative y, which is tested, and c1, the white that would be drawn.
    // One negative component is enough to discard the pixel.
    const float values[8] = {0.5f, -0.5f, 0.5f, 0.5f, 1, 1, 1, 1};
    m_device->SetVertexShader(vs);
    m_device->SetPixelShader(ps);
    m_device->SetPixelShaderConstantF(0, values, 2);
    Clear();
    DrawQuad();
    EXPECT_EQ(Pixel(kSize / 2, kSize / 2), 0x00000000u);
    // Zero is not negative, so this pixel is kept. No clear is needed in between, as the first
    // draw left the target untouched.
    const float kept[4] = {0.5f, 0.0f, 0.5f, 0.5f};
    m_device->SetPixelShaderConstantF(0, kept, 1);
    DrawQuad();
    EXPECT_EQ(Pixel(kSize / 2, kSize / 2), 0xFFFFFFFFu);
}

TEST_F(GfxShader, IntegerAndBoolConstantsComeFromTheDevice)
{
    IDirect3DVertexShader9* vs = VertexShader(kPassVertex);
    IDirect3DPixelShader9* ps =
        PixelShader("ps_3_0\nmov r0, c1\nrep i2\nadd r0, r0, c0\nendrep\nif b1\nmov r0.w, c1.w\nendif\nmov oC0, r0");
    // The rep count and the condition are not defined in the shader, so they have to come from the
    // integer and boolean registers set below.
    m_device->SetVertexShader(vs);
    m_device->SetPixelShader(ps);
    // c0 is 0.1 and is added once a round; c1 is zero and is both the start value and the w
    // written when b1 is on.
    const float values[8] = {0.1f, 0.1f, 0.1f, 0.1f, 0.0f, 0.0f, 0.0f, 0.0f};
    m_device->SetPixelShaderConstantF(0, values, 2);
    const int32_t count[4] = {4, 0, 0, 0};
    ASSERT_EQ(m_device->SetPixelShaderConstantI(2, count, 1), D3D_OK);
    const BOOL on[1] = {1};
    ASSERT_EQ(m_device->SetPixelShaderConstantB(1, on, 1), D3D_OK);
    Clear();
    DrawQuad();
    ExpectCentre({0.4f, 0.4f, 0.4f, 0.0f}, "rep i2 = 4, b1 on");
    const BOOL off[1] = {0};
    m_device->SetPixelShaderConstantB(1, off, 1);
    // Drawn over the last picture without a clear; blending is off, so the new pixels replace the
    // old ones.
    DrawQuad();
    ExpectCentre({0.4f, 0.4f, 0.4f, 0.4f}, "b1 off");
    // Two registers from 15 on would go past the last one, so the call has to be refused before it
    // reads the second, which count does not hold.
    EXPECT_EQ(m_device->SetPixelShaderConstantI(15, count, 2), D3DERR_INVALIDCALL);
}

// Vertex shader instructions run per vertex; the pixel shader shows their result.
TEST_F(GfxShader, VertexShaderInstructions)
{
    const struct
    {
        // Goes between a fixed head and a final move of r1 to the first texture coordinate output,
        // so a body has to write the whole of r1.
        const char* body; // writes r1
        // sgn gives -1 for the negative z of c1, which reads as 0 in the target. The loop starts
        // aL at 4 and runs twice, so it adds c4 and c5: 0.6 + 0.2 = 0.8 in x.
        Vec4 expected;
    } cases[] = {
        {"mov r1, c0", {0.1f, 0.2f, 0.3f, 0.4f}},
        {"mova a0.x, c2.x\nmov r1, c[a0.x + 3]", {0.6f, 0.5f, 0.4f, 0.3f}},  // c2.x = 1.4 rounds to 1: c4
        {"mova a0.y, c2.y\nmov r1, c[a0.y + 1]", {0.2f, 0.1f, 0.05f, 0.3f}}, // c2.y = 3.6 rounds to 4: c5
        {"sgn r1, c1", {0.0f, 1.0f, 0.0f, 1.0f}},
        {"expp r1, c3.x", {0.5f, 0.5f, 0.5f, 0.5f}},     // 2^-1 at vs 3.0
        {"logp r1, c3.y", {0.25f, 0.25f, 0.25f, 0.25f}}, // log2 of 2^0.25
        {"mov r1, c0\ndefb b0, true\nif b0\nmov r1.x, c4.x\nendif", {0.6f, 0.2f, 0.3f, 0.4f}},
        {"defi i0, 2, 4, 1, 0\nmov r1, c3.z\nloop aL, i0\nadd r1, r1, c[aL]\nendloop",
         {0.8f, 0.6f, 0.45f, 0.6f}}, // c4 + c5
    };
    // Six registers, c0 to c5. The x and y of c2 lie on either side of a half, so rounding and
    // truncating give different indices: 3.6 rounds to 4 and truncates to 3.
    const float constants[6][4] = {{0.1f, 0.2f, 0.3f, 0.4f}, {0.0f, 0.1f, -0.2f, 0.3f},
                                   {1.4f, 3.6f, 0, 0},       {-1.0f, 1.1892071f, 0.0f, 0.0f},
                                   {0.6f, 0.5f, 0.4f, 0.3f}, {0.2f, 0.1f, 0.05f, 0.3f}};
    // Copies the interpolated coordinate to the colour. The value is the same at the four corners,
    // so interpolation leaves it as it is.
    IDirect3DPixelShader9* ps = PixelShader("ps_3_0\ndcl_texcoord0 v0\nmov oC0, v0");
    for (const auto& c : cases)
    {
        IDirect3DVertexShader9* vs =
            VertexShader(std::string("vs_3_0\ndcl_position v0\ndcl_position o0\ndcl_texcoord0 o1\nmov o0, v0\n") +
                         c.body + "\nmov o1, r1\n");
        ASSERT_NE(vs, nullptr) << c.body;
        m_device->SetVertexShaderConstantF(0, &constants[0][0], 6);
        m_device->SetVertexShader(vs);
        m_device->SetPixelShader(ps);
        Clear();
        DrawQuad();
        ExpectCentre(c.expected, c.body);
    }
}

// A vertex shader 1.1 with the fixed-function texture stages: its colour output modulates the
// stage-0 texture as the stage state says.
TEST_F(GfxShaderTexture, VertexShaderWithFixedFunctionPixels)
{
    IDirect3DVertexShader9* vs = VertexShader("vs_1_1\ndcl_position v0\nmov oPos, v0\nmov oD0, c0\nmov oT0, c1\n");
    // c0 goes to the colour output and c1 to the coordinates, (0.75, 0.75), the white texel, so
    // the product is the vertex colour itself.
    const float constants[8] = {0.5f, 1.0f, 1.0f, 1.0f, 0.75f, 0.75f, 0, 1};
    m_device->SetVertexShaderConstantF(0, constants, 2);
    m_device->SetVertexShader(vs);
    // A null pixel shader selects the fixed-function stages while the vertex shader stays bound.
    m_device->SetPixelShader(nullptr);
    Bind(0);
    // The arguments stay at their Direct3D defaults, the texture and CURRENT, which at stage 0 is
    // the colour from the vertex shader.
    m_device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    Clear();
    DrawQuad();
    ExpectCentre({0.5f, 1.0f, 1.0f, 1.0f}, "white texel modulated by oD0");
}

// The fixed-function vertex stage feeding a pixel shader: pre-transformed vertices with a
// diffuse colour and texture coordinates.
TEST_F(GfxShaderTexture, FixedFunctionVerticesWithPixelShader)
{
    struct Vertex
    {
        float x, y, z, rhw;
        uint32_t color;
        float u, v;
    };
    // The four corners share one colour and one coordinate, (0.25, 0.75), so the centre pixel is
    // the same as any other: the blue texel plus 0x336699. Blue saturates at FF.
    const Vertex quad[4] = {{0, 0, 0, 1, 0xFF336699u, 0.25f, 0.75f},
                            {float(kSize), 0, 0, 1, 0xFF336699u, 0.25f, 0.75f},
                            {0, float(kSize), 0, 1, 0xFF336699u, 0.25f, 0.75f},
                            {float(kSize), float(kSize), 0, 1, 0xFF336699u, 0.25f, 0.75f}};
    IDirect3DPixelShader9* ps =
        PixelShader("ps_2_0\ndcl v0\ndcl t0.xy\ndcl_2d s0\ntexld r0, t0, s0\nadd r0, r0, v0\nmov oC0, r0");
    Bind(0);
    // A null vertex shader together with the pre-transformed format set below makes the device use
    // its fixed-function vertex stage.
    m_device->SetVertexShader(nullptr);
    m_device->SetPixelShader(ps);
    m_device->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1);
    Clear();
    ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(Vertex)), D3D_OK);
    EXPECT_EQ(Pixel(kSize / 2, kSize / 2), 0xFF3366FFu); // blue texel + the diffuse colour
}

// Two streams, the second stepped once per instance: each instance moves the quad.
TEST_F(GfxShader, InstancedDrawReadsTheSecondStreamPerInstance)
{
    // Position comes from stream 0; the second stream supplies four floats as texture coordinate
    // 1, which the vertex shader reads as v1.
    const D3DVERTEXELEMENT9 elements[] = {{0, 0, D3DDECLTYPE_FLOAT3, 0, D3DDECLUSAGE_POSITION, 0},
                                          {1, 0, D3DDECLTYPE_FLOAT4, 0, D3DDECLUSAGE_TEXCOORD, 1},
                                          D3DDECL_END()};
    IDirect3DVertexDeclaration9* declaration = nullptr;
    ASSERT_EQ(m_device->CreateVertexDeclaration(elements, &declaration), D3D_OK);
    m_owned.push_back(declaration);
    IDirect3DVertexShader9* vs =
        VertexShader("vs_3_0\ndcl_position v0\ndcl_texcoord1 v1\ndcl_position o0\ndcl_color o1\n"
                     "add o0, v0, v1\nmov o1, v1.w\n");
    IDirect3DPixelShader9* ps = PixelShader("ps_3_0\ndcl_color v0\nmov oC0, v0");
    // A quad over the left half of the screen; instance 1 moves it to the right half.
    const float quad[4][3] = {{-1, -1, 0.5f}, {0, -1, 0.5f}, {-1, 1, 0.5f}, {0, 1, 0.5f}};
    // The first three components move the quad and the fourth is its grey level. The shader adds
    // all four, so w becomes 1.25 and 1.75 and the quads shrink towards the middle: instance 1
    // spans x from 0 to about 0.57. The pixels read below have to lie inside the smaller shapes.
    const float offsets[2][4] = {{0, 0, 0, 0.25f}, {1, 0, 0, 0.75f}};
    const uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    IDirect3DVertexBuffer9* vb = nullptr;
    IDirect3DVertexBuffer9* ib1 = nullptr;
    IDirect3DIndexBuffer9* ib = nullptr;
    ASSERT_EQ(m_device->CreateVertexBuffer(sizeof(quad), 0, 0, D3DPOOL_MANAGED, &vb, nullptr), D3D_OK);
    ASSERT_EQ(m_device->CreateVertexBuffer(sizeof(offsets), 0, 0, D3DPOOL_MANAGED, &ib1, nullptr), D3D_OK);
    ASSERT_EQ(m_device->CreateIndexBuffer(sizeof(indices), 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &ib, nullptr), D3D_OK);
    // Handed to the fixture at once, so they are released even if an ASSERT below ends the test.
    for (IUnknownObject* o :
         {static_cast<IUnknownObject*>(vb), static_cast<IUnknownObject*>(ib1), static_cast<IUnknownObject*>(ib)})
        m_owned.push_back(o);
    void* data = nullptr;
    vb->Lock(0, 0, &data, 0);
    std::memcpy(data, quad, sizeof(quad));
    vb->Unlock();
    ib1->Lock(0, 0, &data, 0);
    std::memcpy(data, offsets, sizeof(offsets));
    ib1->Unlock();
    ib->Lock(0, 0, &data, 0);
    std::memcpy(data, indices, sizeof(indices));
    ib->Unlock();

    m_device->SetVertexDeclaration(declaration);
    m_device->SetVertexShader(vs);
    m_device->SetPixelShader(ps);
    // The strides are the sizes of one position, 3 floats, and one offset, 4 floats.
    m_device->SetStreamSource(0, vb, 0, 12);
    m_device->SetStreamSource(1, ib1, 0, 16);
    m_device->SetIndices(ib);
    // The count on the indexed stream is the number of instances; the 1 on the other stream
    // advances it by one element for each instance.
    ASSERT_EQ(m_device->SetStreamSourceFreq(0, D3DSTREAMSOURCE_INDEXEDDATA | 2), D3D_OK);
    ASSERT_EQ(m_device->SetStreamSourceFreq(1, D3DSTREAMSOURCE_INSTANCEDATA | 1), D3D_OK);
    Clear();
    ASSERT_EQ(m_device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2), D3D_OK);
    // 0.25 and 0.75 of 255 are 0x40 and 0xBF. Each half shows its own level, so the second stream
    // was stepped once between the two quads.
    EXPECT_EQ(Pixel(4, 8), 0x40404040u);
    EXPECT_EQ(Pixel(12, 8), 0xBFBFBFBFu);
    // Three instances would read past the second stream.
    m_device->SetStreamSourceFreq(0, D3DSTREAMSOURCE_INDEXEDDATA | 3);
    EXPECT_EQ(m_device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2), D3DERR_INVALIDCALL);
    // The frequencies are put back to 1 and the streams and indices unbound, before TearDown
    // releases the buffers.
    m_device->SetStreamSourceFreq(0, 1);
    m_device->SetStreamSourceFreq(1, 1);
    m_device->SetStreamSource(0, nullptr, 0, 0);
    m_device->SetStreamSource(1, nullptr, 0, 0);
    m_device->SetIndices(nullptr);
}

TEST_F(GfxShader, CapabilitiesReportTheTranslatedModels)
{
    D3DCAPS9 caps{};
    ASSERT_EQ(m_device->GetDeviceCaps(&caps), D3D_OK);
    EXPECT_EQ(caps.VertexShaderVersion, D3DVS_VERSION(3, 0));
    EXPECT_EQ(caps.PixelShaderVersion, D3DPS_VERSION(3, 0));
    EXPECT_EQ(caps.MaxVertexShaderConst, 256u);
    EXPECT_TRUE(caps.DevCaps2 & D3DDEVCAPS2_STREAMOFFSET);
    // The adapter is asked without a device, and has to name the same shader versions as the
    // device does.
    D3DCAPS9 adapter{};
    ASSERT_EQ(m_d3d->GetDeviceCaps(0, D3DDEVTYPE_HAL, &adapter), D3D_OK);
    EXPECT_EQ(adapter.VertexShaderVersion, caps.VertexShaderVersion);
    EXPECT_EQ(adapter.PixelShaderVersion, caps.PixelShaderVersion);
}

TEST_F(GfxShader, BoundShadersAndConstantsReadBack)
{
    IDirect3DVertexShader9* vs = VertexShader(kPassVertex);
    m_device->SetVertexShader(vs);
    IDirect3DVertexShader9* bound = nullptr;
    ASSERT_EQ(m_device->GetVertexShader(&bound), D3D_OK);
    EXPECT_EQ(bound, vs);
    // GetVertexShader hands over a reference of its own; the fixture still holds the one from
    // creation.
    bound->Release();
    const float values[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Registers 222 and 223 are the last two pixel constants, so this just fits, and the same two
    // values starting at 223 are refused below. For the vertex stage 255 is the last register.
    ASSERT_EQ(m_device->SetPixelShaderConstantF(222, values, 2), D3D_OK);
    float back[8] = {};
    ASSERT_EQ(m_device->GetPixelShaderConstantF(222, back, 2), D3D_OK);
    EXPECT_EQ(back[7], 8.0f);
    EXPECT_EQ(m_device->SetPixelShaderConstantF(223, values, 2), D3DERR_INVALIDCALL);
    EXPECT_EQ(m_device->SetVertexShaderConstantF(255, values, 1), D3D_OK);
    EXPECT_EQ(m_device->SetVertexShaderConstantF(256, values, 1), D3DERR_INVALIDCALL);
}

TEST_F(GfxShader, TheSameStreamMakesShadersThatWork)
{
    IDirect3DVertexShader9* vs = VertexShader(kPassVertex);
    IDirect3DPixelShader9* first = PixelShader("ps_3_0\nmov oC0, c0");
    IDirect3DPixelShader9* second = PixelShader("ps_3_0\nmov oC0, c0");
    // Equal streams still give two separate objects, each with its own reference.
    ASSERT_NE(first, second);
    first->Release();
    // The test has released this one itself; left in the list, it would be released a second time
    // in TearDown.
    m_owned.erase(std::find(m_owned.begin(), m_owned.end(), first));
    const float red[4] = {1, 0, 0, 1};
    m_device->SetPixelShaderConstantF(0, red, 1);
    m_device->SetVertexShader(vs);
    // The second shader has to draw after the first, made from the same tokens, is gone, so
    // nothing it needs may be lost with the first.
    m_device->SetPixelShader(second);
    Clear();
    DrawQuad();
    EXPECT_EQ(Pixel(kSize / 2, kSize / 2), 0xFFFF0000u);
}

// Streams the translator must refuse: the device then refuses to create the shader.
TEST_F(GfxShader, MalformedAndInexpressibleStreamsAreRefused)
{
    const struct
    {
        const char* what;
        // Given as raw tokens, since what is wrong here is the layout of the stream itself. The
        // texts further down have a sound layout and break the rules of a shader model or of the
        // device layer.
        std::vector<uint32_t> tokens;
    } cases[] = {
        {"no end token", {0xFFFF0300u, 0x02000001u, 0x800F0800u, 0xA0E40000u}},
        {"only a version", {0xFFFF0300u}},
        {"unknown version", {0xFFFF0900u, 0x0000FFFFu}},
        {"no version", {0x12345678u, 0x0000FFFFu}},
        {"unknown opcode", {0xFFFF0300u, 0x00000077u, 0x0000FFFFu}},
        {"length larger than the stream", {0xFFFF0300u, 0x0F000001u, 0x800F0800u, 0x0000FFFFu}},
        {"length that does not match", {0xFFFF0300u, 0x03000001u, 0x800F0800u, 0xA0E40000u, 0xA0E40000u, 0x0000FFFFu}},
        {"comment past the end", {0xFFFF0300u, 0x7FFFFFFEu, 0x0000FFFFu}},
        {"parameter without marker", {0xFFFF0300u, 0x02000001u, 0x000F0800u, 0xA0E40000u, 0x0000FFFFu}},
        {"vertex stream given to a pixel shader", {0xFFFE0300u, 0x0000FFFFu}},
    };
    for (const auto& c : cases)
    {
        // Starts as a value that is not null, which shows that a refused creation writes null to
        // it.
        IDirect3DPixelShader9* ps = reinterpret_cast<IDirect3DPixelShader9*>(1);
        EXPECT_EQ(m_device->CreatePixelShaderFromTokens(c.tokens.data(), c.tokens.size(), &ps), D3DERR_INVALIDCALL)
            << c.what;
        EXPECT_EQ(ps, nullptr) << c.what;
    }
    // Among them are sampler types other than 2D, a second colour output, constants beyond the
    // range of the model, blocks left open or never begun, a call to a label that does not exist,
    // aL and break outside a loop, matrix instructions without their pad rows, and instructions or
    // modifiers used in a model that lacks them.
    const char* const texts[] = {
        "ps_3_0\ndcl_cube s0\ntexld oC0, c0, s0",
        "ps_3_0\ndcl_volume s0\nmov oC0, c0",
        "ps_3_0\nmov oC1, c0",
        "ps_3_0\nmov oC0, c300",
        "ps_2_0\nmov oC0, c40",
        "ps_3_0\nif_gt c0.x, c1.x\nmov oC0, c0",
        "ps_3_0\nelse\nmov oC0, c0",
        "ps_3_0\ncall l3\nmov oC0, c0",
        "ps_3_0\nmov r0, v[aL]\nmov oC0, r0",
        "ps_3_0\nbreak\nmov oC0, c0",
        "ps_1_4\nbem r1, r0, r0\nmov r0, r1",
        "ps_1_1\nbem r1.rg, r0, r0\nmov r0, r1",
        "ps_1_1\ntexm3x3pad t1, t0\ntexm3x3pad t2, t0\ntexm3x3tex t3, t0\nmov r0, t3",
        "ps_1_1\ntexm3x2tex t2, t0\nmov r0, t2",
        "ps_1_2\ntexm3x2pad t1, t0\ntexm3x2pad t2, t0\nmov r0, t2",
        "ps_1_1\ntexm3x2pad t1, t2\ntexm3x2tex t2, t0\nmov r0, t2",
        "ps_1_1\ntexdp3 t1, t0\nmov r0, t1",
        "ps_1_3\ntexdepth r5\nmov r0, c0",
        "ps_1_4\ntexdepth r4\nmov r0, c0",
        "ps_3_0\ndcl_normal v0\nmov oC0, v0",
        "ps_3_0\nmov r40, c0\nmov oC0, c0",
        "ps_3_0\nlabel l1\nret\nlabel l1\nret",
        "ps_3_0\nmov_x2 oC0, c0",
    };
    for (const char* text : texts)
    {
        // Tokens expects the text to assemble, so the refusal checked below is the device's and
        // not the assembler's.
        const std::vector<uint32_t> tokens = Tokens(text);
        IDirect3DPixelShader9* ps = nullptr;
        EXPECT_EQ(m_device->CreatePixelShaderFromTokens(tokens.data(), tokens.size(), &ps), D3DERR_INVALIDCALL) << text;
        EXPECT_EQ(ps, nullptr);
    }
    // A vertex texture, an output declaration without a position, a plain mov to the address
    // register, where model 3.0 wants mova, and a relative address whose fixed part is already
    // past the 256 constants.
    const char* const vertexTexts[] = {
        "vs_3_0\ndcl_2d s0\nmov o0, c0",
        "vs_3_0\ndcl_normal o0\nmov o0, c0",
        "vs_3_0\nmov a0, c0\nmov o0, c0",
        "vs_1_1\nmov oPos, c[a0.x + 300]",
    };
    for (const char* text : vertexTexts)
    {
        const std::vector<uint32_t> tokens = Tokens(text);
        IDirect3DVertexShader9* vs = nullptr;
        EXPECT_EQ(m_device->CreateVertexShaderFromTokens(tokens.data(), tokens.size(), &vs), D3DERR_INVALIDCALL)
            << text;
        EXPECT_EQ(vs, nullptr);
    }
}

// A refused stream is reported once for each reason, however often a caller offers it: a shader
// model 3.0 pixel input of a vertex semantic, a second position output, a vertex texture.
TEST_F(GfxShader, EachRefusalIsLoggedOnce)
{
    // Static, because the sink is passed a lambda without captures, and such a lambda can reach
    // static variables but not locals. Cleared at the start, since the contents would otherwise
    // survive into a repeated run of the test.
    static std::vector<std::string> lines;
    lines.clear();
    platform::SetLogLineSink([](const char* line) { lines.emplace_back(line); });
    const struct
    {
        const char* text;
        bool vertex;
    } cases[] = {{"ps_3_0\ndcl_blendweight v0\nmov oC0, v0", false},
                 {"vs_3_0\ndcl_position1 o0\nmov o0, c0", true},
                 {"vs_3_0\ndcl_2d s0\nmov o0, c0", true}};
    // The second round offers the same three streams again; they are refused as before but must
    // add no line.
    for (int attempt = 0; attempt < 2; ++attempt)
        for (const auto& c : cases)
        {
            const std::vector<uint32_t> tokens = Tokens(c.text);
            IDirect3DVertexShader9* vs = nullptr;
            IDirect3DPixelShader9* ps = nullptr;
            const HRESULT hr = c.vertex ? m_device->CreateVertexShaderFromTokens(tokens.data(), tokens.size(), &vs)
                                        : m_device->CreatePixelShaderFromTokens(tokens.data(), tokens.size(), &ps);
            EXPECT_EQ(hr, D3DERR_INVALIDCALL) << c.text;
            EXPECT_TRUE(vs == nullptr && ps == nullptr) << c.text;
        }
    // The sink is taken out before the ASSERT below, which could leave the test early and keep the
    // lambda installed for later tests.
    platform::SetLogLineSink(nullptr);
    // Six refusals, three reasons, three lines.
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& line : lines)
        EXPECT_EQ(line.rfind("gfx: ", 0), 0u) << line;
}

// The translator alone: it stops at the end token and reports what the device needs to know.
TEST(ShaderTranslator, ReportsInputsConstantsAndLength)
{
    // No window or device is needed here, as the translator works on tokens alone.
    std::vector<uint32_t> tokens;
    std::string error;
    ASSERT_TRUE(shaderasm::Assemble(
        "vs_3_0\ndcl_position v0\ndcl_texcoord2 v3\ndcl_position o0\ndef c7, 1, 2, 3, 4\nmov o0, c[a0.x]\n", tokens,
        error))
        << error;
    tokens.push_back(0xDEADBEEFu); // past the end token: never read
    platform::gl::ShaderTranslation t;
    ASSERT_TRUE(platform::gl::ShaderTranslator::Translate(tokens.data(), tokens.size(), t, error)) << error;
    EXPECT_TRUE(t.vertex);
    EXPECT_EQ(t.major, 3u);
    // The count includes the end token but not the extra word after it.
    EXPECT_EQ(t.tokenCount, tokens.size() - 1);
    // v0 and v3 are counted, while the declared output o0 is not. The list keeps the order of the
    // declarations, so entry 1 is register 3, with texture coordinate as its usage and 2 as its
    // index.
    ASSERT_EQ(t.inputs.size(), 2u);
    EXPECT_EQ(t.inputs[1].reg, 3u);
    EXPECT_EQ(t.inputs[1].usage, 5u);
    EXPECT_EQ(t.inputs[1].usageIndex, 2u);
    EXPECT_EQ(t.floatConstants, 256u); // relative addressing reaches the whole bank
    // The shader's def is reported as a register number with its four values, so the device can
    // tell it from the constants set by a caller.
    ASSERT_EQ(t.defFloat.size(), 1u);
    EXPECT_EQ(t.defFloat[0].first, 7u);
    EXPECT_EQ(t.defFloat[0].second[3], 4.0f);
}
} // namespace
