/*
 * Translates a Direct3D shader token stream of models 1.x to 3.x into GLSL 3.30 source, together
 * with the constant definitions, vertex inputs and sampler use a caller needs to bind it. The work
 * is one forward pass: Run checks the version, then hands the words to ReadInstruction, which
 * decodes operands and appends GLSL statements to a body string. Operands become vec4 expressions
 * through Source, and Emit combines them and passes most results to Assign, which applies the
 * write mask and predicate. Finish runs last, because array sizes, samplers and subroutines are
 * known only once the whole body has been read. A failure anywhere returns false up the chain, and
 * the first reason recorded is the one reported.
 */
#include "platform/gfx/ShaderTranslator.h"

#include "platform/gfx/FixedFunctionFragment.h"
#include "platform/gfx/ShaderTokens.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

namespace platform::gl
{
namespace
{
using namespace shader;

// Finish declares r[32] and clears 32 entries, so this bound must not exceed 32 without changing
// that text too.
constexpr uint32_t kMaxTemps = kShaderTempCount;
constexpr uint32_t kMaxLabels = 2048;
constexpr uint32_t kMaxLoopCount = 255; // Direct3D's own bound on rep and loop counts

// One decoded operand. The raw token is kept because swizzle, source modifier, write mask, shift
// and saturate bits are decoded later, by whichever method knows whether it is a source, a
// condition or a destination.
struct Param
{
    uint32_t token = 0;
    uint32_t type = 0;
    uint32_t num = 0;
    // In model 1.x this bit has no extra word behind it: relToken stays 0 and RelativeIndex
    // assumes a0.x.
    bool relative = false;
    uint32_t relToken = 0; // shader model 2 and later: the address register token
};

// Operand shape of an opcode. It also steers dispatch: ReadInstruction sends opcodes without a
// destination to EmitFlow, except nop and phase, and the others to Emit.
struct OpInfo
{
    bool dest;
    // Below model 2 exactly minSrc sources are read, apart from tex and texcoord. From model 2 on
    // the instruction length gives the count, which must lie in this range.
    int minSrc, maxSrc;
};

// Operand counts; a count of -1 marks an opcode the translator does not know.
OpInfo Info(uint32_t op)
{
    switch (op)
    {
    case kNop:
    case kRet:
    case kEndLoop:
    case kEndRep:
    case kElse:
    case kEndIf:
    case kBreak:
    case kPhase: return {false, 0, 0};
    case kMov:
    case kRcp:
    case kRsq:
    case kExp:
    case kLog:
    case kLit:
    case kFrc:
    case kAbs:
    case kNrm:
    case kMova:
    case kExpp:
    case kLogp:
    case kDsx:
    case kDsy: return {true, 1, 1};
    case kAdd:
    case kSub:
    case kMul:
    case kDp3:
    case kDp4:
    case kMin:
    case kMax:
    case kSlt:
    case kSge:
    case kDst:
    case kM4x4:
    case kM4x3:
    case kM3x4:
    case kM3x3:
    case kM3x2:
    case kPow:
    case kCrs:
    case kSetp:
    case kTexLdl: return {true, 2, 2};
    case kMad:
    case kLrp:
    case kCnd:
    case kCmp:
    case kDp2Add: return {true, 3, 3};
    case kBem: return {true, 2, 2};
    // Emit uses only the first source of sgn and sincos. The wider range lets further operands be
    // parsed and then ignored.
    case kSgn: return {true, 1, 3};
    case kSinCos: return {true, 1, 3};
    case kTexLdd: return {true, 4, 4};
    case kCall:
    case kLabel:
    case kRep:
    case kIf:
    case kBreakp: return {false, 1, 1};
    case kCallNz:
    case kLoop:
    case kIfc:
    case kBreakc: return {false, 2, 2};
    // The single operand of these two is encoded like a destination even though Emit treats it as
    // a value to read, so it is counted as one here.
    case kTexKill:
    case kTexDepth: return {true, 0, 0};
    case kTexBem:
    case kTexBemL:
    case kTexReg2Ar:
    case kTexReg2Gb:
    case kTexReg2Rgb:
    case kTexM3x2Pad:
    case kTexM3x2Tex:
    case kTexM3x2Depth:
    case kTexM3x3Pad:
    case kTexM3x3:
    case kTexDp3:
    case kTexDp3Tex: return {true, 1, 1};
    // The count depends on the model: none before 1.4, one in 1.4, and for tex a coordinate plus a
    // sampler from model 2 on. EmitTexture checks the exact form.
    case kTexCoord: return {true, 0, 1};
    case kTex: return {true, 0, 2};
    default: return {false, -1, -1};
    }
}

// Scalar comparison for ifc and breakc, which test one component. An unknown code gives nullptr,
// which the callers turn into a failure.
const char* CompareOperator(uint32_t c)
{
    switch (c)
    {
    case kCmpGreater: return ">";
    case kCmpEqual: return "==";
    case kCmpGreaterEqual: return ">=";
    case kCmpLess: return "<";
    case kCmpNotEqual: return "!=";
    case kCmpLessEqual: return "<=";
    default: return nullptr;
    }
}

// Vector counterpart of CompareOperator for setp: GLSL's relational operators accept only scalars,
// so a per-component bvec4 result needs these built-in functions.
const char* CompareFunction(uint32_t c)
{
    switch (c)
    {
    case kCmpGreater: return "greaterThan";
    case kCmpEqual: return "equal";
    case kCmpGreaterEqual: return "greaterThanEqual";
    case kCmpLess: return "lessThan";
    case kCmpNotEqual: return "notEqual";
    case kCmpLessEqual: return "lessThanEqual";
    default: return nullptr;
    }
}

// Bit 0 is x and bit 3 is w, so mask 0xA gives ".yw". A zero mask would leave a lone dot, which is
// not valid GLSL, so callers reject it beforehand.
std::string MaskText(uint32_t mask)
{
    std::string s = ".";
    for (int i = 0; i < 4; ++i)
        if (mask & (1u << i))
            s += "xyzw"[i];
    return s;
}

// Each component takes two bits, the lowest pair choosing what lands in x: 0x00 gives ".xxxx" and
// 0x1B gives ".wzyx". The identity order gives an empty string, so plain operands stay short.
std::string SwizzleText(uint32_t swizzle)
{
    if (swizzle == kSwizzleIdentity)
        return {};
    std::string s = ".";
    for (int i = 0; i < 4; ++i)
        s += "xyzw"[(swizzle >> (2 * i)) & 3];
    return s;
}

// The stages' bump matrices (00, 01, 10, 11) and luminance scale and offset, for texbem,
// texbeml and bem.
const char* const kBumpSource = R"(
uniform vec4 u_bumpMatrix[8];
uniform vec2 u_bumpLuminance[8];
vec2 d3dBump(int stage, vec4 s)
{
    vec4 m = u_bumpMatrix[stage];
    return vec2(m.x * s.x + m.z * s.y, m.y * s.x + m.w * s.y);
}
)";

// GLSL functions placed in both stages. d3dNrm returns a zero vector unchanged instead of dividing
// by zero, and d3dLogp replaces log2(0) by a large negative number. Emit uses the last two only
// for model 1.x, where the result has four different parts: d3dExpp(2.5) is (4, 0.5, 5.657, 1) and
// d3dLogp(10) is (3, 1.25, 3.322, 1).
const char* const kHelpers = R"(
// The colour outputs of vertex shaders below 3.0 reach the rasteriser clamped to 0..1; a NaN
// component, which GLSL's clamp leaves undefined, becomes 0.
vec4 d3dSaturate(vec4 x)
{
    return clamp(mix(x, vec4(0.0), isnan(x)), 0.0, 1.0);
}
vec4 d3dLit(vec4 s)
{
    vec4 d = vec4(1.0, 0.0, 0.0, 1.0);
    if (s.x > 0.0)
    {
        d.y = s.x;
        if (s.y > 0.0)
            d.z = pow(s.y, clamp(s.w, -127.9961, 127.9961));
    }
    return d;
}
vec4 d3dNrm(vec4 s)
{
    float l = dot(s.xyz, s.xyz);
    return l > 0.0 ? s * inversesqrt(l) : s;
}
vec4 d3dExpp(float x)
{
    return vec4(exp2(floor(x)), x - floor(x), exp2(x), 1.0);
}
vec4 d3dLogp(float x)
{
    x = abs(x);
    if (x == 0.0)
        return vec4(-3.402823e38, 1.0, -3.402823e38, 1.0);
    float e = floor(log2(x));
    return vec4(e, x / exp2(e), log2(x), 1.0);
}
)";

// State of one translation. An instance serves a single stream, since its position, body text and
// usage records are not reset between runs.
class Translator
{
public:
    // The token array is borrowed, and both results are written through references, so all three
    // must outlive the object. The error string must come in empty, or Fail will keep the old
    // text.
    Translator(const uint32_t* tokens, size_t count, ShaderTranslation& out, std::string& error)
        : m_tokens(tokens), m_count(count), m_out(out), m_error(error)
    {
    }

