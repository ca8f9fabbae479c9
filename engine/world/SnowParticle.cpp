/*
 * Moves one snow flake and builds its camera-facing quad. Init must come first, since it places
 * the flake around the given centre and marks it alive. Update then moves it and marks it dead
 * once out of range, while GetVerticies stores the scaled camera vectors, of which Update uses
 * m_up for the sway.
 */
#include "world/SnowParticle.h"

#include "base/Random.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr float kDeathDepth = 500.0f;
constexpr float kDeathDistance = 70000.0f;
constexpr float kSwayDivisor = 10.0f;

float Radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180.0f;
}
} // namespace

void CSnowParticle::Init(const D3DXVECTOR3& centre)
{
    const float angle = Radians(static_cast<float>(RandomInt(0, 36000)) / 100.0f);
    const float distance = static_cast<float>(RandomInt(0, 70000)) / 10.0f;
    m_position.x = centre.x + std::sin(angle) * distance;
    m_position.y = centre.y + std::cos(angle) * distance;
    m_position.z = centre.z + RandomFloat(1500.0f, 2000.0f);
    m_velocity = D3DXVECTOR3(0.0f, 0.0f, RandomFloat(-200.0f, -50.0f));
    m_width = RandomFloat(2.0f, 7.0f);
    m_height = m_width;
    m_swaySpeed = RandomFloat(1.5f, 5.0f);
    m_swayPhase = RandomFloat(-1.6f, 1.6f);
    m_right = D3DXVECTOR3();
    m_up = D3DXVECTOR3();
    m_isAlive = true;
}

void CSnowParticle::Update(float dt, const D3DXVECTOR3& centre)
{
    m_position += m_velocity * dt;
    // The sway follows the up vector of the flake's last drawing (zero before its first).
    const float sway = std::sin(m_swayPhase);
    m_swayPhase += dt * m_swaySpeed;
    // The shift is made per call and not scaled by dt: with m_up.x at 5 it is at most 5 / 10 = 0.5
    // units.
    m_position.x += sway * m_up.x / kSwayDivisor;
    m_position.y += sway * m_up.y / kSwayDivisor;

    if (m_position.z < centre.z - kDeathDepth || std::fabs(m_position.x - centre.x) > kDeathDistance ||
        std::fabs(m_position.y - centre.y) > kDeathDistance)
        m_isAlive = false;
}

void CSnowParticle::GetVerticies(const D3DXVECTOR3& cameraRight, const D3DXVECTOR3& cameraUp, SParticleVertex* vertices)
{
    // These are half extents: with unit camera vectors, a flake whose m_width is 5 is drawn 10
    // units wide.
    m_right = cameraRight * m_width;
    m_up = cameraUp * m_height;
    vertices[0] = {m_position - m_up - m_right, 0.0f, 0.0f};
    vertices[1] = {m_position + m_up - m_right, 1.0f, 0.0f};
    vertices[2] = {m_position - m_up + m_right, 0.0f, 1.0f};
    vertices[3] = {m_position + m_up + m_right, 1.0f, 1.0f};
}
