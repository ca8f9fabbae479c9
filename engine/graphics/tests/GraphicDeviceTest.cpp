/*
 * Checks the adapter survey, the driver blacklist, the multisample search and some static helpers
 * of the graphics base without a real Direct3D runtime. A fake IDirect3D9Ex answers queries from
 * plain data members, so a test sets those first, then calls the code under test and compares the
 * result. Two tests fill the shared SD3DInfo::Instance(), and each calls Build again before
 * reading it. The blacklist tests need no device: one reads a temporary file, the other passes the
 * text straight in.
 */
#include "graphics/GraphicDevice.h"
#include "graphics/D3DInfo.h"
#include "graphics/GraphicBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// A depth format the survey never asks for.
constexpr D3DFORMAT D3DFMT_D24X4S4_Unlisted = D3DFORMAT(73);

// A Direct3D object with a configurable set of adapters and modes.
class FakeDirect3D final : public IDirect3D9Ex
{
public:
    struct Mode
    {
        uint32_t width, height;
    };
    uint32_t adapters = 1;
    std::vector<Mode> modes{{800, 600}, {640, 480}};
    D3DCAPS9 caps{};
    std::vector<D3DFORMAT> depthFormats{D3DFMT_D16, D3DFMT_D24S8};
    std::vector<D3DMULTISAMPLE_TYPE> multisample;

    FakeDirect3D()
    {
        // Hardware transform and lighting is offered but D3DDEVCAPS_PUREDEVICE is not, and the
        // usability test below relies on the survey settling on plain hardware vertex processing.
        caps.DevCaps = D3DDEVCAPS_HWTRANSFORMANDLIGHT;
        caps.VertexProcessingCaps = D3DVTXPCAPS_DIRECTIONALLIGHTS | D3DVTXPCAPS_POSITIONALLIGHTS | D3DVTXPCAPS_TEXGEN;
        caps.MaxTextureWidth = caps.MaxTextureHeight = 2048;
    }

    uint32_t GetAdapterCount() override { return adapters; }
    HRESULT GetAdapterIdentifier(uint32_t, uint32_t, D3DADAPTER_IDENTIFIER9* id) override
    {
        *id = {};
        std::snprintf(id->Driver, sizeof(id->Driver), "fake.dll");
        return D3D_OK;
    }
    HRESULT GetAdapterDisplayMode(uint32_t, D3DDISPLAYMODE*) override { return D3DERR_INVALIDCALL; }
    HRESULT GetAdapterDisplayModeEx(uint32_t, D3DDISPLAYMODEEX* mode) override
    {
        *mode = {24, 1024, 768, 60, D3DFMT_X8R8G8B8, D3DSCANLINEORDERING_PROGRESSIVE};
        return D3D_OK;
    }
    // The filter is ignored in the count and echoed as the format in EnumAdapterModesEx, so the
    // same sizes appear for whichever format is asked.
    uint32_t GetAdapterModeCountEx(uint32_t, const D3DDISPLAYMODEFILTER*) override { return uint32_t(modes.size()); }
    HRESULT EnumAdapterModesEx(uint32_t, const D3DDISPLAYMODEFILTER* filter, uint32_t index,
                               D3DDISPLAYMODEEX* out) override
    {
        if (index >= modes.size())
            return D3DERR_INVALIDCALL;
        *out = {24, modes[index].width, modes[index].height, 60, filter->Format, D3DSCANLINEORDERING_PROGRESSIVE};
        return D3D_OK;
    }
    HRESULT GetDeviceCaps(uint32_t, D3DDEVTYPE type, D3DCAPS9* out) override
    {
        *out = caps;
        out->DeviceType = type;
        return D3D_OK;
    }
    HRESULT CheckDeviceType(uint32_t, D3DDEVTYPE type, D3DFORMAT, D3DFORMAT, BOOL) override
    {
        return type == D3DDEVTYPE_HAL ? D3D_OK : D3DERR_NOTAVAILABLE;
    }
    HRESULT CheckDeviceFormat(uint32_t, D3DDEVTYPE, D3DFORMAT, uint32_t, D3DRESOURCETYPE, D3DFORMAT check) override
    {
        return std::find(depthFormats.begin(), depthFormats.end(), check) != depthFormats.end() ? D3D_OK
                                                                                                : D3DERR_NOTAVAILABLE;
    }
    HRESULT CheckDepthStencilMatch(uint32_t, D3DDEVTYPE, D3DFORMAT, D3DFORMAT, D3DFORMAT) override { return D3D_OK; }
    HRESULT CheckDeviceMultiSampleType(uint32_t, D3DDEVTYPE, D3DFORMAT, BOOL, D3DMULTISAMPLE_TYPE type,
                                       uint32_t* quality) override
    {
        const bool ok = std::find(multisample.begin(), multisample.end(), type) != multisample.end();
        // Quality is a count of levels. A supported type reports 1, which leaves index 0 as its
        // one valid quality, the value the multisample test expects back.
        if (quality)
            *quality = ok ? 1 : 0;
        return ok ? D3D_OK : D3DERR_NOTAVAILABLE;
    }
    HRESULT CreateDeviceEx(uint32_t, D3DDEVTYPE, HWND, uint32_t, D3DPRESENT_PARAMETERS*, D3DDISPLAYMODEEX*,
                           IDirect3DDevice9Ex**) override
    {
        return D3DERR_NOTAVAILABLE;
    }
};

