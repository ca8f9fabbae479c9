/*
 * Assembles the GLSL of a fixed-function vertex and pixel shader from shared pieces of text and
 * turns the general pair into a linked GL program. The source builders join the pieces so that
 * names are declared before use; given a key, they rewrite uniform declarations in the joined text
 * into constants, so the shader logic is written once for the general program and its variants.
 * The rewriting matches text exactly, so a declaration's spelling in the GLSL and the type, name
 * and array size passed in the C++ have to change together. Creation compiles both general halves,
 * links them, then records the uniform locations and assigns the samplers. Creating, locating and
 * destroying call GL and need a current context, while building source works on strings alone.
 */
#include "platform/gfx/FixedFunctionProgram.h"

#include "platform/gfx/FixedFunctionFragment.h"
#include "platform/gfx/FixedFunctionKey.h"
#include "platform/gfx/GLProgramBuild.h"

#include <string>

namespace platform::gl
{
namespace
{
// Holds declarations only, because the shared fog factor joined after it reads u_fogStart,
// u_fogEnd and u_fogDensity, and the body after that calls fogFactor. The attribute locations 0 to
// 5 repeat the values of the Attribute enum. Array sizes are written out as 8 and 2 and have to
// equal kLightCount and kStageCount: FixInts and FixBools build the size into the text they search
// for, so a mismatch makes every variant fail. The kLightSlots line is likewise searched for word
// by word in VertexSource.
const char* const kVertexSource = R"(#version 330 core
layout(location = 0) in vec4 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_diffuse;
layout(location = 3) in vec4 a_specular;
layout(location = 4) in vec2 a_tex0;
layout(location = 5) in vec2 a_tex1;

uniform mat4 u_world;
uniform mat4 u_view;
// Takes normals to camera space: the inverse transpose of the world-view matrix.
uniform mat3 u_normalMatrix;
uniform mat4 u_projection;
uniform bool u_pretransformed;
uniform vec4 u_viewportSize;   // x, y, width, height of the viewport in back-buffer pixels
uniform vec2 u_pixelOffset;    // moves Direct3D pixel centres onto OpenGL ones
uniform float u_depthBias;     // Direct3D's constant depth bias, in depth

uniform bool u_lighting;
uniform bool u_normalize;
uniform bool u_colorVertex;
uniform bool u_hasDiffuse;
uniform bool u_hasSpecular;
uniform bool u_hasNormal;
uniform vec4 u_materialDiffuse;
uniform vec4 u_materialAmbient;
uniform vec4 u_materialSpecular;
uniform vec4 u_materialEmissive;
uniform float u_materialPower;
uniform int u_diffuseSource;
uniform int u_ambientSource;
uniform int u_specularSource;
uniform int u_emissiveSource;
uniform vec4 u_ambient;
uniform bool u_specularEnable;
uniform bool u_localViewer;

// The slots the lighting loop walks; a variant walks only its enabled lights.
const int kLightSlots = 8;
uniform bool u_lightEnabled[8];
uniform int u_lightType[8];
uniform vec4 u_lightDiffuse[8];
uniform vec4 u_lightSpecular[8];
uniform vec4 u_lightAmbient[8];
uniform vec3 u_lightPosition[8];
uniform vec3 u_lightDirection[8];
uniform float u_lightRange[8];
uniform vec3 u_lightAttenuation[8];
// A spot light's cone: the cosines of half its inner and outer angles, and its falloff.
uniform vec3 u_lightSpot[8];

uniform int u_vertexFogMode;   // the vertex fog computed here; 0: the vertex's own
uniform bool u_fogPixel;
uniform bool u_rangeFog;
uniform bool u_wFog;           // table fog by eye distance (a perspective projection), else by depth
uniform float u_fogStart;
uniform float u_fogEnd;
uniform float u_fogDensity;

uniform int u_texCoordIndex[2];
uniform int u_texGen[2];
uniform int u_texTransformFlags[2];
uniform mat4 u_texMatrix[2];

out vec4 v_diffuse;
out vec4 v_specular;
// Flat shading takes the colours of a primitive's first vertex (see the provoking vertex).
flat out vec4 v_diffuseFlat;
flat out vec4 v_specularFlat;
out vec4 v_tex0;
out vec4 v_tex1;
// Texture coordinates 2-7 exist for pixel shaders that read them; the stages here have two.
out vec4 v_tex2, v_tex3, v_tex4, v_tex5, v_tex6, v_tex7;
out float v_fogDepth;
out float v_vertexFog;

)";

// The vertex shader goes on after the shared fog factor.
const char* const kVertexBody = R"(
vec4 sourceColor(int source, vec4 material, vec4 diffuse, vec4 specular)
{
    if (!u_colorVertex)
        return material;
    if (source == 1 && u_hasDiffuse)
        return diffuse;
    if (source == 2 && u_hasSpecular)
        return specular;
    return material;
}

// A zero vector (a normal a singular matrix flattened away, a vertex at the eye) stays zero
// where normalize() would give NaN.
vec3 safeNormalize(vec3 v)
{
    float length2 = dot(v, v);
    return length2 > 0.0 ? v * inversesqrt(length2) : vec3(0.0);
}

// The unit vector from the vertex to the eye. Without a local viewer every vertex sees the eye
// straight back along the camera's axis, the limit of the local viewer's direction far in front
// of the camera: specular highlights and generated reflections both take it.
vec3 toEye(vec3 viewPos)
{
    return u_localViewer ? safeNormalize(-viewPos) : vec3(0.0, 0.0, -1.0);
}

vec4 texCoord(int stage, vec3 viewPos, vec3 viewNormal)
{
    int index = u_texCoordIndex[stage];
    int gen = u_texGen[stage];
    vec4 coord;
    if (gen == 1)
        coord = vec4(viewNormal, 1.0);
    else if (gen == 2)
        coord = vec4(viewPos, 1.0);
    // The normal is taken as it is: reflect() is exactly 2 (E.N) N - E for E the unit vector
    // to the eye, whatever N's length.
    else if (gen == 3)
        coord = vec4(reflect(-toEye(viewPos), viewNormal), 1.0);
    else
        coord = vec4(index == 1 ? a_tex1 : a_tex0, 1.0, 0.0);
    int flags = u_texTransformFlags[stage];
    int count = flags & 255;
    if (count == 0)
        return coord;
    vec4 t = u_texMatrix[stage] * coord;
    // Projected coordinates keep their divisor in w: the pixel divides, so that the projection
    // stays right across the primitive.
    if ((flags & 256) != 0)
        t.w = t[clamp(count - 1, 0, 3)];
    return t;
}

void main()
{
    vec4 diffuse = u_hasDiffuse ? a_diffuse : vec4(1.0);
    vec4 specular = u_hasSpecular ? a_specular : vec4(0.0);
    vec3 viewPos;
    vec3 viewNormal = vec3(0.0, 0.0, 1.0);
    if (u_pretransformed)
    {
        float w = a_position.w != 0.0 ? 1.0 / a_position.w : 1.0;
        vec2 ndc = vec2((a_position.x - u_viewportSize.x) / u_viewportSize.z * 2.0 - 1.0,
                        1.0 - (a_position.y - u_viewportSize.y) / u_viewportSize.w * 2.0);
        gl_Position = vec4(ndc * w, a_position.z * w, w);
        viewPos = vec3(a_position.xy, a_position.z);
        v_fogDepth = a_position.z;
    }
    else
    {
        vec4 worldPos = u_world * vec4(a_position.xyz, 1.0);
        vec4 eyePos = u_view * worldPos;
        gl_Position = u_projection * eyePos;
        // A world matrix whose last column is not (0, 0, 0, 1) leaves a w other than 1: the
        // vertex stands at xyz / w, where lighting, fog and the generated coordinates measure
        // from (the rasteriser divides the projected position alike).
        viewPos = eyePos.w != 0.0 ? eyePos.xyz / eyePos.w : eyePos.xyz;
        v_fogDepth = u_wFog ? gl_Position.w : gl_Position.z / gl_Position.w;
        // Lighting is done in camera space, where the eye sits at the origin. The normal keeps the
        // length the matrix gives it unless it is to be normalised: a scaled model without
        // normalisation lights brighter or darker, as it does on Direct3D, and the generated
        // coordinates (the normal itself, the reflection off it) take the same normal.
        vec3 normal = u_normalMatrix * a_normal;
        if (u_normalize)
            normal = safeNormalize(normal);
        viewNormal = normal;
        if (u_lighting)
        {
            vec4 matDiffuse = sourceColor(u_diffuseSource, u_materialDiffuse, diffuse, specular);
            vec4 matAmbient = sourceColor(u_ambientSource, u_materialAmbient, diffuse, specular);
            vec4 matSpecular = sourceColor(u_specularSource, u_materialSpecular, diffuse, specular);
            vec4 matEmissive = sourceColor(u_emissiveSource, u_materialEmissive, diffuse, specular);
            vec3 n = u_hasNormal ? normal : vec3(0.0);
            vec3 sumDiffuse = vec3(0.0);
            vec3 sumAmbient = vec3(0.0);
            vec3 sumSpecular = vec3(0.0);
            for (int i = 0; i < kLightSlots; ++i)
            {
                if (!u_lightEnabled[i])
                    continue;
                vec3 l;
                float attenuation = 1.0;
                vec3 lightDirection = safeNormalize(mat3(u_view) * u_lightDirection[i]);
                if (u_lightType[i] == 3)
                {
                    l = -lightDirection;
                }
                else
                {
                    vec3 d = (u_view * vec4(u_lightPosition[i], 1.0)).xyz - viewPos;
                    float dist = length(d);
                    if (dist > u_lightRange[i])
                        continue;
                    l = dist > 0.0 ? d / dist : vec3(0.0, 0.0, 1.0);
                    vec3 a = u_lightAttenuation[i];
                    float denom = a.x + a.y * dist + a.z * dist * dist;
                    attenuation = denom > 0.0 ? 1.0 / denom : 1.0;
                    if (u_lightType[i] == 2)
                    {
                        vec3 cone = u_lightSpot[i];
                        float rho = dot(-lightDirection, l);
                        if (rho <= cone.y)
                            continue;
                        if (rho < cone.x)
                            attenuation *= pow((rho - cone.y) / (cone.x - cone.y), cone.z);
                    }
                }
                float ndotl = max(dot(n, l), 0.0);
                sumDiffuse += u_lightDiffuse[i].rgb * ndotl * attenuation;
                sumAmbient += u_lightAmbient[i].rgb * attenuation;
                if (u_specularEnable && ndotl > 0.0)
                {
                    vec3 h = safeNormalize(l + toEye(viewPos));
                    float nh = max(dot(n, h), 0.0);
                    // A power of 0 gives a highlight of 1, where pow(0, 0) is undefined.
                    float highlight = u_materialPower > 0.0 ? pow(nh, u_materialPower) : 1.0;
                    sumSpecular += u_lightSpecular[i].rgb * highlight * attenuation;
                }
            }
            vec3 color = matEmissive.rgb + matAmbient.rgb * (u_ambient.rgb + sumAmbient) + matDiffuse.rgb * sumDiffuse;
            diffuse = clamp(vec4(color, matDiffuse.a), 0.0, 1.0);
            specular = clamp(vec4(matSpecular.rgb * sumSpecular, specular.a), 0.0, 1.0);
        }
    }
    // Vertex fog is a factor per vertex, interpolated; pre-transformed vertices, and any vertex
    // when the vertex fog mode is none, bring their own in the specular alpha. Without range fog
    // the distance is the vertex's depth in camera space: its z for a left-handed camera, -z for
    // a right-handed one (the engine's), so the size of z.
    v_vertexFog = u_hasSpecular ? clamp(a_specular.a, 0.0, 1.0) : 1.0;
    if (!u_pretransformed && u_vertexFogMode != 0)
        v_vertexFog = fogFactor(u_vertexFogMode, u_rangeFog ? length(viewPos) : abs(viewPos.z));
    // Direct3D depth 0..1 to OpenGL clip depth -w..w.
    gl_Position.z = (gl_Position.z + u_depthBias * gl_Position.w) * 2.0 - gl_Position.w;
    gl_Position.xy += u_pixelOffset * gl_Position.w;
    // The back buffer is stored top row first, as Direct3D addresses it, so GL's edge rules
    // (which include the low-y edges) keep Direct3D's top-left fill convention.
    gl_Position.y = -gl_Position.y;
    v_diffuse = v_diffuseFlat = diffuse;
    v_specular = v_specularFlat = specular;
    v_tex0 = texCoord(0, viewPos, viewNormal);
    v_tex1 = texCoord(1, viewPos, viewNormal);
    v_tex2 = v_tex3 = v_tex4 = v_tex5 = v_tex6 = v_tex7 = vec4(0.0);
}
)";

