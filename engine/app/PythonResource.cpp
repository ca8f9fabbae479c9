#include "app/PythonResource.h"

#include "actor/FlyTrace.h"
#include "actor/FlyingInstance.h"
#include "actor/FlyingManager.h"
#include "actor/RaceData.h"
#include "actor/RaceMotionData.h"
#include "graphics/GraphicExpandedImageInstance.h"
#include "graphics/GraphicImage.h"
#include "graphics/GraphicImageInstance.h"
#include "graphics/GraphicMarkInstance.h"
#include "graphics/GraphicSubImage.h"
#include "graphics/GraphicText.h"
#include "graphics/GraphicTextInstance.h"
#include "model/AttributeData.h"
#include "model/EffectInstance.h"
#include "model/EffectManager.h"
#include "model/EffectMesh.h"
#include "model/GrannyModelInstance.h"
#include "model/GraphicThing.h"
#include "model/GraphicThingInstance.h"
#include "tables/ItemData.h"
#include "tables/RaceDataRecords.h"
#include "world/Area.h"

#include <memory>

namespace
{
// Images are filtered with the image-load argument 3 whatever their extension.
constexpr uint32_t kImageLoadFilter = 3;
} // namespace

CPythonResource::CPythonResource()
{
    m_resourceManager.RegisterResourceNewFunctionPointer(
        "sub", [](const char* name) { return std::make_unique<CGraphicSubImage>(name); });
    for (const char* extension : {"mse", "dds", "jpg", "png", "tga", "bmp"})
        m_resourceManager.RegisterResourceNewFunctionPointer(
            extension, [](const char* name) { return std::make_unique<CGraphicImage>(name, kImageLoadFilter); });
    m_resourceManager.RegisterResourceNewFunctionPointer(
        "fnt", [](const char* name) { return std::make_unique<CGraphicText>(name); });
    m_resourceManager.RegisterResourceNewFunctionPointer(
        "gr2", [](const char* name) { return std::make_unique<CGraphicThing>(name); });
    m_resourceManager.RegisterResourceNewFunctionPointer(
        "mde", [](const char* name) { return std::make_unique<CEffectMesh>(name); });
    m_resourceManager.RegisterResourceNewFunctionPointer(
        "mdatr", [](const char* name) { return std::make_unique<CAttributeData>(name); });
}

void CPythonResource::Destroy()
{
    // Pooled objects hold references on resources: every pool is emptied before the cache, so
    // that no resource is released while a pooled object still points at it. Instances go
    // first, then the data they were made from. The flying objects and data and the areas join
    // with their subsystems.
    CFlyingInstance::DestroySystem();
    CArea::DestroySystem();
    CGraphicTextInstance::DestroyPool();
    CGraphicMarkInstance::DestroyPool();
    CGraphicExpandedImageInstance::DestroyPool();
    CGraphicImageInstance::DestroyPool();
    CGraphicThingInstance::DestroySystem();
    CGrannyModelInstance::DestroySystem();
    CEffectInstance::DestroySystem();
    CFlyTrace::DestroySystem();
    m_resourceManager.__DestroyDeletingResourceMap();
    CFlyingManager::DestroyDataPool();
    CItemData::DestroySystem();
    CEffectManager::DestroySystem();
    CRaceData::DestroySystem();
    DeleteAllCollisionData();
    CRaceMotionData::DestroySystem();
    m_resourceManager.__DestroyResourceMap();
}