    bool Run();

private:
    // Keeps the first reason only, because a later check can fail again on the way out;
    // ReadInstruction, for example, rejects predicated flow control after EmitFlow may already
    // have failed. The reported word is the next unread one, so a bad version token is reported at
    // word 1. Returning false lets callers write "return Fail(...)".
    bool Fail(const std::string& reason)
    {
        if (m_error.empty())
            m_error = reason + " (word " + std::to_string(m_pos) + ")";
        return false;
    }
    // Stops at the end of the stream and at the end of the current instruction. In model 1.x m_end
    // is SIZE_MAX, so there only the stream bounds the read.
    bool Read(uint32_t& word)
    {
        if (m_pos >= m_count || m_pos >= m_end)
            return Fail("the stream ends inside an instruction");
        word = m_tokens[m_pos++];
        return true;
    }
    bool ReadParam(Param& p, bool source);
    bool ReadInstruction(uint32_t token);
    bool Declare(uint32_t controls);
    bool Define(uint32_t op);
    bool Emit(uint32_t op, uint32_t controls, bool predicated, const Param& dst, const Param& pred,
              const std::vector<Param>& src);
    bool EmitFlow(uint32_t op, uint32_t controls, const std::vector<Param>& src);
    bool EmitTexture(uint32_t op, uint32_t controls, const Param& dst, const std::vector<Param>& src,
                     std::string& value);
    bool EmitModelOneTexture(uint32_t op, const Param& dst, const Param& src, std::string& value);
    bool EmitDepth(uint32_t op, const Param& dst, const std::vector<Param>& src);

    bool Source(const Param& p, std::string& expr);
    // Reads the operand as one number. A scalar operand normally carries a replicated swizzle, so
    // any component would do: c5.x in a vertex shader becomes "((vc[5].xxxx)).w". With the
    // identity swizzle the result is w.
    bool Scalar(const Param& p, std::string& expr)
    {
        if (!Source(p, expr))
            return false;
        expr = "(" + expr + ").w";
        return true;
    }
    bool Register(const Param& p, std::string& expr);
    bool RelativeIndex(const Param& p, std::string& expr);
    bool Condition(const Param& p, std::string& expr); // a bool constant or a predicate component
    bool Assign(uint32_t op, const Param& dst, bool predicated, const Param& pred, const std::string& value);
    bool Sampler(const Param& p, std::string& name);
    // The constant banks are named per stage (vc, pc, ...): uniforms of one name must agree in
    // both stages of a program, and the two banks differ in size.
    std::string Bank(char bank) const { return std::string(1, m_vertex ? 'v' : 'p') + bank; }
    // Four spaces for the function body and four more per open block. The indent affects layout
    // only; nesting itself is tracked in m_blocks.
    void Line(const std::string& text) { m_body += std::string(size_t(m_indent) * 4 + 4, ' ') + text + "\n"; }

    std::string Finish();

    const uint32_t* m_tokens;
    size_t m_count;
    // Index of the next unread word. It only moves forward and stays at or below m_count, which
    // the length checks in ReadInstruction rely on.
    size_t m_pos = 0;
    size_t m_end = SIZE_MAX; // end of the current instruction (shader model 2 and later)
    ShaderTranslation& m_out;
    std::string& m_error;
    bool m_vertex = false;
    uint32_t m_major = 0, m_minor = 0;

    // Starts inside d3dMain, whose header and opening brace Finish supplies, and goes on with the
    // subroutines as complete functions. By the time Finish runs, the last function must have been
    // closed.
    std::string m_body;
    int m_indent = 0;
    // True at the start because d3dMain is already open. A ret outside any block clears it, a
    // label sets it again, and Run closes a function that is still open at the end token.
    bool m_functionOpen = true;
    std::vector<uint32_t> m_blocks; // open if / loop / rep, innermost last
    int m_loopDepth = 0;            // open loop instructions (aL is defined inside)
    // Calls are checked against definitions only at the end of the stream, since a label usually
    // comes after the calls to it.
    std::set<uint32_t> m_labelsDefined, m_labelsCalled;

    // Number of float constants the shader version has, set by Run before any instruction is read.
    uint32_t m_constLimit = 0;
    // Set once a constant is addressed through a register. The highest index is then unknown, and
    // Run has the whole bank declared.
    bool m_relativeConst = false;
    // Highest register used plus one for each bank, which becomes the size of the uniform array.
    // Zero means the array is left out.
    uint32_t m_maxConst = 0, m_maxInt = 0, m_maxBool = 0;
    // Maps a register number to its usage and usage index.
    std::map<uint32_t, std::pair<uint32_t, uint32_t>> m_semantics; // vs 3.0 outputs, ps 3.0 inputs
    bool m_writesDepth = false;
    // Numbers the GLSL counters of rep and loop together and is not reset, so nested loops get
    // different names, such as rep0 and loop1.
    int m_loopCounter = 0;
    // The rows a texm3x2pad / texm3x3pad run has computed, into t registers, for the
    // instruction that completes the matrix; the source register they share.
    std::vector<uint32_t> m_padRows;
    uint32_t m_padSource = 0;
};

// Reads an operand and, from model 2 on, the extra word of a relative address. Register types and
// number ranges are left to Register, Assign and the other users, because what is legal depends on
// how the operand is used.
bool Translator::ReadParam(Param& p, bool source)
{
    if (!Read(p.token))
        return false;
    if (!(p.token & kParamBit))
        return Fail("a parameter token lacks its marker bit");
    p.type = RegisterType(p.token);
    p.num = p.token & kRegisterNumberMask;
    p.relative = (p.token & kRelativeBit) != 0;
    if (p.relative && m_major >= 2)
    {
        if (!Read(p.relToken))
            return false;
        const uint32_t t = RegisterType(p.relToken);
        if (!(p.relToken & kParamBit) || (t != kRegAddress && t != kRegLoop) || (p.relToken & kRegisterNumberMask) != 0)
            return Fail("a relative address is neither a0 nor aL");
    }
    // The outputs of vertex shader 3.0 are the one destination that may be indexed; Assign turns
    // such a write into a clamped index into o[].
    if (p.relative && !source && !(m_vertex && m_major == 3 && p.type == kRegOutput))
        return Fail("relative addressing of this destination");
    return true;
}

// Gives an int expression that callers put inside clamp(). Both a0, an ivec4, and aL, an int, are
// integers in the generated code, so no conversion is needed.
bool Translator::RelativeIndex(const Param& p, std::string& expr)
{
    if (m_major < 2)
    {
        if (!m_vertex)
            return Fail("relative addressing in a pixel shader 1.x");
        expr = "a0.x";
        return true;
    }
    if (RegisterType(p.relToken) == kRegLoop)
    {
        // aL is declared in the for header written by EmitFlow, so in GLSL the name exists only
        // within that loop's braces.
        if (m_loopDepth == 0)
            return Fail("aL is read outside a loop");
        expr = "aL";
        return true;
    }
    if (!m_vertex)
        return Fail("a0 in a pixel shader");
    // An address register is read through one component, taken from the lowest two swizzle bits.
    expr = std::string("a0.") + "xyzw"[(p.relToken >> kSwizzleShift) & 3];
    return true;
}

// Names the register as a vec4 expression, without swizzle or modifier, whatever its real type, so
// that Source can add a four-component swizzle to any of them. It also records constant use, so
// calling it affects the declarations Finish writes.
bool Translator::Register(const Param& p, std::string& expr)
{
    const uint32_t n = p.num;
    std::string index;
    if (p.relative && !RelativeIndex(p, index))
        return false;
    switch (p.type)
    {
    case kRegTemp:
        if (n >= kMaxTemps || p.relative)
            return Fail("temporary register r" + std::to_string(n));
        expr = "r[" + std::to_string(n) + "]";
        return true;
    case kRegInput: {
        // Pixel shaders below 3.0 have only the two colours as v registers. Model 3 has ten
        // general inputs, and vertex shaders have sixteen attributes.
        const uint32_t limit = m_vertex ? 16 : (m_major == 3 ? 10 : 2);
        if (n >= limit)
            return Fail("input register v" + std::to_string(n));
        if (p.relative && (m_vertex || m_major != 3))
            return Fail("relative addressing of an input");
        // The index is clamped because GLSL leaves an out-of-range array access undefined: v4 with
        // aL equal to 9 would be 13 and reads v[9].
        expr =
            p.relative ? "v[clamp(" + index + " + " + std::to_string(n) + ", 0, 9)]" : "v[" + std::to_string(n) + "]";
        return true;
    }
    case kRegConst:
        if (n >= m_constLimit)
            return Fail("constant register c" + std::to_string(n));
        if (p.relative)
        {
            // The clamp covers the whole bank, so the whole bank has to be declared. In a vertex
            // shader c250 with a0.x equal to 10 would be 260 and reads vc[255].
            m_relativeConst = true;
            expr = Bank('c') + "[clamp(" + index + " + " + std::to_string(n) + ", 0, " +
                   std::to_string(m_constLimit - 1) + ")]";
        }
        else
        {
            // A read of c7 raises the size to 8 unless a higher register was seen before.
            m_maxConst = std::max(m_maxConst, n + 1);
            expr = Bank('c') + "[" + std::to_string(n) + "]";
        }
        // Pixel shaders 1.x compute in a fixed range: a constant reads as clamped to it.
        if (!m_vertex && m_major == 1)
            expr = "clamp(" + expr + ", -1.0, 1.0)";
        return true;
    case kRegAddress: // t in pixel shaders
        // Direct3D gives the address register and the pixel shader's texture registers the same
        // type number, so only the stage tells them apart.
        if (m_vertex)
        {
            if (n != 0)
                return Fail("address register a" + std::to_string(n));
            expr = "vec4(a0)";
            return true;
        }
        if (n >= 8 || m_major >= 3)
            return Fail("texture register t" + std::to_string(n));
        expr = "t[" + std::to_string(n) + "]";
        return true;
    case kRegConstInt:
        if (n >= 16)
            return Fail("integer constant i" + std::to_string(n));
        m_maxInt = std::max(m_maxInt, n + 1);
        expr = "vec4(" + Bank('i') + "[" + std::to_string(n) + "])";
        return true;
    case kRegLoop:
        if (m_loopDepth == 0)
            return Fail("aL is read outside a loop");
        expr = "vec4(float(aL))";
        return true;
    case kRegMisc:
        if (m_vertex || m_major != 3 || n > 1)
            return Fail("misc register");
        // gl_FragCoord lies on pixel centres, so half a pixel is taken off: column 3 has 3.5 there
        // and reads as 3.0. The other register is a sign, positive for front faces.
        expr = n == 0 ? "vec4(gl_FragCoord.xy - vec2(0.5), 0.0, 0.0)" : "vec4(gl_FrontFacing ? 1.0 : -1.0)";
        return true;
    default: return Fail("register type " + std::to_string(p.type) + " as a source");
    }
}