TEST(D3DInfo, SurveysAtMostTenAdapters)
{
    auto* d3d = new FakeDirect3D();
    d3d->adapters = 12;
    SD3DInfo& info = SD3DInfo::Instance();
    ASSERT_TRUE(info.Build(d3d, CGraphicDevice::ConfirmDevice));
    EXPECT_EQ(info.adapterCount, 10u);
    EXPECT_EQ(info.GetAdapter(10), nullptr);
    d3d->Release();
}

TEST(D3DInfo, ModeListDropsSmallDuplicateAndSurplusModes)
{
    auto* d3d = new FakeDirect3D();
    // Of these six, the second 800 x 600 goes as a duplicate, 639 x 480 is one pixel too narrow
    // and 640 x 479 one too low, which leaves three.
    d3d->modes = {{1024, 768}, {800, 600}, {800, 600}, {639, 480}, {640, 479}, {640, 480}};
    CD3DModeList list{};
    BuildD3DModeList(d3d, 0, D3DFMT_X8R8G8B8, list);
    ASSERT_EQ(list.modeCount, 3u);
    // Sorted by width, then height.
    EXPECT_EQ(list.modes[0].width, 640u);
    EXPECT_EQ(list.modes[1].width, 800u);
    EXPECT_EQ(list.modes[2].width, 1024u);

    d3d->modes.clear();
    for (uint32_t i = 0; i < 101; ++i)
        d3d->modes.push_back({640 + i, 480});
    // The widths now run from 640 to 740 and the hundredth, 640 + 99 = 739, is the last kept. The
    // list still holds the earlier result, so the call has to start it afresh: a leftover 1024
    // would sort to the end and take index 99.
    BuildD3DModeList(d3d, 0, D3DFMT_X8R8G8B8, list);
    EXPECT_EQ(list.modeCount, 100u);
    EXPECT_EQ(list.modes[99].width, 739u);
    d3d->Release();
}

TEST(D3DInfo, DeviceWithoutDepthFormatIsNotUsable)
{
    auto* d3d = new FakeDirect3D();
    // With a single format that the survey does not try, each depth check it makes is refused and
    // no mode becomes usable.
    d3d->depthFormats = {D3DFMT_D24X4S4_Unlisted};
    CD3DModeList list{};
    BuildD3DModeList(d3d, 0, D3DFMT_X8R8G8B8, list);
    SD3DDeviceInfo device{};
    EXPECT_FALSE(SurveyD3DDevice(d3d, 0, 0, list, CGraphicDevice::ConfirmDevice, device));
    EXPECT_FALSE(device.canRenderWindowed);

    d3d->depthFormats = {D3DFMT_D24S8};
    ASSERT_TRUE(SurveyD3DDevice(d3d, 0, 0, list, CGraphicDevice::ConfirmDevice, device));
    EXPECT_TRUE(device.canRenderWindowed);
    EXPECT_EQ(device.modes[0].depthStencilFormat, D3DFMT_D24S8);
    // The pure-device behaviour is refused; plain hardware processing is the first accepted.
    EXPECT_EQ(device.modes[0].behaviour, D3DCREATE_HARDWARE_VERTEXPROCESSING);
    d3d->Release();
}

TEST(D3DInfo, FindModeMatchesSizeAndDepth)
{
    auto* d3d = new FakeDirect3D();
    d3d->modes = {{800, 600}, {1024, 768}};
    SD3DInfo& info = SD3DInfo::Instance();
    ASSERT_TRUE(info.Build(d3d, CGraphicDevice::ConfirmDevice));
    // Started at 9, an index no result here has, so that reading 0 afterwards shows FindMode wrote
    // it.
    uint32_t a = 9, d = 9, m = 9;
    ASSERT_TRUE(info.FindMode(1024, 768, 32, true, &a, &d, &m));
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(d, 0u);
    EXPECT_EQ(info.GetMode(a, d, m)->width, 1024u);
    EXPECT_FALSE(info.FindMode(1024, 768, 16, true, &a, &d, &m));
    d3d->Release();
}

