#pragma once

#include "base/Singleton.h"
#include "graphics/Camera.h"

#include <cstdint>
#include <map>
#include <memory>

// Owns the cameras by number and keeps the current and previous one. Cameras 1, 2 and 3 exist
// from the start; camera 1 is current.
class CCameraManager : public CSingleton<CCameraManager>
{
public:
    CCameraManager();
    ~CCameraManager() override = default;

    bool AddCamera(uint8_t number);
    void SetCurrentCamera(uint8_t number);
    void ResetToPreviousCamera();
    CCamera* GetCurrentCamera() const { return m_current; }
    uint8_t GetCurrentCameraNum() const;
    void SetCollisionEnable(bool on);

private:
    std::map<uint8_t, std::unique_ptr<CCamera>> m_cameras;
    CCamera* m_current = nullptr;
    CCamera* m_previous = nullptr;
};