// Applies the swizzle first and the modifier second. The result is enclosed in parentheses or a
// function call, so callers can append ".xyz" or put an operator beside it. A negated c3.x in a
// vertex shader becomes "(-(vc[3].xxxx))".
bool Translator::Source(const Param& p, std::string& expr)
{
    std::string reg;
    if (!Register(p, reg))
        return false;
    const std::string e = "(" + reg + SwizzleText((p.token >> kSwizzleShift) & 0xFF) + ")";
    switch ((p.token >> kSourceModifierShift) & 0xF)
    {
    case kSrcNone: expr = e; return true;
    case kSrcNegate: expr = "(-" + e + ")"; return true;
    case kSrcBias: expr = "(" + e + " - 0.5)"; return true;
    case kSrcBiasNegate: expr = "(0.5 - " + e + ")"; return true;
    case kSrcSign: expr = "(2.0 * " + e + " - 1.0)"; return true;
    case kSrcSignNegate: expr = "(1.0 - 2.0 * " + e + ")"; return true;
    case kSrcComplement: expr = "(1.0 - " + e + ")"; return true;
    case kSrcX2: expr = "(2.0 * " + e + ")"; return true;
    case kSrcX2Negate: expr = "(-2.0 * " + e + ")"; return true;
    // The divisor comes from the operand after its swizzle, so it is the third or fourth selected
    // component, not necessarily the register's own z or w.
    case kSrcDivideZ: expr = "(" + e + " / " + e + ".z)"; return true;
    case kSrcDivideW: expr = "(" + e + " / " + e + ".w)"; return true;
    case kSrcAbs: expr = "abs" + e; return true;
    case kSrcAbsNegate: expr = "(-abs" + e + ")"; return true;
    default: return Fail("source modifier " + std::to_string((p.token >> kSourceModifierShift) & 0xF));
    }
}

// Gives a scalar bool for if, callnz and breakp. A bool constant takes no modifier, while p0 may
// be inverted and is read through the lowest two swizzle bits.
bool Translator::Condition(const Param& p, std::string& expr)
{
    const uint32_t modifier = (p.token >> kSourceModifierShift) & 0xF;
    if (p.type == kRegConstBool && modifier == kSrcNone && p.num < 16 && !p.relative)
    {
        m_maxBool = std::max(m_maxBool, p.num + 1);
        expr = Bank('b') + "[" + std::to_string(p.num) + "]";
        return true;
    }
    if (p.type == kRegPredicate && p.num == 0 && (modifier == kSrcNone || modifier == kSrcNot))
    {
        expr = std::string(modifier == kSrcNot ? "!" : "") + "p0." + "xyzw"[(p.token >> kSwizzleShift) & 3];
        return true;
    }
    return Fail("a condition that is neither b# nor p0");
}

// Recording the sampler here makes Finish declare it: a load from s3 sets bit 3 and uses the name
// s_3. A sampler that is declared but not loaded gets no uniform.
bool Translator::Sampler(const Param& p, std::string& name)
{
    if (p.type != kRegSampler || p.num >= 16)
        return Fail("a texture load without a sampler");
    if (m_vertex)
        return Fail("vertex texture fetch");
    m_out.samplerMask |= 1u << p.num;
    name = "s_" + std::to_string(p.num);
    return true;
}

// Writes the statement that stores a result in a register. The value must be a vec4 expression, or
// a bvec4 for setp, since the write mask is appended to it as a swizzle: mov r1.xy, r0 becomes
// "r[1].xy = ((r[0])).xy;". Registers are checked here against stage and model.
bool Translator::Assign(uint32_t op, const Param& dst, bool predicated, const Param& pred, const std::string& rawValue)
{
    const uint32_t mask = (dst.token >> kWriteMaskShift) & 0xF;
    if (mask == 0)
        return Fail("an empty write mask");
    std::string value = rawValue;
    const int shift = int((dst.token >> kShiftShift) & 0xF);
    if (shift != 0)
    {
        if (m_vertex || m_major >= 2)
            return Fail("a result shift outside pixel shaders 1.x");
        // The field is a four-bit signed number: 1 stands for 2.0, while 15 is -1 and stands for
        // 0.5. The null entries are codes with no scale and are rejected.
        static const char* const kScale[16] = {"",      "2.0",   "4.0",   "8.0",   nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr, nullptr, "0.125", "0.25",  "0.5"};
        if (!kScale[shift])
            return Fail("result shift " + std::to_string(shift));
        value = "(" + value + " * " + kScale[shift] + ")";
    }
    if (dst.token & kResultSaturate)
        value = "clamp(" + value + ", 0.0, 1.0)";

    std::string target;
    const std::string n = std::to_string(dst.num);
    // Address and predicate registers are ivec4 and bvec4 in GLSL, so they need other conversions
    // and another predicated form than float registers.
    enum class Kind
    {
        Float,
        Address,
        Predicate
    } kind = Kind::Float;
    switch (dst.type)
    {
    case kRegTemp:
        if (dst.num >= kMaxTemps)
            return Fail("temporary register r" + n);
        target = "r[" + n + "]";
        break;
    case kRegAddress:
        if (m_vertex)
        {
            if (dst.num != 0)
                return Fail("address register a" + n);
            target = "a0";
            kind = Kind::Address;
        }
        else
        {
            if (dst.num >= 8 || m_major != 1)
                return Fail("texture register t" + n + " as a destination");
            target = "t[" + n + "]";
        }
        break;
    case kRegRastOut:
        if (!m_vertex || m_major == 3 || dst.num > 2)
            return Fail("rasteriser output " + n);
        target = dst.num == 0 ? "oPos" : dst.num == 1 ? "oFog" : "oPts";
        break;
    case kRegAttrOut:
        if (!m_vertex || m_major == 3 || dst.num > 1)
            return Fail("colour output oD" + n);
        target = "oD[" + n + "]";
        break;
    case kRegOutput:
        if (!m_vertex)
            return Fail("output register in a pixel shader");
        // One register type covers the o registers of model 3 and the texture coordinate outputs
        // of earlier vertex shaders, so the model decides which array is written.
        if (m_major == 3)
        {
            if (dst.num >= 12)
                return Fail("output register o" + n);
            if (dst.relative)
            {
                std::string index;
                if (!RelativeIndex(dst, index))
                    return false;
                target = "o[clamp(" + index + " + " + n + ", 0, 11)]";
            }
            else
                target = "o[" + n + "]";
        }
        else
        {
            if (dst.num >= 8)
                return Fail("texture output oT" + n);
            target = "oT[" + n + "]";
        }
        break;
    case kRegColorOut:
        if (m_vertex || m_major < 2)
            return Fail("colour output in this model");
        if (dst.num != 0)
            return Fail("several colour outputs");
        target = "oC0";
        break;
    case kRegDepthOut:
        if (m_vertex || m_major < 2 || dst.num != 0)
            return Fail("depth output in this model");
        // Makes Finish copy oDepth to gl_FragDepth at the end of main.
        m_writesDepth = true;
        target = "oDepth";
        break;
    case kRegPredicate:
        if (dst.num != 0 || op != kSetp)
            return Fail("the predicate written by anything but setp");
        target = "p0";
        kind = Kind::Predicate;
        break;
    default: return Fail("register type " + std::to_string(dst.type) + " as a destination");
    }
    // Model 1 writes a0 with a plain mov, while later models need mova.
    if (kind == Kind::Address && op != kMova && !(op == kMov && m_major == 1))
        return Fail("a0 written by an arithmetic instruction");

    const std::string m = MaskText(mask);
    std::string converted = value;
    // mova rounds to the nearest integer and the mov of model 1 rounds down: 2.7 becomes 3 with
    // the first and 2 with the second.
    if (kind == Kind::Address)
        converted = op == kMova ? "ivec4(floor(" + value + " + 0.5))" : "ivec4(floor(" + value + "))";
    if (!predicated)
    {
        Line(target + m + " = (" + converted + ")" + m + ";");
        return true;
    }
    if (pred.type != kRegPredicate || pred.num != 0)
        return Fail("an instruction predicated on something but p0");
    const uint32_t modifier = (pred.token >> kSourceModifierShift) & 0xF;
    if (modifier != kSrcNone && modifier != kSrcNot)
        return Fail("predicate modifier");
    std::string p = "p0" + SwizzleText((pred.token >> kSwizzleShift) & 0xFF);
    if (modifier == kSrcNot)
        p = "not(" + p + ")";
    // mix() with a bvec selects per component: where the predicate is false the register keeps its
    // old value. The mask is put on all three arguments so that their sizes agree, also when only
    // one component is written.
    if (kind == Kind::Float)
        Line(target + m + " = mix(" + target + m + ", (" + converted + ")" + m + ", bvec4(" + p + ")" + m + ");");
    else
    {
        // mix() takes no integers or booleans: select per component.
        for (int i = 0; i < 4; ++i)
            if (mask & (1u << i))
            {
                const char c = "xyzw"[i];
                Line("if (bvec4(" + p + ")." + c + ") " + target + "." + c + " = (" + converted + ")." + c + ";");
            }
    }
    return true;
}

