#pragma once

#include "graphics/CameraTerrain.h"
#include "platform/gfx/D3DX.h"

#include <cstdint>

// One look-at camera (z up) with the state of the player's mouse-driven control: drag, and
// yaw, pitch and zoom accumulators that decay over a few frames. While locked, every operation
// that moves, turns or drags it does nothing. Main thread only.
class CCamera
{
public:
    struct SSegment
    {
        D3DXVECTOR3 origin;
        D3DXVECTOR3 end;
        D3DXVECTOR3 direction;
        float length = 0.0f;
    };
    static constexpr int kSegmentCount = 11;

    CCamera();
    virtual ~CCamera() = default;

    void SetViewParams(const D3DXVECTOR3& eye, const D3DXVECTOR3& target, const D3DXVECTOR3& up);
    void SetEye(const D3DXVECTOR3& eye);
    void SetTarget(const D3DXVECTOR3& target);
    void SetUp(const D3DXVECTOR3& up);
    void Move(const D3DXVECTOR3& offset);
    void MoveFront(float distance);
    void MoveAlongCross(float distance);
    void MoveVertical(float distance);

    void RotateEyeAroundTarget(float pitchDegrees, float yawDegrees);
    void RotateEyeAroundTargetPitch(float pitchDegrees) { RotateEyeAroundTarget(pitchDegrees, 0.0f); }
    void RotateEyeAroundTargetYaw(float yawDegrees) { RotateEyeAroundTarget(0.0f, yawDegrees); }
    void Zoom(float factor);
    void SetDistance(float distance);

    void BeginDrag(int32_t x, int32_t y);
    bool Drag(int32_t x, int32_t y, int32_t* outX, int32_t* outY);
    bool EndDrag();
    bool IsDragging() const { return !m_locked && m_dragging; }

    void SetZoomAccumulator(float steps);
    void SetSensitivity(float value) { m_sensitivity = value * 0.3f; }
    void ProcessSmoothMotion();

    void Lock() { m_locked = true; }
    void Unlock() { m_locked = false; }
    bool IsLock() const { return m_locked; }
    // The view moved since the change was last cleared (placing the camera again where it
    // stands, with the rounding that brings, is no move); false while locked. The application
    // reads it once a frame and clears it.
    bool IsViewChanged() const;
    void ClearViewChanged();
    float GetTargetHeight() const { return m_targetHeight; }
    void SetTargetHeight(float height) { m_targetHeight = height; }
    void SetCollisionState(int32_t state);
    int32_t GetCollisionState() const { return m_collisionState; }
    void SetTerrainCollision(bool on) { m_terrainCollision = on; }

    const D3DXVECTOR3& GetEye() const { return m_eye; }
    const D3DXVECTOR3& GetTarget() const { return m_target; }
    const D3DXVECTOR3& GetUp() const { return m_up; }
    const D3DXVECTOR3& GetView() const { return m_view; }
    const D3DXVECTOR3& GetCross() const { return m_cross; }
    const D3DXMATRIX& GetViewMatrix() const { return m_viewMatrix; }
    const D3DXMATRIX& GetInverseViewMatrix() const { return m_inverseViewMatrix; }
    const D3DXMATRIX& GetBillboardMatrix() const { return m_billboardMatrix; }
    float GetPitch() const { return m_pitch; }
    float GetRoll() const { return m_rotation; }
    float GetDistance() const { return m_distance; }
    float GetYawAccumulator() const { return m_yawAccumulator; }
    float GetPitchAccumulator() const { return m_pitchAccumulator; }
    float GetZoomAccumulator() const { return m_zoomAccumulator; }
    void SetAccumulators(float yaw, float pitch, float zoom);
    const SSegment& GetSegment(int number) const { return m_segments[number - 1]; }

    // Keeps the eye above the terrain (through the registered map) and sets the collision state.
    void ProcessTerrainCollision();
    // The map whose terrain the cameras avoid; null when none is loaded.
    static void SetTerrain(ICameraTerrain* terrain) { ms_terrain = terrain; }

    static void SetMaxDistance(float distance) { ms_maxDistance = distance; }
    static float GetMaxDistance() { return ms_maxDistance; }
    static float GetMinDistance() { return ms_minDistance; }

private:
    void Update();
    void BuildSegments();

    int32_t m_collisionState = 0;
    int32_t m_previousCollisionState = 0;
    bool m_locked = false;
    // The view last cleared as seen: eye, target and up.
    bool m_hasSeenView = false;
    D3DXVECTOR3 m_seenEye, m_seenTarget, m_seenUp;
    D3DXVECTOR3 m_eye, m_target, m_up;
    D3DXVECTOR3 m_view, m_cross;
    D3DXMATRIX m_viewMatrix, m_inverseViewMatrix, m_billboardMatrix;
    float m_pitch = 0.0f;
    float m_rotation = 0.0f;
    float m_distance = 0.0f;
    SSegment m_segments[kSegmentCount];
    float m_probeRadius1 = 50.0f;
    float m_probeRadius2 = 50.0f;
    float m_targetHeight = 100.0f;
    float m_dragTotalX = 0.0f, m_dragTotalY = 0.0f;
    int32_t m_dragStartX = -1, m_dragStartY = -1;
    bool m_dragging = false;
    float m_yawAccumulator = 0.0f, m_zoomAccumulator = 0.0f, m_pitchAccumulator = 0.0f;
    float m_sensitivity = 0.3f;
    bool m_terrainCollision = true;

    static inline float ms_minDistance = 200.0f;
    static inline float ms_maxDistance = 2500.0f;
    static inline ICameraTerrain* ms_terrain = nullptr;
};
