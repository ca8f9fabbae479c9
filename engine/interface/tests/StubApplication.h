#pragma once

// The application as the layers below the shell see it in their tests: every call does nothing,
// except what a test sets (the mouse position, the frame step) or reads (the render holds asked
// for).

#include "interface/AbstractApplication.h"

#include <cstdint>
#include <vector>

class CStubApplication : public IAbstractApplication
{
public:
    void GetMousePosition(int32_t* x, int32_t* y) override
    {
        *x = mouseX;
        *y = mouseY;
    }
    float GetGlobalTime() override { return 0.0f; }
    float GetGlobalElapsedTime() override { return elapsed; }
    void SkipRenderBuffering(uint32_t ms) override { holds.push_back(ms); }
    void SetServerTime(uint32_t) override {}
    uint32_t GetServerTimeStamp() override { return 0; }
    void SetCenterPosition(float, float, float) override {}
    void SetCameraSetting(const SCameraSetting&) override {}
    void BlendCameraSetting(const SCameraSetting&, float) override {}
    void SetDefaultCamera() override {}
    void GetCenterPosition(float* x, float* y, float* z) const override { *x = *y = *z = 0.0f; }
    int GetWidth() const override { return 800; }
    int GetHeight() const override { return 600; }
    float GetZoomStep() const override { return 0.0f; }
    void NotifyIMEUpdate() override {}
    bool NotifyIMETab() override { return false; }
    bool NotifyIMEReturn() override { return false; }
    void NotifyIMEChangeCodePage() override {}
    void NotifyIMEOpenCandidateList() override {}
    void NotifyIMECloseCandidateList() override {}
    void NotifyIMEOpenReadingWnd() override {}
    void NotifyIMECloseReadingWnd() override {}

    int32_t mouseX = 0;
    int32_t mouseY = 0;
    float elapsed = 0.0f;
    std::vector<uint32_t> holds;
};
