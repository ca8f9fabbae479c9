// The fixed-function variants' own building thread: the states it draws a variant with are those
// of the device's draw that met the key, the programs it hands back draw on the device's thread
// as the general program does, and it ends whatever it still holds.

#include "GfxTestDevice.h"

#include "platform/file/LogLine.h"
#include "platform/gfx/FixedFunctionDrawState.h"
#include "platform/gfx/FixedFunctionVariants.h"
#include "platform/gfx/FixedFunctionWarmer.h"
#include "platform/gfx/RenderWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace
{
using platform::gl::FixedFunctionDrawState;
using platform::gl::FixedFunctionKey;
using platform::gl::FixedFunctionVariants;
using platform::gl::FixedFunctionWarmer;

// The side of the square window and of the quad in pixels. DrawsOnWhileTheThreadIsBusy halves it
// to 8 for some of its frames.
constexpr uint32_t kSize = 16;
constexpr const char* kModeVariable = "CLIENT_FIXED_FUNCTION_VARIANTS";

// The order and sizes of the fields have to match kScreenFvf, since the device finds each
// attribute by its distance in the vertex: position at 0, diffuse at 16, specular at 20, texture
// coordinates at 24, with a stride of 32 bytes.
struct ScreenVertex
{
    float x, y, z, rhw;
    uint32_t diffuse, specular;
    float u0, v0;
};
constexpr uint32_t kScreenFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_SPECULAR | D3DFVF_TEX1;

class FixedFunctionWarmerTest : public ::testing::Test
{
protected:
    // Keeps the mode the process was started with. The flag tells an unset variable from one set
    // to an empty string, so that TearDown can bring back either, and the text is copied because a
    // later setenv may invalidate the pointer from getenv.
    void SetUp() override
    {
        const char* before = std::getenv(kModeVariable);
        m_hadMode = before != nullptr;
        m_modeBefore = before ? before : "";
    }

    void TearDown() override
    {
        // Does nothing when a test has already closed its device; a test that returned early at an
        // ASSERT is cleaned up here.
        Close();
        if (m_hadMode)
            setenv(kModeVariable, m_modeBefore.c_str(), 1);
        else
            unsetenv(kModeVariable);
    }

    // Makes a window and a device in the given mode. A failing ASSERT returns from this function
    // and not from the test, which is why the tests check m_device after calling it. It overwrites
    // the pointers without releasing what they held, so a test that opens twice calls Close in
    // between.
    void Open(const char* mode)
    {
        setenv(kModeVariable, mode, 1);
        m_window = platform::CreateRenderWindow("warmer", kSize, kSize, false);
        ASSERT_NE(m_window, nullptr);
        ASSERT_EQ(Direct3DCreate9Ex(D3D_SDK_VERSION, &m_d3d), D3D_OK);
        D3DPRESENT_PARAMETERS pp = TestPresentParameters(m_window, kSize, kSize);
        ASSERT_EQ(m_d3d->CreateDeviceEx(0, D3DDEVTYPE_HAL, m_window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &pp, nullptr,
                                        &m_device),
                  D3D_OK);
        // With culling off both triangles of the quad's strip are drawn, whatever their winding.
        m_device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        m_device->SetRenderState(D3DRS_LIGHTING, 0);
    }

    // Releases in the reverse order of making: textures, device, Direct3D object, and the window
    // last, as the device draws to it. Each pointer is checked and then cleared, so it can run
    // after a half-finished Open or a second time.
    void Close()
    {
        if (m_device)
            m_device->SetTexture(0, nullptr);
        // Taken by reference so that the entry itself is cleared. The list keeps its null entries,
        // which later loops have to skip.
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

    // A texture of the given size whose texels differ, bound to the first stage.
    void BindTexture(uint32_t width, uint32_t height)
    {
        std::vector<uint32_t> texels(size_t(width) * height);
        // Packs alpha, red, green and blue from the top byte down. Texel 1, for example, is
        // 0x87F62830: alpha 0x80 + 7, red 255 - 9, green 40, blue 0x30.
        for (size_t k = 0; k < texels.size(); ++k)
            texels[k] = uint32_t(0x80 + 7 * k) << 24 | uint32_t(255 - 9 * k) << 16 | uint32_t(40 * k) << 8 | 0x30u;
        IDirect3DTexture9* texture = ArgbTexture(m_device, width, height, texels);
        ASSERT_NE(texture, nullptr);
        // The list owns the reference from here on; Close releases it.
        m_textures.push_back(texture);
        m_device->SetTexture(0, texture);
    }

    // Covers the whole kSize square with two triangles. Corners differ in colour, alpha, specular
    // and depth, so that a program that mixes up an input gives another picture.
    void ScreenQuad()
    {
        const float s = float(kSize);
        const ScreenVertex v[4] = {{0, 0, 0.2f, 1, 0xFF2040F0u, 0x80102030u, 0, 0},
                                   {s, 0, 0.4f, 1, 0x8040F020u, 0x40302010u, 1, 0},
                                   {0, s, 0.6f, 1, 0xC0F02040u, 0xC0203010u, 0, 1},
                                   {s, s, 0.8f, 1, 0x20808080u, 0x00101010u, 1, 1}};
        m_device->SetFVF(kScreenFvf);
        ASSERT_EQ(m_device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(ScreenVertex)), D3D_OK);
    }

    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    // After a failed read the caller gets whatever the vector holds, and the test is already
    // marked as failed.
    std::vector<uint32_t> BackBuffer()
    {
        std::vector<uint32_t> pixels;
        uint32_t w = 0, h = 0;
        EXPECT_TRUE(m_device->ReadBackBuffer(pixels, w, h));
        return pixels;
    }

    // The program the latest draw left bound on this thread's context. Comparing it between draws
    // is how the tests tell the general program from a variant, so it has to be read before
    // anything else binds a program.
    static GLint CurrentProgram()
    {
        GLint program = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        return program;
    }

    HWND m_window = nullptr;
    IDirect3D9Ex* m_d3d = nullptr;
    IDirect3DDevice9Ex* m_device = nullptr;
    std::vector<IDirect3DTexture9*> m_textures;
    bool m_hadMode = false;
    std::string m_modeBefore;
};

// Mesa's shader cache on, in a folder of its own, for the contexts made while it lives (the tests
// run with it off): the driver gives a linked program's binary only with it.
class ShaderCacheOn
{
public:
    // The random number in the folder's name keeps test processes running side by side out of each
    // other's cache.
    ShaderCacheOn()
        : m_folder(std::filesystem::temp_directory_path() /
                   ("warmer-shader-cache-" + std::to_string(std::random_device{}())))
    {
        // Only variables that were set are remembered; one missing from the list was unset before
        // and is left unset at the end.
        for (const char* name : {kDisable, kFolder})
            if (const char* value = std::getenv(name))
                m_before.emplace_back(name, value);
        setenv(kDisable, "false", 1);
        setenv(kFolder, m_folder.c_str(), 1);
    }
    // A copy would restore the environment and remove the folder a second time, while the first
    // object still relies on both.
    ShaderCacheOn(const ShaderCacheOn&) = delete;
    ShaderCacheOn& operator=(const ShaderCacheOn&) = delete;
    ~ShaderCacheOn()
    {
        // Both are unset first and the remembered ones set after, which brings back unset
        // variables as well as set ones.
        unsetenv(kDisable);
        unsetenv(kFolder);
        for (const auto& [name, value] : m_before)
            setenv(name, value.c_str(), 1);
        // The overload with an error code does not throw on a file system error, which matters in
        // a destructor: a folder that cannot be removed is left behind without failing the test.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

private:
    static constexpr const char* kDisable = "MESA_SHADER_CACHE_DISABLE";
    static constexpr const char* kFolder = "MESA_SHADER_CACHE_DIR";
    std::filesystem::path m_folder;
    std::vector<std::pair<const char*, std::string>> m_before;
};

// The first stage's texture times the vertex colour, on pretransformed vertices.
FixedFunctionKey ModulateKey()
{
    FixedFunctionKey key;
    key.vertex.pretransformed = 1;
    key.pixel.colorOp[0] = D3DTOP_MODULATE;
    key.pixel.colorArg1[0] = D3DTA_TEXTURE;
    key.pixel.colorArg2[0] = D3DTA_DIFFUSE;
    key.pixel.alphaOp[0] = D3DTOP_MODULATE;
    key.pixel.alphaArg1[0] = D3DTA_TEXTURE;
    key.pixel.alphaArg2[0] = D3DTA_DIFFUSE;
    key.pixel.texBound[0] = 1;
    // A disabled colour operation ends the chain of stages, so the first stage's result is the
    // pixel's colour.
    key.pixel.colorOp[1] = D3DTOP_DISABLE;
    return key;
}

// One row of the test below: `set` runs on a fresh device before its draw, and `check` gets the
// states captured after it.
struct StateCase
{
    const char* name;
    std::function<void(IDirect3DDevice9Ex*)> set;
    uint32_t textureWidth, textureHeight;
    std::function<void(const FixedFunctionDrawState&)> check;
};

// The states read after a device's draw are the GL states that draw was made with.
TEST_F(FixedFunctionWarmerTest, TheDrawStateIsTheOneTheDeviceDrewWith)
{
    const StateCase cases[] = {
        {"opaque without depth", [](IDirect3DDevice9Ex* d) { d->SetRenderState(D3DRS_ZENABLE, 0); }, 4, 4,
         [](const FixedFunctionDrawState& s) {
             EXPECT_FALSE(s.blend);
             EXPECT_FALSE(s.depthTest);
             EXPECT_EQ(s.colorFormat, GL_RGBA8);
             EXPECT_EQ(s.depthFormat, GL_DEPTH24_STENCIL8);
             EXPECT_EQ(s.textures[0].internalFormat, GL_RGBA8);
             EXPECT_TRUE(s.textures[0].powerOfTwo);
             EXPECT_FALSE(s.textures[0].mipmapped);
             // An internal format of 0 stands for a stage without a texture.
             EXPECT_EQ(s.textures[1].internalFormat, 0) << "no texture on the second stage";
         }},
        {"alpha blending",
         [](IDirect3DDevice9Ex* d) {
             d->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
             d->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
             d->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
         },
         4, 4,
         [](const FixedFunctionDrawState& s) {
             EXPECT_TRUE(s.blend);
             EXPECT_EQ(s.blendSource[0], GL_SRC_ALPHA);
             EXPECT_EQ(s.blendDest[0], GL_ONE_MINUS_SRC_ALPHA);
         }},
        {"depth test without writes",
         [](IDirect3DDevice9Ex* d) {
             d->SetRenderState(D3DRS_ZENABLE, 1);
             d->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
             d->SetRenderState(D3DRS_ZWRITEENABLE, 0);
         },
         4, 4,
         [](const FixedFunctionDrawState& s) {
             EXPECT_TRUE(s.depthTest);
             EXPECT_EQ(s.depthFunc, GL_LEQUAL);
             EXPECT_EQ(s.depthMask, GL_FALSE);
         }},
        {"clamped points on a texture of no power of two",
         [](IDirect3DDevice9Ex* d) {
             // Only U is clamped. V keeps Direct3D's default of wrapping, so the check wants
             // GL_CLAMP_TO_EDGE in the first entry and GL_REPEAT in the second, which shows that
             // the two directions are not mixed up. The width of 6 is what makes the texture no
             // power of two.
             d->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
             d->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
             d->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
             d->SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
         },
         6, 4,
         [](const FixedFunctionDrawState& s) {
             EXPECT_EQ(s.textures[0].wrap[0], GL_CLAMP_TO_EDGE);
             EXPECT_EQ(s.textures[0].wrap[1], GL_REPEAT);
             EXPECT_EQ(s.textures[0].minFilter, GL_NEAREST);
             EXPECT_EQ(s.textures[0].magFilter, GL_NEAREST);
             EXPECT_FALSE(s.textures[0].powerOfTwo);
         }},
    };
    for (const StateCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case has a device of its own, so that no state set by one case reaches the next.
        Open("off");
        ASSERT_NE(m_device, nullptr);
        BindTexture(c.textureWidth, c.textureHeight);
        c.set(m_device);
        ScreenQuad();
        // Reads the GL context as the draw left it, so it has to come straight after the draw.
        const FixedFunctionDrawState state = FixedFunctionDrawState::Capture();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "reading the states leaves the device's context as it was";
        c.check(state);
        // The vertex layout: one buffer, the attributes at their distances in the vertex.
        using namespace platform::gl;
        const FixedFunctionDrawState::Attribute& position = state.attributes[kAttrPosition];
        const FixedFunctionDrawState::Attribute& diffuse = state.attributes[kAttrDiffuse];
        const FixedFunctionDrawState::Attribute& tex0 = state.attributes[kAttrTex0];
        EXPECT_TRUE(position.enabled && diffuse.enabled && tex0.enabled);
        // kScreenFvf has no normal, so its attribute must be off.
        EXPECT_FALSE(state.attributes[kAttrNormal].enabled);
        EXPECT_EQ(position.stride, GLint(sizeof(ScreenVertex)));
        EXPECT_EQ(position.offset, 0);
        EXPECT_EQ(diffuse.offset, GLintptr(offsetof(ScreenVertex, diffuse)));
        // Normalised means that the colour's bytes 0 to 255 reach the shader as 0 to 1.
        EXPECT_TRUE(diffuse.normalised);
        EXPECT_EQ(tex0.offset, GLintptr(offsetof(ScreenVertex, u0)));
        EXPECT_EQ(diffuse.buffer, position.buffer);
        Close();
    }
}

// The thread builds and draws a variant and hands its key back; the device's thread then draws
// with the variant what the general program draws.
TEST_F(FixedFunctionWarmerTest, ABuiltVariantDrawsTheGeneralProgramsPixelsOnTheDevicesThread)
{
    // Sets all the states it needs each time, because it runs on two devices one after the other.
    // The clear gives the blending a known background, so that every call leaves the same picture.
    const auto draw = [this] {
        m_device->SetRenderState(D3DRS_ZENABLE, 0);
        m_device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
        m_device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        m_device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        m_device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF102030u, 1.0f, 0);
        ScreenQuad();
    };
    Open("off");
    ASSERT_NE(m_device, nullptr);
    BindTexture(4, 4);
    draw();
    // The reference picture: with the mode off, this device draws with the general program.
    const std::vector<uint32_t> general = BackBuffer();

    FixedFunctionWarmer warmer;
    {
        // The cache has to be on only while Start runs, as the thread's context is made there. The
        // environment is back as it was before the device's thread goes on.
        const ShaderCacheOn cache;
        ASSERT_TRUE(warmer.Start());
    }
    warmer.Submit({ModulateKey(), FixedFunctionDrawState::Capture()});
    // Without this wait TakeBuilt could come back empty, as the thread works on its own time.
    warmer.WaitIdle();
    std::vector<FixedFunctionWarmer::Built> built = warmer.TakeBuilt();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].error, "");
    EXPECT_TRUE(built[0].key == ModulateKey());
    // A key met for the first time comes back as a full build, with a binary.
    EXPECT_FALSE(built[0].drawOnly);
    ASSERT_FALSE(built[0].binary.empty()) << "the driver gives the thread's linked program";
    EXPECT_TRUE(warmer.TakeBuilt().empty()) << "each key is handed back once";
    warmer.Stop();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    Close();

    // The device's own thread: the general program draws the frame that met the key, the
    // variant from the building thread those after it.
    Open("between-frames");
    ASSERT_NE(m_device, nullptr);
    BindTexture(4, 4);
    draw();
    // The general program, which draws the first frame because the variant's key has only just
    // been met.
    const GLint meeting = CurrentProgram();
    EXPECT_NE(meeting, 0);
    // How many frames the thread needs is not fixed, so the loop presents and draws until another
    // program is bound. The draw follows the present, as it is the draw that picks the program.
    while (CurrentProgram() == meeting)
    {
        ASSERT_EQ(m_device->PresentEx(nullptr, nullptr, nullptr, nullptr, 0), D3D_OK);
        draw();
    }
    // GL answers -1 for a uniform the program does not use. The general program reads its stage
    // operations from uniforms; in a variant they are part of the code.
    EXPECT_LT(glGetUniformLocation(GLuint(CurrentProgram()), "u_colorOp[0]"), 0) << "drawn by a variant";
    // The pixels must be equal bit for bit, with no tolerance: blending, texture and specular
    // included.
    EXPECT_EQ(BackBuffer(), general);
}