// Stands apart from the body because the fog text joined next reads v_fogDepth and v_vertexFog,
// which must already be declared. The #version line has to stay at the very start of the joined
// source. Names, types and the flat qualifiers agree with the vertex half's outputs, or the two
// would not link; outputs that are not read here, such as v_tex2, may be left out.
const char* const kFragmentSource = R"(#version 330 core
in vec4 v_diffuse;
in vec4 v_specular;
flat in vec4 v_diffuseFlat;
flat in vec4 v_specularFlat;
in vec4 v_tex0;
in vec4 v_tex1;
in float v_fogDepth;
in float v_vertexFog;
)";

// Runs the stages in order: operation 1 as a colour operation ends the chain, so a disabled stage
// 0 also skips stage 1, while as an alpha operation it keeps the current alpha. With no texture
// bound, colour operation 4 with arguments 2 (texture) and 0 (diffuse) becomes operation 3 and
// yields the diffuse colour. Argument modifiers apply alpha replication before the complement:
// argument 50 is 2 + 16 + 32 and gives 1 - tex.a in each channel. Specular is added before fog so
// that fog covers highlights too, and fog leaves alpha alone, so the alpha test sees the stages'
// alpha.
const char* const kFragmentBody = R"(
uniform int u_colorOp[2];
uniform int u_colorArg0[2];
uniform int u_colorArg1[2];
uniform int u_colorArg2[2];
uniform int u_alphaOp[2];
uniform int u_alphaArg0[2];
uniform int u_alphaArg1[2];
uniform int u_alphaArg2[2];
uniform int u_resultArg[2];
uniform bool u_texBound[2];
uniform int u_texTransformFlags[2];
uniform sampler2D u_sampler0;
uniform sampler2D u_sampler1;
uniform vec4 u_textureFactor;
uniform bool u_specularEnable;
uniform bool u_flatShade;
out vec4 o_color;

