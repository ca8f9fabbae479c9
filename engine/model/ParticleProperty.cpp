/*
 * Resets a particle property to its defaults and fills its list of textures, which are looked up
 * by name in the resource manager and kept as plain pointers.
 */
#include "model/ParticleProperty.h"

#include "base/LogFile.h"
#include "graphics/GraphicImage.h"
#include "resource/ResourceManager.h"

void CParticleProperty::Clear()
{
    m_byBillboardType = 0;
    m_byRotationType = 0;
    m_fRotationSpeed = 0.0f;
    m_wRotationRandomStartingBegin = 0;
    m_wRotationRandomStartingEnd = 0;
    m_bAttachFlag = 0;
    m_bStretchFlag = 0;
    m_bySrcBlendType = 5;
    m_byDestBlendType = 2;
    m_byColorOperationType = 4;
    m_byTexAniType = 0;
    m_fTexAniDelay = 0.05f;
    m_bTexAniRandomStartFrameFlag = 0;
    m_TimeEventGravity.clear();
    m_TimeEventAirResistance.clear();
    m_TimeEventScaleX.clear();
    m_TimeEventScaleY.clear();
    m_TimeEventColor.clear();
    m_TimeEventRotation.clear();
    m_ImageVector.clear();
    m_TextureScaleVector.clear();
    m_v3ZAxis = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
}

void CParticleProperty::InsertTexture(const char* fileName)
{
    CResourceManager* manager = CResourceManager::InstancePtr();
    CResource* resource = manager ? manager->GetResourcePointer(fileName) : nullptr;
    // The type check must precede the static_cast below, which would treat a resource of another
    // kind as an image. A refused name adds no entry, so textures inserted after it take a lower
    // index.
    if (!resource || !resource->IsType(CGraphicImage::Type()))
    {
        TraceError("CParticleProperty::InsertTexture - %s is not an image resource", fileName);
        return;
    }
    m_ImageVector.push_back(static_cast<CGraphicImage*>(resource));
}

bool CParticleProperty::SetTexture(const char* fileName, float scaleX, float scaleY)
{
    if (m_ImageVector.size() > 1)
        return false;
    // Scales pair with textures by index, so both lists are emptied together before entry 0 is
    // written.
    m_ImageVector.clear();
    m_TextureScaleVector.clear();
    m_TextureScaleVector.emplace_back(scaleX, scaleY);
    InsertTexture(fileName);
    return true;
}
