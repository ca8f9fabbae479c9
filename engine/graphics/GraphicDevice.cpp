/*
 * Creates, resets and destroys the one Direct3D device and fills the static members that the other
 * drawing classes read. Create first tears down what exists, then picks adapter and mode, creates
 * the device with one retry, and builds the state manager, matrix stack, meshes and buffers on top
 * of it. A failure part-way leaves the finished pieces in the statics, where the next Create or
 * the destructor releases them through Destroy. Resizing and copy-swap mode change the stored
 * present parameters and go through ResetDevice.
 */
#include "graphics/GraphicDevice.h"

#include "base/LogFile.h"
#include "graphics/D3DInfo.h"
#include "graphics/Screen.h"
#include "graphics/StateManager.h"
#include "platform/window/MessageBox.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
// Indices of the default index buffers, by number (see CGraphicBase).
const uint16_t kLine[] = {0, 1};
const uint16_t kLineTri[] = {0, 1, 0, 2, 1, 2};
const uint16_t kLineRect[] = {0, 1, 0, 2, 1, 3, 2, 3};
// Each pair joins two corners whose numbers differ in a single bit, which yields the cube's 12
// edges. Vertices must therefore be numbered with one bit per axis.
const uint16_t kLineCube[] = {0, 1, 0, 2, 1, 3, 2, 3, 0, 4, 1, 5, 2, 6, 3, 7, 4, 5, 4, 6, 5, 7, 6, 7};
const uint16_t kFillTri[] = {0, 1, 2};
// The two triangles share the diagonal from corner 1 to corner 2.
const uint16_t kFillRect[] = {0, 2, 1, 2, 3, 1};
const uint16_t kFillCube[] = {0, 1, 2, 1, 3, 2, 2, 0, 6, 0, 4, 6, 0, 1, 4, 1, 5, 4,
                              1, 3, 5, 3, 7, 5, 3, 2, 7, 2, 6, 7, 4, 5, 6, 5, 7, 6};

struct IndexTable
{
    const uint16_t* indices;
    uint32_t count;
};
// Entries are looked up by the DEFAULT_IB_ number, so their order must match that enum, and each
// count must equal the length of its array.
const IndexTable kIndexTables[CGraphicBase::DEFAULT_IB_NUM] = {
    {kLine, 2}, {kLineTri, 6}, {kLineRect, 8}, {kLineCube, 24}, {kFillTri, 3}, {kFillRect, 6}, {kFillCube, 36},
};

// A text shorter than the prefix fails at its terminator, so nothing past its end is read. The
// casts matter because tolower is undefined for negative char values.
bool StartsWithNoCase(const char* text, const char* prefix)
{
    for (; *prefix; ++text, ++prefix)
        if (std::tolower(static_cast<unsigned char>(*text)) != std::tolower(static_cast<unsigned char>(*prefix)))
            return false;
    return true;
}

void LogCreateFailure(HRESULT hr)
{
    if (hr == D3DERR_OUTOFVIDEOMEMORY)
        Tracen("IDirect3DDevice.CreateDeviceEx - ERROR D3DERR_OUTOFVIDEOMEMORY\nDirect3D does not have enough display "
               "memory to perform the operation");
    else if (hr == D3DERR_NOTAVAILABLE)
        Tracen("IDirect3DDevice.CreateDeviceEx - ERROR D3DERR_NOTAVAILABLE\nThis device does not support the queried "
               "technique. ");
    else if (hr == D3DERR_INVALIDCALL)
        Tracen("IDirect3DDevice.CreateDeviceEx - ERROR D3DERR_INVALIDCALL\nThe method call is invalid. For example, a "
               "method's parameter may have an invalid value.");
    else
        Tracenf("IDirect3DDevice.CreateDeviceEx - ERROR %d", hr);
}
} // namespace

CGraphicDevice::CGraphicDevice()
{
    Initialize();
}

CGraphicDevice::~CGraphicDevice()
{
    Destroy();
}

