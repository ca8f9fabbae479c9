/*
 * Supplies what a concrete sky needs: quad construction, a picture store keyed by file name, and
 * matrices that follow the camera. Faces hold only names, and the map owns the image instances, so
 * faces with the same name share one picture. FollowCamera writes just the position row of the sky
 * and cloud matrices, leaving the scale set by the derived class in place.
 */
#include "graphics/SkyObject.h"

#include "base/Timer.h"
#include "graphics/CameraManager.h"
#include "resource/ResourceManager.h"

CSkyObject::CSkyObject()
{
    // The setters and step functions write single elements of these matrices, so the remaining
    // elements must be valid from the start.
    D3DXMatrixIdentity(&m_cloudMatrix);
    D3DXMatrixIdentity(&m_cloudTextureMatrix);
    D3DXMatrixIdentity(&m_skyMatrix);
}

CSkyObject::~CSkyObject() = default;

// Transitions must take their start and their progress from this same clock. The cloud scroll
// keeps its own time.
uint32_t CSkyObject::Now()
{
    return TimerGetMSec();
}

CGraphicImageInstance* CSkyObject::FindTexture(const std::string& fileName) const
{
    const auto it = m_textures.find(fileName);
    return it == m_textures.end() ? nullptr : it->second.get();
}

CSkyObjectQuad CSkyObject::MakeQuad(const D3DXVECTOR3& c0, const D3DXVECTOR3& c1, const D3DXVECTOR3& c2,
                                    const D3DXVECTOR3& c3)
{
    static const D3DXVECTOR2 kTexCoords[4] = {{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    const D3DXVECTOR3* corners[4] = {&c0, &c1, &c2, &c3};
    CSkyObjectQuad quad;
    for (uint32_t corner = 0; corner < 4; ++corner)
        quad.SetVertex(corner, PDTVertex{*corners[corner], 0, kTexCoords[corner]});
    return quad;
}

void CSkyObject::MakeGradientQuads(Face& face, const D3DXVECTOR2& p0, const D3DXVECTOR2& p1, uint32_t upper,
                                   uint32_t lower)
{
    // Bands are appended from top to bottom, the order in which SetSkyColor matches its records.
    // With upper 4 and lower 2 the edges lie at 1, 0.75, 0.5, 0.25, 0, -0.5 and -1. A level of 0
    // skips its loop, and with it the division.
    face.quads.clear();
    const auto band = [&](float top, float bottom) {
        face.quads.push_back(MakeQuad(D3DXVECTOR3(p0.x, p0.y, bottom), D3DXVECTOR3(p0.x, p0.y, top),
                                      D3DXVECTOR3(p1.x, p1.y, bottom), D3DXVECTOR3(p1.x, p1.y, top)));
    };
    for (uint32_t k = 0; k < upper; ++k)
        band(1.0f - float(k) / float(upper), 1.0f - float(k + 1) / float(upper));
    for (uint32_t k = 0; k < lower; ++k)
        band(-float(k) / float(lower), -float(k + 1) / float(lower));
}

std::unique_ptr<CGraphicImageInstance> CSkyObject::LoadImage(const char* fileName)
{
    CResourceManager* resources = CResourceManager::InstancePtr();
    CResource* resource = resources ? resources->GetResourcePointer(fileName) : nullptr;
    // The cast below relies on this type check.
    if (!resource || !resource->IsType(CGraphicImage::Type()))
        return nullptr;
    auto instance = std::make_unique<CGraphicImageInstance>();
    instance->SetImage(static_cast<CGraphicImage*>(resource));
    return instance;
}

void CSkyObject::LoadTexture(const std::string& fileName, std::string& storedName)
{
    // The name is taken even when the picture is already loaded, so that faces sharing one
    // picture all draw it.
    storedName = fileName;
    if (m_textures.count(fileName))
        return;
    // A failed load is stored as a null entry, so the file is not tried again until the map is
    // cleared.
    m_textures.emplace(fileName, LoadImage(fileName.c_str()));
}

void CSkyObject::FollowCamera()
{
    const CCameraManager* cameras = CCameraManager::InstancePtr();
    const CCamera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    // The dirty flag stays set here, so a pending change is applied once a camera exists.
    if (!camera)
        return;
    const D3DXVECTOR3& eye = camera->GetEye();
    if (eye == m_lastEye && !m_dirty)
        return;
    m_lastEye = eye;
    m_skyMatrix._41 = eye.x;
    m_skyMatrix._42 = eye.y;
    m_skyMatrix._43 = eye.z;
    m_cloudMatrix._41 = eye.x;
    m_cloudMatrix._42 = eye.y;
    m_cloudMatrix._43 = eye.z + m_cloudHeight;
    m_dirty = false;
}

void CSkyObject::StepCloudScroll()
{
    // For two-component coordinates the third row holds the translation. The offset is written
    // before it advances, so each draw shows the value from the previous step.
    m_cloudTextureMatrix._31 = m_cloudScrollOffset.x;
    m_cloudTextureMatrix._32 = m_cloudScrollOffset.y;

    const uint32_t now = CTimer::InstancePtr() ? CTimer::Instance().GetCurrentMillisecond() : TimerGetMSec();
    // Unsigned subtraction stays correct when the millisecond counter wraps.
    const float dt = float(now - m_lastCloudScrollTime);
    m_lastCloudScrollTime = now;
    // Speeds are in texture widths per second: 0.02 over 50 ms adds 0.001.
    m_cloudScrollOffset.x += dt * m_cloudScrollSpeed.x * 0.001f;
    m_cloudScrollOffset.y += dt * m_cloudScrollSpeed.y * 0.001f;
    if (m_cloudScrollOffset.x >= 1.0f)
        m_cloudScrollOffset.x = 0.0f;
    if (m_cloudScrollOffset.y >= 1.0f)
        m_cloudScrollOffset.y = 0.0f;
}
