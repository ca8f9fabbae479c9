/*
 * Keeps one handle table for each kind of graphics object and frees an object in the way its kind
 * needs: through its class's Delete, through unique_ptr, or by releasing a reference. Image
 * resources also have a map from pointer to handle, which must change together with their table.
 */
#include "ui/GraphicScriptHandles.h"

#include "graphics/GraphicExpandedImageInstance.h"
#include "graphics/GraphicImage.h"
#include "graphics/GraphicTextInstance.h"
#include "graphics/TextBar.h"

#include <unordered_map>

namespace
{
std::unordered_map<CGraphicImage*, int32_t>& ImageResourceHandles()
{
    static std::unordered_map<CGraphicImage*, int32_t> handles;
    return handles;
}

void DeleteImageInstance(CGraphicImageInstance* instance)
{
    // An instance has to be deleted through the class that made it, and the base pointer does not
    // tell which, so the type is asked first.
    if (instance->IsType(CGraphicExpandedImageInstance::Type()))
        CGraphicExpandedImageInstance::Delete(static_cast<CGraphicExpandedImageInstance*>(instance));
    else
        CGraphicImageInstance::Delete(instance);
}
} // namespace

CScriptHandleTable<CGraphicImageInstance>& CGraphicScriptHandles::Images()
{
    static CScriptHandleTable<CGraphicImageInstance> table;
    return table;
}

CScriptHandleTable<CGraphicTextInstance>& CGraphicScriptHandles::Texts()
{
    static CScriptHandleTable<CGraphicTextInstance> table;
    return table;
}

CScriptHandleTable<CTextBar>& CGraphicScriptHandles::TextBars()
{
    static CScriptHandleTable<CTextBar> table;
    return table;
}

CScriptHandleTable<CGraphicImage>& CGraphicScriptHandles::ImageResources()
{
    static CScriptHandleTable<CGraphicImage> table;
    return table;
}

bool CGraphicScriptHandles::DeleteImage(int32_t handle)
{
    // The handle leaves the table before the instance is freed, so no lookup can return a freed
    // instance.
    CGraphicImageInstance* instance = Images().Remove(handle);
    if (!instance)
        return false;
    DeleteImageInstance(instance);
    return true;
}

bool CGraphicScriptHandles::DeleteText(int32_t handle)
{
    CGraphicTextInstance* instance = Texts().Remove(handle);
    if (!instance)
        return false;
    CGraphicTextInstance::Delete(instance);
    return true;
}

int32_t CGraphicScriptHandles::AddTextBar(std::unique_ptr<CTextBar> bar)
{
    const int32_t handle = TextBars().Add(bar.get());
    // Ownership passes only when a handle was given. On 0 the unique_ptr still holds the bar and
    // frees it on return.
    if (handle != 0)
        static_cast<void>(bar.release()); // the table owns it now
    return handle;
}

bool CGraphicScriptHandles::DeleteTextBar(int32_t handle)
{
    const std::unique_ptr<CTextBar> bar(TextBars().Remove(handle));
    // The result is computed before the unique_ptr frees the bar at the end of the function.
    return bar != nullptr;
}

int32_t CGraphicScriptHandles::RegisterImageResource(CGraphicImage* image)
{
    if (!image)
        return 0;
    auto& handles = ImageResourceHandles();
    if (const auto it = handles.find(image); it != handles.end())
        return it->second;
    const int32_t handle = ImageResources().Add(image);
    if (handle == 0)
        return 0;
    // The reference is taken once per image, after the table accepted it. Repeated registrations
    // return above and add none, which matches the single Release in Clear.
    image->AddReference();
    handles.emplace(image, handle);
    return handle;
}

void CGraphicScriptHandles::Clear()
{
    for (CGraphicImageInstance* instance : Images().TakeAll())
        DeleteImageInstance(instance);
    for (CGraphicTextInstance* instance : Texts().TakeAll())
        CGraphicTextInstance::Delete(instance);
    for (CTextBar* bar : TextBars().TakeAll())
        std::unique_ptr<CTextBar>{bar}.reset();
    for (CGraphicImage* image : ImageResources().TakeAll())
        image->Release();
    // Entries left here would give a later registration of the same address a handle the emptied
    // table no longer knows.
    ImageResourceHandles().clear();
}
