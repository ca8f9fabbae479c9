#pragma once

#include "graphics/GraphicImageInstance.h"
#include "graphics/GraphicIndexBuffer.h"
#include "graphics/GraphicVertexBuffer.h"
#include "graphics/Screen.h"

#include <cstdint>
#include <vector>

// Rain around the player, driven by the rain level of the settings (0 dry, 1 light, 2 heavy,
// 3 storm): drops stretched along their fall, lightning flashes at level 3, and a darkening of
// the screen that the weather blending sets. The background gives the level and the centre every
// update, advances the rain in its main render pass and draws it in its snow-and-rain pass. The
// device objects are made at the first advance with rain and released by Clear. Main thread only.
class CRainEnvironment : public CScreen
{
public:
    static constexpr uint32_t kMaxDrops = 1500;
    static constexpr int32_t kMaxLevel = 3;

    struct TRainDrop
    {
        D3DXVECTOR3 position;
        D3DXVECTOR3 velocity;
        float halfWidth;
        float halfLength;
    };

    CRainEnvironment() = default;
    ~CRainEnvironment() override;

    CRainEnvironment(const CRainEnvironment&) = delete;
    CRainEnvironment& operator=(const CRainEnvironment&) = delete;

    // A level outside 0..3 counts as 0; the same level changes nothing. A new level above 0 sets
    // the next lightning 8 to 20 seconds away; level 0 clears the rain.
    void SetLevel(int32_t level);
    int32_t GetLevel() const { return m_level; }
    void SetCentre(const D3DXVECTOR3& centre);
    // Releases the device objects, removes the drops and resets everything but the level and
    // the darkening.
    void Clear();

    // 0..1, from the weather blending.
    void SetDarkening(float darkening) { m_darkening = darkening; }
    float GetDarkening() const { return m_darkening; }

    void Advance();
    void Render();

    std::size_t GetDropCount() const { return m_drops.size(); }
    const std::vector<TRainDrop>& GetDrops() const { return m_drops; }
    float GetSpawnAccumulator() const { return m_spawnAccumulator; }
    float GetThunderTime() const { return m_thunderTime; }
    float GetFlashStrength() const { return m_flashStrength; }
    float GetFlashTime() const { return m_flashTime; }
    bool HasDeviceObjects() const { return m_vertexBuffer.IsCreated(); }
    bool HasCreationFailed() const { return m_creationFailed; }

    // The weather's sounds go to the application's sound manager, which sits above the world
    // library; without a player the rain is silent. Handles below 0 mean "no sound".
    struct SSoundPlayer
    {
        void (*play2D)(const char* fileName);
        int (*playAmbience3D)(float x, float y, float z, const char* fileName, int loopCount);
        void (*stop3D)(int handle);
    };
    static void SetSoundPlayer(const SSoundPlayer& player) { ms_soundPlayer = player; }
    // 0 none, 1 the light rain sound, 2 the heavy one.
    int32_t GetPlayingSoundKind() const { return m_soundKind; }

    // How strongly a flash of this strength lights the screen at this time since it began: full
    // for 0.08 s, dark until 0.16 s, a second flash fading out by 0.28 s, then dark.
    static float GetFlashAlphaFactor(float strength, float flashTime);

private:
    bool CreateDeviceObjects();
    void ReleaseDeviceObjects();
    float TakeElapsedSeconds();
    void MoveDrops(float dt, const D3DXVECTOR3& spawnCentre);
    void SpawnDrops(float dt, const D3DXVECTOR3& spawnCentre);
    void UpdateLightning(float dt);
    void UpdateRainSound(float dt);
    void StopRainSound();
    void RenderDarkening() const;
    void RenderDrops();
    void RenderFlash() const;
    void RenderFullScreenQuad(uint32_t rgb, float alpha, uint32_t destinationBlend) const;

    CGraphicVertexBuffer m_vertexBuffer;
    CGraphicIndexBuffer m_indexBuffer;
    CGraphicImageInstance m_texture;
    std::vector<TRainDrop> m_drops;
    D3DXVECTOR3 m_centre{0.0f, 0.0f, 0.0f};
    bool m_hasCentre = false;
    bool m_creationFailed = false;
    int32_t m_level = 0;
    uint32_t m_lastTime = 0;
    float m_spawnAccumulator = 0.0f;
    float m_thunderTime = 0.0f;
    float m_flashStrength = 0.0f;
    float m_flashTime = 0.0f;
    float m_darkening = 0.0f;
    int m_soundHandle = -1;
    int32_t m_soundKind = 0;
    float m_soundRetryTime = 0.0f;

    static inline SSoundPlayer ms_soundPlayer{};
};
