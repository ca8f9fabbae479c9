/*
 * Simulates falling drops near the player and draws them between a full-screen darkening and a
 * lightning flash. SetLevel chooses a row of kLevels, which drives the spawn rate, speed, wind,
 * length and opacity, and Advance does nothing until SetCentre has given a position. Advance then
 * prepares the device objects, takes the time step, and updates the sound, the drops and the
 * lightning in that order. Render turns the resulting state into quads, so it shows what the last
 * Advance left behind.
 */
#include "world/RainEnvironment.h"

#include "base/LogFile.h"
#include "base/Random.h"
#include "base/Timer.h"
#include "graphics/CameraManager.h"
#include "graphics/StateManager.h"
#include "world/ParticleBuffers.h"
#include "world/SavedPassStates.h"
#include "world/SnowParticle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
const char* const kRainTexture = "d:/quor vuva/special/qel_yagmur.dds";
constexpr float kLongestStep = 0.25f;
// Drops are born this far ahead of the player along the camera's ground direction.
constexpr float kSpawnDistanceAhead = 1500.0f;
constexpr float kSpawnRadius = 4000.0f;
// Seconds of wind drift taken off the birth position: at level 3 drops start 900 * 0.35 = 315
// units upwind in x and 400 * 0.35 = 140 in y.
constexpr float kWindLead = 0.35f;
constexpr float kDeathDepth = 800.0f;
constexpr float kDeathDistance = 6000.0f;
constexpr float kFlashLength = 0.45f;
constexpr float kSoundRetrySeconds = 2.0f;
const char* const kLightRainSound = "sound/ambience/qel_yagmur_hafif.wav";
const char* const kHeavyRainSound = "sound/ambience/qel_yagmur.wav";
const char* const kThunderSound = "sound/ambience/qel_gok_gurultusu.wav";
constexpr uint32_t kDarkeningColor = 0x161C24;
constexpr float kDarkeningAlpha = 0.42f;
constexpr uint32_t kFlashColor = 0xE8F0FF;

struct SRainLevel
{
    float dropsPerSecond;
    float fallSpeedMin;
    float fallSpeedMax;
    float windX;
    float windY;
    float lengthFactor;
    uint32_t alpha;
};

// Indexed directly by m_level, which SetLevel keeps within 0..kMaxLevel, so a higher maximum needs
// another row. The lengthFactor is applied when a drop is born, the alpha when it is drawn.
constexpr SRainLevel kLevels[CRainEnvironment::kMaxLevel + 1] = {
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0},
    {300.0f, 2500.0f, 3500.0f, 0.0f, 0.0f, 1.4f, 180},
    {900.0f, 3500.0f, 5000.0f, 150.0f, 80.0f, 2.2f, 240},
    {1600.0f, 4500.0f, 6000.0f, 900.0f, 400.0f, 2.2f, 255},
};

// Pre-transformed screen vertex with colour and one texture coordinate.
struct SScreenVertex
{
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};
constexpr uint32_t kScreenVertexFVF = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

CCamera* CurrentCamera()
{
    CCameraManager* cameras = CCameraManager::InstancePtr();
    return cameras ? cameras->GetCurrentCamera() : nullptr;
}

float Radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

D3DXVECTOR3 Normalized(const D3DXVECTOR3& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 0.0f ? v / length : D3DXVECTOR3(0.0f, 0.0f, -1.0f);
}
} // namespace

CRainEnvironment::~CRainEnvironment()
{
    StopRainSound();
    ReleaseDeviceObjects();
}

// Going from one wet level to another keeps the living drops with their old speed and size, while
// RenderDrops applies the new opacity to them at once. Clear leaves m_level alone, so the level
// can be stored first.
void CRainEnvironment::SetLevel(int32_t level)
{
    if (level < 0 || level > kMaxLevel)
        level = 0;
    if (level == m_level)
        return;
    m_level = level;
    if (level == 0)
    {
        Clear();
        return;
    }
    m_thunderTime = RandomFloat(8.0f, 20.0f);
}

void CRainEnvironment::SetCentre(const D3DXVECTOR3& centre)
{
    m_centre = centre;
    m_hasCentre = true;
}

void CRainEnvironment::Clear()
{
    StopRainSound();
    m_soundRetryTime = 0.0f;
    ReleaseDeviceObjects();
    m_drops.clear();
    m_centre = D3DXVECTOR3();
    m_hasCentre = false;
    // After a failure, this lets CreateDeviceObjects try again the next time it rains.
    m_creationFailed = false;
    // Zero stands for no earlier step, so the first Advance after a dry spell measures 0 seconds
    // rather than the whole pause.
    m_lastTime = 0;
    m_spawnAccumulator = 0.0f;
    m_thunderTime = 0.0f;
    m_flashStrength = 0.0f;
    m_flashTime = 0.0f;
}

