#pragma once

#include "model/GrannyMaterial.h"

#include <vector>

// The ordered materials of a model. Instances copy their model's palette and may replace
// entries (re-skinning, specular) without touching the model; the in-place specular calls
// change a shared entry for every palette that holds it. Main thread only.
class CGrannyMaterialPalette
{
public:
    CGrannyMaterialPalette() = default;
    virtual ~CGrannyMaterialPalette();
    CGrannyMaterialPalette(const CGrannyMaterialPalette&) = delete;
    CGrannyMaterialPalette& operator=(const CGrannyMaterialPalette&) = delete;

    // Index of the entry built from that runtime material, or of a new entry.
    uint32_t FindOrAddMaterial(const granny_material* material);
    void SetMaterialImagePointer(const char* textureFileName, CGraphicImage* image);
    void SetMaterialData(const char* textureFileName, const SModelMaterialData& data);
    void SetSpecularInfo(const char* textureFileName, bool enabled, float power);

    CGrannyMaterial& GetMaterialRef(uint32_t index) const { return *m_materials[index].GetPointer(); }
    CGrannyMaterial* GetMaterial(uint32_t index) const
    {
        return index < m_materials.size() ? m_materials[index].GetPointer() : nullptr;
    }
    uint32_t GetMaterialCount() const { return static_cast<uint32_t>(m_materials.size()); }
    void Clear();
    void CopyFrom(const CGrannyMaterialPalette& other);
    // Asks the list's block into the cache ahead of a copy into it.
    void PrefetchStorage() const;

private:
    // The first material using the texture, with the slot it uses; -1 when none.
    int FindMaterialUsing(const char* textureFileName, int* slot) const;
    // A copy of entry index put in its place, so that a shared material stays untouched.
    CGrannyMaterial& ReplaceByCopy(int index);

    std::vector<CReferencePointer<CGrannyMaterial>> m_materials;
};
