#pragma once

#include "graphics/Screen.h"

#include <cstdint>

// Tints the whole screen with one colour through a chosen pair of blend factors, for map
// environments that ask for it. The outdoor map owns one, sets it from the environment and
// draws it each frame after the world. Main thread only.
class CScreenFilter : public CScreen
{
public:
    CScreenFilter() = default;
    ~CScreenFilter() override = default;

    void SetEnable(bool enabled) { m_enabled = enabled; }
    // Direct3D blend codes.
    void SetBlendType(uint8_t source, uint8_t destination);
    void SetColor(const D3DCOLORVALUE& color) { m_color = color; }
    // Draws only when enabled.
    void Render();

    bool IsEnabled() const { return m_enabled; }
    uint8_t GetSourceBlend() const { return m_sourceBlend; }
    uint8_t GetDestinationBlend() const { return m_destinationBlend; }
    const D3DCOLORVALUE& GetColor() const { return m_color; }

private:
    bool m_enabled = false;
    uint8_t m_sourceBlend = D3DBLEND_SRCALPHA;
    uint8_t m_destinationBlend = D3DBLEND_INVSRCALPHA;
    D3DCOLORVALUE m_color{0.0f, 0.0f, 0.0f, 0.0f};
};
