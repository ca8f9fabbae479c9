#include "app/PythonResource.h"

#include "actor/RaceDataRecords.h"
#include "graphics/GraphicExpandedImageInstance.h"
#include "graphics/GraphicImage.h"
#include "graphics/GraphicImageInstance.h"
#include "graphics/GraphicMarkInstance.h"
#include "graphics/GraphicSubImage.h"
#include "graphics/GraphicText.h"
#include "graphics/GraphicTextInstance.h"
#include "model/AttributeData.h"
#include "model/EffectMesh.h"
#include "model/GraphicThing.h"

#include <memory>

namespace
{
// Images are filtered with the image-load argument 3 whatever their extension.
constexpr uint32_t kImageLoadFilter = 3;
} // namespace

CPythonResource::CPythonResource()
{
    m_resourceManager.RegisterResourceNewFunctionPointer("sub", [](const char* name) { return std::make_unique<CGraphicSubImage>(name); });
    for (const char* extension : {"mse", "dds", "jpg", "png", "tga", "bmp"})
        m_resourceManager.RegisterResourceNewFunctionPointer(
            extension, [](const char* name) { return std::make_unique<CGraphicImage>(name, kImageLoadFilter); });
    m_resourceManager.RegisterResourceNewFunctionPointer("fnt", [](const char* name) { return std::make_unique<CGraphicText>(name); });
    m_resourceManager.RegisterResourceNewFunctionPointer("gr2", [](const char* name) { return std::make_unique<CGraphicThing>(name); });
    m_resourceManager.RegisterResourceNewFunctionPointer("mde", [](const char* name) { return std::make_unique<CEffectMesh>(name); });
    m_resourceManager.RegisterResourceNewFunctionPointer("mdatr", [](const char* name) { return std::make_unique<CAttributeData>(name); });
}

void CPythonResource::Destroy()
{
    // Instances hold references on images and fonts: they go back first, so that no resource
    // is released while a pooled object still points at it.
    CGraphicTextInstance::DestroyPool();
    CGraphicMarkInstance::DestroyPool();
    CGraphicExpandedImageInstance::DestroyPool();
    CGraphicImageInstance::DestroyPool();
    m_resourceManager.__DestroyDeletingResourceMap();
    DeleteAllCollisionData();
    m_resourceManager.__DestroyResourceMap();
}
