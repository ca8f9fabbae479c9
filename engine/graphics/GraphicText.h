#pragma once

#include "graphics/GraphicFontTexture.h"
#include "resource/Resource.h"

#include <string>

// A font resource named "face:height[style].fnt" (for example "tahoma:14b.fnt"; the style
// letters i, b, u and s give italic, bold, underline and strike-out), or "face.fnt" for 12
// pixels. The name alone makes the font; no file is read.
class CGraphicText : public CResource
{
public:
    struct TFontName
    {
        std::string face;
        int height = 12;
        bool italic = false;
        bool bold = false;
        bool underline = false;
        bool strikeOut = false;
    };

    explicit CGraphicText(const char* fileName);
    ~CGraphicText() override = default;

    static uint32_t Type();
    static TFontName ParseFontName(const std::string& name);

    CGraphicFontTexture* GetFontTexturePointer() { return &m_fontTexture; }

protected:
    bool OnLoad(uint32_t size, const void* data) override;
    void OnClear() override;
    bool OnIsEmpty() const override;
    bool OnIsType(uint32_t type) const override;

private:
    CGraphicFontTexture m_fontTexture;
};
