// Text layout and glyph caching, in characters per second: the same line laid out with a font
// whose glyphs are all cached, and with a fresh font that rasterises and uploads every glyph.
// Needs a display (Xvfb with Mesa is enough).

#include "graphics/CameraManager.h"
#include "graphics/GraphicDevice.h"
#include "graphics/GraphicText.h"
#include "graphics/GraphicTextInstance.h"

#include "base/Charset.h"
#include "base/LumoPackManager.h"
#include "base/ResourceManager.h"
#include "platform/gfx/RenderWindow.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{
const std::string kLine = "The quick brown fox jumps over the lazy dog; |cFFFF0000|Hitem:1|hred link|h|r and 0123456789.";

// The device and managers the text classes need.
struct TTextWorld
{
    HWND window = nullptr;
    CCameraManager cameras;
    CGraphicDevice device;
    CLumoPackManager packs;
    CResourceManager resources;
    bool ready = false;

    TTextWorld()
    {
        SetDefaultCodePage(1252);
        window = platform::CreateRenderWindow("text bench", 256, 128, false);
        if (!window)
            return;
        ready = device.Create(window, 256, 128, true, 32, 0, 0) == uint32_t(CGraphicDevice::CREATE_OK);
        resources.RegisterResourceNewFunctionPointer("fnt", [](const char* name) { return std::make_unique<CGraphicText>(name); });
    }
    ~TTextWorld()
    {
        CGraphicTextInstance::DestroyPool();
        device.Destroy();
        if (window)
            platform::DestroyRenderWindow(window);
    }
};

void LayOut(CGraphicText* font)
{
    CGraphicTextInstance* text = CGraphicTextInstance::New();
    text->SetFont(font);
    text->SetText(kLine);
    text->Update();
    benchmark::DoNotOptimize(text->GetEmoticonCount());
    CGraphicTextInstance::Delete(text);
}

void CachedGlyphs(benchmark::State& state)
{
    TTextWorld world;
    if (!world.ready)
    {
        state.SkipWithError("no display");
        return;
    }
    auto* font = static_cast<CGraphicText*>(world.resources.GetResourcePointer("DejaVu Sans:14.fnt"));
    LayOut(font);
    for (auto _ : state)
        LayOut(font);
    state.SetItemsProcessed(state.iterations() * int64_t(kLine.size()));
}
BENCHMARK(CachedGlyphs);

void FreshGlyphs(benchmark::State& state)
{
    TTextWorld world;
    if (!world.ready)
    {
        state.SkipWithError("no display");
        return;
    }
    for (auto _ : state)
    {
        // A font resource the resource manager does not keep: every glyph is rasterised anew.
        CGraphicText font("DejaVu Sans:15.fnt");
        font.Load();
        LayOut(&font);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kLine.size()));
}
BENCHMARK(FreshGlyphs)->Unit(benchmark::kMillisecond);
} // namespace
