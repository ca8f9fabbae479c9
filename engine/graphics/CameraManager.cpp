/*
 * Hands out cameras by number and switches between them, with one step of memory for going back;
 * m_current and m_previous are plain pointers to cameras that the map owns.
 */
#include "graphics/CameraManager.h"

CCameraManager::CCameraManager()
{
    for (uint8_t n = 1; n <= 3; ++n)
        AddCamera(n);
    m_current = m_cameras[1].get();
}

bool CCameraManager::AddCamera(uint8_t number)
{
    // Replacing an existing entry would destroy a camera that m_current or m_previous may still
    // point to.
    if (m_cameras.count(number))
        return false;
    m_cameras[number] = std::make_unique<CCamera>();
    return true;
}

void CCameraManager::SetCurrentCamera(uint8_t number)
{
    auto it = m_cameras.find(number);
    if (it == m_cameras.end())
        return;
    if (it->second.get() != m_current)
    {
        m_previous = m_current;
        m_current = it->second.get();
    }
}

void CCameraManager::ResetToPreviousCamera()
{
    if (!m_previous)
        return;
    m_current = m_previous;
    // Only one step back is kept: after switching 1, 2, 3 a reset gives 2 and a second reset does
    // nothing.
    m_previous = nullptr;
}

uint8_t CCameraManager::GetCurrentCameraNum() const
{
    for (const auto& [number, camera] : m_cameras)
        if (camera.get() == m_current)
            return number;
    return 0;
}

void CCameraManager::SetCollisionEnable(bool on)
{
    if (m_current)
        m_current->SetTerrainCollision(on);
}