// The drawing thread's processor time, held by the tests.
uint64_t g_heldCpuNs = 0;
// Stands in for the thread's processor clock. It moves only when a test changes the held value, so
// time measured with it is zero and the results do not depend on the speed of the machine.
uint64_t HeldCpuClock()
{
    return g_heldCpuNs;
}

// A ready variant met with states it has not drawn with waits, the general program drawing, until
// the thread has drawn it once with them; with the states it has drawn with it draws on.
TEST_F(FixedFunctionWarmerTest, AVariantWaitsForTheThreadToDrawItWithNewStates)
{
    Open("off");
    ASSERT_NE(m_device, nullptr);
    // The test's own set of variants, driven by hand on the device's context. The device itself
    // runs with variants off, so it does not get in the way.
    FixedFunctionVariants variants;
    variants.Initialise(FixedFunctionVariants::Mode::BetweenFrames);
    ASSERT_TRUE(variants.ReadsStates());
    g_heldCpuNs = 1'000'000'000;
    variants.SetCpuClock(HeldCpuClock);
    // Just two different numbers for two sets of states; no GL state is read from them here.
    constexpr uint64_t kOpaque = 1, kBlended = 2;
    const FixedFunctionKey key = ModulateKey();
    EXPECT_EQ(variants.Find(key, kOpaque), nullptr) << "a key met in a frame waits for its end";
    variants.EndDraw();
    // These two calls play the part of the frame's end, handing over what waits and then taking up
    // what was built.
    variants.BuildWaiting();
    variants.FinishLinking();
    const platform::gl::ShaderProgram* variant = variants.Find(key, kOpaque);
    ASSERT_NE(variant, nullptr);
    variants.EndDraw();

    // The program exists, but not yet for these states, so the caller gets null and has to draw
    // with the general program.
    EXPECT_EQ(variants.Find(key, kBlended), nullptr);
    variants.EndDraw();
    // The waiting is per set of states and not per key: asking for the blended draw does not take
    // the variant away from the opaque one.
    EXPECT_EQ(variants.Find(key, kOpaque), variant);
    variants.EndDraw();
    EXPECT_EQ(variants.Find(key, kBlended), nullptr) << "it waits for the frame's end";
    variants.EndDraw();
    variants.BuildWaiting();
    variants.FinishLinking();
    // The same pointer as before, so meeting new states must not replace or move the program a
    // caller already knows.
    EXPECT_EQ(variants.Find(key, kBlended), variant) << "the same program, its code generated for these states";
    variants.EndDraw();
    // Comes before TearDown closes the device, as deleting GL programs needs its context to be
    // current.
    variants.Destroy();
}

