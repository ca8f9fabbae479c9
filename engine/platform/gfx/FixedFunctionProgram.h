#pragma once

// The one GLSL program that stands in for Direct3D 9's fixed-function pipeline: transforms,
// per-vertex lighting, fog, two texture stages with their colour and alpha operations, texture
// coordinate generation and transforms, alpha test. Every state is a uniform in the general
// program; its variants (FixedFunctionVariants) are the same text with a key's states made
// constants.

#include <epoxy/gl.h>

#include <cstdint>
#include <string>

namespace platform::gl
{
// Vertex attribute slots of the program.
enum Attribute : GLuint
{
    kAttrPosition = 0,
    kAttrNormal = 1,
    kAttrDiffuse = 2,
    kAttrSpecular = 3,
    kAttrTex0 = 4,
    kAttrTex1 = 5,
    kAttrCount = 6,
};

constexpr int kStageCount = 2;
constexpr int kLightCount = 8;

struct FixedFunctionVertexKey;
struct FixedFunctionPixelKey;

struct FixedFunctionUniforms
{
    GLint world, view, normalMatrix, projection, pretransformed, viewportSize, pixelOffset, depthBias;
    GLint lighting, normalize, colorVertex, hasDiffuse, hasSpecular, hasNormal;
    GLint materialDiffuse, materialAmbient, materialSpecular, materialEmissive, materialPower;
    GLint diffuseSource, ambientSource, specularSource, emissiveSource, ambient, specularEnable, localViewer;
    GLint lightEnabled, lightType, lightDiffuse, lightSpecular, lightAmbient, lightPosition, lightDirection, lightRange,
        lightAttenuation, lightSpot;
    GLint fogMode, vertexFogMode, fogPixel, fogStart, fogEnd, fogDensity, fogColor, rangeFog, wFog;
    GLint colorOp[kStageCount], colorArg1[kStageCount], colorArg2[kStageCount];
    GLint alphaOp[kStageCount], alphaArg1[kStageCount], alphaArg2[kStageCount];
    GLint colorArg0[kStageCount], alphaArg0[kStageCount], resultArg[kStageCount];
    GLint texCoordIndex[kStageCount], texGen[kStageCount], texTransformFlags[kStageCount], texMatrix[kStageCount];
    GLint texBound[kStageCount], sampler[kStageCount];
    GLint textureFactor, alphaTest, alphaFunc, alphaRef, flatShade;
};

class FixedFunctionProgram
{
public:
    // Compiles and links; false (with one error line) on failure.
    bool Create();
    void Destroy();
    GLuint Program() const { return m_program; }
    const FixedFunctionUniforms& Uniforms() const { return m_uniforms; }
    // The two halves, for programs that pair one of them with a translated shader.
    GLuint VertexShader() const { return m_vertexShader; }
    GLuint FragmentShader() const { return m_fragmentShader; }
    // Finds the uniforms in a linked program that holds either half (-1 where absent) and
    // points its stage samplers at units 0 and 1; leaves the program in use.
    static void Locate(GLuint program, FixedFunctionUniforms& uniforms);
    // The GLSL of each half: the general one without a key, else the key's variant.
    static std::string VertexSource(const FixedFunctionVertexKey* key);
    static std::string PixelSource(const FixedFunctionPixelKey* key);
    // The measuring anchor's pixel half: the first stage's texture times the vertex colour.
    static std::string MinimalPixelSource(bool textured);

private:
    GLuint m_program = 0, m_vertexShader = 0, m_fragmentShader = 0;
    FixedFunctionUniforms m_uniforms{};
};
} // namespace platform::gl
