#include "platform/gfx/InterfaceStageProgram.h"

#include "platform/gfx/D3DTypes.h"
#include "platform/gfx/GLProgramBuild.h"

namespace platform::gl
{
namespace
{
// The full program's stage 0 in the states Covers() accepts: an argument is the texture or the
// diffuse colour (which is also the current colour at stage 0), and the operations select one
// argument or multiply both. A selected argument is multiplied by one, which leaves it as it is,
// and clamped as the full program clamps every operation.
const char* const kFragmentSource = R"(#version 330 core
in vec4 v_diffuse;
in vec4 v_tex0;
uniform int u_colorOp[2];
uniform int u_colorArg1[2];
uniform int u_colorArg2[2];
uniform int u_alphaOp[2];
uniform int u_alphaArg1[2];
uniform int u_alphaArg2[2];
uniform bool u_texBound[2];
uniform sampler2D u_sampler0;
out vec4 o_color;

vec4 operation(int op, int arg1, int arg2, vec4 tex)
{
    vec4 first = (op == 3 ? arg2 : arg1) == 2 ? tex : v_diffuse;
    vec4 second = op == 4 ? (arg2 == 2 ? tex : v_diffuse) : vec4(1.0);
    return clamp(first * second, 0.0, 1.0);
}

void main()
{
    if (u_colorOp[0] == 1)
    {
        o_color = v_diffuse;
        return;
    }
    vec4 tex = u_texBound[0] ? texture(u_sampler0, v_tex0.xy) : vec4(1.0);
    vec4 color = operation(u_colorOp[0], u_colorArg1[0], u_colorArg2[0], tex);
    float alpha = v_diffuse.a;
    if (u_alphaOp[0] != 1)
        alpha = operation(u_alphaOp[0], u_alphaArg1[0], u_alphaArg2[0], tex).a;
    o_color = vec4(color.rgb, alpha);
}
)";

// Stage 0 arguments the program reads: the diffuse colour, the current colour and the texture,
// without modifiers.
bool PlainArgument(uint32_t argument)
{
    return argument == D3DTA_DIFFUSE || argument == D3DTA_CURRENT || argument == D3DTA_TEXTURE;
}

bool CoveredOperation(uint32_t op, uint32_t arg1, uint32_t arg2)
{
    switch (op)
    {
    case D3DTOP_SELECTARG1: return PlainArgument(arg1);
    case D3DTOP_SELECTARG2: return PlainArgument(arg2);
    case D3DTOP_MODULATE: return PlainArgument(arg1) && PlainArgument(arg2);
    default: return false;
    }
}
} // namespace

bool InterfaceStageProgram::Covers(const uint32_t* rs, const uint32_t (*stages)[32])
{
    const bool fog =
        rs[D3DRS_FOGENABLE] != 0 && (rs[D3DRS_FOGTABLEMODE] != D3DFOG_NONE || rs[D3DRS_FOGVERTEXMODE] != D3DFOG_NONE);
    if (fog || rs[D3DRS_SPECULARENABLE] != 0 || rs[D3DRS_ALPHATESTENABLE] != 0 ||
        stages[1][D3DTSS_COLOROP] != D3DTOP_DISABLE)
        return false;
    const uint32_t* s = stages[0];
    if (s[D3DTSS_COLOROP] == D3DTOP_DISABLE)
        return true;
    return CoveredOperation(s[D3DTSS_COLOROP], s[D3DTSS_COLORARG1], s[D3DTSS_COLORARG2]) &&
           (s[D3DTSS_ALPHAOP] == D3DTOP_DISABLE ||
            CoveredOperation(s[D3DTSS_ALPHAOP], s[D3DTSS_ALPHAARG1], s[D3DTSS_ALPHAARG2]));
}

bool InterfaceStageProgram::Create(GLuint fixedVertexShader)
{
    m_fragmentShader = CompileShader(GL_FRAGMENT_SHADER, {kFragmentSource}, "interface stage");
    m_program.program = m_fragmentShader ? LinkProgram(fixedVertexShader, m_fragmentShader, "interface stage") : 0;
    if (!m_program.program)
    {
        Destroy();
        return false;
    }
    FixedFunctionProgram::Locate(m_program.program, m_program.ff);
    return true;
}

void InterfaceStageProgram::Destroy()
{
    if (m_program.program)
        glDeleteProgram(m_program.program);
    if (m_fragmentShader)
        glDeleteShader(m_fragmentShader);
    m_program = ShaderProgram{};
    m_fragmentShader = 0;
}
} // namespace platform::gl