// A declaration writes no GLSL statement. It checks what Finish can express and records the vertex
// inputs and the model 3 semantics from which main copies values in or out.
bool Translator::Declare(uint32_t)
{
    uint32_t usage = 0;
    if (!Read(usage))
        return false;
    Param dst;
    if (!ReadParam(dst, false))
        return false;
    const uint32_t u = usage & kUsageMask;
    const uint32_t index = (usage & kUsageIndexMask) >> kUsageIndexShift;
    if (dst.type == kRegSampler)
    {
        if (m_vertex)
            return Fail("vertex texture samplers");
        const uint32_t type = (usage & kTextureTypeMask) >> kTextureTypeShift;
        // Finish declares each sampler as sampler2D, so another texture type has to be refused
        // here.
        if (type != kTexture2D)
            return Fail(type == kTextureCube     ? "cube samplers"
                        : type == kTextureVolume ? "volume samplers"
                                                 : "a sampler without a type");
        if (dst.num >= 16)
            return Fail("sampler s" + std::to_string(dst.num));
        return true;
    }
    if (m_vertex && dst.type == kRegInput)
    {
        if (dst.num >= 16)
            return Fail("input register v" + std::to_string(dst.num));
        // A second entry would make Finish declare the attribute a_vN twice, which GLSL does not
        // allow.
        for (const ShaderInput& in : m_out.inputs)
            if (in.reg == dst.num)
                return Fail("input v" + std::to_string(dst.num) + " declared twice");
        m_out.inputs.push_back({dst.num, u, index});
        return true;
    }
    if (m_vertex && m_major == 3 && dst.type == kRegOutput)
    {
        if (dst.num >= 12)
            return Fail("output register o" + std::to_string(dst.num));
        // The index limits match the varyings that exist: two colours and v_tex0 to v_tex7. Finish
        // builds names from these numbers, so a larger index would name an undeclared variable.
        const bool known = (u == kUsagePosition && index == 0) || (u == kUsageColor && index < 2) ||
                           (u == kUsageTexCoord && index < 8) || u == kUsageFog || u == kUsagePointSize;
        if (!known)
            return Fail("output semantic " + std::to_string(u) + "/" + std::to_string(index));
        m_semantics[dst.num] = {u, index};
        return true;
    }
    if (!m_vertex && m_major == 3 && dst.type == kRegInput)
    {
        if (dst.num >= 10)
            return Fail("input register v" + std::to_string(dst.num));
        const bool known = (u == kUsageColor && index < 2) || (u == kUsageTexCoord && index < 8) || u == kUsageFog;
        if (!known)
            return Fail("input semantic " + std::to_string(u) + "/" + std::to_string(index));
        m_semantics[dst.num] = {u, index};
        return true;
    }
    if (!m_vertex && m_major == 3 && dst.type == kRegMisc)
        return dst.num <= 1 ? true : Fail("misc register");
    // Pixel shaders 2.x declare their colour and texture inputs; the registers exist anyway.
    if (!m_vertex && m_major == 2 &&
        ((dst.type == kRegInput && dst.num < 2) || (dst.type == kRegTexture && dst.num < 8)))
        return true;
    return Fail("declaration of register type " + std::to_string(dst.type));
}

// Stores a constant defined by the shader in the translation result. The GLSL text holds only the
// uniform array and not these values, so the array is also made large enough to contain them.
bool Translator::Define(uint32_t op)
{
    Param dst;
    if (!ReadParam(dst, false))
        return false;
    if (op == kDef)
    {
        std::array<float, 4> v{};
        for (float& f : v)
        {
            uint32_t w = 0;
            if (!Read(w))
                return false;
            // The word is the bit pattern of a float and is copied, not converted: 0x3F800000
            // gives 1.0.
            std::memcpy(&f, &w, sizeof(f));
        }
        if (dst.type != kRegConst || dst.num >= m_constLimit)
            return Fail("def of a register that is no float constant");
        m_maxConst = std::max(m_maxConst, dst.num + 1);
        m_out.defFloat.emplace_back(dst.num, v);
        return true;
    }
    if (op == kDefI)
    {
        std::array<int32_t, 4> v{};
        for (int32_t& x : v)
        {
            uint32_t w = 0;
            if (!Read(w))
                return false;
            x = int32_t(w);
        }
        if (dst.type != kRegConstInt || dst.num >= 16)
            return Fail("defi of a register that is no integer constant");
        m_maxInt = std::max(m_maxInt, dst.num + 1);
        m_out.defInt.emplace_back(dst.num, v);
        return true;
    }
    uint32_t w = 0;
    if (!Read(w))
        return false;
    if (dst.type != kRegConstBool || dst.num >= 16)
        return Fail("defb of a register that is no bool constant");
    m_maxBool = std::max(m_maxBool, dst.num + 1);
    // Any nonzero word counts as true.
    m_out.defBool.emplace_back(dst.num, w != 0);
    return true;
}

// Writes branches, loops, calls and function boundaries. Opening and closing instructions keep
// m_blocks, m_loopDepth and m_indent in step; the end of a block is accepted only when it matches
// the innermost entry, which keeps the generated braces balanced.
bool Translator::EmitFlow(uint32_t op, uint32_t controls, const std::vector<Param>& src)
{
    std::string a, b;
    switch (op)
    {
    case kIf:
        if (!Condition(src[0], a))
            return false;
        Line("if (" + a + ") {");
        m_blocks.push_back(kIf);
        ++m_indent;
        return true;
    case kIfc: {
        const char* cmp = CompareOperator(controls);
        // A missing comparison is reported here, while a failed operand has already recorded its
        // own reason, so that case only passes false on.
        if (!cmp || !Source(src[0], a) || !Source(src[1], b))
            return cmp ? false : Fail("comparison " + std::to_string(controls));
        // Only the first component after the swizzle is compared, as the if needs a single bool.
        Line("if (" + a + ".x " + cmp + " " + b + ".x) {");
        m_blocks.push_back(kIf);
        ++m_indent;
        return true;
    }
    case kElse:
        if (m_blocks.empty() || m_blocks.back() != kIf)
            return Fail("else outside an if");
        // Replacing the entry makes a second else for the same if fail.
        m_blocks.back() = kElse;
        Line("} else {");
        return true;
    case kEndIf:
        if (m_blocks.empty() || (m_blocks.back() != kIf && m_blocks.back() != kElse))
            return Fail("endif outside an if");
        m_blocks.pop_back();
        --m_indent;
        Line("}");
        return true;
    case kRep: {
        if (src[0].type != kRegConstInt || src[0].num >= 16)
            return Fail("rep without an integer constant");
        m_maxInt = std::max(m_maxInt, src[0].num + 1);
        const std::string k = "rep" + std::to_string(m_loopCounter++);
        // The limit stops a bad constant from running very long: a count of 300 runs 255 times,
        // and zero or a negative count skips the body.
        const std::string count =
            "min(" + Bank('i') + "[" + std::to_string(src[0].num) + "].x, " + std::to_string(kMaxLoopCount) + ")";
        Line("for (int " + k + " = 0; " + k + " < " + count + "; ++" + k + ") {");
        m_blocks.push_back(kRep);
        ++m_indent;
        return true;
    }
    case kLoop: {
        if (src[0].type != kRegLoop || src[1].type != kRegConstInt || src[1].num >= 16)
            return Fail("loop without aL and an integer constant");
        m_maxInt = std::max(m_maxInt, src[1].num + 1);
        const std::string k = "loop" + std::to_string(m_loopCounter++);
        const std::string ic = Bank('i') + "[" + std::to_string(src[1].num) + "]";
        // The integer constant holds the count in x, the start of aL in y and its step in z: (3,
        // 2, 4) runs three times with aL at 2, 6 and 10. A nested loop declares its own aL, which
        // hides the outer one until its brace closes.
        Line("for (int " + k + " = 0, aL = " + ic + ".y; " + k + " < min(" + ic + ".x, " +
             std::to_string(kMaxLoopCount) + "); ++" + k + ", aL += " + ic + ".z) {");
        m_blocks.push_back(kLoop);
        ++m_loopDepth;
        ++m_indent;
        return true;
    }
    case kEndRep:
    case kEndLoop:
        if (m_blocks.empty() || m_blocks.back() != (op == kEndRep ? kRep : kLoop))
            return Fail(op == kEndRep ? "endrep outside a rep" : "endloop outside a loop");
        m_blocks.pop_back();
        if (op == kEndLoop)
            --m_loopDepth;
        --m_indent;
        Line("}");
        return true;
    case kBreak:
    case kBreakc:
    case kBreakp: {
        // Looks through all open blocks and not just the innermost, because a break often sits in
        // an if inside the loop. GLSL's break leaves the nearest loop in that case too.
        if (std::none_of(m_blocks.begin(), m_blocks.end(), [](uint32_t b) { return b == kRep || b == kLoop; }))
            return Fail("break outside a loop");
        if (op == kBreak)
        {
            Line("break;");
            return true;
        }
        if (op == kBreakp)
        {
            if (src[0].type != kRegPredicate || !Condition(src[0], a))
                return src[0].type == kRegPredicate ? false : Fail("breakp without p0");
            Line("if (" + a + ") break;");
            return true;
        }
        const char* cmp = CompareOperator(controls);
        if (!cmp || !Source(src[0], a) || !Source(src[1], b))
            return cmp ? false : Fail("comparison " + std::to_string(controls));
        Line("if (" + a + ".x " + cmp + " " + b + ".x) break;");
        return true;
    }
    case kCall:
    case kCallNz: {
        if (src[0].type != kRegLabel || src[0].num >= kMaxLabels)
            return Fail("call without a label");
        m_labelsCalled.insert(src[0].num);
        const std::string call = "sub" + std::to_string(src[0].num) + "();";
        if (op == kCall)
        {
            Line(call);
            return true;
        }
        if (!Condition(src[1], a))
            return false;
        Line("if (" + a + ") " + call);
        return true;
    }
    case kLabel:
        if (src[0].type != kRegLabel || src[0].num >= kMaxLabels)
            return Fail("label without a label register");
        // A label begins a new GLSL function, and functions cannot be defined inside one another
        // or inside a block.
        if (!m_blocks.empty())
            return Fail("label inside a block");
        if (!m_labelsDefined.insert(src[0].num).second)
            return Fail("label l" + std::to_string(src[0].num) + " defined twice");
        // Closes the previous function when it runs up to the label without a ret.
        if (m_functionOpen)
            m_body += "}\n";
        m_body += "void sub" + std::to_string(src[0].num) + "()\n{\n";
        m_functionOpen = true;
        return true;
    case kRet:
        // Outside any block ret ends the function's text, and ReadInstruction then accepts only a
        // label. Inside a block the function continues after it, so it becomes a return statement.
        if (m_blocks.empty())
        {
            m_body += "}\n";
            m_functionOpen = false;
        }
        else
            Line("return;");
        return true;
    default: return Fail("opcode " + std::to_string(op));
    }
}

