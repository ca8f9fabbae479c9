// The sample data set's effect shaders, as its generator writes them with our assembler: each
// carries the version the effects load it with, the translator takes it, and on a display the
// OpenGL device compiles it, so the effects switch on with the sample set instead of falling
// back for a shader of ours.
#include "ClientRunSupport.h"

#include "graphics/ShaderFx.h"
#include "platform/gfx/D3DInterfaces.h"
#include "platform/gfx/RenderWindow.h"
#include "platform/gfx/ShaderTranslator.h"

#include <gtest/gtest.h>

namespace
{
// Gives the version token expected as a shader's first word, from its bare file name: the high
// half tells vertex (0xFFFE) from pixel (0xFFFF), the low half holds the shader model, so
// "terrainbase.vsc" gives 0xFFFE0300, vertex shader 3.0.
uint32_t VersionOf(const std::string& name)
{
    // Tested before the suffix: this name ends in .psc too and would otherwise be expected at 3.0
    // instead of 2.0.
    if (name == "ekran.psc")
        return 0xFFFF0200u;
    return name.ends_with(".vsc") ? 0xFFFE0300u : 0xFFFF0300u;
}
} // namespace

TEST(SampleShaderData, EveryEffectShaderIsThereAndTranslates)
{
    TestFolder folder;
    const auto shaders = clientrun::SampleShaders(folder);
    // The loop further down visits only the shaders the map holds, so a missing one would go
    // unnoticed without this list of names.
    for (const char* name : {"depthshadowmap.vsc", "terrainbase.vsc", "objectsshadowmap.vsc", "shadowmap_fix.vsc",
                             "depthshadowmap.psc", "depthshadowmap_noclip.psc", "terrainbase.psc",
                             "objectsshadowmap.psc", "shadowmap_fix.psc", "cimen.vsc", "cimen.psc", "ekran.psc"})
        EXPECT_TRUE(shaders.count(name)) << name;
    for (const auto& [name, words] : shaders)
    {
        const char* reason = nullptr;
        // The length goes in as bytes here but as words to the translator: 50 words are passed as
        // 200, then as 50.
        EXPECT_TRUE(ShaderFx::IsValidShaderStream(words.data(), uint32_t(words.size() * 4), VersionOf(name), &reason))
            << name;
        platform::gl::ShaderTranslation translation;
        std::string error;
        EXPECT_TRUE(platform::gl::ShaderTranslator::Translate(words.data(), words.size(), translation, error))
            << name << ": " << error;
        // Success alone is not enough: a translation that reports fewer tokens than the file has
        // words fails here.
        EXPECT_EQ(translation.tokenCount, words.size()) << name;
    }
}

TEST(SampleShaderData, TheOpenGLDeviceCompilesEveryEffectShader)
{
    if (!clientrun::HasDisplay())
        GTEST_SKIP() << "needs a display (the tests run under Xvfb in CI)";
    TestFolder folder;
    const auto shaders = clientrun::SampleShaders(folder);
    HWND window = platform::CreateRenderWindow("sample shaders", 16, 16, false);
    ASSERT_NE(window, nullptr);
    IDirect3D9Ex* d3d = nullptr;
    ASSERT_EQ(Direct3DCreate9Ex(D3D_SDK_VERSION, &d3d), D3D_OK);
    D3DPRESENT_PARAMETERS pp{};
    pp.BackBufferWidth = pp.BackBufferHeight = 16;
    pp.BackBufferFormat = D3DFMT_X8R8G8B8;
    pp.BackBufferCount = 1;
    pp.hDeviceWindow = window;
    pp.Windowed = 1;
    IDirect3DDevice9Ex* device = nullptr;
    ASSERT_EQ(
        d3d->CreateDeviceEx(0, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &pp, nullptr, &device),
        D3D_OK);
    for (const auto& [name, words] : shaders)
    {
        IUnknownObject* shader = nullptr;
        // Both kinds of shader are stored through one base pointer, so that a single Release below
        // serves either.
        const HRESULT hr = name.ends_with(".vsc")
                               ? device->CreateVertexShaderFromTokens(
                                     words.data(), words.size(), reinterpret_cast<IDirect3DVertexShader9**>(&shader))
                               : device->CreatePixelShaderFromTokens(
                                     words.data(), words.size(), reinterpret_cast<IDirect3DPixelShader9**>(&shader));
        EXPECT_EQ(hr, D3D_OK) << name;
        // The pointer starts null on each pass, so a shader that was not created is not released.
        if (shader)
            shader->Release();
    }
    // Released in the reverse order of creation, the window last because the device presents to
    // it.
    device->Release();
    d3d->Release();
    platform::DestroyRenderWindow(window);
}
