/*
 * Drives the game camera from the application object and turns camera settings into files and
 * back. User commands store speeds, which UpdateCamera applies once a step, after it has placed
 * the camera by the current mode: following the centre, standing at a fixed setting, or blending
 * between two settings. SetCameraSetting switches from the default to the special camera and
 * remembers the view it left, and SetDefaultCamera brings that view back. A locked camera refuses
 * the speed commands, and a blend uses that lock to keep the user out while it runs.
 */
#include "app/PythonApplication.h"

#include "base/LogFile.h"
#include "config/ClientPath.h"
#include "graphics/Screen.h"
#include "graphics/StateManager.h"
#include "platform/input/Keyboard.h"
#include "resource/TextFileLoader.h"

#include <cstdio>
#include <cstdlib>

namespace
{
// Gives null both without a manager and without a current camera, so callers test a single
// pointer.
CCamera* CurrentCamera()
{
    CCameraManager* cameras = CCameraManager::InstancePtr();
    return cameras ? cameras->GetCurrentCamera() : nullptr;
}

// The end test comes first, so a duration of 0 returns the end value and never divides by zero.
// From 100 to 200 over 2 seconds, t = 0.5 gives 100 + 100 * 0.5 / 2 = 125.
float Interpolate(float start, float end, float t, float duration)
{
    if (t >= duration)
        return end;
    return start + (end - start) * t / duration;
}

// The count must be exactly three, and on a mismatch the outputs stay untouched. The text itself
// is not checked: strtof gives 0 for a token that is no number.
bool ParseThreeFloats(const TTokenVector& tokens, float& a, float& b, float& c)
{
    if (tokens.size() != 3)
        return false;
    a = std::strtof(tokens[0].c_str(), nullptr);
    b = std::strtof(tokens[1].c_str(), nullptr);
    c = std::strtof(tokens[2].c_str(), nullptr);
    return true;
}
} // namespace

bool CPythonApplication::IsCameraLocked()
{
    CCamera* camera = CurrentCamera();
    return camera && camera->IsLock();
}

// At 100 percent the steps are 1.5, 1.5 and 0.05; at 50 they are 0.75, 0.75 and 0.025. A motion
// already under way keeps its old speed until the next direction command multiplies the new step.
void CPythonApplication::SetCameraSpeed(int percent)
{
    m_rotationStep = 1.5f * float(percent) / 100.0f;
    m_pitchStep = 1.5f * float(percent) / 100.0f;
    m_zoomStep = 0.05f * float(percent) / 100.0f;
}

void CPythonApplication::SetCenterPosition(float x, float y, float z)
{
    m_centerX = x;
    // The Y axis is mirrored here, once. The centre fields, the camera settings and the listener
    // position all use the mirrored value, so it must not be negated again further on.
    m_centerY = -y;
    m_centerZ = z;
}