void CRainEnvironment::ReleaseDeviceObjects()
{
    m_vertexBuffer.Destroy();
    m_indexBuffer.Destroy();
    m_texture.Destroy();
}

// The vertex buffer stands for all three objects: a failure at any step releases everything, so it
// remains only when the index buffer and texture were made too. The failure is remembered, which
// keeps Advance from retrying and logging on every call until Clear resets the flag.
bool CRainEnvironment::CreateDeviceObjects()
{
    if (m_vertexBuffer.IsCreated())
        return true;
    if (m_creationFailed)
        return false;
    bool created = true;
    if (!m_vertexBuffer.Create(kMaxDrops * 4, kParticleVertexFVF, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY,
                               D3DPOOL_DEFAULT))
    {
        TraceError("CRainEnvironment: vertex buffer olusturulamadi");
        created = false;
    }
    else if (!CreateQuadIndexBuffer(&m_indexBuffer, kMaxDrops))
    {
        TraceError("CRainEnvironment: index buffer olusturulamadi");
        created = false;
    }
    else if (!LoadParticleTexture(&m_texture, kRainTexture))
    {
        TraceError("CRainEnvironment: doku yok %s", kRainTexture);
        created = false;
    }
    if (!created)
    {
        ReleaseDeviceObjects();
        m_creationFailed = true;
    }
    return created;
}

// The unsigned subtraction stays right when the millisecond counter wraps. For example 1016 after
// 1000 gives 0.016 s, and a 2 s gap is cut to 0.25 s, which limits a level 3 step to about 400
// births.
float CRainEnvironment::TakeElapsedSeconds()
{
    const uint32_t now = CTimer::InstancePtr() ? CTimer::Instance().GetCurrentMillisecond() : 0;
    float dt = m_lastTime ? static_cast<float>(now - m_lastTime) / 1000.0f : 0.0f;
    m_lastTime = now;
    if (dt < 0.0f || dt > kLongestStep)
        dt = kLongestStep;
    return dt;
}

void CRainEnvironment::Advance()
{
    if (m_level == 0 || !m_hasCentre || !CreateDeviceObjects())
        return;
    // The clock is read before the camera test, so time spent without a camera is dropped instead
    // of arriving later as one large step.
    const float dt = TakeElapsedSeconds();
    UpdateRainSound(dt);
    const CCamera* camera = CurrentCamera();
    if (!camera)
        return;
    const D3DXVECTOR3& view = camera->GetView();
    const D3DXVECTOR3 spawnCentre(m_centre.x + view.x * kSpawnDistanceAhead, m_centre.y + view.y * kSpawnDistanceAhead,
                                  m_centre.z);
    MoveDrops(dt, spawnCentre);
    SpawnDrops(dt, spawnCentre);
    UpdateLightning(dt);
}

void CRainEnvironment::MoveDrops(float dt, const D3DXVECTOR3& spawnCentre)
{
    // The index stands still after a removal, because the drop moved into the slot has not been
    // advanced yet. The order of m_drops is therefore not kept.
    for (std::size_t i = 0; i < m_drops.size();)
    {
        TRainDrop& drop = m_drops[i];
        drop.position += drop.velocity * dt;
        const bool gone = drop.position.z < m_centre.z - kDeathDepth ||
                          std::fabs(drop.position.x - spawnCentre.x) > kDeathDistance ||
                          std::fabs(drop.position.y - spawnCentre.y) > kDeathDistance;
        if (!gone)
        {
            ++i;
            continue;
        }
        // The last drop takes the place of the one that left.
        drop = m_drops.back();
        m_drops.pop_back();
    }
}

void CRainEnvironment::SpawnDrops(float dt, const D3DXVECTOR3& spawnCentre)
{
    const SRainLevel& level = kLevels[m_level];
    m_spawnAccumulator += dt * level.dropsPerSecond;
    // The fraction left over carries to the next call. At level 1 a step of 0.016 s adds 4.8: four
    // drops are born and 0.8 remains, so the next such step reaches 5.6 and gives five.
    while (m_spawnAccumulator >= 1.0f)
    {
        m_spawnAccumulator -= 1.0f;
        // A full list still uses up the accumulator, otherwise the missed drops would burst out as
        // soon as room appeared.
        if (m_drops.size() >= kMaxDrops)
            continue;
        const float angle = Radians(RandomFloat(0.0f, 360.0f));
        const float radius = RandomFloat(0.0f, kSpawnRadius);
        TRainDrop drop;
        drop.position.x = spawnCentre.x + std::sin(angle) * radius - level.windX * kWindLead;
        drop.position.y = spawnCentre.y + std::cos(angle) * radius - level.windY * kWindLead;
        drop.position.z = m_centre.z + 1500.0f + RandomFloat(0.0f, 700.0f);
        drop.velocity.x = RandomFloat(0.8f, 1.2f) * level.windX;
        drop.velocity.y = RandomFloat(0.8f, 1.2f) * level.windY;
        drop.velocity.z = -RandomFloat(level.fallSpeedMin, level.fallSpeedMax);
        drop.halfWidth = RandomFloat(25.0f, 40.0f);
        drop.halfLength = drop.halfWidth * level.lengthFactor;
        m_drops.push_back(drop);
    }
}