// The variant the thread has drawn is ready on the device's thread after the frame: loaded from
// the thread's binary where the device's context takes it, built there where it does not (as
// here, where only the thread's context has the shader cache on and the binary's format).
TEST_F(FixedFunctionWarmerTest, AVariantIsReadyWhetherTheDeviceTakesTheThreadsBinaryOrNot)
{
    Open("off");
    ASSERT_NE(m_device, nullptr);
    BindTexture(4, 4);
    // Gives the context the states of a real draw, which NoteDrawState below can then read.
    ScreenQuad();
    FixedFunctionVariants variants;
    {
        const ShaderCacheOn cache;
        variants.Initialise(FixedFunctionVariants::Mode::BetweenFrames);
    }
    ASSERT_TRUE(variants.ReadsStates());
    g_heldCpuNs = 1'000'000'000;
    variants.SetCpuClock(HeldCpuClock);
    const FixedFunctionKey key = ModulateKey();
    EXPECT_EQ(variants.Find(key, 1), nullptr);
    // Called between the Find that missed and EndDraw, while the context still has the draw's
    // states.
    variants.NoteDrawState();
    variants.EndDraw();
    variants.BuildWaiting();
    variants.FinishLinking();
    const platform::gl::ShaderProgram* variant = variants.Find(key, 1);
    ASSERT_NE(variant, nullptr);
    // Starts as false, so that a query that fails also fails the check.
    GLint linked = GL_FALSE;
    glGetProgramiv(variant->program, GL_LINK_STATUS, &linked);
    EXPECT_EQ(linked, GL_TRUE);
    // A sampler location below 0 would mean that the uniform was not found. It has to be looked up
    // whichever way the program was made.
    EXPECT_GE(variant->ff.sampler[0], 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "a refused binary leaves no error behind";
    variants.EndDraw();
    variants.Destroy();
}

// On the device: the variant drawn with blending off waits again when blending goes on.
TEST_F(FixedFunctionWarmerTest, TheDeviceTellsTheStatesOfItsDrawsApart)
{
    Open("between-frames");
    ASSERT_NE(m_device, nullptr);
    BindTexture(4, 4);
    m_device->SetRenderState(D3DRS_ZENABLE, 0);
    // The blend factors are the same in both cases, so the blend switch is the only difference
    // between the two kinds of draw.
    const auto draw = [this](bool blend) {
        m_device->SetRenderState(D3DRS_ALPHABLENDENABLE, blend);
        m_device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        m_device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        ScreenQuad();
    };
    draw(false);
    const GLint general = CurrentProgram();
    while (CurrentProgram() == general)
    {
        ASSERT_EQ(m_device->PresentEx(nullptr, nullptr, nullptr, nullptr, 0), D3D_OK);
        draw(false);
    }
    const GLint variant = CurrentProgram();
    draw(true);
    EXPECT_EQ(CurrentProgram(), general) << "blending is new to the variant";
    // Going back to the known states brings the variant back at once, without a present in
    // between.
    draw(false);
    EXPECT_EQ(CurrentProgram(), variant);
    draw(true);
    while (CurrentProgram() != variant)
    {
        // While the blended states wait, the general program is the only other one allowed to
        // draw.
        EXPECT_EQ(CurrentProgram(), general);
        ASSERT_EQ(m_device->PresentEx(nullptr, nullptr, nullptr, nullptr, 0), D3D_OK);
        draw(true);
    }
    // One frame later the variant must serve both sets of states: learning the blended one has not
    // lost the opaque one.
    ASSERT_EQ(m_device->PresentEx(nullptr, nullptr, nullptr, nullptr, 0), D3D_OK);
    draw(true);
    EXPECT_EQ(CurrentProgram(), variant);
    draw(false);
    EXPECT_EQ(CurrentProgram(), variant);
}

// The device's thread makes, fills and releases textures and vertex buffers, resets its back
// buffer and meets new states every frame while the building thread is busy with the variants of
// the states before; it ends with keys still waiting. Each frame's picture is the general
// program's, whichever of the two draws it.
TEST_F(FixedFunctionWarmerTest, DrawsOnWhileTheThreadIsBusy)
{
    constexpr int kFrames = 40;
    constexpr int kDrawsPerFrame = 6;
    constexpr int kBufferQuads = 2;
    // Draws one frame that depends on nothing but its arguments, so the pass with variants off and
    // the one with them on draw the same frames and can be compared. An ASSERT in it leaves the
    // lambda and not the test.
    const auto frame = [this](int f, uint32_t size) {
        // Unbound first, so that the device no longer refers to the texture released below.
        m_device->SetTexture(0, nullptr);
        for (IDirect3DTexture9* t : m_textures)
            if (t)
                t->Release();
        m_textures.clear();
        // Frames 0, 3, 6 and so on have a 6 by 4 texture and the others a 4 by 4 one, so the key's
        // texture states change between frames as well.
        BindTexture(f % 3 ? 4 : 6, 4);
        IDirect3DVertexBuffer9* buffer = nullptr;
        ASSERT_EQ(m_device->CreateVertexBuffer(uint32_t(sizeof(ScreenVertex) * 4 * kBufferQuads), 0, kScreenFvf,
                                               D3DPOOL_MANAGED, &buffer, nullptr),
                  D3D_OK);
        void* bytes = nullptr;
        ASSERT_EQ(buffer->Lock(0, 0, &bytes, 0), D3D_OK);
        const float s = float(size);
        for (int q = 0; q < kBufferQuads; ++q)
        {
            // These quads follow the size of the back buffer, while ScreenQuad keeps to kSize and
            // reaches past the edge of the small one.
            const ScreenVertex v[4] = {{0, 0, 0.5f, 1, 0xFF2040F0u, 0, 0, 0},
                                       {s, 0, 0.5f, 1, 0x8040F020u, 0, 1, 0},
                                       {0, s, 0.5f, 1, 0xC0F02040u, 0, 0, 1},
                                       {s, s, 0.5f, 1, 0x20808080u, 0, 1, 1}};
            std::memcpy(static_cast<ScreenVertex*>(bytes) + 4 * q, v, sizeof(v));
        }
        buffer->Unlock();
        m_device->SetRenderState(D3DRS_ZENABLE, 0);
        m_device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF102030u, 1.0f, 0);
        for (int k = 0; k < kDrawsPerFrame; ++k)
        {
            // The bits of n choose the states. Frame 3, draw 2 gives n = 5: blending on, alpha
            // test off, colours added, linear filter. The next frame starts one further, so it
            // repeats five of the six values and brings one new one.
            const int n = f + k;
            m_device->SetRenderState(D3DRS_ALPHABLENDENABLE, n & 1);
            m_device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
            m_device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
            m_device->SetRenderState(D3DRS_ALPHATESTENABLE, (n & 2) != 0);
            // Runs through the seven comparisons from D3DCMP_LESS to D3DCMP_ALWAYS and leaves out
            // D3DCMP_NEVER; n = 5 gives D3DCMP_GREATEREQUAL.
            m_device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_LESS + n % 7);
            m_device->SetRenderState(D3DRS_ALPHAREF, 0x60);
            m_device->SetTextureStageState(0, D3DTSS_COLOROP, (n & 4) ? D3DTOP_ADD : D3DTOP_MODULATE);
            m_device->SetSamplerState(0, D3DSAMP_MINFILTER, (n & 8) ? D3DTEXF_POINT : D3DTEXF_LINEAR);
            // Odd draws take their vertices from memory and even ones from the buffer, so both
            // ways of feeding vertices are mixed within a frame.
            if (k % 2)
                ScreenQuad();
            else
            {
                m_device->SetFVF(kScreenFvf);
                m_device->SetStreamSource(0, buffer, 0, sizeof(ScreenVertex));
                // Draws 0 and 4 start at vertex 0 and draw 2 at vertex 4, the buffer's second
                // quad.
                ASSERT_EQ(m_device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 4 * (k / 2 % kBufferQuads), 2), D3D_OK);
            }
        }
        // Takes the buffer off the stream before its release, so that the device does not keep it
        // alive.
        m_device->SetStreamSource(0, nullptr, 0, 0);
        buffer->Release();
    };
    // Repeats the two render states of Open, so that the frames do not depend on what a reset does
    // to them.
    const auto reset = [this](uint32_t size) {
        D3DPRESENT_PARAMETERS pp = TestPresentParameters(m_window, size, size);
        ASSERT_EQ(m_device->ResetEx(&pp, nullptr), D3D_OK);
        m_device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        m_device->SetRenderState(D3DRS_LIGHTING, 0);
    };
    // Changes every ten frames: 16 pixels for frames 0 to 9, 8 for 10 to 19, then 16 and 8 again.
    const auto size = [](int f) { return f / 10 % 2 ? kSize / 2 : kSize; };

    Open("off");
    ASSERT_NE(m_device, nullptr);
    std::vector<std::vector<uint32_t>> general;
    for (int f = 0; f < kFrames; ++f)
    {
        if (f % 10 == 0)
            reset(size(f));
        frame(f, size(f));
        // Read before the present, while the back buffer still holds this frame.
        general.push_back(BackBuffer());
        ASSERT_EQ(m_device->PresentEx(nullptr, nullptr, nullptr, nullptr, 0), D3D_OK);
    }
    Close();

    Open("between-frames");
    ASSERT_NE(m_device, nullptr);
    for (int f = 0; f < kFrames; ++f)
    {
        SCOPED_TRACE(f);
        if (f % 10 == 0)
            reset(size(f));
        frame(f, size(f));
        // An EXPECT, so that one wrong frame does not hide the ones after it; the trace above
        // names the frame.
        EXPECT_EQ(BackBuffer(), general[size_t(f)]);
        ASSERT_EQ(m_device->PresentEx(nullptr, nullptr, nullptr, nullptr, 0), D3D_OK);
    }
    // There is no wait for the thread here: TearDown closes the device with whatever is still in
    // hand.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The thread starts and stops again and again while the device's thread draws and presents
