#pragma once

#include "base/ReferenceObject.h"
#include "base/ReferencePointer.h"
#include "graphics/GraphicImage.h"
#include "platform/granny/GrannyRuntime.h"

#include <cstdint>

// The per-part material override thing instances pass down: a replacement image and specular
// settings.
struct SModelMaterialData
{
    CGraphicImage* pImage = nullptr;
    float fSpecularPower = 0.0f;
    int32_t isSpecularEnable = 0;
    uint8_t bSphereMapIndex = 0;
};

// What a draw needs of one runtime material: up to two images, the type (1 when the second
// image exists), two-sidedness and an optional specular sphere-map effect, with the routines
// that set and reset the device states around its triangles. Shared by reference between
// palettes. Main thread only.
class CGrannyMaterial : public CReferenceObject
{
public:
    static constexpr int kSphereMapCount = 10;

    CGrannyMaterial() = default;
    ~CGrannyMaterial() override;

    // Always true: a missing texture leaves its image empty.
    bool CreateFromRuntimeMaterial(const granny_material* material);
    void Destroy();
    // The runtime material, both images and the type; specular and two-sided stay off.
    void CopyFrom(const CGrannyMaterial& other);

    // Slot 0 for the name of the type-2 texture, slot 1 for the type-5 one (names compared in
    // lower case with '/' separators).
    bool FindImageSlot(const char* textureFileName, int* slot) const;
    void SetImagePointer(int slot, CGraphicImage* image);
    void SetSpecularInfo(bool enabled, float power, uint8_t sphereMapIndex);

    const granny_material* GetRuntimeMaterial() const { return m_pgrnMaterial; }
    int GetType() const { return m_type; }
    bool IsTwoSided() const { return m_twoSided; }
    bool IsSpecularEnabled() const { return m_specularEnabled != 0; }
    float GetSpecularPower() const { return m_specularPower; }
    uint8_t GetSphereMapIndex() const { return m_sphereMapIndex; }
    CGraphicImage* GetImagePointer(int slot) const;
    IDirect3DTexture9* GetD3DTexture(int slot) const;

    void ApplyRenderState();
    void RestoreRenderState();

    // The sphere-map image table and texture matrix shared by every specular material.
    static void SetSphereMapImage(int index, const char* fileName);
    static void DestroySphereMapImages();
    static void ScrollSphereMapMatrix(float du, float dv, float dw);
    static const D3DXMATRIX& GetSphereMapMatrix() { return ms_sphereMapMatrix; }
    static void SetSpecularColor(float r, float g, float b);
    // Texture factor: alpha = specular power, colour = the specular colour, each clamped to 0..255.
    static uint32_t MakeSpecularFactor(float power);

private:
    using TRoutine = void (CGrannyMaterial::*)();

    static CGraphicImage* LoadImage(const granny_texture* texture);
    void ApplyPlain();
    void RestorePlain();
    void ApplySpecular();
    void RestoreSpecular();

    const granny_material* m_pgrnMaterial = nullptr;
    CReferencePointer<CGraphicImage> m_images[2];
    int32_t m_type = 0;
    float m_specularPower = 0.0f;
    int32_t m_specularEnabled = 0;
    bool m_twoSided = false;
    uint32_t m_savedCullMode = 2;
    uint8_t m_sphereMapIndex = 0;
    TRoutine m_apply = &CGrannyMaterial::ApplyPlain;
    TRoutine m_restore = &CGrannyMaterial::RestorePlain;
    bool m_specularFellBack = false;

    static CReferencePointer<CGraphicImage> ms_sphereMaps[kSphereMapCount];
    static D3DXMATRIX ms_sphereMapMatrix;
    static float ms_sphereScroll[3];
    static float ms_specularColor[3];
};