vec4 g_diffuse;
vec4 g_specular;

// The registers a stage reads besides its texture: current and temp.
struct Registers
{
    vec4 current;
    vec4 temp;
};

vec4 fetchArg(int arg, Registers regs, vec4 tex)
{
    int select = arg & 15;
    vec4 v = regs.current;
    if (select == 0) v = g_diffuse;
    else if (select == 2) v = tex;
    else if (select == 3) v = u_textureFactor;
    else if (select == 4) v = g_specular;
    else if (select == 5) v = regs.temp;
    if ((arg & 32) != 0) v = vec4(v.a);
    if ((arg & 16) != 0) v = vec4(1.0) - v;
    return v;
}

vec4 applyOp(int op, vec4 a0, vec4 a1, vec4 a2, vec4 current, vec4 tex)
{
    vec4 r;
    if (op == 2) r = a1;
    else if (op == 3) r = a2;
    else if (op == 4) r = a1 * a2;
    else if (op == 5) r = a1 * a2 * 2.0;
    else if (op == 6) r = a1 * a2 * 4.0;
    else if (op == 7) r = a1 + a2;
    else if (op == 8) r = a1 + a2 - 0.5;
    else if (op == 9) r = (a1 + a2 - 0.5) * 2.0;
    else if (op == 10) r = a1 - a2;
    else if (op == 11) r = a1 + a2 - a1 * a2;
    else if (op == 12) r = mix(a2, a1, g_diffuse.a);
    else if (op == 13) r = mix(a2, a1, tex.a);
    else if (op == 14) r = mix(a2, a1, u_textureFactor.a);
    else if (op == 15) r = a1 + a2 * (1.0 - tex.a);
    else if (op == 16) r = mix(a2, a1, current.a);
    // The four colour-only operations that add one argument's alpha or colour to a product.
    else if (op == 18) r = vec4(a1.rgb + a1.a * a2.rgb, a1.a);
    else if (op == 19) r = vec4(a1.rgb * a2.rgb + a1.a, a1.a);
    else if (op == 20) r = vec4(a1.rgb + (1.0 - a1.a) * a2.rgb, a1.a);
    else if (op == 21) r = vec4((1.0 - a1.rgb) * a2.rgb + a1.a, a1.a);
    else if (op == 24) r = vec4(4.0 * dot(a1.rgb - 0.5, a2.rgb - 0.5));
    else if (op == 25) r = a0 + a1 * a2;
    else if (op == 26) r = mix(a2, a1, a0);
    else r = a1 * a2;
    return clamp(r, 0.0, 1.0);
}

