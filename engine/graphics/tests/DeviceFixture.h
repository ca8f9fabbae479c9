/*
 * Gives each drawing test its own window and device, with a scene already open and cleared to
 * black when the test body starts. A test draws, calls Capture to copy the back buffer into
 * m_pixels, and then checks single pixels with At.
 */
#pragma once

// A real device on a small window (Mesa's llvmpipe under Xvfb in CI) with the interface's 2D
// preset, for tests that draw and read the back buffer.

#include "graphics/CameraManager.h"
#include "graphics/GraphicDevice.h"
#include "graphics/Screen.h"
#include "graphics/StateManager.h"
#include "platform/gfx/RenderWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

class CDeviceFixture : public ::testing::Test
{
protected:
    static constexpr int kWidth = 128;
    static constexpr int kHeight = 96;

    // The steps build on each other, so each is an ASSERT; when one fails, gtest skips the test
    // body.
    void SetUp() override
    {
        m_window = platform::CreateRenderWindow("graphics test", kWidth, kHeight, false);
        ASSERT_NE(m_window, nullptr);
        m_device.SetBackBufferCount(2);
        ASSERT_EQ(m_device.Create(m_window, kWidth, kHeight, true, 32, 0, 0), uint32_t(CGraphicDevice::CREATE_OK));
        CScreen::SetOrtho2D(float(kWidth), float(kHeight), 400.0f);
        CScreen::Identity();
        CStateManager& states = CStateManager::Instance();
        states.SetRenderState(D3DRS_ZENABLE, 0);
        states.SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        states.SetRenderState(D3DRS_LIGHTING, 0);
        states.SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
        states.SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        states.SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
        states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        states.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
        states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
        states.SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
        states.SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
        // Point sampling without mip levels avoids blending neighbouring texels, which would blur
        // the colours a test compares.
        states.SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
        states.SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
        states.SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
        // The scene stays open through the test body until TearDown ends it.
        ASSERT_TRUE(CScreen::Begin());
        CScreen::SetClearColor(0, 0, 0, 1);
        CScreen::Clear();
    }

    // Undoes SetUp backwards: the device goes before the window it was created on.
    void TearDown() override
    {
        CScreen::End();
        m_device.Destroy();
        platform::DestroyRenderWindow(m_window);
    }

    // A failed ASSERT here leaves only Capture, not the calling test. The size check matters
    // because At computes its index from kWidth.
    void Capture()
    {
        uint32_t w = 0, h = 0;
        ASSERT_TRUE(CGraphicBase::GetDevice()->ReadBackBuffer(m_pixels, w, h));
        ASSERT_EQ(w, uint32_t(kWidth));
        ASSERT_EQ(h, uint32_t(kHeight));
    }

    // Pixel (5, 2) is entry 2 * 128 + 5 = 261. Before a Capture the vector is empty and at()
    // throws. Alpha is forced to 255, so expected values state colour alone.
    uint32_t At(int x, int y) const { return m_pixels.at(size_t(y) * kWidth + size_t(x)) | 0xFF000000u; }

    HWND m_window = nullptr;
    CCameraManager m_cameras;
    CGraphicDevice m_device;
    std::vector<uint32_t> m_pixels;
};

// Switches the device's low-texture-memory state for a test.
struct TLowTextureMemory : public CGraphicBase
{
    // The flag is shared state, and the destructor sets it to false rather than to its earlier
    // value, so an inner scope would end an outer one.
    explicit TLowTextureMemory(bool on) { ms_lowTextureMemory = on; }
    ~TLowTextureMemory() override { ms_lowTextureMemory = false; }
};