// Only forgets the pointers and releases nothing. It may run only when no device objects are held,
// as at the end of Destroy; constructing another CGraphicDevice while a device is live would lose
// its references.
void CGraphicDevice::Initialize()
{
    ms_adapterIndex = ms_deviceIndex = ms_modeIndex = 0;
    ms_d3d = nullptr;
    ms_device = nullptr;
    ms_matrixStack = nullptr;
    m_stateManager.reset();
    ms_shakeEndTime = 0;
    std::fill(std::begin(ms_dynamicVertexBuffers), std::end(ms_dynamicVertexBuffers), nullptr);
    ms_largeDynamicVertexBuffer = nullptr;
    std::fill(std::begin(ms_defaultIndexBuffers), std::end(ms_defaultIndexBuffers), nullptr);
    ms_sphereMesh = ms_cylinderMesh = nullptr;
}

// Each pointer is checked and Initialize nulls them afterwards, so repeated calls, or a call after
// a failed Create, do no harm.
void CGraphicDevice::Destroy()
{
    ReleaseDynamicVertexBuffers();
    ReleaseDefaultIndexBuffers();
    ms_window = nullptr;
    if (ms_sphereMesh)
        ms_sphereMesh->Release();
    if (ms_cylinderMesh)
        ms_cylinderMesh->Release();
    if (ms_matrixStack)
        ms_matrixStack->Release();
    // The cache holds a device reference; it goes first so the device is released last.
    m_stateManager.reset();
    if (ms_device)
        ms_device->Release();
    if (ms_d3d)
        ms_d3d->Release();
    Initialize();
}

// Filter handed to SD3DInfo::Build, which decides whether a device and behaviour may be used.
// Accepting one also records its texture size limits, so the values of the last accepted call
// remain.
bool CGraphicDevice::ConfirmDevice(const D3DCAPS9& caps, uint32_t behaviour, D3DFORMAT)
{
    if (behaviour & D3DCREATE_PUREDEVICE)
        return false;
    // Software vertex processing skips these checks, since the lighting and clipping caps matter
    // only when the hardware processes vertices.
    if (behaviour & (D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_MIXED_VERTEXPROCESSING))
    {
        if (!(caps.VertexProcessingCaps & D3DVTXPCAPS_DIRECTIONALLIGHTS) ||
            !(caps.VertexProcessingCaps & D3DVTXPCAPS_POSITIONALLIGHTS))
            return false;
        if (ms_softwareTiling ? !(caps.PrimitiveMiscCaps & D3DPMISCCAPS_CLIPTLVERTS)
                              : !(caps.VertexProcessingCaps & D3DVTXPCAPS_TEXGEN))
            return false;
    }
    ms_maxTextureWidth = caps.MaxTextureWidth;
    ms_maxTextureHeight = caps.MaxTextureHeight;
    return true;
}

// Each line holds a driver name and two hexadecimal version parts, and all three must match
// exactly, including the case of the name. The line "foo.dll 6000a 1f" matches foo.dll with high
// part 0x6000A and low part 0x1F. The list needs no terminator, as length bounds the reading.
bool CGraphicDevice::IsDriverListed(const char* list, size_t length, const char* driver, uint32_t high, uint32_t low)
{
    size_t pos = 0;
    while (pos < length)
    {
        // One line as a 256-byte line reader gives it: at most 255 characters, ending after '\n'.
        char line[256] = {};
        size_t n = 0;
        while (pos < length && n < sizeof(line) - 1)
        {
            const char c = list[pos++];
            line[n++] = c;
            if (c == '\n')
                break;
        }
        char name[256] = {};
        unsigned int lineHigh = 0, lineLow = 0;
        // Blank or malformed lines give fewer than three fields and are passed over.
        if (std::sscanf(line, "%255s %x %x", name, &lineHigh, &lineLow) != 3)
            continue;
        if (std::strcmp(name, driver) == 0 && lineHigh == high && lineLow == low)
            return true;
    }
    return false;
}

