#pragma once

#include "model/EffectTimeEvent.h"

#include <cstdint>
#include <utility>
#include <vector>

class CGraphicImage;

// How each particle of a system looks and changes over its own life. Tables are indexed by the
// particle's normalised age (0 at emission, 1 when its lifetime is over). Copyable member by
// member; the textures are resources of the resource manager and are not owned.
class CParticleProperty
{
public:
    enum EBillboardType
    {
        BILLBOARD_TYPE_NONE = 0,
        BILLBOARD_TYPE_ALL = 1,
        BILLBOARD_TYPE_Y = 2,
        BILLBOARD_TYPE_LIE = 3,
        BILLBOARD_TYPE_2FACE = 4,
        BILLBOARD_TYPE_3FACE = 5,
    };

    enum ERotationType
    {
        ROTATION_TYPE_NONE = 0,
        ROTATION_TYPE_TIME_EVENT = 1,
        ROTATION_TYPE_CW = 2,
        ROTATION_TYPE_CCW = 3,
        ROTATION_TYPE_RANDOM_DIRECTION = 4,
    };

    enum ETextureAnimationType
    {
        TEXTURE_ANIMATION_TYPE_NONE = 0,
        TEXTURE_ANIMATION_TYPE_CW = 1,
        TEXTURE_ANIMATION_TYPE_CCW = 2,
        TEXTURE_ANIMATION_TYPE_RANDOM_FRAME = 3,
        TEXTURE_ANIMATION_TYPE_RANDOM_DIRECTION = 4,
    };

    CParticleProperty() = default;
    virtual ~CParticleProperty() = default;
    CParticleProperty(const CParticleProperty&) = default;
    CParticleProperty& operator=(const CParticleProperty&) = default;

    // The defaults of a freshly taken particle element (blend pair 5, 2; modulate; 0.05 s frames).
    void Clear();

    // Appends the resource of that name (refused with a log line when the manager has none).
    void InsertTexture(const char* fileName);
    // Replaces a single texture (or none) by fileName, shown at the given 2D scale. False and
    // nothing changed when the property has two or more textures.
    bool SetTexture(const char* fileName, float scaleX, float scaleY);

    uint32_t GetTextureCount() const { return uint32_t(m_ImageVector.size()); }
    const std::vector<CGraphicImage*>& GetTextures() const { return m_ImageVector; }
    const std::vector<std::pair<float, float>>& GetTextureScales() const { return m_TextureScaleVector; }

    uint8_t m_byTexAniType = 0;
    float m_fTexAniDelay = 0.05f;
    uint32_t m_bTexAniRandomStartFrameFlag = 0;
    uint8_t m_bySrcBlendType = 5;
    uint8_t m_byDestBlendType = 2;
    uint8_t m_byColorOperationType = 4;
    uint8_t m_byBillboardType = 0;
    uint8_t m_byRotationType = 0;
    float m_fRotationSpeed = 0.0f;
    uint16_t m_wRotationRandomStartingBegin = 0;
    uint16_t m_wRotationRandomStartingEnd = 0;
    uint32_t m_bAttachFlag = 0;
    uint32_t m_bStretchFlag = 0;
    TTimeEventTableFloat m_TimeEventGravity;
    TTimeEventTableFloat m_TimeEventAirResistance;
    TTimeEventTableFloat m_TimeEventScaleX;
    TTimeEventTableFloat m_TimeEventScaleY;
    TTimeEventTableColor m_TimeEventColor;
    TTimeEventTableFloat m_TimeEventRotation;
    std::vector<CGraphicImage*> m_ImageVector;
    std::vector<std::pair<float, float>> m_TextureScaleVector;
    // Rewritten by every particle system instance of the data during its update.
    D3DXVECTOR3 m_v3ZAxis;
};
