#pragma once

// The states that decide which code a fixed-function draw runs. The general program reads them
// as uniforms and so pays for every branch at every pixel on a software rasteriser; a variant
// built for one key has them as constants and keeps only the code they select. The states left
// out (colours, matrices, fog distances, the alpha reference, ...) stay uniforms in every variant.

#include "platform/gfx/FixedFunctionProgram.h"

#include <compare>
#include <cstdint>

namespace platform::gl
{
struct FixedFunctionPixelKey
{
    int32_t colorOp[kStageCount]{}, colorArg0[kStageCount]{}, colorArg1[kStageCount]{}, colorArg2[kStageCount]{};
    int32_t alphaOp[kStageCount]{}, alphaArg0[kStageCount]{}, alphaArg1[kStageCount]{}, alphaArg2[kStageCount]{};
    int32_t resultArg[kStageCount]{}, texTransformFlags[kStageCount]{}, texBound[kStageCount]{};
    int32_t fogMode = 0, fogPixel = 0, alphaTest = 0, alphaFunc = 0, specularEnable = 0, flatShade = 0;

    auto operator<=>(const FixedFunctionPixelKey&) const = default;
};

struct FixedFunctionVertexKey
{
    int32_t pretransformed = 0, lighting = 0, specularEnable = 0, localViewer = 0, vertexFogMode = 0;
    // The enabled lights, which the device packs into the first slots.
    int32_t lightCount = 0, lightType[kLightCount]{};
    int32_t texGen[kStageCount]{}, texTransformFlags[kStageCount]{};

    auto operator<=>(const FixedFunctionVertexKey&) const = default;
};

struct FixedFunctionKey
{
    FixedFunctionVertexKey vertex;
    FixedFunctionPixelKey pixel;

    auto operator<=>(const FixedFunctionKey&) const = default;

    // The same key with every state that cannot change a pixel under the others set to 0, so
    // that draws differing only there share one variant.
    FixedFunctionKey Normalised() const;
};
} // namespace platform::gl
