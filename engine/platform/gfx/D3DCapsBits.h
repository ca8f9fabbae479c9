#pragma once

// Capability bits the device reports besides those the engine tests (D3DTypes.h).

#include <cstdint>

namespace platform::gl
{
// The format query of vertex textures, and the samplers past the pixel shader's sixteen: the
// displacement map's and the four of vertex shaders.
constexpr uint32_t kUsageQueryVertexTexture = 0x100000;
// The format query of sRGB-encoded writes to a render target, which no format takes here.
constexpr uint32_t kUsageQuerySrgbWrite = 0x40000;
constexpr uint32_t kDisplacementMapSampler = 256;
constexpr uint32_t kVertexTextureSampler3 = 260;
constexpr uint32_t kDevCapsDrawPrimTlVertex = 0x400;
constexpr uint32_t kDevCapsHwRasterization = 0x80000;
constexpr uint32_t kMiscCapsMaskZ = 0x2;
constexpr uint32_t kMiscCapsCullNone = 0x10;
constexpr uint32_t kMiscCapsCullCw = 0x20;
constexpr uint32_t kMiscCapsCullCcw = 0x40;
constexpr uint32_t kMiscCapsColorWriteEnable = 0x80;
constexpr uint32_t kMiscCapsTssArgTemp = 0x400;
constexpr uint32_t kMiscCapsBlendOp = 0x800;
constexpr uint32_t kMiscCapsFogVertexClamped = 0x100000;
constexpr uint32_t kRasterCapsZTest = 0x10;
constexpr uint32_t kRasterCapsFogVertex = 0x80;
constexpr uint32_t kRasterCapsFogTable = 0x100;
constexpr uint32_t kRasterCapsMipMapLodBias = 0x2000;
constexpr uint32_t kRasterCapsFogRange = 0x10000;
constexpr uint32_t kRasterCapsAnisotropy = 0x20000;
constexpr uint32_t kRasterCapsWFog = 0x100000;
constexpr uint32_t kRasterCapsZFog = 0x200000;
constexpr uint32_t kRasterCapsColorPerspective = 0x400000;
constexpr uint32_t kRasterCapsSlopeScaleDepthBias = 0x2000000;
constexpr uint32_t kRasterCapsDepthBias = 0x4000000;
constexpr uint32_t kTextureCapsPerspective = 0x1;
constexpr uint32_t kTextureCapsAlpha = 0x4;
constexpr uint32_t kTextureCapsProjected = 0x400;
constexpr uint32_t kTextureCapsMipMap = 0x4000;
constexpr uint32_t kFilterCapsMinPoint = 0x100;
constexpr uint32_t kFilterCapsMinLinear = 0x200;
constexpr uint32_t kFilterCapsMipPoint = 0x10000;
constexpr uint32_t kFilterCapsMipLinear = 0x20000;
constexpr uint32_t kFilterCapsMagPoint = 0x1000000;
constexpr uint32_t kFilterCapsMagLinear = 0x2000000;
constexpr uint32_t kAddressCapsWrap = 0x1;
constexpr uint32_t kAddressCapsMirror = 0x2;
constexpr uint32_t kAddressCapsClamp = 0x4;
constexpr uint32_t kRasterCapsScissorTest = 0x1000000;
// A stage operation's bit in TextureOpCaps, a stencil operation's in StencilCaps.
constexpr uint32_t TextureOpCap(uint32_t op)
{
    return 1u << (op - 1);
}
constexpr uint32_t StencilOpCap(uint32_t op)
{
    return 1u << (op - 1);
}
constexpr uint32_t kStencilCapsTwoSided = 0x100;
// The stage states pixel shaders' bump instructions read: the matrix (00, 01, 10, 11) and the
// luminance scale and offset, floats each.
constexpr uint32_t kStageBumpMatrix00 = 7;
constexpr uint32_t kStageBumpLuminanceScale = 22;
// A comparison's bit in ZCmpCaps and AlphaCmpCaps.
constexpr uint32_t CompareCap(uint32_t func)
{
    return 1u << (func - 1);
}
constexpr uint32_t kVs20CapsPredication = 0x1;
constexpr uint32_t kPs20CapsArbitrarySwizzle = 0x1;
constexpr uint32_t kPs20CapsGradientInstructions = 0x2;
constexpr uint32_t kPs20CapsPredication = 0x4;
constexpr uint32_t kPs20CapsNoDependentReadLimit = 0x8;
constexpr uint32_t kPs20CapsNoTexInstructionLimit = 0x10;
constexpr uint32_t kVertexCapsMaterialSource7 = 0x2;
constexpr uint32_t kVertexCapsLocalViewer = 0x20;
// What the device lacks, for the tests that ask: cube and volume textures and their resource
// types, the stages' own constant, sRGB encoding of blended writes.
constexpr uint32_t kTextureCapsCubeMap = 0x800;
constexpr uint32_t kTextureCapsVolumeMap = 0x2000;
constexpr uint32_t kResourceTypeVolumeTexture = 4;
constexpr uint32_t kResourceTypeCubeTexture = 5;
constexpr uint32_t kMiscCapsPerStageConstant = 0x8000;
constexpr uint32_t kMiscCapsPostBlendSrgbConvert = 0x200000;
// No W-buffer: D3DRS_ZENABLE's third value (D3DZB_USEW) buffers Z as a device without one does.
constexpr uint32_t kRasterCapsWBuffer = 0x40000;
constexpr uint32_t kZBufferUseW = 2;
// The point states: a size (clamped to MaxPointSize, so one pixel here) and its limits, accepted;
// sprites and the size's scaling by distance, refused when switched on.
constexpr uint32_t kRenderStatePointSizeMin = 155;
constexpr uint32_t kRenderStatePointSpriteEnable = 156;
constexpr uint32_t kRenderStatePointScaleEnable = 157;
constexpr uint32_t kRenderStatePointScaleA = 158;
constexpr uint32_t kRenderStatePointScaleB = 159;
constexpr uint32_t kRenderStatePointScaleC = 160;
constexpr uint32_t kRenderStatePointSizeMax = 166;
} // namespace platform::gl
