#pragma once

#include "graphics/GraphicBase.h"

#include <map>
#include <memory>
#include <string>

class CStateManager;
struct SD3DAdapterInfo;

// Creates the device for the game window, fills the shared state of CGraphicBase, creates the
// state cache and the shared buffers; resets (resizes) and destroys them. Main thread only.
class CGraphicDevice : public CGraphicBase
{
public:
    enum EResult : uint32_t
    {
        CREATE_FAILED = 0,
        CREATE_OK = 1,
        CREATE_NO_DIRECTX = 2,
        CREATE_GET_DEVICE_CAPS2 = 8,
        CREATE_DEVICE = 16,
        CREATE_REFRESHRATE = 32,
        CREATE_ENUM = 64,
        CREATE_DETECT = 128,
        CREATE_NO_TNL = 256,
        CREATE_BAD_DRIVER = 512,
        CREATE_FORMAT = 1024,
    };

    CGraphicDevice();
    ~CGraphicDevice() override;

    // Returns a result code (EResult bits). Bit depth is not used; multisampleRequest is 3 with
    // antialiasing on, 0 otherwise.
    uint32_t Create(HWND window, int32_t width, int32_t height, bool windowed, int32_t bitDepth, int32_t refreshRate,
                    uint32_t multisampleRequest);
    void Destroy();
    void Initialize();
    bool ResizeBackBuffer(uint32_t width, uint32_t height);

    void EnterCopySwapMode(const RECT& rect);
    void LeaveCopySwapMode();
    void SetCopySwapRect(const RECT& rect);
    static bool IsCopySwapMode() { return ms_copySwap; }
    static const RECT& GetCopySwapRect() { return ms_copySwapRect; }

    void SetBackBufferCount(uint32_t count) { m_backBufferCount = count; }
    void RegisterWarningString(uint32_t bit, const char* text);
    void ShowWarning(HWND window, uint32_t bit) const;

    static uint32_t GetMaxTextureWidth() { return ms_maxTextureWidth; }
    static uint32_t GetMaxTextureHeight() { return ms_maxTextureHeight; }
    static void SetSoftwareTiling(bool on) { ms_softwareTiling = on; }
    static bool IsSIS() { return ms_isSIS; }
    static bool IsHalfSizeTexture() { return ms_halfSizeTexture; }
    static bool IsReducedEffects() { return ms_reducedEffects; }
    static bool IsNoBorderAddressing() { return ms_noBorderAddressing; }
    static bool IsDXTSupported() { return ms_dxtSupported; }
    // Tests stand in for a device without DXT textures.
    static void SetDXTSupported(bool supported) { ms_dxtSupported = supported; }

    // The enumeration's filter for each candidate behaviour and format.
    static bool ConfirmDevice(const D3DCAPS9& caps, uint32_t behaviour, D3DFORMAT format);
    // Whether "grpblk.txt" in the working directory lists the adapter's driver and version.
    static bool IsBlacklistedDriver(const SD3DAdapterInfo& adapter, const char* listFile = "grpblk.txt");
    // Whether the list text has a line "name high low" (version halves in hexadecimal) for it.
    static bool IsDriverListed(const char* list, size_t length, const char* driver, uint32_t high, uint32_t low);
    static bool FindMultiSampleType(IDirect3D9Ex* d3d, uint32_t adapter, D3DDEVTYPE type, D3DFORMAT backBufferFormat,
                                    D3DFORMAT depthFormat, bool windowed, uint32_t request,
                                    D3DMULTISAMPLE_TYPE* outType, uint32_t* outQuality);

private:
    bool CreateDefaultIndexBuffers();
    bool CreateDynamicVertexBuffers();
    void ReleaseDefaultIndexBuffers();
    void ReleaseDynamicVertexBuffers();
    bool ResetDevice(D3DPRESENT_PARAMETERS& params);

    uint32_t m_backBufferCount = 0;
    std::map<uint32_t, std::string> m_warnings;
    std::unique_ptr<CStateManager> m_stateManager;

    static inline bool ms_isSIS = false;
    static inline bool ms_halfSizeTexture = false;
    static inline bool ms_reducedEffects = false;
    static inline bool ms_noBorderAddressing = false;
    static inline bool ms_dxtSupported = true;
    static inline bool ms_softwareTiling = false;
    static inline uint32_t ms_maxTextureWidth = 0;
    static inline uint32_t ms_maxTextureHeight = 0;
    static inline bool ms_copySwap = false;
    static inline D3DPRESENT_PARAMETERS ms_copySwapSaved{};
    static inline RECT ms_copySwapRect{};
};