void CPythonApplication::UpdateCamera()
{
    // Placing the camera sets the device's view: nothing to do before the device exists.
    CCamera* camera = CurrentCamera();
    if (!camera || !CStateManager::InstancePtr())
        return;
    // Time past the duration gives the end setting, so a finished blend holds the camera there
    // until another call changes the mode.
    if (m_cameraMode == CAMERA_MODE_BLEND)
    {
        const float t = m_timer.GetCurrentSecond() - m_blendStartTime;
        const float d = m_blendDuration;
        const SCameraSetting& a = m_blendStart;
        const SCameraSetting& b = m_blendEnd;
        // The lock is lifted just for this placement and set again after it, so between steps
        // IsCameraLocked still turns user commands away.
        camera->Unlock();
        CScreen::SetPositionCamera(Interpolate(a.centerX, b.centerX, t, d), Interpolate(a.centerY, b.centerY, t, d),
                                   Interpolate(a.centerZ, b.centerZ, t, d), Interpolate(a.distance, b.distance, t, d),
                                   Interpolate(a.pitch, b.pitch, t, d), Interpolate(a.rotation, b.rotation, t, d));
        camera->MoveVertical(Interpolate(a.verticalOffset, b.verticalOffset, t, d));
        camera->MoveAlongCross(Interpolate(a.crossOffset, b.crossOffset, t, d));
        camera->MoveFront(Interpolate(a.frontOffset, b.frontOffset, t, d));
        camera->Lock();
    }
    else if (m_cameraMode == CAMERA_MODE_NORMAL || m_cameraMode == CAMERA_MODE_STAND)
    {
        // Standing takes its centre from m_blendStart, where SetCameraSetting put it, so the view
        // no longer follows the character. Distance, pitch and roll are read back from the camera
        // itself, which keeps what earlier rotations and zooms did.
        const bool normal = m_cameraMode == CAMERA_MODE_NORMAL;
        const float x = normal ? m_centerX : m_blendStart.centerX;
        const float y = normal ? m_centerY : m_blendStart.centerY;
        const float z = normal ? m_centerZ : m_blendStart.centerZ;
        CScreen::SetPositionCamera(x, y, z + camera->GetTargetHeight(), camera->GetDistance(), camera->GetPitch(),
                                   camera->GetRoll());
    }

    // Speeds are amounts for one step and are not scaled by elapsed time. They stay in force until
    // a command with direction 0 or a reset changes them.
    if (m_rotationSpeed != 0.0f)
        camera->RotateEyeAroundTargetYaw(m_rotationSpeed);
    if (m_pitchSpeed != 0.0f)
        camera->RotateEyeAroundTargetPitch(m_pitchSpeed);
    if (m_zoomSpeed != 0.0f)
        camera->Zoom(m_zoomSpeed);
    // The placement above starts again from the centre, so a shift has to be kept as a growing
    // offset and applied in full at each step. A speed of 0 stops the growth but leaves the
    // offset: 9 a step for 10 steps holds the camera 90 away.
    if (m_crossSpeed != 0.0f)
        m_crossOffset += m_crossSpeed;
    if (m_frontSpeed != 0.0f)
        m_frontOffset += m_frontSpeed;
    if (m_verticalSpeed != 0.0f)
        m_verticalOffset += m_verticalSpeed;
    if (m_crossOffset != 0.0f)
        camera->MoveAlongCross(m_crossOffset);
    if (m_frontOffset != 0.0f)
        camera->MoveFront(m_frontOffset);
    if (m_verticalOffset != 0.0f)
        camera->MoveVertical(m_verticalOffset);
    // A moving view makes frames dearer for a while: the load measure waits until it settles.
    if (camera->IsViewChanged())
        SkipRenderBuffering(kRenderHoldMs);
    // Cleared after the test, so that the next step reacts to new changes alone.
    camera->ClearViewChanged();
    // The listener stands at the centre the camera looks at (the player), facing as the camera.
    m_soundManager.SetListenerPosition(m_centerX, m_centerY, m_centerZ);
    const D3DXVECTOR3& facing = camera->GetView();
    const D3DXVECTOR3& up = camera->GetUp();
    m_soundManager.SetListenerOrientation(facing.x, facing.y, facing.z, up.x, up.y, up.z);
    m_soundManager.Update();
}

// Process runs this after UpdateCamera, and without a ready map nothing moves.
void CPythonApplication::UpdateCameraMotion()
{
    CCamera* camera = m_cameraManager.GetCurrentCamera();
    if (camera && m_pythonBackground.IsMapReady())
        camera->ProcessSmoothMotion();
}

void CPythonApplication::RotateCamera(int direction)
{
    if (!IsCameraLocked())
        m_rotationSpeed = float(direction) * m_rotationStep;
}

void CPythonApplication::PitchCamera(int direction)
{
    if (!IsCameraLocked())
        m_pitchSpeed = float(direction) * m_pitchStep;
}

// The resting value is 1, not 0: with a step of 0.05, directions 1, 0 and -1 store 1.05, 1.0 and
// 0.95. UpdateCamera skips a stored 0, which is what ApplyCameraSetting leaves.
void CPythonApplication::ZoomCamera(int direction)
{
    if (!IsCameraLocked())
        m_zoomSpeed = float(direction) * m_zoomStep + 1.0f;
}

// In special camera mode with Scroll Lock on, the rotate command slides the camera forward or back
// instead. Direction 1 with a step of 1.5 gives a front speed of -9. The lock is tested here
// because that branch writes the speed without going through RotateCamera.
void CPythonApplication::MovieRotateCamera(int direction)
{
    if (IsCameraLocked())
        return;
    if (m_isSpecialCameraMode && platform::IsScrollLockOn())
        m_frontSpeed = -(float(direction) * m_rotationStep) * 6.0f;
    else
        RotateCamera(direction);
}

// The same switch as in MovieRotateCamera, with pitch turned into a sideways slide.
void CPythonApplication::MoviePitchCamera(int direction)
{
    if (IsCameraLocked())
        return;
    if (m_isSpecialCameraMode && platform::IsScrollLockOn())
        m_crossSpeed = -(float(direction) * m_pitchStep) * 6.0f;
    else
        PitchCamera(direction);
}

