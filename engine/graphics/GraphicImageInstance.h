#pragma once

#include "base/DynamicPool.h"
#include "base/ReferencePointer.h"
#include "graphics/ClipQuad.h"
#include "graphics/GraphicImage.h"

// One use of an image on screen: position, scale, colour and mirroring over a shared image.
// Instances come from a pool (New, Delete) and are drawn as one textured quad. Main thread
// only.
class CGraphicImageInstance
{
public:
    static uint32_t Type();
    static CGraphicImageInstance* New();
    static void Delete(CGraphicImageInstance* instance);
    static void DestroyPool();
    static void ReservePool(uint32_t count);

    CGraphicImageInstance() = default;
    virtual ~CGraphicImageInstance() = default;

    CGraphicImageInstance(const CGraphicImageInstance&) = delete;
    CGraphicImageInstance& operator=(const CGraphicImageInstance&) = delete;

    void SetImage(CGraphicImage* image);
    // Without an image, SetImage; otherwise the current image's file is read again.
    void ReloadImage(CGraphicImage* image);
    CGraphicImage* GetImage() const { return m_roImage.GetPointer(); }
    CGraphicTexture* GetTexture() const;
    const CGraphicTexture& GetTextureRef() const;
    int GetWidth() const;
    int GetHeight() const;
    const D3DXVECTOR2& GetScale() const { return m_v2Scale; }
    bool IsEmpty() const;
    bool IsType(uint32_t type) const { return OnIsType(type); }

    void SetPosition(float x, float y) { m_v2Position = {x, y}; }
    const D3DXVECTOR2& GetPosition() const { return m_v2Position; }
    void SetScale(float x, float y) { m_v2Scale = {x, y}; }
    void SetDiffuseColor(float r, float g, float b, float a);
    void SetLeftRightReverse(bool reverse) { m_isLeftRightReverse = reverse; }
    void SetScalePivotCenter(bool center) { m_isScalePivotCenter = center; }

    // Draws nothing when empty; the clip rectangle may be null.
    void Render(const RECT* clip = nullptr);
    void Destroy();

protected:
    virtual void OnRender(const RECT* clip);
    virtual void OnSetImage() {}
    virtual bool OnIsType(uint32_t type) const { return type == Type(); }

    uint32_t DiffuseColor() const;

    float m_diffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    D3DXVECTOR2 m_v2Position;
    CReferencePointer<CGraphicImage> m_roImage;
    D3DXVECTOR2 m_v2Scale{1.0f, 1.0f};
    bool m_isScalePivotCenter = false;
    bool m_isLeftRightReverse = false;

private:
    static CDynamicPool<CGraphicImageInstance>& Pool();
};
