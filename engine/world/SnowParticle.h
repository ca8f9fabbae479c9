#pragma once

#include <cstdint>

#include "platform/gfx/D3DX.h"

// The vertex of snow flakes and rain drops: position and one texture coordinate.
struct SParticleVertex
{
    D3DXVECTOR3 position;
    float u;
    float v;
};
static_assert(sizeof(SParticleVertex) == 20);

constexpr uint32_t kParticleVertexFVF = D3DFVF_XYZ | D3DFVF_TEX1;

// One falling snow flake. Flakes are recycled through the snow environment's pool: Init makes a
// taken flake new again around a spawn centre.
class CSnowParticle
{
public:
    CSnowParticle() = default;
    virtual ~CSnowParticle() = default;

    // A new flake somewhere in the 7000-unit disc around the centre, 1500 to 2000 above it.
    void Init(const D3DXVECTOR3& centre);
    // Falls and sways for dt seconds; dies once it is 500 below the centre or 70000 away from it.
    void Update(float dt, const D3DXVECTOR3& centre);
    // Computes the flake's right and up vectors from the camera's and writes its four corners
    // (20-byte vertices of position and texture coordinate).
    void GetVerticies(const D3DXVECTOR3& cameraRight, const D3DXVECTOR3& cameraUp, SParticleVertex* vertices);

    bool IsAlive() const { return m_isAlive; }
    const D3DXVECTOR3& GetPosition() const { return m_position; }

private:
    bool m_isAlive = false;
    float m_width = 0.0f;
    float m_height = 0.0f;
    D3DXVECTOR3 m_velocity{0.0f, 0.0f, 0.0f};
    D3DXVECTOR3 m_position{0.0f, 0.0f, 0.0f};
    D3DXVECTOR3 m_right{0.0f, 0.0f, 0.0f};
    D3DXVECTOR3 m_up{0.0f, 0.0f, 0.0f};
    float m_swaySpeed = 0.0f;
    float m_swayPhase = 0.0f;
};