// Here zoom becomes a vertical slide: direction 1 with a step of 0.05 gives -10. This speed rests
// at 0, unlike the zoom speed.
void CPythonApplication::MovieZoomCamera(int direction)
{
    if (IsCameraLocked())
        return;
    if (m_isSpecialCameraMode && platform::IsScrollLockOn())
        m_verticalSpeed = -float(direction) * m_zoomStep * 200.0f;
    else
        ZoomCamera(direction);
}

// Clears the speeds along with the offsets, since a speed left over would build its offset up
// again at the next step. Rotation, pitch and zoom are not touched.
void CPythonApplication::MovieResetCamera()
{
    if (IsCameraLocked() || !m_isSpecialCameraMode)
        return;
    m_frontSpeed = m_crossSpeed = m_verticalSpeed = 0.0f;
    m_frontOffset = m_crossOffset = m_verticalOffset = 0.0f;
}

void CPythonApplication::SetCamera(float distance, float pitch, float rotation, float height)
{
    CCamera* camera = CurrentCamera();
    if (!camera || camera->IsLock())
        return;
    // Taken as a copy, because the call below places the same camera this target is read from.
    const D3DXVECTOR3 target = camera->GetTarget();
    CScreen::SetPositionCamera(target.x, target.y, target.z, distance, pitch, rotation);
    camera->SetTargetHeight(height);
}

void CPythonApplication::GetCamera(float* distance, float* pitch, float* rotation, float* height)
{
    CCamera* camera = CurrentCamera();
    if (!camera)
    {
        *distance = *pitch = *rotation = *height = 0.0f;
        return;
    }
    *distance = camera->GetDistance();
    *pitch = camera->GetPitch();
    *rotation = camera->GetRoll();
    *height = camera->GetTarget().z;
}

float CPythonApplication::GetCameraPitch()
{
    CCamera* camera = CurrentCamera();
    return camera ? camera->GetPitch() : 0.0f;
}

float CPythonApplication::GetCameraRotation()
{
    CCamera* camera = CurrentCamera();
    return camera ? camera->GetRoll() : 0.0f;
}

// The centre height already includes the camera's target height, so ApplyCameraSetting can use it
// as it stands. Without a camera the angles and the distance are 0.
void CPythonApplication::GetCameraSetting(SCameraSetting* setting)
{
    CCamera* camera = CurrentCamera();
    setting->centerX = m_centerX;
    setting->centerY = m_centerY;
    setting->centerZ = m_centerZ + (camera ? camera->GetTargetHeight() : 0.0f);
    setting->verticalOffset = m_verticalOffset;
    setting->crossOffset = m_crossOffset;
    setting->frontOffset = m_frontOffset;
    setting->rotation = camera ? camera->GetRoll() : 0.0f;
    setting->pitch = camera ? camera->GetPitch() : 0.0f;
    setting->distance = camera ? camera->GetDistance() : 0.0f;
}

// Places the camera outright and shifts it once by the setting's own offsets. The stored speeds
// and offsets are then zeroed, or UpdateCamera would add the previous view's motion to the new
// one.
void CPythonApplication::ApplyCameraSetting(const SCameraSetting& setting)
{
    CCamera* camera = CurrentCamera();
    if (!camera)
        return;
    CScreen::SetPositionCamera(setting.centerX, setting.centerY, setting.centerZ, setting.distance, setting.pitch,
                               setting.rotation);
    if (setting.crossOffset != 0.0f)
        camera->MoveAlongCross(setting.crossOffset);
    if (setting.frontOffset != 0.0f)
        camera->MoveFront(setting.frontOffset);
    if (setting.verticalOffset != 0.0f)
        camera->MoveVertical(setting.verticalOffset);
    m_verticalSpeed = m_crossSpeed = m_frontSpeed = 0.0f;
    m_verticalOffset = m_crossOffset = m_frontOffset = 0.0f;
    m_rotationSpeed = m_pitchSpeed = m_zoomSpeed = 0.0f;
}

void CPythonApplication::SetCameraSetting(const SCameraSetting& setting)
{
    // Saved before the switch, because GetCameraSetting reads whichever camera is current. With
    // the special camera already on, the saved view is kept, so several settings in a row still
    // lead back to the original one.
    if (m_cameraManager.GetCurrentCameraNum() == kDefaultCamera)
        GetCameraSetting(&m_savedCamera);
    m_cameraManager.SetCurrentCamera(kSpecialCamera);
    if (!CurrentCamera())
        return;
    ApplyCameraSetting(setting);
    // Serves twice: as the centre of the standing mode and as the start of a later blend.
    m_blendStart = setting;
    m_cameraMode = CAMERA_MODE_STAND;
}