bool Translator::EmitTexture(uint32_t op, uint32_t controls, const Param& dst, const std::vector<Param>& src,
                             std::string& value)
{
    std::string coord, sampler;
    if (m_major == 1)
    {
        if (m_vertex)
            return Fail("texture instruction in a vertex shader");
        if (m_minor < 4)
        {
            // tex tn: samples stage n at its own coordinates; texcoord tn: the coordinates.
            if (dst.type != kRegTexture || dst.num >= 4)
                return Fail("tex / texcoord of a register other than t0-t3");
            const std::string t = "t[" + std::to_string(dst.num) + "]";
            if (op == kTexCoord)
            {
                // The coordinates arrive as a colour, so they are clamped to 0..1 and w is fixed
                // at 1.
                value = "clamp(vec4(" + t + ".xyz, 1.0), 0.0, 1.0)";
                return true;
            }
            m_out.samplerMask |= 1u << dst.num;
            value = "texture(s_" + std::to_string(dst.num) + ", " + t + ".xy)";
            return true;
        }
        // Pixel shader 1.4: texld rn, src samples stage n; texcrd rn, src copies coordinates.
        if (src.size() != 1 || dst.type != kRegTemp || dst.num >= 6)
            return Fail("texld / texcrd form of pixel shader 1.4");
        if (!Source(src[0], coord))
            return false;
        if (op == kTexCoord)
        {
            value = "vec4((" + coord + ").xyz, 1.0)";
            return true;
        }
        m_out.samplerMask |= 1u << dst.num;
        value = "texture(s_" + std::to_string(dst.num) + ", (" + coord + ").xy)";
        return true;
    }
    // The size check protects the reads of src[1] below, since the operand table allows tex with
    // fewer than two sources.
    if (op == kTexCoord || src.size() < 2)
        return Fail("texture instruction form of this model");
    if (!Source(src[0], coord) || !Sampler(src[1], sampler))
        return false;
    // The swizzle on the sampler operand rearranges the fetched texel, not the coordinates.
    const std::string swizzle = SwizzleText((src[1].token >> kSwizzleShift) & 0xFF);
    // Four ways to choose the level: texldl takes it from w, texldd derives it from two gradients,
    // and a plain load lets the hardware choose, with w added as a bias in the biased form. The
    // projected form divides the coordinates by w instead.
    if (op == kTexLdl)
        value = "textureLod(" + sampler + ", (" + coord + ").xy, (" + coord + ").w)";
    else if (op == kTexLdd)
    {
        std::string dx, dy;
        if (!Source(src[2], dx) || !Source(src[3], dy))
            return false;
        value = "textureGrad(" + sampler + ", (" + coord + ").xy, (" + dx + ").xy, (" + dy + ").xy)";
    }
    else if (controls == kTexProject)
        value = "textureProj(" + sampler + ", " + coord + ")";
    else if (controls == kTexBias)
        value = "texture(" + sampler + ", (" + coord + ").xy, (" + coord + ").w)";
    else if (controls == 0)
        value = "texture(" + sampler + ", (" + coord + ").xy)";
    else
        return Fail("texture load variant " + std::to_string(controls));
    value = "(" + value + ")" + swizzle;
    return true;
}

// The texture-address instructions of pixel shaders 1.1-1.3: each reads the coordinates of its
// own stage (v_texN of destination tN) against an earlier texture register, and samples that
// stage or returns the product.
bool Translator::EmitModelOneTexture(uint32_t op, const Param& dst, const Param& src, std::string& value)
{
    const bool sinceOneTwo = op == kTexM3x3 || op == kTexDp3 || op == kTexDp3Tex || op == kTexReg2Rgb;
    if (m_vertex || m_major != 1 || m_minor >= 4 || (sinceOneTwo && m_minor < 2) ||
        (op == kTexM3x2Depth && m_minor < 3))
        return Fail("texture instruction " + std::to_string(op) + " in this model");
    // The source must have a lower number than the destination, so texture registers feed later
    // stages only.
    if (dst.type != kRegTexture || dst.num >= 4 || src.type != kRegTexture || src.num >= dst.num)
        return Fail("texture instruction " + std::to_string(op) + " needs tN and an earlier t register");
    std::string from;
    if (!Source(src, from))
        return false;
    const std::string d = std::to_string(dst.num);
    const std::string sampler = "s_" + d;
    // One matrix row times the earlier register's vector. The interpolated v_texN is used directly
    // because the t register may since have been overwritten.
    const std::string row = "dot(v_tex" + d + ".xyz, (" + from + ").xyz)";
    switch (op)
    {
    case kTexBem:
    case kTexBemL: {
        // The stage's bump matrix turns the earlier register's red and green into an offset of
        // this stage's coordinates; texbeml then scales the colour by the blue's luminance.
        m_out.samplerMask |= 1u << dst.num;
        m_out.bumpEnvironment = true;
        // The sum offsets this stage's own coordinates before the lookup, so the earlier register
        // is used as a displacement and not as a colour.
        value = "texture(" + sampler + ", v_tex" + d + ".xy + d3dBump(" + d + ", " + from + "))";
        if (op == kTexBemL)
            value = "(" + value + " * vec4(vec3((" + from + ").z * u_bumpLuminance[" + d + "].x + u_bumpLuminance[" +
                    d + "].y), 1.0))";
        return true;
    }
    case kTexReg2Ar:
    case kTexReg2Gb:
    case kTexReg2Rgb:
        m_out.samplerMask |= 1u << dst.num;
        value = "texture(" + sampler + ", (" + from + ")." +
                (op == kTexReg2Ar   ? "wx"
                 : op == kTexReg2Gb ? "yz"
                                    : "xy") +
                ")";
        return true;
    case kTexDp3: value = "vec4(" + row + ")"; return true;
    case kTexDp3Tex:
        m_out.samplerMask |= 1u << dst.num;
        value = "texture(" + sampler + ", vec2(" + row + ", 0.0))";
        return true;
    case kTexM3x2Pad:
    case kTexM3x3Pad: {
        // A two-row matrix has one pad and a three-row matrix has two. The pads must use
        // consecutive registers and one common source: t1 and t2 from t0 are accepted, to be
        // completed by t3.
        const size_t limit = op == kTexM3x2Pad ? 1 : 2;
        if (m_padRows.size() >= limit ||
            (!m_padRows.empty() && (m_padRows.back() + 1 != dst.num || m_padSource != src.num)))
            return Fail("a matrix row out of order");
        m_padRows.push_back(dst.num);
        m_padSource = src.num;
        // The product goes into all components, so the completing instruction can read it back
        // from x.
        value = "vec4(" + row + ")";
        return true;
    }
    default: break;
    }
    // texm3x2tex, texm3x2depth, texm3x3: the rows the pads left in the registers before this one.
    const size_t rows = op == kTexM3x3 ? 2 : 1;
    // For texm3x3 t3, t0 the list must be {1, 2}: two rows, the last one directly before t3, and
    // both computed from t0.
    if (m_padRows.size() != rows || m_padRows.back() + 1 != dst.num || m_padSource != src.num)
        return Fail("texture instruction " + std::to_string(op) + " without its pad rows");
    // The rows are used up, so another completing instruction needs pads of its own.
    m_padRows.clear();
    if (op == kTexM3x2Depth)
    {
        value = "vec4(" + row + ")";
        return true;
    }
    if (op == kTexM3x3)
    {
        // The first two rows come from the registers the pads wrote, and the third is computed in
        // place.
        value = "vec4(t[" + std::to_string(dst.num - 2) + "].x, t[" + std::to_string(dst.num - 1) + "].x, " + row +
                ", 1.0)";
        return true;
    }
    m_out.samplerMask |= 1u << dst.num;
    value = "texture(" + sampler + ", vec2(t[" + std::to_string(dst.num - 1) + "].x, " + row + "))";
    return true;
}