bool CGraphicDevice::IsBlacklistedDriver(const SD3DAdapterInfo& adapter, const char* listFile)
{
    char driver[256];
    std::snprintf(driver, sizeof(driver), "%.255s", adapter.identifier.Driver);
    FILE* file = std::fopen(listFile, "rb");
    // A list that cannot be opened counts as having no entries, so the driver is accepted.
    if (!file)
        return false;
    std::string text;
    char chunk[4096];
    size_t got = 0;
    // The list is a handful of lines; anything past 1 MiB is not read.
    while (text.size() < (1u << 20) && (got = std::fread(chunk, 1, sizeof(chunk), file)) > 0)
        text.append(chunk, got);
    static_cast<void>(std::fclose(file));
    return IsDriverListed(text.data(), text.size(), driver, adapter.identifier.DriverVersionHighPart,
                          adapter.identifier.DriverVersionLowPart);
}

// Tries sample counts from the highest the request allows downwards: request 3 tries 8, 4 and 2,
// request 2 tries 4 and 2, and request 1 only 2. Any other request returns false. On false the
// outputs are left untouched, so the caller must preset them.
bool CGraphicDevice::FindMultiSampleType(IDirect3D9Ex* d3d, uint32_t adapter, D3DDEVTYPE type,
                                         D3DFORMAT backBufferFormat, D3DFORMAT depthFormat, bool windowed,
                                         uint32_t request, D3DMULTISAMPLE_TYPE* outType, uint32_t* outQuality)
{
    static const D3DMULTISAMPLE_TYPE kRequest3[] = {D3DMULTISAMPLE_8_SAMPLES, D3DMULTISAMPLE_4_SAMPLES,
                                                    D3DMULTISAMPLE_2_SAMPLES};
    const D3DMULTISAMPLE_TYPE* candidates = nullptr;
    uint32_t count = 0;
    if (request == 3)
        candidates = kRequest3, count = 3;
    else if (request == 2)
        candidates = kRequest3 + 1, count = 2;
    else if (request == 1)
        candidates = kRequest3 + 2, count = 1;
    for (uint32_t i = 0; i < count; ++i)
    {
        uint32_t quality = 0;
        if (FAILED(
                d3d->CheckDeviceMultiSampleType(adapter, type, backBufferFormat, windowed, candidates[i], &quality)) ||
            quality == 0)
            continue;
        // The depth buffer must support the same sample count as the back buffer, as Direct3D
        // needs the two to match.
        if (FAILED(d3d->CheckDeviceMultiSampleType(adapter, type, depthFormat, windowed, candidates[i], nullptr)))
            continue;
        *outType = candidates[i];
        *outQuality = 0;
        return true;
    }
    return false;
}