void CPythonApplication::SetDefaultCamera()
{
    m_cameraMode = CAMERA_MODE_NORMAL;
    m_blendStartTime = 0.0f;
    m_blendDuration = 0.0f;
    // Unlocked before the switch, because afterwards CurrentCamera would no longer give the camera
    // a blend had locked.
    if (CCamera* camera = CurrentCamera())
        camera->Unlock();
    if (m_cameraManager.GetCurrentCameraNum() != kDefaultCamera)
    {
        m_cameraManager.SetCurrentCamera(kDefaultCamera);
        ApplyCameraSetting(m_savedCamera);
    }
}

// Blends from the setting last given to SetCameraSetting, not from where the camera happens to be,
// so that call comes first. The lock holds until SetDefaultCamera lifts it.
void CPythonApplication::BlendCameraSetting(const SCameraSetting& setting, float seconds)
{
    m_cameraMode = CAMERA_MODE_BLEND;
    m_blendStartTime = m_timer.GetCurrentSecond();
    m_blendDuration = seconds;
    m_blendEnd = setting;
    if (CCamera* camera = CurrentCamera())
        camera->Lock();
}

void CPythonApplication::SetCameraFrontSpeed(float speed)
{
    if (!IsCameraLocked())
        m_frontSpeed = speed;
}

void CPythonApplication::SetCameraCrossSpeed(float speed)
{
    if (!IsCameraLocked())
        m_crossSpeed = speed;
}

void CPythonApplication::SetCameraVerticalSpeed(float speed)
{
    if (!IsCameraLocked())
        m_verticalSpeed = speed;
}

bool CPythonApplication::LoadCameraSetting(const char* fileName)
{
    CTextFileLoader loader;
    if (!fileName || !loader.Load(fileName))
        return false;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    const TTokenVector* cameraTokens = nullptr;
    const TTokenVector* offsetTokens = nullptr;
    // All three groups must be there and must parse before anything is applied, so a file refused
    // here leaves the view as it was.
    if (!loader.GetTokenVector3("centerpos", &x, &y, &z) || !loader.GetTokenVector("camerasetting", &cameraTokens) ||
        !loader.GetTokenVector("cmrpos", &offsetTokens))
        return false;
    SCameraSetting setting;
    if (!ParseThreeFloats(*cameraTokens, setting.distance, setting.pitch, setting.rotation) ||
        !ParseThreeFloats(*offsetTokens, setting.verticalOffset, setting.crossOffset, setting.frontOffset))
        return false;
    setting.centerX = x;
    setting.centerY = y;
    setting.centerZ = z;
    SetCameraSetting(setting);
    return true;
}

// Writes the numbers in the order LoadCameraSetting reads them: distance, pitch, rotation, then
// the vertical, cross and front offsets.
bool CPythonApplication::SaveCameraSetting(const char* fileName)
{
    if (!fileName || !IsClientRelativePath(fileName))
    {
        TraceError("SaveCameraSetting: refused file name outside the client folder");
        return false;
    }
    SCameraSetting s;
    GetCameraSetting(&s);
    FILE* file = std::fopen(fileName, "w");
    if (!file)
        return false;
    std::fprintf(file, "CenterPos %f %f %f\n", s.centerX, s.centerY, s.centerZ);
    std::fprintf(file, "CameraSetting %f %f %f\n", s.distance, s.pitch, s.rotation);
    std::fprintf(file, "CmrPos %f %f %f\n", s.verticalOffset, s.crossOffset, s.frontOffset);
    // LoadCameraSetting does not ask for this line. Its values are cut towards zero, so 12.9 is
    // written as 12.
    std::fprintf(file, "Line \"x;%d|y;%d|z;%d|distance;%d|pitch;%d|rot;%d|up;%d|view;%d|cross;%d\"\n", int(s.centerX),
                 int(s.centerY), int(s.centerZ), int(s.distance), int(s.pitch), int(s.rotation), int(s.verticalOffset),
                 int(s.crossOffset), int(s.frontOffset));
    // A write that failed leaves the stream's error set; the close writes what is still buffered.
    const bool written = !std::ferror(file);
    // The close stands on the left of the test so that it runs even after a failed write; the
    // other way round the file would stay open.
    return std::fclose(file) == 0 && written;
}
