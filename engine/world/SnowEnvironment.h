#pragma once

#include "base/DynamicPool.h"
#include "graphics/GraphicImageInstance.h"
#include "graphics/GraphicIndexBuffer.h"
#include "graphics/GraphicVertexBuffer.h"
#include "graphics/Screen.h"
#include "world/SnowParticle.h"

#include <cstdint>
#include <vector>

// Falling, swaying snow flakes around the player, switched on by the scripts. The background
// gives the centre every update, advances the snow in its main render pass and draws it in its
// snow-and-rain pass. Flakes come from a pool and go back to it when they die; switched off, the
// living flakes keep falling until they are gone. Main thread only; needs the device.
class CSnowEnvironment : public CScreen
{
public:
    static constexpr uint32_t kMaxParticles = 3000;
    static constexpr uint32_t kSpawnPerAdvance = 10;

    CSnowEnvironment() = default;
    ~CSnowEnvironment() override;

    CSnowEnvironment(const CSnowEnvironment&) = delete;
    CSnowEnvironment& operator=(const CSnowEnvironment&) = delete;

    // Destroys everything, then makes the buffers and takes the snow texture. False when a
    // buffer cannot be created or filled.
    bool Create();
    // Releases the device objects, deletes every flake and switches the snow off.
    void Destroy();

    void Enable();
    void Disable() { m_isEnabled = false; }
    bool IsEnabled() const { return m_isEnabled; }

    // The player's position (map coordinates), kept while the snow is on or flakes remain.
    void SetCentre(const D3DXVECTOR3& centre);
    const D3DXVECTOR3& GetCentre() const { return m_centre; }

    void Advance();
    void Render();

    std::size_t GetParticleCount() const { return m_particles.size(); }
    const std::vector<CSnowParticle*>& GetParticles() const { return m_particles; }

private:
    float TakeElapsedSeconds();

    CGraphicVertexBuffer m_vertexBuffer;
    CGraphicIndexBuffer m_indexBuffer;
    CGraphicImageInstance m_texture;
    D3DXVECTOR3 m_centre{0.0f, 0.0f, 0.0f};
    std::vector<CSnowParticle*> m_particles;
    CDynamicPool<CSnowParticle> m_pool;
    bool m_isEnabled = false;
    bool m_hasLastTime = false;
    uint32_t m_lastTime = 0;
};