uint32_t CGraphicDevice::Create(HWND window, int32_t width, int32_t height, bool windowed, int32_t, int32_t refreshRate,
                                uint32_t multisampleRequest)
{
    // This must come before the assignments below, because Destroy clears ms_window and resets the
    // adapter, device and mode numbers to 0.
    Destroy();
    ms_screenWidth = width;
    ms_screenHeight = height;
    ms_window = window;

    if (FAILED(Direct3DCreate9Ex(D3D_SDK_VERSION, &ms_d3d)) || !ms_d3d)
        return CREATE_NO_DIRECTX;

    SD3DInfo& info = SD3DInfo::Instance();
    if (!info.Build(ms_d3d, ConfirmDevice))
        return CREATE_ENUM;

    const SD3DAdapterInfo* adapter = info.GetAdapter(ms_adapterIndex);
    if (!adapter)
    {
        Tracenf("adapter %d is EMPTY", int(ms_adapterIndex));
        return CREATE_DETECT;
    }
    uint32_t result = CREATE_OK;
    // A listed driver only produces a warning and a result bit; creation carries on.
    if (IsBlacklistedDriver(*adapter))
    {
        result = CREATE_OK | CREATE_BAD_DRIVER;
        ShowWarning(window, CREATE_BAD_DRIVER);
    }
    const SD3DModeInfo* mode = info.GetMode(ms_adapterIndex, ms_deviceIndex, ms_modeIndex);
    if (!mode)
    {
        Tracenf("device %d, mode %d is EMPTY", int(ms_deviceIndex), int(ms_modeIndex));
        return CREATE_DETECT;
    }
    if (windowed && StartsWithNoCase(adapter->identifier.Driver, "3dfx") &&
        adapter->desktopMode.Format == D3DFMT_X8R8G8B8)
        return CREATE_FORMAT;
    if (mode->behaviour == D3DCREATE_SOFTWARE_VERTEXPROCESSING)
        result |= CREATE_NO_TNL;

    // Makes at most two attempts. The first failure sets the refresh rate to 0, which leaves the
    // choice to the system, and rebuilds the parameters; the second failure gives up.
    for (int attempt = 0;; ++attempt)
    {
        D3DPRESENT_PARAMETERS& pp = ms_presentParams;
        pp = {};
        pp.BackBufferWidth = uint32_t(width);
        pp.BackBufferHeight = uint32_t(height);
        // A windowed back buffer takes the desktop's format, while full screen uses that of the
        // chosen mode.
        pp.BackBufferFormat = windowed ? adapter->desktopMode.Format : mode->format;
        pp.BackBufferCount = m_backBufferCount;
        D3DMULTISAMPLE_TYPE msType = D3DMULTISAMPLE_NONE;
        uint32_t msQuality = 0;
        const bool multisample =
            FindMultiSampleType(ms_d3d, ms_adapterIndex, D3DDEVTYPE_HAL, pp.BackBufferFormat, mode->depthStencilFormat,
                                windowed, multisampleRequest, &msType, &msQuality);
        pp.MultiSampleType = msType;
        pp.MultiSampleQuality = msQuality;
        pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
        pp.hDeviceWindow = window;
        pp.Windowed = windowed;
        pp.EnableAutoDepthStencil = 1;
        pp.AutoDepthStencilFormat = mode->depthStencilFormat;
        // Direct3D does not allow a lockable back buffer together with multisampling, so the flag
        // is set only without it.
        pp.Flags = multisample ? 0 : D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
        pp.FullScreen_RefreshRateInHz = windowed ? 0 : uint32_t(refreshRate);
        pp.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
        ms_behaviourFlags = mode->behaviour;

        // The leading 24 is the structure's own size in bytes, six 4-byte members, which the Ex
        // interface requires.
        D3DDISPLAYMODEEX fullScreen{24,
                                    uint32_t(width),
                                    uint32_t(height),
                                    uint32_t(refreshRate),
                                    mode->format,
                                    D3DSCANLINEORDERING_PROGRESSIVE};
        // The full-screen mode has to be null for a windowed device.
        ms_lastResult = ms_d3d->CreateDeviceEx(ms_adapterIndex, D3DDEVTYPE_HAL, window, mode->behaviour, &pp,
                                               windowed ? nullptr : &fullScreen, &ms_device);
        if (SUCCEEDED(ms_lastResult))
            break;
        LogCreateFailure(ms_lastResult);
        if (attempt > 0)
            return CREATE_DEVICE;
        result = CREATE_REFRESHRATE;
        refreshRate = 0;
    }

    // One missing format is enough to clear the flag for all three.
    for (D3DFORMAT dxt : {D3DFMT_DXT1, D3DFMT_DXT3, D3DFMT_DXT5})
        if (ms_d3d->CheckDeviceFormat(ms_adapterIndex, D3DDEVTYPE_HAL, ms_presentParams.BackBufferFormat, 0,
                                      D3DRTYPE_TEXTURE, dxt) == D3DERR_NOTAVAILABLE)
            ms_dxtSupported = false;

    ms_lastResult = ms_device->GetDeviceCaps(&ms_caps);
    if (FAILED(ms_lastResult))
    {
        Tracenf("IDirect3DDevice.GetDeviceCaps - ERROR %d", ms_lastResult);
        return CREATE_GET_DEVICE_CAPS2;
    }
    // Allows one queued frame, which keeps the delay between input and picture short.
    if (windowed)
        ms_device->SetMaximumFrameLatency(1);

    ms_device->GetViewport(&ms_viewport);
    // From here on the state manager exists, so the CGraphicBase helpers that go through it start
    // to take effect.
    m_stateManager = std::make_unique<CStateManager>(ms_device);
    D3DXCreateMatrixStack(0, &ms_matrixStack);
    ms_matrixStack->LoadIdentity();
    ms_ptntFVF = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1;
    ms_pnt2FVF = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX2;
    D3DXMatrixIdentity(&ms_matIdentity);
    D3DXMatrixIdentity(&ms_matView);
    D3DXMatrixIdentity(&ms_matProj);
    D3DXMatrixIdentity(&ms_matInverseView);
    D3DXMatrixIdentity(&ms_matBillboard);
    // The pick ray was computed from the last device's view, which the identities above replaced.
    CScreen::ClearPickRay();
    D3DXCreateSphere(ms_device, 1.0f, 32, 32, &ms_sphereMesh, nullptr);
    D3DXCreateCylinder(ms_device, 1.0f, 1.0f, 1.0f, 8, 8, &ms_cylinderMesh, nullptr);
    ms_device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000u, 1.0f, 0);

    if (!CreateDefaultIndexBuffers() || !CreateDynamicVertexBuffers())
        return CREATE_FAILED;

    // Clearing the deadline makes the next line ask the new device instead of returning a figure
    // cached from an earlier one. The threshold 0x4000000 is 64 MiB.
    ms_textureMemoryNextQuery = 0;
    ms_lowTextureMemory = GetAvailableTextureMemory() < 0x4000000u;
    ms_noBorderAddressing = !(ms_caps.TextureAddressCaps & D3DPTADDRESSCAPS_BORDER);
    const bool sis = StartsWithNoCase(adapter->identifier.Driver, "SIS");
    const bool tdfx = StartsWithNoCase(adapter->identifier.Driver, "3dfx");
    ms_isSIS = sis;
    // For these two drivers the low-memory flag is set whatever amount was just measured.
    if (sis || tdfx)
        ms_lowTextureMemory = ms_halfSizeTexture = ms_reducedEffects = true;
    return result;
}