// texdepth r5 (1.4) and texm3x2depth (1.3) replace the pixel's depth by a quotient: r5.r / r5.g,
// or the pad row over this row; a zero divisor gives 1, and the depth is clamped to 0..1.
bool Translator::EmitDepth(uint32_t op, const Param& dst, const std::vector<Param>& src)
{
    std::string quotient, divisor;
    if (op == kTexDepth)
    {
        if (m_vertex || m_major != 1 || m_minor != 4)
            return Fail("texdepth outside pixel shader 1.4");
        if (dst.type != kRegTemp || dst.num != 5)
            return Fail("texdepth of a register other than r5");
        quotient = "r[5].x";
        divisor = "r[5].y";
    }
    else
    {
        std::string value;
        if (src.size() != 1 || !EmitModelOneTexture(op, dst, src[0], value))
            return false;
        const std::string d = std::to_string(dst.num);
        // The second row is stored in its register first, because the quotient below reads both
        // rows from t registers.
        Line("t[" + d + "] = " + value + ";");
        quotient = "t[" + std::to_string(dst.num - 1) + "].x";
        divisor = "t[" + d + "].x";
    }
    m_writesDepth = true;
    // With 0.25 over 0.5 the depth is 0.5. The test for zero comes first in the expression, so the
    // division is not evaluated in that case.
    Line("oDepth = vec4(" + divisor + " == 0.0 ? 1.0 : clamp(" + quotient + " / " + divisor + ", 0.0, 1.0));");
    return true;
}

// Turns one instruction with a destination into GLSL. The && chains stop at the first failing
// operand, so Assign adds no statement for it. ReadInstruction has already checked the source
// count, which makes the fixed indices into src valid.
bool Translator::Emit(uint32_t op, uint32_t controls, bool predicated, const Param& dst, const Param& pred,
                      const std::vector<Param>& src)
{
    std::vector<std::string> s(src.size());
    // Translates all sources in order into s. Cases that need a scalar call Scalar on the operand
    // itself instead.
    auto sources = [&]() {
        for (size_t k = 0; k < src.size(); ++k)
            if (!Source(src[k], s[k]))
                return false;
        return true;
    };
    auto assign = [&](const std::string& value) { return Assign(op, dst, predicated, pred, value); };
    std::string x, y;
    switch (op)
    {
    case kNop:
    case kPhase: return true;
    case kMov:
    case kMova: return sources() && assign(s[0]);
    case kAdd: return sources() && assign(s[0] + " + " + s[1]);
    case kSub: return sources() && assign(s[0] + " - " + s[1]);
    case kMul: return sources() && assign(s[0] + " * " + s[1]);
    case kMad: return sources() && assign(s[0] + " * " + s[1] + " + " + s[2]);
    case kMin: return sources() && assign("min(" + s[0] + ", " + s[1] + ")");
    case kMax: return sources() && assign("max(" + s[0] + ", " + s[1] + ")");
    // Converting the bvec4 to vec4 turns true into 1.0 and false into 0.0, which is the result
    // Direct3D defines for slt and sge.
    case kSlt: return sources() && assign("vec4(lessThan(" + s[0] + ", " + s[1] + "))");
    case kSge: return sources() && assign("vec4(greaterThanEqual(" + s[0] + ", " + s[1] + "))");
    case kDp3: return sources() && assign("vec4(dot(" + s[0] + ".xyz, " + s[1] + ".xyz))");
    case kDp4: return sources() && assign("vec4(dot(" + s[0] + ", " + s[1] + "))");
    case kDp2Add:
        return sources() && Scalar(src[2], x) && assign("vec4(dot(" + s[0] + ".xy, " + s[1] + ".xy) + " + x + ")");
    case kRcp: return Scalar(src[0], x) && assign("vec4(1.0 / " + x + ")");
    // The absolute value makes a negative input usable, as GLSL leaves inversesqrt undefined
    // there; log and pow below do the same.
    case kRsq: return Scalar(src[0], x) && assign("vec4(inversesqrt(abs(" + x + ")))");
    case kExp: return Scalar(src[0], x) && assign("vec4(exp2(" + x + "))");
    case kLog: return Scalar(src[0], x) && assign("vec4(log2(abs(" + x + ")))");
    // Model 1 returns four different parts from expp and logp, later models one value in all
    // components.
    case kExpp: return Scalar(src[0], x) && assign(m_major == 1 ? "d3dExpp(" + x + ")" : "vec4(exp2(" + x + "))");
    case kLogp: return Scalar(src[0], x) && assign(m_major == 1 ? "d3dLogp(" + x + ")" : "vec4(log2(abs(" + x + ")))");
    case kPow: return Scalar(src[0], x) && Scalar(src[1], y) && assign("vec4(pow(abs(" + x + "), " + y + "))");
    case kSinCos: return Scalar(src[0], x) && assign("vec4(cos(" + x + "), sin(" + x + "), 0.0, 0.0)");
    case kLit: return sources() && assign("d3dLit(" + s[0] + ")");
    case kDst: return sources() && assign("vec4(1.0, " + s[0] + ".y * " + s[1] + ".y, " + s[0] + ".z, " + s[1] + ".w)");
    // mix() takes its arguments in the reverse order of lrp: with sources 0.25, 8 and 4 the result
    // is 4 * 0.75 + 8 * 0.25, which is 5.
    case kLrp: return sources() && assign("mix(" + s[2] + ", " + s[1] + ", " + s[0] + ")");
    case kFrc: return sources() && assign("fract(" + s[0] + ")");
    case kAbs: return sources() && assign("abs(" + s[0] + ")");
    case kSgn: return Source(src[0], x) && assign("sign(" + x + ")");
    case kNrm: return sources() && assign("d3dNrm(" + s[0] + ")");
    case kCrs: return sources() && assign("vec4(cross(" + s[0] + ".xyz, " + s[1] + ".xyz), 0.0)");
    case kCnd:
        if (!sources())
            return false;
        // Up to model 1.3 the alpha of the first source (r0.a) decides for every component.
        if (!m_vertex && m_major == 1 && m_minor < 4)
            return assign("((" + s[0] + ").w > 0.5 ? " + s[1] + " : " + s[2] + ")");
        // A bvec selector picks whole components without blending: the second source where the
        // first exceeds 0.5, otherwise the third. cmp below works the same way with a test against
        // zero.
        return assign("mix(" + s[2] + ", " + s[1] + ", greaterThan(" + s[0] + ", vec4(0.5)))");
    case kCmp: return sources() && assign("mix(" + s[2] + ", " + s[1] + ", greaterThanEqual(" + s[0] + ", vec4(0.0)))");
    case kDsx:
    case kDsy:
        if (m_vertex)
            return Fail("derivatives in a vertex shader");
        return sources() && assign(std::string(op == kDsx ? "dFdx(" : "dFdy(") + s[0] + ")");
    case kM4x4:
    case kM4x3:
    case kM3x4:
    case kM3x3:
    case kM3x2: {
        // The second digit of the opcode name is the number of rows, and the first is the number
        // of components in each dot product. m4x3 therefore makes three four-component products
        // and fills w with 0.0.
        const int rows = op == kM4x4 || op == kM3x4 ? 4 : op == kM4x3 || op == kM3x3 ? 3 : 2;
        const bool four = op == kM4x4 || op == kM4x3;
        if (!Source(src[0], x))
            return false;
        std::string value = "vec4(";
        for (int k = 0; k < 4; ++k)
        {
            if (k > 0)
                value += ", ";
            if (k >= rows)
            {
                value += "0.0";
                continue;
            }
            // The rows lie in consecutive registers: m4x4 with c4 reads c4 to c7. Each row passes
            // through Source again, so a matrix that runs beyond the bank fails the range check.
            Param row = src[1];
            row.num += uint32_t(k);
            if (!Source(row, y))
                return false;
            value += four ? "dot(" + x + ", " + y + ")" : "dot(" + x + ".xyz, " + y + ".xyz)";
        }
        return assign(value + ")");
    }
    case kSetp: {
        const char* f = CompareFunction(controls);
        if (!f)
            return Fail("comparison " + std::to_string(controls));
        // The result is a bvec4, and Assign accepts setp as the only opcode that writes p0.
        return sources() && assign(std::string(f) + "(" + s[0] + ", " + s[1] + ")");
    }
    case kTexKill: {
        std::string reg;
        if (dst.type != kRegTemp && !(dst.type == kRegTexture && m_major < 3))
            return Fail("texkill of this register");
        Param asSource = dst;
        asSource.token = (dst.token & ~(0xFFu << kSwizzleShift)) | (kSwizzleIdentity << kSwizzleShift);
        // In models 1.x a texture register names its coordinates here, even after tex has
        // sampled into it.
        if (m_major == 1 && dst.type == kRegTexture && dst.num < 8)
            reg = "v_tex" + std::to_string(dst.num);
        else if (!Register(asSource, reg))
            return false;
        // Model 1 tests x, y and z whatever the mask says; later models test the components in the
        // write mask.
        const uint32_t mask = m_major == 1 ? 7u : (dst.token >> kWriteMaskShift) & 0xF;
        if (mask == 0)
            return Fail("an empty write mask");
        // any() and lessThan() take vectors only, so a single component needs a plain comparison.
        // Mask 0x3 on t0 in model 2 gives "if (any(lessThan(t[0].xy, vec2(0.0)))) discard;".
        const int n = __builtin_popcount(mask);
        const std::string m = MaskText(mask);
        const std::string zero = n == 1 ? "0.0" : "vec" + std::to_string(n) + "(0.0)";
        Line(n == 1 ? "if (" + reg + m + " < 0.0) discard;"
                    : "if (any(lessThan(" + reg + m + ", " + zero + "))) discard;");
        return true;
    }
    case kTex:
    case kTexCoord:
    case kTexLdl:
    case kTexLdd: {
        std::string value;
        return EmitTexture(op, controls, dst, src, value) && assign(value);
    }
    case kTexDepth:
    case kTexM3x2Depth: return EmitDepth(op, dst, src);
    case kBem:
        // bem rN.rg, a, b (1.4): a plus stage N's bump matrix applied to b's red and green.
        if (m_vertex || m_major != 1 || m_minor != 4 || dst.type != kRegTemp || dst.num >= 6 ||
            ((dst.token >> kWriteMaskShift) & 0xF) != 0x3)
            return Fail("bem other than rN.rg of pixel shader 1.4");
        if (!sources())
            return false;
        m_out.bumpEnvironment = true;
        return assign("vec4((" + s[0] + ").xy + d3dBump(" + std::to_string(dst.num) + ", " + s[1] + "), 0.0, 0.0)");
    case kTexBem:
    case kTexBemL:
    case kTexReg2Ar:
    case kTexReg2Gb:
    case kTexReg2Rgb:
    case kTexM3x2Pad:
    case kTexM3x2Tex:
    case kTexM3x3Pad:
    case kTexM3x3:
    case kTexDp3:
    case kTexDp3Tex: {
        std::string value;
        return EmitModelOneTexture(op, dst, src[0], value) && assign(value);
    }
    default: return Fail("opcode " + std::to_string(op) + " is not supported");
    }
}