void CRainEnvironment::UpdateLightning(float dt)
{
    // The countdown runs at the storm level alone, but the flash below ages at the other wet
    // levels too, so one in progress still ends after a change to level 2.
    if (m_level == kMaxLevel)
    {
        m_thunderTime -= dt;
        if (m_thunderTime <= 0.0f)
        {
            m_thunderTime = RandomFloat(14.0f, 32.0f);
            m_flashStrength = RandomFloat(0.25f, 0.45f);
            m_flashTime = 0.0f;
            if (ms_soundPlayer.play2D)
                ms_soundPlayer.play2D(kThunderSound);
        }
    }
    if (m_flashStrength > 0.0f)
    {
        m_flashTime += dt;
        if (m_flashTime > kFlashLength)
            m_flashStrength = 0.0f;
    }
}

void CRainEnvironment::UpdateRainSound(float dt)
{
    // Levels 2 and 3 share the heavy sound, so a change between them leaves it playing.
    const int32_t wanted = m_level == 1 ? 1 : 2;
    if (m_soundHandle >= 0 && m_soundKind == wanted)
        return;
    StopRainSound();
    // A sound that cannot start, or the other kind after a change, waits for the retry period.
    m_soundRetryTime -= dt;
    if (m_soundRetryTime > 0.0f)
        return;
    // Set before the attempt, so a failure also waits. After Clear the time is 0 and the sound is
    // tried on the first call; a change from light to heavy rain finds the 2 s still stored and is
    // silent while they run down.
    m_soundRetryTime = kSoundRetrySeconds;
    if (!ms_soundPlayer.playAmbience3D)
        return;
    const int handle = ms_soundPlayer.playAmbience3D(m_centre.x, m_centre.y, m_centre.z,
                                                     wanted == 1 ? kLightRainSound : kHeavyRainSound, 0);
    if (handle < 0)
        return;
    m_soundHandle = handle;
    m_soundKind = wanted;
}

void CRainEnvironment::StopRainSound()
{
    if (m_soundHandle >= 0 && ms_soundPlayer.stop3D)
        ms_soundPlayer.stop3D(m_soundHandle);
    m_soundHandle = -1;
    m_soundKind = 0;
}

// The second flash starts at 70 percent of the strength: strength 0.4 at 0.22 s gives 0.4 * 0.7 *
// (1 - 0.06 / 0.12) = 0.14.
float CRainEnvironment::GetFlashAlphaFactor(float strength, float flashTime)
{
    if (strength <= 0.0f)
        return 0.0f;
    if (flashTime < 0.08f)
        return strength;
    if (flashTime >= 0.16f && flashTime <= 0.28f)
        return strength * 0.7f * (1.0f - (flashTime - 0.16f) / 0.12f);
    return 0.0f;
}

// The order is the layering: the darkening lies behind the drops, and the flash brightens what was
// drawn before it.
void CRainEnvironment::Render()
{
    RenderDarkening();
    RenderDrops();
    RenderFlash();
}

void CRainEnvironment::RenderDarkening() const
{
    // The level is not tested here, so the screen can be darkened at level 0 as well.
    if (m_darkening > 0.005f)
        RenderFullScreenQuad(kDarkeningColor, m_darkening * kDarkeningAlpha, D3DBLEND_INVSRCALPHA);
}

void CRainEnvironment::RenderFlash() const
{
    const float factor = GetFlashAlphaFactor(m_flashStrength, m_flashTime);
    if (factor > 0.0f)
        RenderFullScreenQuad(kFlashColor, factor, D3DBLEND_ONE);
}

