#pragma once

// The end of Direct3D 9's pixel pipeline that follows the texture stages or a pixel shader
// below model 3.0: fog blending and the alpha test. Shared GLSL text of the fixed-function
// fragment shader and the translated pixel shaders, so both read the same uniforms.

namespace platform::gl
{
// Needs the inputs v_fogDepth and v_vertexFog to be declared before it, and kFogFactorSource
// after it.
inline constexpr const char* kFogAndAlphaTestSource = R"(
uniform bool u_pretransformed;
uniform int u_fogMode;     // 0 off, else the Direct3D fog mode of table fog, or 4: the vertex's fog
uniform bool u_fogPixel;   // table fog: computed here from depth
uniform float u_fogStart;
uniform float u_fogEnd;
uniform float u_fogDensity;
uniform vec4 u_fogColor;

uniform bool u_alphaTest;
uniform int u_alphaFunc;
uniform int u_alphaRef;

// The fog factor of the fog mode at a depth (kFogFactorSource, which follows this text).
float fogFactor(int mode, float depth);

vec4 applyFog(vec4 current)
{
    if (u_fogMode == 0)
        return current;
    float f = u_fogPixel ? fogFactor(u_fogMode, v_fogDepth) : clamp(v_vertexFog, 0.0, 1.0);
    current.rgb = mix(u_fogColor.rgb, current.rgb, f);
    return current;
}

bool alphaPasses(float alpha)
{
    if (!u_alphaTest)
        return true;
    int a = int(floor(clamp(alpha, 0.0, 1.0) * 255.0 + 0.5));
    int f = u_alphaFunc;
    if (f == 1) return false;
    if (f == 2) return a < u_alphaRef;
    if (f == 3) return a == u_alphaRef;
    if (f == 4) return a <= u_alphaRef;
    if (f == 5) return a > u_alphaRef;
    if (f == 6) return a != u_alphaRef;
    if (f == 7) return a >= u_alphaRef;
    return true;
}
)";

// How much of a colour stays at `depth` (1: no fog), shared by the fixed-function vertex shader
// (vertex fog) and the fragment end (table fog). Needs u_fogStart, u_fogEnd and u_fogDensity.
inline constexpr const char* kFogFactorSource = R"(
// Where the start and the end meet, all that lies at the end or beyond is fogged, as the
// division by zero leaves it on drivers.
float fogFactor(int mode, float depth)
{
    if (mode == 3)
    {
        if (u_fogEnd == u_fogStart)
            return depth < u_fogEnd ? 1.0 : 0.0;
        return clamp((u_fogEnd - depth) / (u_fogEnd - u_fogStart), 0.0, 1.0);
    }
    if (mode == 1)
        return clamp(exp(-u_fogDensity * depth), 0.0, 1.0);
    if (mode == 2)
        return clamp(exp(-(u_fogDensity * depth) * (u_fogDensity * depth)), 0.0, 1.0);
    return 1.0;
}
)";
} // namespace platform::gl
