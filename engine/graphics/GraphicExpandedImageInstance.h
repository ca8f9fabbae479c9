#pragma once

#include "graphics/GraphicImageInstance.h"

// An image instance with its own scale, a rotation about an origin, a rendering rectangle that
// widens or crops the drawn part (in pixels beyond each side of the image) and blend modes.
class CGraphicExpandedImageInstance : public CGraphicImageInstance
{
public:
    enum ERenderingMode
    {
        RENDERING_MODE_NORMAL = 0,
        RENDERING_MODE_SCREEN = 1,
        RENDERING_MODE_COLOR_DODGE = 2,
        RENDERING_MODE_MODULATE = 3,
    };

    static uint32_t Type();
    static CGraphicExpandedImageInstance* New();
    static void Delete(CGraphicExpandedImageInstance* instance);
    static void DestroyPool();

    void SetOrigin(float x, float y) { m_v2Origin = {x, y}; }
    void SetOriginCenter();
    void SetScale(float x, float y) { m_v2Scale = {x, y}; }
    void SetRotation(float degrees) { m_fRotation = degrees; }
    void SetRenderingMode(int mode) { m_iRenderingMode = mode; }
    // Fractions of the image size, kept as whole pixels; ignored while the instance is empty.
    void SetRenderingRect(float left, float top, float right, float bottom);
    const RECT& GetRenderingRect() const { return m_renderingRect; }
    void Destroy();

protected:
    void OnRender(const RECT* clip) override;
    void OnSetImage() override;
    bool OnIsType(uint32_t type) const override;

private:
    bool MakeQuad(const RECT* clip, PDTVertex vertices[4]) const;

    D3DXVECTOR2 m_v2Origin;
    D3DXVECTOR2 m_v2Scale{1.0f, 1.0f};
    float m_fRotation = 0.0f;
    RECT m_renderingRect = {0, 0, 0, 0};
    int m_iRenderingMode = RENDERING_MODE_NORMAL;
};