// A stage whose texture is missing leaves the texture out of its operation, as Direct3D drivers
// do: it selects its other argument, or passes the current colour on when both read the texture.
// Untextured shapes drawn with the default stages thus keep their diffuse colour and alpha.
int effectiveOp(int op, int arg1, int arg2, bool bound)
{
    if (bound || op < 2)
        return op;
    bool first = (arg1 & 15) == 2;
    bool second = (arg2 & 15) == 2;
    if (first && second)
        return 0;
    if (first)
        return 3;
    if (second)
        return 2;
    return op;
}

vec4 stageResult(int op, int arg0, int arg1, int arg2, Registers regs, vec4 tex)
{
    if (op == 0)
        return regs.current;
    return applyOp(op, fetchArg(arg0, regs, tex), fetchArg(arg1, regs, tex), fetchArg(arg2, regs, tex),
                   regs.current, tex);
}

Registers runStage(int stage, Registers regs, vec4 tex, bool bound)
{
    int colorOp = effectiveOp(u_colorOp[stage], u_colorArg1[stage], u_colorArg2[stage], bound);
    vec4 c = stageResult(colorOp, u_colorArg0[stage], u_colorArg1[stage], u_colorArg2[stage], regs, tex);
    float a = regs.current.a;
    // A dot product writes its result to every channel, alpha included.
    if (colorOp == 24)
        a = c.a;
    else if (u_alphaOp[stage] != 1)
    {
        int alphaOp = effectiveOp(u_alphaOp[stage], u_alphaArg1[stage], u_alphaArg2[stage], bound);
        a = stageResult(alphaOp, u_alphaArg0[stage], u_alphaArg1[stage], u_alphaArg2[stage], regs, tex).a;
    }
    if ((u_resultArg[stage] & 15) == 5)
        regs.temp = vec4(c.rgb, a);
    else
        regs.current = vec4(c.rgb, a);
    return regs;
}