// around it: the device's context stays current on its thread and draws on.
TEST_F(FixedFunctionWarmerTest, StartsAndStopsWhileTheDeviceDrawsAndPresents)
{
    constexpr int kStarts = 24;
    Open("off");
    ASSERT_NE(m_device, nullptr);
    BindTexture(4, 4);
    m_device->SetRenderState(D3DRS_ZENABLE, 0);
    // The address is only compared: starting and stopping a thread with a GL context of its own
    // must not change which context is current on this one.
    const void* context = SDL_GL_GetCurrentContext();
    for (int i = 0; i < kStarts; ++i)
    {
        SCOPED_TRACE(i);
        FixedFunctionWarmer warmer;
        ASSERT_TRUE(warmer.Start());
        EXPECT_EQ(SDL_GL_GetCurrentContext(), context);
        FixedFunctionKey key = ModulateKey();
        // Gives successive rounds different keys, repeating after seven.
        key.pixel.alphaTest = 1;
        key.pixel.alphaFunc = D3DCMP_LESS + i % 7;
        warmer.Submit({key, FixedFunctionDrawState::Capture()});
        for (int f = 0; f < 2; ++f)
        {
            ScreenQuad();
            ASSERT_EQ(m_device->PresentEx(nullptr, nullptr, nullptr, nullptr, 0), D3D_OK);
        }
        // Odd rounds let the thread finish and even ones may stop it in the middle of its work.
        // That is why the loop below checks errors but not how many variants came back.
        if (i % 2)
            warmer.WaitIdle();
        for (const FixedFunctionWarmer::Built& built : warmer.TakeBuilt())
            EXPECT_EQ(built.error, "");
        warmer.Stop();
        EXPECT_EQ(SDL_GL_GetCurrentContext(), context);
        // A draw after the stop shows that the current context is still usable, not just still the
        // same.
        ScreenQuad();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

// The thread's programs, shaders, textures, buffers and samplers are none of the device's context's:
// the two contexts share no objects, so the software rasteriser never has them drawing on one
// screen from two threads.
TEST_F(FixedFunctionWarmerTest, TheThreadsObjectsAreNoneOfTheDevicesContexts)
{
    // Names 1 to 256 of each kind are tried; an object with a higher name would not be noticed.
    constexpr GLuint kNames = 256;
    Open("off");
    ASSERT_NE(m_device, nullptr);
    BindTexture(4, 4);
    // Lets the device make what it needs for a draw before the first list of names is taken, so
    // that its own objects do not count as a difference.
    ScreenQuad();
    // The names of each kind the device's context knows.
    const auto names = [] {
        using IsName = GLboolean (*)(GLuint);
        // Lambdas without captures convert to one plain function type, whatever form the loader
        // gives the GL calls.
        const IsName kinds[] = {[](GLuint n) { return glIsProgram(n); }, [](GLuint n) { return glIsShader(n); },
                                [](GLuint n) { return glIsTexture(n); }, [](GLuint n) { return glIsBuffer(n); },
                                [](GLuint n) { return glIsSampler(n); }};
        std::vector<std::vector<GLuint>> found;
        for (IsName is : kinds)
        {
            found.emplace_back();
            // Name 0 is left out, as it is not an object. A texture or buffer name that was
            // reserved but not yet bound does not count as one either.
            for (GLuint name = 1; name <= kNames; ++name)
                if (is(name))
                    found.back().push_back(name);
        }
        return found;
    };
    const std::vector<std::vector<GLuint>> before = names();
    FixedFunctionWarmer warmer;
    ASSERT_TRUE(warmer.Start());
    for (int32_t function : {D3DCMP_LESS, D3DCMP_GREATER})
    {
        FixedFunctionKey key = ModulateKey();
        key.pixel.alphaTest = 1;
        key.pixel.alphaFunc = function;
        warmer.Submit({key, FixedFunctionDrawState::Capture()});
    }
    // Both variants must be finished before the names are compared, and the comparison comes
    // before Stop, while the thread still runs.
    warmer.WaitIdle();
    EXPECT_EQ(warmer.TakeBuilt().size(), 2u);
    EXPECT_EQ(names(), before);
    warmer.Stop();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Stopping with keys still waiting ends the thread after the one in hand; the device's context
// stays current and draws on.
TEST_F(FixedFunctionWarmerTest, StopsWithKeysStillWaiting)
{
    Open("off");
    ASSERT_NE(m_device, nullptr);
    BindTexture(4, 4);
    ScreenQuad();
    // Static because the sink is a lambda without captures and can reach nothing local. It
    // outlives the test, so it is emptied for a repeated run.
    static std::vector<std::string> lines;
    lines.clear();
    platform::SetLogLineSink([](const char* line) { lines.emplace_back(line); });
    {
        // The inner scope ends the warmer while the log sink is still in place, so lines logged by
        // its destructor are caught too.
        FixedFunctionWarmer warmer;
        ASSERT_TRUE(warmer.Start());
        const FixedFunctionDrawState state = FixedFunctionDrawState::Capture();
        // Four different keys with no wait between them, so that Stop is likely to find some still
        // in the queue.
        for (int32_t function : {D3DCMP_LESS, D3DCMP_EQUAL, D3DCMP_GREATER, D3DCMP_ALWAYS})
        {
            FixedFunctionKey key = ModulateKey();
            key.pixel.alphaTest = 1;
            key.pixel.alphaFunc = function;
            warmer.Submit({key, state});
        }
        warmer.Stop();
        EXPECT_FALSE(warmer.Running());
        EXPECT_TRUE(warmer.TakeBuilt().empty()) << "what was not taken is deleted";
    }
    platform::SetLogLineSink(nullptr);
    // Stopping early is an ordinary end and must not log anything.
    EXPECT_EQ(lines, std::vector<std::string>{});
    ScreenQuad();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
} // namespace
