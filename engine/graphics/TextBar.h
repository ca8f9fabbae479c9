#pragma once

#include "graphics/DibBar.h"

#include <memory>
#include <string>

namespace platform
{
class CFont;
}

// A bar that scripts draw text into: the default face of the default code page at the given
// height, antialiased, in the text colour over what the bar holds. Black stays transparent.
class CTextBar : public CDibBar
{
public:
    CTextBar(int fontHeight, bool bold);
    ~CTextBar() override;

    // Bytes in the default code page; (x, y) is the top-left corner of the first cell.
    void TextOut(int x, int y, const char* text);
    void SetTextColor(int r, int g, int b);
    void GetTextExtent(const char* text, int* width, int* height);
    void ClearBar();

protected:
    void OnCreate() override;

private:
    void CreateFont();
    std::u16string Widen(const char* text) const;

    std::unique_ptr<platform::CFont> m_font;
    int m_fontHeight;
    bool m_isBold;
};
