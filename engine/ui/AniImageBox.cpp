/*
 * Plays a list of images as an animation in one window. AppendImage loads frames that the box owns
 * until its destructor gives them back, OnUpdate counts updates and moves m_currentFrame on, and
 * OnRender draws just that frame. Position, colour, mode and rendering rectangle are kept in the
 * frames themselves, so the setters loop over the list and a frame appended later does not receive
 * earlier settings.
 */
#include "ui/AniImageBox.h"

#include "base/Random.h"
#include "graphics/GraphicExpandedImageInstance.h"
#include "graphics/GraphicImage.h"
#include "resource/ResourceManager.h"

namespace UI
{
CAniImageBox::~CAniImageBox()
{
    for (CGraphicExpandedImageInstance* frame : m_frames)
        CGraphicExpandedImageInstance::Delete(frame);
}

uint32_t CAniImageBox::Type()
{
    static const uint32_t type = MakeType("CAniImageBox");
    return type;
}

void CAniImageBox::OnEndFrame()
{
    CallVoid("OnEndFrame");
}

void CAniImageBox::AppendImage(const char* fileName)
{
    CResourceManager* resources = CResourceManager::InstancePtr();
    if (!resources || !fileName)
        return;
    CResource* resource = resources->GetResourcePointer(fileName);
    if (!resource || !resource->IsType(CGraphicImage::Type()))
        return;
    CGraphicExpandedImageInstance* frame = CGraphicExpandedImageInstance::New();
    frame->SetImage(static_cast<CGraphicImage*>(resource));
    if (frame->IsEmpty())
    {
        CGraphicExpandedImageInstance::Delete(frame);
        return;
    }
    frame->SetPosition(float(GetRect().left), float(GetRect().top));
    m_frames.push_back(frame);
    // The push above comes first, so the modulo never divides by zero.
    m_currentFrame = static_cast<uint8_t>(RandomNext() % m_frames.size());
}

void CAniImageBox::SetRenderingRect(float left, float top, float right, float bottom)
{
    for (CGraphicExpandedImageInstance* frame : m_frames)
        frame->SetRenderingRect(left, top, right, bottom);
}

void CAniImageBox::SetRenderingMode(int32_t mode)
{
    for (CGraphicExpandedImageInstance* frame : m_frames)
        frame->SetRenderingMode(mode);
}

void CAniImageBox::SetDiffuseColor(float r, float g, float b, float a)
{
    for (CGraphicExpandedImageInstance* frame : m_frames)
        frame->SetDiffuseColor(r, g, b, a);
}

void CAniImageBox::OnUpdate()
{
    RefreshClippingMask();
    ++m_frameCounter;
    // With a delay of 4 the counter reaches 1, 2 and 3 without effect, and the fourth update
    // advances the frame. Delays of 0 and 1 both advance on every update.
    if (m_frameCounter < m_delay)
        return;
    m_frameCounter = 0;
    ++m_currentFrame;
    if (m_currentFrame >= m_frames.size())
    {
        m_currentFrame = 0;
        OnEndFrame();
    }
}

void CAniImageBox::OnRender()
{
    // Covers the empty list, where index 0 is already out of range.
    if (m_currentFrame >= m_frames.size())
        return;
    m_frames[m_currentFrame]->Render(IsClippingMask() ? &GetClippingMaskRect() : nullptr);
}

void CAniImageBox::OnChangePosition()
{
    for (CGraphicExpandedImageInstance* frame : m_frames)
        frame->SetPosition(float(GetRect().left), float(GetRect().top));
}
} // namespace UI