vec2 stageCoord(int stage, vec4 coord)
{
    int flags = u_texTransformFlags[stage];
    if ((flags & 256) == 0 || (flags & 255) == 0 || coord.w == 0.0)
        return coord.xy;
    return coord.xy / coord.w;
}

void main()
{
    g_diffuse = u_flatShade ? v_diffuseFlat : v_diffuse;
    g_specular = u_flatShade ? v_specularFlat : v_specular;
    Registers regs = Registers(g_diffuse, vec4(0.0));
    if (u_colorOp[0] != 1)
    {
        vec4 tex0 = u_texBound[0] ? texture(u_sampler0, stageCoord(0, v_tex0)) : vec4(1.0);
        regs = runStage(0, regs, tex0, u_texBound[0]);
        if (u_colorOp[1] != 1)
        {
            vec4 tex1 = u_texBound[1] ? texture(u_sampler1, stageCoord(1, v_tex1)) : vec4(1.0);
            regs = runStage(1, regs, tex1, u_texBound[1]);
        }
    }
    vec4 current = regs.current;
    if (u_specularEnable)
        current.rgb = clamp(current.rgb + g_specular.rgb, 0.0, 1.0);
    current = applyFog(current);
    if (!alphaPasses(current.a))
        discard;
    o_color = current;
}
)";

// Gives -1 when the linked program has no active uniform of that name, which covers names the
// compiler dropped as unused and states a variant has turned into constants. GL silently ignores a
// glUniform call on location -1, so such an entry needs no special case when it is set.
GLint Uniform(GLuint program, const std::string& name)
{
    return glGetUniformLocation(program, name.c_str());
}

// A GLSL int literal of any 32-bit value (the largest negative one has no decimal literal).
std::string IntLiteral(int32_t value)
{
    // Non-negative values fit a plain decimal literal as they are.
    if (value >= 0)
        return std::to_string(value);
    // Goes through the unsigned value, whose bits the GLSL int() constructor keeps: -1 is written
    // as int(4294967295u) and reads back as -1.
    return "int(" + std::to_string(uint32_t(value)) + "u)";
}

// Turns the declaration of a uniform in `source` into a constant of `value`; false when the
// source has no such declaration.
bool Fix(std::string& source, const std::string& declaration, const std::string& value)
{
    // The keyword, the type and the closing semicolon are all part of the search text, so a name
    // that is merely the beginning of a longer one does not match, and neither does a use of the
    // name in an expression.
    const std::string uniform = "uniform " + declaration + ";";
    const size_t at = source.find(uniform);
    // The source is left untouched here, but earlier calls may already have changed it, so a
    // caller that sees false has to drop the whole text.
    if (at == std::string::npos)
        return false;
    // Replaces the declaration where it stands, so the constant is still declared ahead of the
    // functions that read it: "uniform int u_fogMode;" with the value 3 becomes "const int
    // u_fogMode = 3;". Only the first match is changed, and a GLSL comment after it on the same
    // line stays valid.
    source.replace(at, uniform.size(), "const " + declaration + " = " + value + ";");
    return true;
}

// Works for scalars declared as int in the GLSL; a bool uniform of the same name would not be
// found, since the type is part of the search.
bool FixInt(std::string& source, const char* name, int32_t value)
{
    return Fix(source, std::string("int ") + name, IntLiteral(value));
}

// Any non-zero value counts as true, so key fields may hold flags as plain integers.
bool FixBool(std::string& source, const char* name, int32_t value)
{
    return Fix(source, std::string("bool ") + name, value ? "true" : "false");
}

// An array uniform of `count` elements.
bool FixInts(std::string& source, const char* name, const int32_t* values, int count)
{
    // Collects the elements as GLSL literals separated by commas, with none before the first,
    // since a trailing or leading comma would not compile.
    std::string list;
    for (int i = 0; i < count; ++i)
        list += (i ? ", " : "") + IntLiteral(values[i]);
    // The size serves both the declaration and the array constructor. For u_colorOp with the
    // values 4 and 1, "uniform int u_colorOp[2];" becomes "const int u_colorOp[2] = int[2](4,
    // 1);". The count has to equal the size written in the GLSL, or the declaration is not found
    // and the result is false.
    const std::string size = '[' + std::to_string(count) + ']';
    return Fix(source, "int " + std::string(name) + size, "int" + size + '(' + list + ')');
}