void CRainEnvironment::RenderFullScreenQuad(uint32_t rgb, float alpha, uint32_t destinationBlend) const
{
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    // The rgb value must leave its top byte clear, because the alpha is merged in with OR: 0.42
    // becomes 107, or 0x6B, giving 0x6B161C24 for the full darkening.
    const uint32_t color = (static_cast<uint32_t>(clamped * 255.0f) << 24) | rgb;
    const float width = static_cast<float>(ms_screenWidth);
    const float height = static_cast<float>(ms_screenHeight);
    const SScreenVertex vertices[4] = {
        {0.0f, 0.0f, 0.0f, 1.0f, color, 0.0f, 0.0f},
        {width, 0.0f, 0.0f, 1.0f, color, 1.0f, 0.0f},
        {0.0f, height, 0.0f, 1.0f, color, 0.0f, 1.0f},
        {width, height, 0.0f, 1.0f, color, 1.0f, 1.0f},
    };

    const CSavedPassStates saved({{D3DRS_ZENABLE, 0},
                                  {D3DRS_ZWRITEENABLE, 0},
                                  {D3DRS_ALPHATESTENABLE, 0},
                                  {D3DRS_FOGENABLE, 0},
                                  {D3DRS_ALPHABLENDENABLE, 1},
                                  {D3DRS_SRCBLEND, D3DBLEND_SRCALPHA},
                                  {D3DRS_DESTBLEND, destinationBlend},
                                  {D3DRS_CULLMODE, D3DCULL_NONE}},
                                 {{0, D3DTSS_COLORARG1, D3DTA_DIFFUSE},
                                  {0, D3DTSS_COLOROP, D3DTOP_SELECTARG1},
                                  {0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE},
                                  {0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1},
                                  {1, D3DTSS_COLOROP, D3DTOP_DISABLE},
                                  {1, D3DTSS_ALPHAOP, D3DTOP_DISABLE}});
    CStateManager& states = CStateManager::Instance();
    // The vertex format is not among the states CSavedPassStates handles, so it is saved and
    // restored separately.
    states.SaveFVF(kScreenVertexFVF);
    states.SetTexture(0, nullptr);
    states.SetTexture(1, nullptr);
    states.SetVertexShader(nullptr);
    states.DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, vertices, sizeof(SScreenVertex));
    states.RestoreFVF();
}

void CRainEnvironment::RenderDrops()
{
    const CCamera* camera = CurrentCamera();
    if (m_level == 0 || m_drops.empty() || !m_vertexBuffer.IsCreated() || !camera)
        return;
    const uint32_t count = static_cast<uint32_t>(std::min<std::size_t>(m_drops.size(), kMaxDrops));
    void* locked = nullptr;
    if (!m_vertexBuffer.LockRange(count * 4, &locked) || !locked)
        return;
    auto* vertices = static_cast<SParticleVertex*>(locked);
    const D3DXVECTOR3& right = camera->GetCross();
    for (uint32_t i = 0; i < count; ++i)
    {
        const TRainDrop& drop = m_drops[i];
        const D3DXVECTOR3 side = right * drop.halfWidth;
        // The long side follows the velocity instead of the camera's up vector, so wind slants the
        // streaks. At level 3 a halfWidth of 30 gives a halfLength of 66.
        const D3DXVECTOR3 along = Normalized(drop.velocity) * drop.halfLength;
        SParticleVertex* quad = vertices + i * 4;
        quad[0] = {drop.position - side - along, 0.0f, 0.0f};
        quad[1] = {drop.position + side - along, 1.0f, 0.0f};
        quad[2] = {drop.position - side + along, 0.0f, 1.0f};
        quad[3] = {drop.position + side + along, 1.0f, 1.0f};
    }
    m_vertexBuffer.Unlock();

    // Depth writes are off so that overlapping drops do not cut into each other, while the depth
    // test is left as the caller set it. The level's opacity travels in the texture factor and
    // multiplies the texture's alpha: 180 at level 1 leaves about 0.71 of it.
    const CSavedPassStates saved({{D3DRS_ZWRITEENABLE, 0},
                                  {D3DRS_ALPHABLENDENABLE, 1},
                                  {D3DRS_SRCBLEND, D3DBLEND_SRCALPHA},
                                  {D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA},
                                  {D3DRS_CULLMODE, D3DCULL_NONE},
                                  {D3DRS_LIGHTING, 0},
                                  {D3DRS_TEXTUREFACTOR, (kLevels[m_level].alpha << 24) | 0xFFFFFFu}},
                                 {{0, D3DTSS_COLORARG1, D3DTA_TEXTURE},
                                  {0, D3DTSS_COLOROP, D3DTOP_SELECTARG1},
                                  {0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
                                  {0, D3DTSS_ALPHAARG2, D3DTA_TFACTOR},
                                  {0, D3DTSS_ALPHAOP, D3DTOP_MODULATE},
                                  {1, D3DTSS_COLOROP, D3DTOP_DISABLE},
                                  {1, D3DTSS_ALPHAOP, D3DTOP_DISABLE}});
    DrawParticleQuads(m_vertexBuffer, m_indexBuffer, m_texture, count);
}