// Creates and fills one 16-bit buffer per table, hence two bytes per index. On failure the buffers
// made so far stay in the array for ReleaseDefaultIndexBuffers.
bool CGraphicDevice::CreateDefaultIndexBuffers()
{
    for (uint32_t i = 0; i < DEFAULT_IB_NUM; ++i)
    {
        const IndexTable& table = kIndexTables[i];
        IDirect3DIndexBuffer9*& ib = ms_defaultIndexBuffers[i];
        if (FAILED(ms_device->CreateIndexBuffer(table.count * 2, D3DUSAGE_WRITEONLY, D3DFMT_INDEX16, D3DPOOL_DEFAULT,
                                                &ib, nullptr)))
            return false;
        void* data = nullptr;
        if (FAILED(ib->Lock(0, 0, &data, 0)))
            return false;
        std::memcpy(data, table.indices, table.count * 2);
        ib->Unlock();
    }
    return true;
}

bool CGraphicDevice::CreateDynamicVertexBuffers()
{
    // FillStream locks with D3DLOCK_DISCARD, which is valid only for buffers created with dynamic
    // usage.
    const uint32_t usage = D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY;
    // Each small buffer takes 16 * 24 = 384 bytes; the large one below takes 10240 * 24 = 245760.
    for (IDirect3DVertexBuffer9*& vb : ms_dynamicVertexBuffers)
        if (FAILED(ms_device->CreateVertexBuffer(kDynamicVertexBufferVertices * sizeof(PDTVertex), usage, D3DFVF_PDT,
                                                 D3DPOOL_SYSTEMMEM, &vb, nullptr)))
            return false;
    return SUCCEEDED(ms_device->CreateVertexBuffer(kLargeDynamicVertexBufferVertices * sizeof(PDTVertex), usage,
                                                   D3DFVF_PDT, D3DPOOL_SYSTEMMEM, &ms_largeDynamicVertexBuffer,
                                                   nullptr));
}

