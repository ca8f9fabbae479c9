#pragma once

#include "graphics/Flare.h"
#include "graphics/GraphicImageInstance.h"
#include "graphics/Screen.h"

#include <array>
#include <string>

// The sun as a main flare image and, while the sun is in view, a chain of flare images along
// the line from the sun through the screen centre with a faint full-screen glare. The outdoor
// map owns one, configures it from the environment's "lensflare" settings and each frame calls
// Compute with the light direction and RenderSun, and later CompareSampleBuffers and
// RenderFlares. Main thread only.
class CLensFlare : public CScreen
{
public:
    static constexpr size_t kSampleCount = 225;

    CLensFlare();
    ~CLensFlare() override;

    void Configure(bool enabled, bool mainFlareEnabled, float maxBrightness, float r, float g, float b);
    // Ignored while the lens flare is disabled.
    void LoadFlares(const std::string& folder);
    // Ignored while the lens flare or its main flare is disabled.
    void SetMainFlare(const std::string& fileName, float size);

    void Compute(const D3DXVECTOR3& lightDirection);
    void RenderSun();
    void CompareSampleBuffers();
    void RenderFlares();

    bool IsSunVisible() const { return m_sunVisible; }
    float GetBrightness() const { return m_brightness; }
    D3DXVECTOR2 GetSunPixel() const { return m_sunPixel; }
    D3DXVECTOR2 GetSunRelative() const { return m_sunRelative; }
    const CFlare& GetFlare() const { return m_flare; }
    bool HasMainFlare() const { return !m_mainFlare.IsEmpty(); }

private:
    void RenderGlare();
    static bool ScreenSize(float* width, float* height);

    D3DXVECTOR2 m_sunRelative{0.0f, 0.0f};
    D3DXVECTOR2 m_sunPixel{0.0f, 0.0f};
    float m_brightness = 0.0f;
    bool m_sunVisible = false;
    float m_mainFlareSize = 0.0f;
    CFlare m_flare;
    // Visibility samples of the sun's neighbourhood in two frames; nothing fills them yet, so
    // they stay equal and leave the brightness as it is.
    std::array<float, kSampleCount> m_samples[2]{};
    bool m_enabled = true;
    bool m_mainFlareEnabled = true;
    float m_maxBrightness = 1.0f;
    CGraphicImageInstance m_mainFlare;
    float m_brightnessColor[3] = {1.0f, 1.0f, 1.0f};
};
