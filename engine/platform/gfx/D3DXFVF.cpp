/*
 * Works out a vertex's size by adding the bytes of each part that its format bits declare; a
 * position code outside the table adds nothing.
 */
#include "platform/gfx/D3DXFVF.h"

#include "platform/gfx/D3DTypes.h"

uint32_t D3DXGetFVFVertexSize(uint32_t fvf)
{
    uint32_t size = 0;
    switch (fvf & D3DFVF_POSITION_MASK)
    {
    case 0x002: size = 12; break; // XYZ
    case 0x004: size = 16; break; // XYZRHW
    case 0x006: size = 16; break; // XYZB1
    case 0x008: size = 20; break;
    case 0x00A: size = 24; break;
    case 0x00C: size = 28; break;
    case 0x00E: size = 32; break;  // XYZB5
    case 0x4002: size = 16; break; // XYZW
    default: break;
    }
    if (fvf & D3DFVF_NORMAL)
        size += 12;
    if (fvf & D3DFVF_PSIZE)
        size += 4;
    if (fvf & D3DFVF_DIFFUSE)
        size += 4;
    if (fvf & D3DFVF_SPECULAR)
        size += 4;
    const uint32_t sets = (fvf & D3DFVF_TEXCOUNT_MASK) >> D3DFVF_TEXCOUNT_SHIFT;
    static const uint32_t kFloats[4] = {2, 3, 4, 1};
    // Each set has a two-bit code from bit 16 up, where code 0 means two floats and code 3 one.
    // For 0x142 the sum is 12 + 4 + 8 = 24 bytes.
    for (uint32_t i = 0; i < sets && i < 8; ++i)
        size += 4 * kFloats[(fvf >> (16 + 2 * i)) & 3];
    return size;
}