// Decodes one instruction whose first word has already been read, and leaves m_pos on the next
// one. Declarations and constant definitions have their own word layouts; other instructions are
// read as destination, predicate and sources.
bool Translator::ReadInstruction(uint32_t token)
{
    const uint32_t op = token & kOpcodeMask;
    const uint32_t controls = (token & kControlMask) >> kControlShift;
    const bool predicated = (token & kPredicatedBit) != 0;
    if (token & kParamBit)
        return Fail("a parameter token where an instruction belongs");
    if (op == kComment)
    {
        const size_t length = (token & kCommentLengthMask) >> kCommentLengthShift;
        // m_pos does not exceed m_count, so the subtraction cannot wrap and the test holds for any
        // length in the token.
        if (length > m_count - m_pos)
            return Fail("a comment runs past the stream");
        m_pos += length;
        return true;
    }
    if (m_major >= 2)
    {
        const size_t length = (token & kLengthMask) >> kLengthShift;
        if (length > m_count - m_pos)
            return Fail("an instruction runs past the stream");
        // From model 2 on the token states how many words follow. Read stops there, so a malformed
        // operand cannot take words from the next instruction.
        m_end = m_pos + length;
    }
    else
        m_end = SIZE_MAX;
    if (predicated && m_major < 2)
        return Fail("predication below model 2");
    // After a ret outside any block the function's text is closed, and a statement added now would
    // stand outside any function.
    if (!m_functionOpen && op != kLabel)
        return Fail("an instruction after ret outside a subroutine");

    bool ok = true;
    if (op == kDcl)
        ok = Declare(controls);
    else if (op == kDef || op == kDefI || op == kDefB)
        ok = Define(op);
    else
    {
        // The three-row lookups address cube or volume textures, which the device does not offer.
        if (op == kTexM3x3Tex || op == kTexM3x3Spec || op == kTexM3x3VSpec)
            return Fail("texture instruction " + std::to_string(op) + " samples a cube or volume texture");
        // Pads and the instruction completing them must follow each other; another instruction in
        // between discards the rows. Declarations, definitions and comments do not reach this line
        // and leave them alone.
        if (op != kTexM3x2Pad && op != kTexM3x3Pad && op != kTexM3x2Tex && op != kTexM3x2Depth && op != kTexM3x3)
            m_padRows.clear();
        const OpInfo info = Info(op);
        if (info.minSrc < 0)
            return Fail("unknown opcode " + std::to_string(op));
        Param dst, pred;
        std::vector<Param> src;
        if (info.dest && !ReadParam(dst, false))
            return false;
        if (predicated && !ReadParam(pred, true))
            return false;
        int sources = info.minSrc;
        if (m_major >= 2)
        {
            // Read sources up to the instruction's length (relative addresses take a word).
            while (m_pos < m_end)
            {
                Param p;
                if (!ReadParam(p, true))
                    return false;
                src.push_back(p);
            }
            sources = int(src.size());
        }
        else
        {
            // Model 1 tokens carry no length, so the count must come from the version: texld and
            // texcrd of 1.4 name a source register, while the earlier forms have only a
            // destination.
            if (op == kTexCoord || op == kTex)
                sources = (!m_vertex && m_minor >= 4) ? 1 : 0;
            for (int k = 0; k < sources; ++k)
            {
                Param p;
                if (!ReadParam(p, true))
                    return false;
                src.push_back(p);
            }
        }
        // Emit and EmitFlow index src without checking its size in most cases, so this test is
        // what keeps those reads inside the vector.
        if (sources < info.minSrc || sources > info.maxSrc)
            return Fail("opcode " + std::to_string(op) + " with " + std::to_string(sources) + " sources");
        const bool flow = !info.dest;
        ok = flow ? (op == kNop || op == kPhase ? true : EmitFlow(op, controls, src))
                  : Emit(op, controls, predicated, dst, pred, src);
        if (flow && predicated)
            return Fail("predicated flow control");
    }
    if (!ok)
        return false;
    // Mainly catches dcl and def, which read a fixed number of words: a def must have a length of
    // 5, one destination and four values.
    if (m_major >= 2 && m_pos != m_end)
        return Fail("an instruction's length does not match its parameters");
    m_end = SIZE_MAX;
    return true;
}

