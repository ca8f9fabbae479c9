/*
 * Keeps a list of pooled snow flakes falling near the player and draws them as textured quads
 * facing the camera. Enable builds the device objects; after that Advance moves the flakes,
 * returns dead ones to the pool and adds new ones, and Render fills the vertex buffer from those
 * that remain. Disable stops the births but leaves the living flakes to both methods. Rendering
 * also feeds back into movement, since it hands the flakes the camera vector their sway follows.
 */
#include "world/SnowEnvironment.h"

#include "base/Timer.h"
#include "graphics/CameraManager.h"
#include "graphics/StateManager.h"
#include "world/ParticleBuffers.h"
#include "world/SavedPassStates.h"

#include <algorithm>

namespace
{
const char* const kSnowTexture = "d:/quor vuva/special/snow.dds";
// Flakes are born this far ahead of the player along the camera's ground direction.
constexpr float kSpawnDistanceAhead = 3500.0f;

CCamera* CurrentCamera()
{
    CCameraManager* cameras = CCameraManager::InstancePtr();
    return cameras ? cameras->GetCurrentCamera() : nullptr;
}
} // namespace

CSnowEnvironment::~CSnowEnvironment()
{
    Destroy();
}

bool CSnowEnvironment::Create()
{
    Destroy();
    if (!m_vertexBuffer.Create(kMaxParticles * 4, kParticleVertexFVF, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY,
                               D3DPOOL_DEFAULT))
        return false;
    if (!CreateQuadIndexBuffer(&m_indexBuffer, kMaxParticles))
        return false;
    LoadParticleTexture(&m_texture, kSnowTexture);
    return true;
}

void CSnowEnvironment::Destroy()
{
    m_texture.Destroy();
    m_vertexBuffer.Destroy();
    m_indexBuffer.Destroy();
    // The list holds pointers to flakes owned by the pool, so it is emptied before the pool is
    // destroyed.
    m_particles.clear();
    m_pool.Destroy();
    m_isEnabled = false;
    m_hasLastTime = false;
}

void CSnowEnvironment::Enable()
{
    // Switching on from off rebuilds everything through Create, which also drops flakes still
    // falling from before. The flag is set afterwards because Destroy, called by Create, clears
    // it.
    if (!m_isEnabled)
        Create();
    m_isEnabled = true;
}

void CSnowEnvironment::SetCentre(const D3DXVECTOR3& centre)
{
    if (m_isEnabled || !m_particles.empty())
        m_centre = centre;
}

float CSnowEnvironment::TakeElapsedSeconds()
{
    const uint32_t now = CTimer::InstancePtr() ? CTimer::Instance().GetCurrentMillisecond() : 0;
    // The flag makes the first step after Destroy 0 seconds long; later steps are passed on
    // without an upper limit.
    const float dt = m_hasLastTime ? static_cast<float>(now - m_lastTime) / 1000.0f : 0.0f;
    m_lastTime = now;
    m_hasLastTime = true;
    return dt;
}

void CSnowEnvironment::Advance()
{
    if (!m_isEnabled && m_particles.empty())
        return;
    const float dt = TakeElapsedSeconds();
    const CCamera* camera = CurrentCamera();
    if (!camera)
        return;
    const D3DXVECTOR3& view = camera->GetView();
    const D3DXVECTOR3 spawnCentre(m_centre.x + view.x * kSpawnDistanceAhead, m_centre.y + view.y * kSpawnDistanceAhead,
                                  m_centre.z);

    // Dead flakes go back to the pool; the living keep their order.
    std::size_t kept = 0;
    // The write index never passes the flake being read, so the list can be compacted in place.
    for (CSnowParticle* particle : m_particles)
    {
        particle->Update(dt, spawnCentre);
        if (particle->IsAlive())
            m_particles[kept++] = particle;
        else
            m_pool.Free(particle);
    }
    m_particles.resize(kept);

    if (!m_isEnabled)
        return;
    // The min keeps the unsigned subtraction from wrapping. Births go by calls, not by time: with
    // 10 per call, an empty list needs at least 300 calls to reach 3000.
    const std::size_t room = kMaxParticles - std::min<std::size_t>(kMaxParticles, m_particles.size());
    const std::size_t count = std::min<std::size_t>(room, kSpawnPerAdvance);
    for (std::size_t i = 0; i < count; ++i)
    {
        CSnowParticle* particle = m_pool.Alloc();
        particle->Init(spawnCentre);
        m_particles.push_back(particle);
    }
}

void CSnowEnvironment::Render()
{
    if (!m_isEnabled && m_particles.empty())
        return;
    const CCamera* camera = CurrentCamera();
    if (!camera || !m_vertexBuffer.IsCreated() || !m_indexBuffer.GetD3DIndexBuffer())
        return;
    const uint32_t count = static_cast<uint32_t>(std::min<std::size_t>(kMaxParticles, m_particles.size()));
    if (count == 0)
        return;

    void* locked = nullptr;
    if (!m_vertexBuffer.LockRange(count * 4, &locked) || !locked)
        return;
    auto* vertices = static_cast<SParticleVertex*>(locked);
    for (uint32_t i = 0; i < count; ++i)
        m_particles[i]->GetVerticies(camera->GetCross(), camera->GetUp(), vertices + i * 4);
    m_vertexBuffer.Unlock();

    // Depth writes are off so that flakes do not hide one another through the transparent parts of
    // their quads.
    const CSavedPassStates saved({{D3DRS_ZWRITEENABLE, 0},
                                  {D3DRS_ALPHABLENDENABLE, 1},
                                  {D3DRS_SRCBLEND, D3DBLEND_SRCALPHA},
                                  {D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA},
                                  {D3DRS_CULLMODE, D3DCULL_NONE}},
                                 {{0, D3DTSS_COLORARG1, D3DTA_TEXTURE},
                                  {0, D3DTSS_COLOROP, D3DTOP_SELECTARG1},
                                  {0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
                                  {0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1},
                                  {1, D3DTSS_COLOROP, D3DTOP_DISABLE},
                                  {1, D3DTSS_ALPHAOP, D3DTOP_DISABLE}});
    DrawParticleQuads(m_vertexBuffer, m_indexBuffer, m_texture, count);
}
