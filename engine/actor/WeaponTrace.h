#pragma once

// The short fading ribbon behind a swung weapon. Every frame the trace samples two points of
// the weapon model (its root at the weapon bone and its tip a weapon length further along the
// bone), keeps each point's samples for a fixed lifetime, fits a smooth curve through each
// history and draws the band between the two curves as a blended strip, bright at the tip and
// transparent at the root. Traces come from a pool and belong to the actor that attached them
// to its weapon model. Main thread only.

#include "base/DynamicPool.h"
#include "graphics/GraphicImageInstance.h"
#include "platform/gfx/D3DX.h"

#include <cstdint>
#include <deque>
#include <vector>

class CGraphicThingInstance;

struct STracePoint
{
    float time = 0.0f; // the sample's age in seconds
    D3DXVECTOR3 position;
};

// Position, diffuse colour and one texture coordinate pair (24 bytes).
struct STraceVertex
{
    float x, y, z;
    uint32_t color;
    float u, v;
};

class CWeaponTrace
{
public:
    // Newest sample first.
    using TTrack = std::deque<STracePoint>;

    static constexpr uint32_t kFVF = 0x142;
    static constexpr float kDefaultLifetime = 0.18f;
    static constexpr float kDefaultSampleStep = 0.003f;

    CWeaponTrace();
    virtual ~CWeaponTrace();

    CWeaponTrace(const CWeaponTrace&) = delete;
    CWeaponTrace& operator=(const CWeaponTrace&) = delete;

    static CWeaponTrace* New();
    // Clears the trace and takes it back.
    static void Delete(CWeaponTrace* trace);
    // Deletes every trace the pool ever made (application shutdown).
    static void DestroySystem();

    void Initialize();
    void Clear();

    // False, leaving the trace unattached, when the slot has no bounding box.
    bool AttachToModel(CGraphicThingInstance* owner, int modelSlot);

    void SetOwnerPosition(float x, float y, float z) { m_v3OwnerPosition = D3DXVECTOR3(x, y, z); }
    void SetOwnerRotation(float degrees) { m_fOwnerRotation = degrees; }
    void SetLifetime(float seconds) { m_fLifetime = seconds; }
    void SetSampleStep(float seconds) { m_fSampleStep = seconds; }

    void Show() { m_isShown = true; }
    void Hide() { m_isShown = false; }
    bool IsShown() const { return m_isShown; }
    void UseTexture() { m_isTextureMode = true; }
    void UseAlpha() { m_isTextureMode = false; }
    bool IsTextureMode() const { return m_isTextureMode; }
    void SetTexture(const char* fileName);

    // Ages the samples by the time since the last update and, while shown, takes new ones.
    void Update(float reachScale);
    void Render();

    // The strip between the two curves: tip and root vertices alternate. False (strip
    // untouched) with fewer than two samples.
    static bool BuildStrip(const TTrack& root, const TTrack& tip, float lifetime, float sampleStep,
                           std::vector<STraceVertex>& strip);

    const TTrack& GetRootTrack() const { return m_rootTrack; }
    const TTrack& GetTipTrack() const { return m_tipTrack; }
    const std::vector<STraceVertex>& GetStrip() const { return m_strip; }
    float GetWeaponLength() const { return m_fWeaponLength; }
    CGraphicThingInstance* GetOwner() const { return m_pOwner; }
    int GetModelSlot() const { return m_iModelSlot; }

private:
    void AgeTrack(TTrack& track, float elapsed) const;
    void TakeSamples(float reachScale);

    float m_fLastUpdate = 0.0f;
    TTrack m_rootTrack;
    TTrack m_tipTrack;
    std::vector<STraceVertex> m_strip;
    float m_fLifetime = kDefaultLifetime;
    float m_fSampleStep = kDefaultSampleStep;
    CGraphicThingInstance* m_pOwner = nullptr;
    int m_iModelSlot = 0;
    CGraphicImageInstance m_image;
    D3DXVECTOR3 m_v3OwnerPosition;
    float m_fOwnerRotation = 0.0f;
    float m_fWeaponLength = 0.0f;
    bool m_isShown = false;
    bool m_isTextureMode = false;
    int m_iBoneIndex = 0;

    static CDynamicPool<CWeaponTrace> ms_pool;
};
