#include "ui/TextLine.h"

#include "base/Charset.h"
#include "graphics/GraphicText.h"
#include "resource/ResourceManager.h"

#include <string>

namespace UI
{
namespace
{
constexpr uint32_t kArabicCodePage = 1256;
}

CTextLine::CTextLine(PyObject* handler) : CWindow(handler)
{
    m_instance.SetColorRGBA(0.78f, 0.78f, 0.78f, 1.0f);
    m_instance.SetHorizontalAlign(CGraphicTextInstance::HORIZONTAL_ALIGN_LEFT);
    m_instance.SetVerticalAlign(CGraphicTextInstance::VERTICAL_ALIGN_TOP);
}

uint32_t CTextLine::Type()
{
    static const uint32_t type = MakeType("CTextLine");
    return type;
}

void CTextLine::SetText(const char* text)
{
    m_instance.SetText(text ? text : "");
    m_instance.Update();
}

void CTextLine::SetFontName(const char* name)
{
    CResourceManager* resources = CResourceManager::InstancePtr();
    if (!resources || !name)
        return;
    const std::string fileName = std::string(name) + ".fnt";
    CResource* resource = resources->GetTypeResourcePointer(fileName.c_str(), -1);
    if (!resource || !resource->IsType(CGraphicText::Type()))
        return;
    m_instance.SetFont(static_cast<CGraphicText*>(resource));
}

int CTextLine::GetCursorPosition() const
{
    int32_t x = 0, y = 0;
    GetMouseLocalPosition(x, y);
    return m_instance.PixelPositionToCharacterPosition(x);
}

void CTextLine::OnChangePosition()
{
    const RECT& r = GetRect();
    const int32_t x = GetDefaultCodePage() == kArabicCodePage ? r.right : r.left;
    m_instance.SetPosition(float(x), float(r.top), 0.0f);
}

void CTextLine::OnUpdate()
{
    if (!IsShow())
        return;
    RefreshClippingMask();
    m_instance.Update();
}

void CTextLine::OnRender()
{
    if (!IsShow())
        return;
    m_instance.Render(IsClippingMask() ? &GetClippingMaskRect() : nullptr);
}
} // namespace UI