TEST(GraphicDevice, BlacklistMatchesExactNameAndVersion)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("grpblk_test_" + std::to_string(::getpid()) + ".txt");
    {
        // The inner scope closes the stream, which flushes the lines to the file before the
        // blacklist is read.
        std::ofstream out(file);
        out << "other.dll 1 2\n";
        out << "Fake.dll 6001 20\n";
        out << "fake.dll 6001 21\n";
    }
    SD3DAdapterInfo adapter{};
    std::snprintf(adapter.identifier.Driver, sizeof(adapter.identifier.Driver), "fake.dll");
    // The list's numbers are hexadecimal: the text 6001 has to equal 0x6001, not decimal 6001.
    adapter.identifier.DriverVersionHighPart = 0x6001;
    adapter.identifier.DriverVersionLowPart = 0x20;
    // Version 20 is listed, but under Fake.dll with a capital F, so a match here would mean that
    // case is ignored.
    EXPECT_FALSE(CGraphicDevice::IsBlacklistedDriver(adapter, file.c_str()));
    adapter.identifier.DriverVersionLowPart = 0x21;
    EXPECT_TRUE(CGraphicDevice::IsBlacklistedDriver(adapter, file.c_str()));
    EXPECT_FALSE(CGraphicDevice::IsBlacklistedDriver(adapter, "no-such-list.txt"));
    std::filesystem::remove(file);
}

TEST(GraphicDevice, BlacklistLinesAreParsedOneByOne)
{
    struct Case
    {
        std::string list;
        bool listed;
    };
    // Split after 255 characters, the long line leaves 45 of its x's in front of " fake.dll 10
    // 20", so the second piece starts with a name other than fake.dll.
    const std::string longName(300, 'x');
    // The third case shows that a line short of a number is dropped whole and does not borrow from
    // the next one.
    const Case cases[] = {
        {"fake.dll 10 20\n", true},
        {"fake.dll 10 20", true},
        {"fake.dll 10\nfake.dll 10 20\n", true},
        {"fake.dll 0x10 0x20\n", true},
        {"fake.dll 10 21\n", false},
        {"", false},
        // A line longer than 255 characters is read in pieces; none of them matches.
        {longName + " fake.dll 10 20\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CGraphicDevice::IsDriverListed(c.list.data(), c.list.size(), "fake.dll", 0x10, 0x20), c.listed)
            << c.list;
}

TEST(GraphicDevice, MultisampleRequestsTryTheirLevels)
{
    auto* d3d = new FakeDirect3D();
    struct Case
    {
        uint32_t request;
        std::vector<D3DMULTISAMPLE_TYPE> offered;
        bool found;
        D3DMULTISAMPLE_TYPE type;
    };
    // Each request has a range of its own. Request 3 takes 8 samples ahead of 4 and goes down to
    // 2; request 2 does not reach up to 8; 0 and 4 find nothing even when 2 samples are offered.
    const Case cases[] = {
        {0, {D3DMULTISAMPLE_2_SAMPLES}, false, D3DMULTISAMPLE_NONE},
        {3, {D3DMULTISAMPLE_8_SAMPLES, D3DMULTISAMPLE_4_SAMPLES}, true, D3DMULTISAMPLE_8_SAMPLES},
        {3, {D3DMULTISAMPLE_2_SAMPLES}, true, D3DMULTISAMPLE_2_SAMPLES},
        {2, {D3DMULTISAMPLE_8_SAMPLES}, false, D3DMULTISAMPLE_NONE},
        {1, {D3DMULTISAMPLE_2_SAMPLES}, true, D3DMULTISAMPLE_2_SAMPLES},
        {4, {D3DMULTISAMPLE_2_SAMPLES}, false, D3DMULTISAMPLE_NONE},
    };
    for (const Case& c : cases)
    {
        d3d->multisample = c.offered;
        D3DMULTISAMPLE_TYPE type = D3DMULTISAMPLE_NONE;
        uint32_t quality = 9;
        EXPECT_EQ(CGraphicDevice::FindMultiSampleType(d3d, 0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DFMT_D24S8, true,
                                                      c.request, &type, &quality),
                  c.found)
            << c.request;
        if (c.found)
        {
            EXPECT_EQ(type, c.type);
            EXPECT_EQ(quality, 0u);
        }
    }
    d3d->Release();
}

TEST(GraphicBase, MakeARGBTruncatesAndWraps)
{
    struct Case
    {
        float r, g, b, a;
        uint32_t expected;
    };
    // Each channel is multiplied by 255 and cut to an integer: 0.5 gives 127.5 and so 0x7F. 2.0
    // gives 510, or 0x1FE, of which red keeps the low byte 0xFE while alpha stays 0xFF.
    const Case cases[] = {
        {1, 0, 0, 1, 0xFFFF0000u},
        {0.5f, 0.5f, 0.5f, 0.5f, 0x7F7F7F7Fu},
        {0, 0, 1, 0, 0x000000FFu},
        {2.0f, 0, 0, 1, 0xFFFE0000u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CGraphicBase::MakeARGB(c.r, c.g, c.b, c.a), c.expected);
}

TEST(GraphicBase, ScreenShakeEndsWithInitScreenEffect)
{
    CGraphicBase::SetScreenShake(2.0f, 5);
    CGraphicBase::InitScreenEffect();
    TPixelPosition p{1, 2, 3};
    D3DXVECTOR3 v;
    // The y axis changes sign on the way, so 2 becomes -2, while x and z pass through.
    CGraphicBase::PixelPositionToVector(p, &v);
    EXPECT_EQ(v, D3DXVECTOR3(1, -2, 3));
}
} // namespace