bool FixBools(std::string& source, const char* name, const int32_t* values, int count)
{
    std::string list;
    // Both operands are string literals here, so one is wrapped in std::string to make the + a
    // concatenation; FixInts does not need that because IntLiteral already returns a string.
    for (int i = 0; i < count; ++i)
        list += std::string(i ? ", " : "") + (values[i] ? "true" : "false");
    const std::string size = '[' + std::to_string(count) + ']';
    return Fix(source, "bool " + std::string(name) + size, "bool" + size + '(' + list + ')');
}

// Concatenates in list order with nothing in between, so the order given by the caller decides
// what is declared before what, and each piece has to bring its own line breaks.
std::string Joined(std::initializer_list<const char*> parts)
{
    std::string text;
    for (const char* part : parts)
        text += part;
    return text;
}
} // namespace

// Without a key the joined text is returned unchanged. With one, each state in the key replaces
// its uniform, and states outside the key, such as matrices, materials and light colours, remain
// uniforms that still have to be set on the variant.
std::string FixedFunctionProgram::VertexSource(const FixedFunctionVertexKey* key)
{
    std::string source = Joined({kVertexSource, kFogFactorSource, kVertexBody});
    if (!key)
        return source;
    const FixedFunctionVertexKey& k = *key;
    // The key holds just a number of lights because they sit in the first slots. A count of 3
    // gives three true entries followed by five false ones; the second loop condition keeps the
    // writes inside the array.
    int32_t enabled[kLightCount] = {};
    for (int i = 0; i < k.lightCount && i < kLightCount; ++i)
        enabled[i] = 1;
    // This is already a constant in the general source, so Fix, which looks for a uniform, cannot
    // change it. The text here has to repeat the line in kVertexSource exactly.
    const std::string slots = "const int kLightSlots = 8;";
    const size_t at = source.find(slots);
    // Shortens the lighting loop to the lights in use: with 3 lights it visits slots 0 to 2, whose
    // enabled flags are all constant true, and with none the loop body does not run at all.
    if (at != std::string::npos)
        source.replace(at, slots.size(), "const int kLightSlots = " + std::to_string(k.lightCount) + ";");
    // The chain stops at the first declaration that is not found, starting with the light slot
    // line above. What has been replaced by then stays replaced, so the text is of use only if the
    // whole chain succeeds.
    const bool fixed =
        at != std::string::npos && FixBool(source, "u_pretransformed", k.pretransformed) &&
        FixBool(source, "u_lighting", k.lighting) && FixBool(source, "u_specularEnable", k.specularEnable) &&
        FixBool(source, "u_localViewer", k.localViewer) && FixInt(source, "u_vertexFogMode", k.vertexFogMode) &&
        FixBools(source, "u_lightEnabled", enabled, kLightCount) &&
        FixInts(source, "u_lightType", k.lightType, kLightCount) &&
        FixInts(source, "u_texGen", k.texGen, kStageCount) &&
        FixInts(source, "u_texTransformFlags", k.texTransformFlags, kStageCount);
    // An empty string reports the failure. Returning the partly rewritten text instead would give
    // a shader that compiles but still reads some of the key's states from uniforms.
    return fixed ? source : std::string();
}

// The texture transform flags and the specular switch appear in both halves and are fixed from
// separate keys, so the keys of a pair have to agree where it matters. For a sampled stage with
// flags 259 (256 + 3) the vertex half copies the third coordinate into w, and this half divides x
// and y by it; if only one half knew the flag, the texture would be sampled at the wrong place.
std::string FixedFunctionProgram::PixelSource(const FixedFunctionPixelKey* key)
{
    // The fog and alpha test text comes before the fog factor because it declares the uniforms the
    // factor reads; it can call fogFactor early thanks to its own forward declaration. The body
    // comes last, as its main calls applyFog and alphaPasses.
    std::string source = Joined({kFragmentSource, kFogAndAlphaTestSource, kFogFactorSource, kFragmentBody});
    if (!key)
        return source;
    const FixedFunctionPixelKey& k = *key;
    // Works on the joined text, so the fog and alpha test uniforms declared in the shared piece
    // are fixed as well, without touching the piece itself. The alpha reference is not in the key:
    // a variant has the comparison built in but still reads the value it compares with from
    // u_alphaRef.
    const bool fixed = FixInts(source, "u_colorOp", k.colorOp, kStageCount) &&
                       FixInts(source, "u_colorArg0", k.colorArg0, kStageCount) &&
                       FixInts(source, "u_colorArg1", k.colorArg1, kStageCount) &&
                       FixInts(source, "u_colorArg2", k.colorArg2, kStageCount) &&
                       FixInts(source, "u_alphaOp", k.alphaOp, kStageCount) &&
                       FixInts(source, "u_alphaArg0", k.alphaArg0, kStageCount) &&
                       FixInts(source, "u_alphaArg1", k.alphaArg1, kStageCount) &&
                       FixInts(source, "u_alphaArg2", k.alphaArg2, kStageCount) &&
                       FixInts(source, "u_resultArg", k.resultArg, kStageCount) &&
                       FixInts(source, "u_texTransformFlags", k.texTransformFlags, kStageCount) &&
                       FixBools(source, "u_texBound", k.texBound, kStageCount) &&
                       FixInt(source, "u_fogMode", k.fogMode) && FixBool(source, "u_fogPixel", k.fogPixel) &&
                       FixBool(source, "u_alphaTest", k.alphaTest) && FixInt(source, "u_alphaFunc", k.alphaFunc) &&
                       FixBool(source, "u_specularEnable", k.specularEnable) &&
                       FixBool(source, "u_flatShade", k.flatShade);
    // As for the vertex half, empty means that one of the declarations was not found.
    return fixed ? source : std::string();
}