// Builds the complete shader around the body: declarations, helpers, subroutine prototypes, the
// body, and a main that loads registers, calls d3dMain and stores the results. Run must have
// copied the constant counts to the output first, as the array sizes come from there.
std::string Translator::Finish()
{
    std::string src = "#version 330 core\n";
    const ShaderTranslation& t = m_out;
    if (m_vertex)
        for (const ShaderInput& in : t.inputs)
            src += "layout(location = " + std::to_string(in.reg) + ") in vec4 a_v" + std::to_string(in.reg) + ";\n";
    // GLSL has no arrays of length zero, so an unused bank is not declared at all.
    if (t.floatConstants)
        src += "uniform vec4 " + Bank('c') + "[" + std::to_string(t.floatConstants) + "];\n";
    if (t.intConstants)
        src += "uniform ivec4 " + Bank('i') + "[" + std::to_string(t.intConstants) + "];\n";
    if (t.boolConstants)
        src += "uniform bool " + Bank('b') + "[" + std::to_string(t.boolConstants) + "];\n";
    // Both stages list the same varyings, whichever the shader uses, so vertex and pixel shaders
    // translated separately still match when they are linked.
    const char* io = m_vertex ? "out" : "in";
    src += std::string(io) + " vec4 v_diffuse;\n" + io + " vec4 v_specular;\n";
    src += std::string("flat ") + io + " vec4 v_diffuseFlat;\nflat " + io + " vec4 v_specularFlat;\n";
    for (int k = 0; k < 8; ++k)
        src += std::string(io) + " vec4 v_tex" + std::to_string(k) + ";\n";
    src += std::string(io) + " float v_fogDepth;\n" + io + " float v_vertexFog;\n";
    // Registers are globals, so that d3dMain and the subroutines work on the same values.
    src += "vec4 r[32];\nbvec4 p0;\n";
    if (m_vertex)
    {
        src += "uniform vec2 u_pixelOffset;\nuniform float u_depthBias;\nvec4 v[16];\nivec4 a0;\n";
        src += m_major == 3 ? "vec4 o[12];\n" : "vec4 oPos, oFog, oPts;\nvec4 oD[2];\nvec4 oT[8];\n";
    }
    else
    {
        for (uint32_t k = 0; k < 16; ++k)
            if (t.samplerMask & (1u << k))
                src += "uniform sampler2D s_" + std::to_string(k) + ";\n";
        src += "vec4 v[10];\nvec4 t[8];\nvec4 oC0;\nvec4 oDepth;\nout vec4 o_color;\nuniform bool u_flatShade;\n";
        if (t.bumpEnvironment)
            src += kBumpSource;
        src += kFogAndAlphaTestSource;
        src += kFogFactorSource;
    }
    src += kHelpers;
    // GLSL requires a declaration before a call, while the body calls subroutines ahead of their
    // definitions.
    for (uint32_t label : m_labelsDefined)
        src += "void sub" + std::to_string(label) + "();\n";
    // The translated code has a function of its own so that a ret inside a block returns to main,
    // where the outputs are still copied.
    src += "void d3dMain()\n{\n" + m_body;

    // GLSL globals without an initialiser start undefined, so the registers are cleared before the
    // shader runs.
    src += "void main()\n{\n    for (int k = 0; k < 32; ++k) r[k] = vec4(0.0);\n    p0 = bvec4(false);\n";
    if (m_vertex)
    {
        // Attributes not declared by the shader read as (0, 0, 0, 1); the declared ones are
        // overwritten just below.
        src += "    for (int k = 0; k < 16; ++k) v[k] = vec4(0.0, 0.0, 0.0, 1.0);\n    a0 = ivec4(0);\n";
        for (const ShaderInput& in : t.inputs)
            src += "    v[" + std::to_string(in.reg) + "] = a_v" + std::to_string(in.reg) + ";\n";
        // Used when a model 3 shader declares no position output.
        std::string position = "vec4(0.0, 0.0, 0.0, 1.0)";
        // The varyings get default values first, because a pixel shader may read one that this
        // vertex shader does not write.
        std::string out = "    v_diffuse = vec4(0.0);\n    v_specular = vec4(0.0);\n";
        for (int k = 0; k < 8; ++k)
            out += "    v_tex" + std::to_string(k) + " = vec4(0.0);\n";
        out += "    v_vertexFog = 1.0;\n";
        if (m_major == 3)
        {
            src += "    for (int k = 0; k < 12; ++k) o[k] = vec4(0.0);\n";
            // Model 3 outputs have no fixed meaning, so the declared semantics decide which
            // varying each o register feeds.
            for (const auto& [reg, semantic] : m_semantics)
            {
                const std::string o = "o[" + std::to_string(reg) + "]";
                const auto [usage, index] = semantic;
                if (usage == kUsagePosition)
                    position = o;
                else if (usage == kUsageColor)
                    out += std::string(index == 0 ? "    v_diffuse = " : "    v_specular = ") + o + ";\n";
                else if (usage == kUsageTexCoord)
                    out += "    v_tex" + std::to_string(index) + " = " + o + ";\n";
                else if (usage == kUsageFog)
                    out += "    v_vertexFog = clamp(" + o + ".x, 0.0, 1.0);\n";
            }
        }
        else
        {
            src += "    oPos = vec4(0.0, 0.0, 0.0, 1.0);\n    oFog = vec4(1.0);\n    oPts = vec4(1.0);\n";
            src +=
                "    oD[0] = vec4(0.0);\n    oD[1] = vec4(0.0);\n    for (int k = 0; k < 8; ++k) oT[k] = vec4(0.0);\n";
            position = "oPos";
            out += "    v_diffuse = d3dSaturate(oD[0]);\n    v_specular = d3dSaturate(oD[1]);\n";
            for (int k = 0; k < 8; ++k)
                out += "    v_tex" + std::to_string(k) + " = oT[" + std::to_string(k) + "];\n";
            out += "    v_vertexFog = clamp(oFog.x, 0.0, 1.0);\n";
        }
        // Interpolation is fixed when a GLSL shader is compiled. Both variants are therefore
        // written, and pixel shaders below 3.0 choose between them with u_flatShade.
        out += "    v_diffuseFlat = v_diffuse;\n    v_specularFlat = v_specular;\n";
        src += "    d3dMain();\n" + out;
        // Direct3D clip space to OpenGL's: depth 0..w becomes -w..w, pixel centres move by half a
        // pixel, and the image is stored top row first (see the fixed-function vertex stage).
        src += "    vec4 pos = " + position + ";\n    v_fogDepth = pos.w;\n";
        // Without a depth bias, z of 0 at w of 2 becomes -2 and z of 2 becomes 2. The bias and
        // pixel offset are multiplied by w so that they are constant after the perspective
        // division.
        src += "    pos.z = (pos.z + u_depthBias * pos.w) * 2.0 - pos.w;\n    pos.xy += u_pixelOffset * pos.w;\n    "
               "pos.y = -pos.y;\n    "
               "gl_Position = pos;\n";
    }
    else
    {
        // oDepth starts with the fragment's own depth, so a shader that writes it only on some
        // paths keeps the normal depth on the others.
        src += "    for (int k = 0; k < 10; ++k) v[k] = vec4(0.0);\n    oC0 = vec4(0.0);\n    oDepth = "
               "vec4(gl_FragCoord.z);\n";
        // Below model 3 a t register holds its interpolated coordinates until an instruction
        // overwrites it.
        for (int k = 0; k < 8; ++k)
            src += "    t[" + std::to_string(k) +
                   "] = " + (m_major == 3 ? std::string("vec4(0.0)") : "v_tex" + std::to_string(k)) + ";\n";
        if (m_major == 3)
        {
            for (const auto& [reg, semantic] : m_semantics)
            {
                const auto [usage, index] = semantic;
                const std::string from = usage == kUsageColor ? (index == 0 ? "v_diffuse" : "v_specular")
                                         : usage == kUsageFog ? "vec4(v_vertexFog)"
                                                              : "v_tex" + std::to_string(index);
                src += "    v[" + std::to_string(reg) + "] = " + from + ";\n";
            }
        }
        else
            src += "    v[0] = u_flatShade ? v_diffuseFlat : v_diffuse;\n    v[1] = u_flatShade ? v_specularFlat : "
                   "v_specular;\n";
        src += "    d3dMain();\n";
        // Model 1 has no colour output register; its result is whatever r0 holds at the end.
        src += std::string("    vec4 color = ") + (m_major == 1 ? "r[0]" : "oC0") + ";\n";
        // Pixel shaders of model 3 compute fog themselves, so it is added only below that.
        if (m_major < 3)
            src += "    color = applyFog(color);\n";
        // The OpenGL core profile has no alpha test, so it is done here, on the final colour.
        src += "    if (!alphaPasses(color.a))\n        discard;\n    o_color = color;\n";
        // Written only on demand, because a shader that assigns gl_FragDepth generally loses the
        // early depth test.
        if (m_writesDepth)
            src += "    gl_FragDepth = clamp(oDepth.x, 0.0, 1.0);\n";
    }
    src += "}\n";
    return src;
}

// Drives the translation: version, instructions up to the end token, checks that need the whole
// stream, then the counts and the final source. When it returns false the output may be partly
// filled, and Translate clears it.
bool Translator::Run()
{
    if (!m_tokens || m_count < 2)
        return Fail("a stream without version and end tokens");
    const uint32_t version = m_tokens[m_pos++];
    const uint32_t kind = version & 0xFFFF0000u;
    if (kind != kVertexVersionBase && kind != kPixelVersionBase)
        return Fail("no version token");
    m_vertex = kind == kVertexVersionBase;
    // The low word holds the major version above the minor: 0x0104 means 1.4.
    m_major = (version >> 8) & 0xFF;
    m_minor = version & 0xFF;
    const bool known = m_vertex ? ((m_major == 1 && m_minor <= 1) ||
                                   ((m_major == 2 || m_major == 3) && (m_minor == 0 || m_minor == 1)))
                                : ((m_major == 1 && m_minor >= 1 && m_minor <= 4) ||
                                   ((m_major == 2 || m_major == 3) && (m_minor == 0 || m_minor == 1)));
    if (!known)
        return Fail(std::string(m_vertex ? "vertex" : "pixel") + " shader version " + std::to_string(m_major) + "." +
                    std::to_string(m_minor));
    // The sizes of the float constant banks differ by stage and model. Register and Define check
    // against this limit, and relative addresses are clamped to it.
    m_constLimit = m_vertex ? 256 : (m_major == 3 ? 224 : m_major == 2 ? 32 : 8);
    m_out = {};
    m_out.vertex = m_vertex;
    m_out.major = m_major;
    m_out.minor = m_minor;

    bool ended = false;
    while (m_pos < m_count)
    {
        const uint32_t token = m_tokens[m_pos++];
        if (token == kEndToken)
        {
            ended = true;
            break;
        }
        if (!ReadInstruction(token))
            return false;
    }
    if (!ended)
        return Fail("no end token");
    // An open block at this point would leave the braces of the generated GLSL unbalanced.
    if (!m_blocks.empty())
        return Fail("a block is not closed");
    for (uint32_t label : m_labelsCalled)
        if (!m_labelsDefined.count(label))
            return Fail("call of the undefined label l" + std::to_string(label));
    if (m_functionOpen)
        m_body += "}\n";
    // Relative addressing can reach any register, so the full bank is declared then; otherwise the
    // array ends at the highest constant used or defined.
    m_out.floatConstants = m_relativeConst ? m_constLimit : m_maxConst;
    m_out.intConstants = m_maxInt;
    m_out.boolConstants = m_maxBool;
    // Includes the version and end tokens, so a caller learns the length of the shader even if
    // more words follow it in the buffer.
    m_out.tokenCount = m_pos;
    m_out.source = Finish();
    return true;
}
} // namespace

// Runs one translation with fresh state. The error is cleared first because Fail does not
// overwrite an existing reason, and on failure the output is reset so that no half-built result
// reaches the caller.
bool ShaderTranslator::Translate(const uint32_t* tokens, size_t count, ShaderTranslation& out, std::string& error)
{
    error.clear();
    Translator translator(tokens, count, out, error);
    if (translator.Run())
        return true;
    out = {};
    return false;
}
} // namespace platform::gl
