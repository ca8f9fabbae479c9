#pragma once

#include "interface/AbstractSingleton.h"

#include <cstdint>

// A camera placement: the followed point, the three offsets along the camera's axes and the
// camera's angles and distance.
struct SCameraSetting
{
    float centerX = 0.0f;
    float centerY = 0.0f;
    float centerZ = 0.0f;
    float verticalOffset = 0.0f;
    float crossOffset = 0.0f;
    float frontOffset = 0.0f;
    float rotation = 0.0f;
    float pitch = 0.0f;
    float distance = 0.0f;
};

// The application as the lower engine layers see it. Main thread only.
class IAbstractApplication : public TAbstractSingleton<IAbstractApplication>
{
public:
    ~IAbstractApplication() override = default;

    // Cursor position in client coordinates.
    virtual void GetMousePosition(int32_t* x, int32_t* y) = 0;
    // The current second of this frame and the length of the last frame step, in seconds.
    virtual float GetGlobalTime() = 0;
    virtual float GetGlobalElapsedTime() = 0;
    // Holds the render load statistics back for ms milliseconds.
    virtual void SkipRenderBuffering(uint32_t ms) = 0;
    virtual void SetServerTime(uint32_t time) = 0;
    // The server's wall clock in seconds since the epoch.
    virtual uint32_t GetServerTimeStamp() = 0;
    // Stores the followed camera centre as (x, -y, z).
    virtual void SetCenterPosition(float x, float y, float z) = 0;
    virtual void SetCameraSetting(const SCameraSetting& setting) = 0;
    virtual void BlendCameraSetting(const SCameraSetting& setting, float seconds) = 0;
    virtual void SetDefaultCamera() = 0;
    // The view centre as SetCenterPosition was given it.
    virtual void GetCenterPosition(float* x, float* y, float* z) const = 0;

    // The window's client size in pixels and the model previews' zoom step.
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual float GetZoomStep() const = 0;

    // The input-method editor's notifications, forwarded to the window toolkit.
    virtual void NotifyIMEUpdate() = 0;
    virtual bool NotifyIMETab() = 0;
    virtual bool NotifyIMEReturn() = 0;
    virtual void NotifyIMEChangeCodePage() = 0;
    virtual void NotifyIMEOpenCandidateList() = 0;
    virtual void NotifyIMECloseCandidateList() = 0;
    virtual void NotifyIMEOpenReadingWnd() = 0;
    virtual void NotifyIMECloseReadingWnd() = 0;
};