std::string FixedFunctionProgram::MinimalPixelSource(bool textured)
{
    // The std::string around the first literal makes the later + operators concatenate. When
    // untextured, the sampler and v_tex0 are declared but unused, which GLSL allows.
    return std::string(R"(#version 330 core
in vec4 v_diffuse;
in vec4 v_tex0;
uniform sampler2D u_sampler0;
out vec4 o_color;
void main()
{
    o_color = )") +
           (textured ? "texture(u_sampler0, v_tex0.xy) * v_diffuse" : "v_diffuse") + ";\n}\n";
}

// The three handles are assigned without looking at what they held, so an earlier program has to
// be released with Destroy before creating again.
bool FixedFunctionProgram::Create()
{
    // Named strings rather than temporaries, because CompileShader receives bare pointers into
    // them.
    const std::string vertex = VertexSource(nullptr), pixel = PixelSource(nullptr);
    // Both shader handles are kept after linking, since VertexShader and FragmentShader hand them
    // out to be linked with other shaders. The second half is compiled even if the first one
    // failed; linking is tried only when both handles are non-zero.
    m_vertexShader = CompileShader(GL_VERTEX_SHADER, {vertex.c_str()}, "fixed-function");
    m_fragmentShader = CompileShader(GL_FRAGMENT_SHADER, {pixel.c_str()}, "fixed-function");
    m_program =
        m_vertexShader && m_fragmentShader ? LinkProgram(m_vertexShader, m_fragmentShader, "fixed-function") : 0;
    // Covers a failure of either compile or of the link. Destroy then frees whichever shader did
    // compile and sets all handles to 0, so Program returns 0 after a failed creation.
    if (!m_program)
    {
        Destroy();
        return false;
    }
    Locate(m_program, m_uniforms);
    return true;
}

// Fills the whole struct for one given program. Locations belong to the program they were asked
// from, so each linked program, variants included, needs its own struct, and linking again makes
// the old values stale.
void FixedFunctionProgram::Locate(GLuint p, FixedFunctionUniforms& u)
{
    u.world = Uniform(p, "u_world");
    u.view = Uniform(p, "u_view");
    u.normalMatrix = Uniform(p, "u_normalMatrix");
    u.projection = Uniform(p, "u_projection");
    u.pretransformed = Uniform(p, "u_pretransformed");
    u.viewportSize = Uniform(p, "u_viewportSize");
    u.pixelOffset = Uniform(p, "u_pixelOffset");
    u.depthBias = Uniform(p, "u_depthBias");
    u.lighting = Uniform(p, "u_lighting");
    u.normalize = Uniform(p, "u_normalize");
    u.colorVertex = Uniform(p, "u_colorVertex");
    u.hasDiffuse = Uniform(p, "u_hasDiffuse");
    u.hasSpecular = Uniform(p, "u_hasSpecular");
    u.hasNormal = Uniform(p, "u_hasNormal");
    u.materialDiffuse = Uniform(p, "u_materialDiffuse");
    u.materialAmbient = Uniform(p, "u_materialAmbient");
    u.materialSpecular = Uniform(p, "u_materialSpecular");
    u.materialEmissive = Uniform(p, "u_materialEmissive");
    u.materialPower = Uniform(p, "u_materialPower");
    u.diffuseSource = Uniform(p, "u_diffuseSource");
    u.ambientSource = Uniform(p, "u_ambientSource");
    u.specularSource = Uniform(p, "u_specularSource");
    u.emissiveSource = Uniform(p, "u_emissiveSource");
    u.ambient = Uniform(p, "u_ambient");
    u.specularEnable = Uniform(p, "u_specularEnable");
    u.localViewer = Uniform(p, "u_localViewer");
    // The light arrays are looked up by their bare name, which gives the location of element 0. A
    // whole array can then be set with one glUniform call that takes a count, unlike the stage
    // arrays below, which get one location per element.
    u.lightEnabled = Uniform(p, "u_lightEnabled");
    u.lightType = Uniform(p, "u_lightType");
    u.lightDiffuse = Uniform(p, "u_lightDiffuse");
    u.lightSpecular = Uniform(p, "u_lightSpecular");
    u.lightAmbient = Uniform(p, "u_lightAmbient");
    u.lightPosition = Uniform(p, "u_lightPosition");
    u.lightDirection = Uniform(p, "u_lightDirection");
    u.lightRange = Uniform(p, "u_lightRange");
    u.lightAttenuation = Uniform(p, "u_lightAttenuation");
    u.lightSpot = Uniform(p, "u_lightSpot");
    u.fogMode = Uniform(p, "u_fogMode");
    u.vertexFogMode = Uniform(p, "u_vertexFogMode");
    u.wFog = Uniform(p, "u_wFog");
    // This uniform and the fog start, end and density are declared in both halves. In a linked
    // program each is a single uniform with one location, so setting it once serves both the
    // vertex and the pixel code.
    u.fogPixel = Uniform(p, "u_fogPixel");
    u.fogStart = Uniform(p, "u_fogStart");
    u.fogEnd = Uniform(p, "u_fogEnd");
    u.fogDensity = Uniform(p, "u_fogDensity");
    u.fogColor = Uniform(p, "u_fogColor");
    u.rangeFog = Uniform(p, "u_rangeFog");
    for (int s = 0; s < kStageCount; ++s)
    {
        // Stage 1 asks for "u_colorOp[1]" and so on. Each element is looked up separately because
        // GL does not promise that the location of element 1 is the one following element 0.
        const std::string i = '[' + std::to_string(s) + ']';
        u.colorOp[s] = Uniform(p, "u_colorOp" + i);
        u.colorArg0[s] = Uniform(p, "u_colorArg0" + i);
        u.alphaArg0[s] = Uniform(p, "u_alphaArg0" + i);
        u.resultArg[s] = Uniform(p, "u_resultArg" + i);
        u.colorArg1[s] = Uniform(p, "u_colorArg1" + i);
        u.colorArg2[s] = Uniform(p, "u_colorArg2" + i);
        u.alphaOp[s] = Uniform(p, "u_alphaOp" + i);
        u.alphaArg1[s] = Uniform(p, "u_alphaArg1" + i);
        u.alphaArg2[s] = Uniform(p, "u_alphaArg2" + i);
        u.texCoordIndex[s] = Uniform(p, "u_texCoordIndex" + i);
        u.texGen[s] = Uniform(p, "u_texGen" + i);
        u.texTransformFlags[s] = Uniform(p, "u_texTransformFlags" + i);
        u.texMatrix[s] = Uniform(p, "u_texMatrix" + i);
        u.texBound[s] = Uniform(p, "u_texBound" + i);
        // The samplers are two separate uniforms, not an array, so the stage number is appended
        // without brackets: u_sampler0 and u_sampler1.
        u.sampler[s] = Uniform(p, "u_sampler" + std::to_string(s));
    }
    u.textureFactor = Uniform(p, "u_textureFactor");
    u.alphaTest = Uniform(p, "u_alphaTest");
    u.alphaFunc = Uniform(p, "u_alphaFunc");
    u.alphaRef = Uniform(p, "u_alphaRef");
    u.flatShade = Uniform(p, "u_flatShade");

    // glUniform1i acts on the program in use, so this has to come before the loop. The previously
    // used program is not restored.
    glUseProgram(p);
    // Stage s reads texture unit s. The value is stored in the program object and lasts until it
    // is linked again, so it need not be set for each draw; a sampler the program does not use has
    // location -1 and is skipped by GL.
    for (int s = 0; s < kStageCount; ++s)
        glUniform1i(u.sampler[s], s);
}

// May be called after a creation that failed halfway, or more than once, because each handle is
// tested on its own and cleared at the end.
void FixedFunctionProgram::Destroy()
{
    if (m_program)
        glDeleteProgram(m_program);
    // A shader that is still attached to another program is only marked for deletion by GL and
    // lives until it is detached there, so programs already linked with one of these halves keep
    // working.
    if (m_vertexShader)
        glDeleteShader(m_vertexShader);
    if (m_fragmentShader)
        glDeleteShader(m_fragmentShader);
    // Clearing the handles keeps a second call from deleting names that GL may have given out
    // again. The uniform locations are left as they were and mean nothing until the next
    // successful Create.
    m_program = m_vertexShader = m_fragmentShader = 0;
}
} // namespace platform::gl
