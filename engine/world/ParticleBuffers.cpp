/*
 * Builds the index pattern for particle quads, binds a picture to an image instance and draws
 * quads from both. Each quad is four consecutive vertices and two triangles; CreateQuadIndexBuffer
 * and DrawParticleQuads both count on this, so they must change together. The caller fills the
 * vertex buffer before drawing.
 */
#include "world/ParticleBuffers.h"

#include "graphics/GraphicImage.h"
#include "graphics/StateManager.h"
#include "resource/ResourceManager.h"
#include "world/SnowParticle.h"

#include <cstring>

bool CreateQuadIndexBuffer(CGraphicIndexBuffer* buffer, uint32_t quadCount)
{
    if (!buffer->Create(quadCount * 6, D3DFMT_INDEX16))
        return false;
    void* locked = nullptr;
    if (!buffer->Lock(&locked) || !locked)
        return false;
    auto* indices = static_cast<uint16_t*>(locked);
    for (uint32_t quad = 0; quad < quadCount; ++quad)
    {
        // Indices are 16 bits wide, so the pattern holds for up to 16384 quads: the last one then
        // starts at 65532 and ends at vertex 65535.
        const auto first = static_cast<uint16_t>(quad * 4);
        const uint16_t corners[6] = {first,
                                     static_cast<uint16_t>(first + 2),
                                     static_cast<uint16_t>(first + 1),
                                     static_cast<uint16_t>(first + 2),
                                     static_cast<uint16_t>(first + 3),
                                     static_cast<uint16_t>(first + 1)};
        std::memcpy(indices + quad * 6, corners, sizeof(corners));
    }
    buffer->Unlock();
    return true;
}

bool LoadParticleTexture(CGraphicImageInstance* instance, const char* fileName)
{
    CResourceManager* resources = CResourceManager::InstancePtr();
    CResource* resource = resources ? resources->GetResourcePointer(fileName) : nullptr;
    // The type check must come before the static_cast below, because the manager hands out a plain
    // CResource.
    if (!resource || !resource->IsType(CGraphicImage::Type()))
        return false;
    instance->SetImage(static_cast<CGraphicImage*>(resource));
    return !instance->IsEmpty();
}

IDirect3DBaseTexture9* GetParticleTexture(const CGraphicImageInstance& instance)
{
    const CGraphicTexture* texture = instance.GetTexture();
    return texture ? texture->GetD3DTexture() : nullptr;
}

void DrawParticleQuads(const CGraphicVertexBuffer& vertices, const CGraphicIndexBuffer& indices,
                       const CGraphicImageInstance& texture, uint32_t quadCount)
{
    CStateManager& states = CStateManager::Instance();
    states.SetTexture(0, GetParticleTexture(texture));
    // Stage 1 is emptied so that a texture left there by an earlier draw cannot mix into the
    // particles.
    states.SetTexture(1, nullptr);
    states.SetVertexShader(nullptr);
    states.SetFVF(kParticleVertexFVF);
    states.SetStreamSource(0, vertices.GetD3DVertexBuffer(), sizeof(SParticleVertex));
    states.SetIndices(indices.GetD3DIndexBuffer(), 0);
    // For 100 quads this covers 400 vertices and draws 200 triangles from 600 indices.
    states.DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, quadCount * 4, 0, quadCount * 2);
}
