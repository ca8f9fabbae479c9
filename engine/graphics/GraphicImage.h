#pragma once

#include "graphics/GraphicImageTexture.h"
#include "resource/Resource.h"

// A picture file loaded once and shared: its texture and the rectangle of the texture that is
// the picture (the whole texture, for sub-images a part of their parent's). Main thread only.
class CGraphicImage : public CResource
{
public:
    explicit CGraphicImage(const char* fileName, uint32_t filter = 3);
    ~CGraphicImage() override = default;

    static uint32_t Type();

    CGraphicImageTexture* GetTexturePointer() { return &m_imageTexture; }
    const CGraphicImageTexture& GetTextureRef() const { return m_imageTexture; }
    int GetWidth() const { return m_rect.right - m_rect.left; }
    int GetHeight() const { return m_rect.bottom - m_rect.top; }
    const RECT& GetRect() const { return m_rect; }

    bool CreateDeviceObjects() override;
    void DestroyDeviceObjects() override;

protected:
    bool OnLoad(uint32_t size, const void* data) override;
    void OnClear() override;
    bool OnIsEmpty() const override;
    bool OnIsType(uint32_t type) const override;

    CGraphicImageTexture m_imageTexture;
    RECT m_rect = {0, 0, 0, 0};
    uint32_t m_filter;
};
