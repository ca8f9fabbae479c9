// Text layout and glyph caching, in characters per second: the same line laid out with a font
// whose glyphs are all cached, and with a fresh font that rasterises and uploads every glyph.
// The cached layout is measured beside its anchor: the line's bytes walked once with the colour
// and link markup read inline and each glyph taken from a flat table by byte.
// Needs a display (Xvfb with Mesa is enough).

#include "graphics/CameraManager.h"
#include "graphics/GraphicDevice.h"
#include "graphics/GraphicText.h"
#include "graphics/GraphicTextInstance.h"

#include "base/Charset.h"
#include "base/bench/AnchorRatio.h"
#include "pack/LumoPackManager.h"
#include "platform/gfx/RenderWindow.h"
#include "resource/ResourceManager.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace
{
const std::string kLine =
    "The quick brown fox jumps over the lazy dog; |cFFFF0000|Hitem:1|hred link|h|r and 0123456789.";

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
        resources.RegisterResourceNewFunctionPointer(
            "fnt", [](const char* name) { return std::make_unique<CGraphicText>(name); });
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

// The anchor: glyphs by byte from a flat table, "|c" colours, "|r", "|H...|h" hidden link text,
// "|h" ends, everything else drawn.
class CFlatLayout
{
public:
    explicit CFlatLayout(CGraphicFontTexture* atlas)
    {
        for (int ch = 0; ch < 128; ++ch)
            m_glyphs[ch] = atlas->GetCharacterInfo(1252, static_cast<char16_t>(ch));
    }

    size_t Run(const std::string& line) const
    {
        std::vector<const TCharacterInfo*> glyphs;
        std::vector<uint32_t> colors;
        uint32_t color = 0xFFFFFFFF;
        bool hidden = false;
        float width = 0.0f;
        for (size_t i = 0; i < line.size(); ++i)
        {
            const auto ch = static_cast<unsigned char>(line[i]);
            if (ch == '|' && i + 1 < line.size())
            {
                const char tag = line[++i];
                if (tag == 'c' && i + 8 < line.size())
                {
                    color = 0;
                    for (int digit = 0; digit < 8; ++digit)
                    {
                        const char c = line[++i];
                        color = color << 4 | static_cast<uint32_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
                    }
                }
                else if (tag == 'r')
                    color = 0xFFFFFFFF;
                else if (tag == 'H')
                    hidden = true;
                else if (tag == 'h')
                    hidden = false;
                continue;
            }
            const TCharacterInfo* glyph = ch < 128 ? m_glyphs[ch] : nullptr;
            if (hidden || !glyph)
                continue;
            glyphs.push_back(glyph);
            colors.push_back(color);
            width += glyph->advance;
        }
        benchmark::DoNotOptimize(width);
        return glyphs.size() + colors.size();
    }

private:
    std::array<const TCharacterInfo*, 128> m_glyphs{};
};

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

    const CFlatLayout flat(font->GetFontTexturePointer());
    bench::RecordRatio(
        state, [&] { LayOut(font); }, [&] { benchmark::DoNotOptimize(flat.Run(kLine)); }, 2000);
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