void CGraphicDevice::ReleaseDefaultIndexBuffers()
{
    for (IDirect3DIndexBuffer9*& ib : ms_defaultIndexBuffers)
    {
        if (ib)
            ib->Release();
        // Nulling the entry keeps a second call from releasing the same buffer twice.
        ib = nullptr;
    }
}

void CGraphicDevice::ReleaseDynamicVertexBuffers()
{
    for (IDirect3DVertexBuffer9*& vb : ms_dynamicVertexBuffers)
    {
        if (vb)
            vb->Release();
        vb = nullptr;
    }
    if (ms_largeDynamicVertexBuffer)
        ms_largeDynamicVertexBuffer->Release();
    ms_largeDynamicVertexBuffer = nullptr;
}

// Passes no full-screen mode, so params must describe a windowed device. ResetEx keeps existing
// resources, which is why the buffers and meshes are not rebuilt here.
bool CGraphicDevice::ResetDevice(D3DPRESENT_PARAMETERS& params)
{
    if (FAILED(ms_device->ResetEx(&params, nullptr)))
        return false;
    ms_device->SetMaximumFrameLatency(1);
    ms_device->GetViewport(&ms_viewport);
    // The state manager puts its default states back on the device after the reset.
    if (m_stateManager)
        m_stateManager->SetDefaultState();
    return true;
}

// Returns false without a device or when the reset fails. Full screen and an unchanged size count
// as success without a reset, which spares a costly call.
bool CGraphicDevice::ResizeBackBuffer(uint32_t width, uint32_t height)
{
    if (!ms_device)
        return false;
    if (!ms_presentParams.Windowed)
        return true;
    if (ms_presentParams.BackBufferWidth == width && ms_presentParams.BackBufferHeight == height)
        return true;
    ms_presentParams.BackBufferWidth = width;
    ms_presentParams.BackBufferHeight = height;
    return ResetDevice(ms_presentParams);
}

void CGraphicDevice::EnterCopySwapMode(const RECT& rect)
{
    if (!ms_device)
        return;
    ms_copySwap = true;
    // When the swap effect is already copy, returning here keeps the saved parameters from being
    // overwritten with the copy-mode ones. The rectangle also stays as it was; SetCopySwapRect
    // changes it.
    if (ms_presentParams.SwapEffect == D3DSWAPEFFECT_COPY)
        return;
    ms_copySwapSaved = ms_presentParams;
    ms_copySwapRect = rect;
    ms_presentParams.SwapEffect = D3DSWAPEFFECT_COPY;
    // The copy swap effect permits only a single back buffer and no multisampling, so both are
    // forced before the reset.
    ms_presentParams.BackBufferCount = 1;
    ms_presentParams.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
    ms_presentParams.MultiSampleType = D3DMULTISAMPLE_NONE;
    ms_presentParams.MultiSampleQuality = 0;
    ResetDevice(ms_presentParams);
}

void CGraphicDevice::LeaveCopySwapMode()
{
    // The flag ensures that EnterCopySwapMode ran, as otherwise there would be no saved parameters
    // to restore.
    if (!ms_device || !ms_copySwap)
        return;
    ms_copySwap = false;
    ms_presentParams = ms_copySwapSaved;
    ResetDevice(ms_presentParams);
}

void CGraphicDevice::SetCopySwapRect(const RECT& rect)
{
    ms_copySwapRect = rect;
}

// Registering the same bit again replaces its text, and a null text is stored as an empty one.
// Texts have to be registered before Create for its driver warning to appear.
void CGraphicDevice::RegisterWarningString(uint32_t bit, const char* text)
{
    m_warnings[bit] = text ? text : "";
}

void CGraphicDevice::ShowWarning(HWND window, uint32_t bit) const
{
    const auto it = m_warnings.find(bit);
    // A bit with no registered text shows nothing.
    if (it != m_warnings.end())
        platform::ShowMessageBox(it->second.c_str(), "Warning", window);
}
