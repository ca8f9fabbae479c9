/*
 * Shows a short text as a row of images, one for each character that has a file. SetNumber
 * rebuilds the row when the text changes and adds up its width; OnChangePosition uses that width
 * to align the row and sets the images side by side. The instances belong to this object and are
 * given back in ClearImages.
 */
#include "ui/NumberLine.h"

#include "graphics/GraphicImage.h"
#include "graphics/GraphicImageInstance.h"
#include "resource/ResourceManager.h"

namespace UI
{
namespace
{
// The image file of a character, without the folder; null for characters without one.
const char* CharacterFile(char c)
{
    static const char* const digits[] = {"0.sub", "1.sub", "2.sub", "3.sub", "4.sub",
                                         "5.sub", "6.sub", "7.sub", "8.sub", "9.sub"};
    // The range test keeps the index within the table: '7' gives entry 7.
    if (c >= '0' && c <= '9')
        return digits[c - '0'];
    switch (c)
    {
    case '%': return "percent.sub";
    case '+': return "plus.sub";
    case '/': return "slash.sub";
    case ':': return "colon.sub";
    case '?': return "questionmark.sub";
    case 'g': return "g.sub";
    case 'm': return "m.sub";
    case 'p': return "p.sub";
    default: return nullptr;
    }
}
} // namespace

CNumberLine::CNumberLine(PyObject* handler) : CWindow(handler) {}

// A line made this way has no script handler and hangs directly under the given window.
CNumberLine::CNumberLine(CWindow* parent) : CWindow(nullptr)
{
    SetParentPointer(parent);
}

CNumberLine::~CNumberLine()
{
    ClearImages();
}

uint32_t CNumberLine::Type()
{
    static const uint32_t type = MakeType("CNumberLine");
    return type;
}

void CNumberLine::ClearImages()
{
    for (CGraphicImageInstance* image : m_images)
        CGraphicImageInstance::Delete(image);
    m_images.clear();
    // The width is a running sum over the images, so it has to be reset together with them.
    m_totalWidth = 0;
}

void CNumberLine::SetNumber(const char* number)
{
    // Null is treated as an empty text, which clears the row.
    const std::string text = number ? number : "";
    if (text == m_number)
        return;
    ClearImages();
    m_number = text;
    CResourceManager* resources = CResourceManager::InstancePtr();
    if (!resources)
        return;
    for (const char c : m_number)
    {
        const char* file = CharacterFile(c);
        // A character without a usable image is skipped and leaves no gap, since it adds no width.
        if (!file)
            continue;
        // Path and file name are joined without a separator, so the path must bring its own.
        const std::string fileName = m_path + file;
        if (!resources->IsFileExist(fileName.c_str()))
            continue;
        CResource* resource = resources->GetResourcePointer(fileName.c_str());
        if (!resource || !resource->IsType(CGraphicImage::Type()))
            continue;
        // Taken only after the resource has passed its checks, so a skipped character leaves no
        // instance to give back.
        CGraphicImageInstance* image = CGraphicImageInstance::New();
        image->SetImage(static_cast<CGraphicImage*>(resource));
        m_images.push_back(image);
        m_totalWidth += image->GetWidth();
    }
    // New images have no place in the row yet, and alignment needs the finished total width.
    OnChangePosition();
}

void CNumberLine::OnChangePosition()
{
    int32_t x = GetParent() ? GetRect().left : GetPositionX();
    const int32_t y = GetParent() ? GetRect().top : GetPositionY();
    // Alignment 1 centres the row on x, 2 ends it there, and other values start it there. For a
    // row 24 wide at x = 100 the first image goes to 88, 76 or 100.
    if (m_alignment == 1)
        x -= m_totalWidth / 2;
    else if (m_alignment == 2)
        x -= m_totalWidth;
    for (CGraphicImageInstance* image : m_images)
    {
        image->SetPosition(float(x), float(y));
        x += image->GetWidth();
    }
}

void CNumberLine::OnRender()
{
    const RECT* clip = IsClippingMask() ? &GetClippingMaskRect() : nullptr;
    for (CGraphicImageInstance* image : m_images)
        image->Render(clip);
}

void CNumberLine::OnUpdate()
{
    RefreshClippingMask();
    CWindow::OnUpdate();
}
} // namespace UI
