#pragma once

#include "graphics/GraphicImageInstance.h"
#include "graphics/GraphicIndexBuffer.h"
#include "graphics/GraphicVertexBuffer.h"

#include <cstdint>

// Device helpers shared by the snow and the rain, which both draw camera-facing quads from one
// dynamic vertex buffer.

// A 16-bit index buffer for quadCount quads: for quad k the indices 4k, 4k+2, 4k+1, 4k+2, 4k+3,
// 4k+1. False when it cannot be created or filled.
bool CreateQuadIndexBuffer(CGraphicIndexBuffer* buffer, uint32_t quadCount);

// Takes the named image from the resource manager into the instance; false when there is no such
// image or it holds no picture.
bool LoadParticleTexture(CGraphicImageInstance* instance, const char* fileName);

// The instance's device texture, or null.
IDirect3DBaseTexture9* GetParticleTexture(const CGraphicImageInstance& instance);

// Draws the first quadCount quads of the particle vertex buffer with the texture, in the render
// states the caller has set (no vertex shader, the particle vertex format).
void DrawParticleQuads(const CGraphicVertexBuffer& vertices, const CGraphicIndexBuffer& indices,
                       const CGraphicImageInstance& texture, uint32_t quadCount);
