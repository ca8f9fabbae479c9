/*
 * Keeps a model's materials in a list whose indices meshes store, so entries are appended or
 * replaced in place but never reordered. Copying a palette shares the entries by reference.
 * Changing an image first swaps the entry for a private copy, while the calls that set only
 * specular write to the shared entry itself.
 */
#include "model/GrannyMaterialPalette.h"

#include "platform/memory/Prefetch.h"

#include <memory>

namespace
{
// Materials are shared by reference count and delete themselves with their last holder.
CReferencePointer<CGrannyMaterial> NewMaterial()
{
    return CReferencePointer<CGrannyMaterial>(std::make_unique<CGrannyMaterial>().release());
}
} // namespace

CGrannyMaterialPalette::~CGrannyMaterialPalette()
{
    Clear();
}

uint32_t CGrannyMaterialPalette::FindOrAddMaterial(const granny_material* material)
{
    // Entries are matched by pointer, so two bindings of one runtime material get one index. A
    // replaced entry still matches, because its copy keeps the runtime pointer.
    for (uint32_t i = 0; i < m_materials.size(); ++i)
        if (m_materials[i]->GetRuntimeMaterial() == material)
            return i;
    CReferencePointer<CGrannyMaterial> entry = NewMaterial();
    entry->CreateFromRuntimeMaterial(material);
    m_materials.push_back(entry);
    return static_cast<uint32_t>(m_materials.size() - 1);
}

int CGrannyMaterialPalette::FindMaterialUsing(const char* textureFileName, int* slot) const
{
    for (size_t i = 0; i < m_materials.size(); ++i)
        if (m_materials[i]->FindImageSlot(textureFileName, slot))
            return static_cast<int>(i);
    return -1;
}

// The index must come from a successful search; it is not checked here. The returned reference
// stays valid because the list now holds the copy, which starts with specular off.
CGrannyMaterial& CGrannyMaterialPalette::ReplaceByCopy(int index)
{
    CReferencePointer<CGrannyMaterial> copy = NewMaterial();
    copy->CopyFrom(*m_materials[size_t(index)]);
    m_materials[size_t(index)] = copy;
    return *copy;
}

void CGrannyMaterialPalette::SetMaterialImagePointer(const char* textureFileName, CGraphicImage* image)
{
    int slot = 0;
    const int index = FindMaterialUsing(textureFileName, &slot);
    if (index < 0)
        return;
    ReplaceByCopy(index).SetImagePointer(slot, image);
}

void CGrannyMaterialPalette::SetMaterialData(const char* textureFileName, const SModelMaterialData& data)
{
    // Without a name the settings go to every entry in place, and the image is not used.
    if (!textureFileName)
    {
        for (CReferencePointer<CGrannyMaterial>& material : m_materials)
            material->SetSpecularInfo(data.isSpecularEnable != 0, data.fSpecularPower, data.bSphereMapIndex);
        return;
    }
    int slot = 0;
    const int index = FindMaterialUsing(textureFileName, &slot);
    if (index < 0)
        return;
    CGrannyMaterial& copy = ReplaceByCopy(index);
    copy.SetImagePointer(slot, data.pImage);
    copy.SetSpecularInfo(data.isSpecularEnable != 0, data.fSpecularPower, data.bSphereMapIndex);
}

void CGrannyMaterialPalette::SetSpecularInfo(const char* textureFileName, bool enabled, float power)
{
    if (!textureFileName)
    {
        for (CReferencePointer<CGrannyMaterial>& material : m_materials)
            material->SetSpecularInfo(enabled, power, 0);
        return;
    }
    int slot = 0;
    const int index = FindMaterialUsing(textureFileName, &slot);
    // Unlike SetMaterialData, a named entry is not copied first, so other palettes holding it
    // change too.
    if (index >= 0)
        m_materials[size_t(index)]->SetSpecularInfo(enabled, power, 0);
}

void CGrannyMaterialPalette::Clear()
{
    m_materials.clear();
}

void CGrannyMaterialPalette::CopyFrom(const CGrannyMaterialPalette& other)
{
    m_materials = other.m_materials;
}

void CGrannyMaterialPalette::PrefetchStorage() const
{
    platform::PrefetchStorage(m_materials);
}
