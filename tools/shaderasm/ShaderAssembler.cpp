/*
 * Turns shader assembly text into a vector of 32-bit tokens in one pass, a line at a time.
 * Assemble feeds raw lines to a single Assembler, whose first non-blank line must be the version;
 * the major number then decides whether instructions carry a length and whether relative operands
 * take a second word. Line splits an instruction into name, suffixes and operands, Destination and
 * Source encode the operands through Register and Append, and Emit writes the result. Operand
 * words collect in a local vector first, so an instruction reaches the output only once all of it
 * has parsed. A failure stores one message and passes false up the chain.
 */
#include "ShaderAssembler.h"

#include "platform/gfx/ShaderTokens.h"

#include <cctype>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>

namespace shaderasm
{
namespace
{
using namespace platform::gl::shader;

// One mnemonic and its opcode. Several names may share an opcode, as texld, texldp and texldb do;
// Line then tells them apart by the control bits it sets from the name.
struct OpcodeName
{
    const char* name;
    uint32_t opcode;
    // Decides how the first operand is encoded: true sends it through Destination (write mask and
    // result modifiers), false through Source (swizzle and source modifiers). texkill counts as
    // true, so its only operand carries a write mask.
    bool dest;
};

// Names are lower case and hold no underscore, because Line compares them with the lowered text
// before the first underscore. dcl, def, defi and defb are absent since Line handles them before
// it searches here.
const OpcodeName kOpcodes[] = {
    {"nop", kNop, false},        {"mov", kMov, true},         {"add", kAdd, true},
    {"sub", kSub, true},         {"mad", kMad, true},         {"mul", kMul, true},
    {"rcp", kRcp, true},         {"rsq", kRsq, true},         {"dp3", kDp3, true},
    {"dp4", kDp4, true},         {"min", kMin, true},         {"max", kMax, true},
    {"slt", kSlt, true},         {"sge", kSge, true},         {"exp", kExp, true},
    {"log", kLog, true},         {"lit", kLit, true},         {"dst", kDst, true},
    {"lrp", kLrp, true},         {"frc", kFrc, true},         {"m4x4", kM4x4, true},
    {"m4x3", kM4x3, true},       {"m3x4", kM3x4, true},       {"m3x3", kM3x3, true},
    {"m3x2", kM3x2, true},       {"call", kCall, false},      {"callnz", kCallNz, false},
    {"loop", kLoop, false},      {"ret", kRet, false},        {"endloop", kEndLoop, false},
    {"label", kLabel, false},    {"pow", kPow, true},         {"crs", kCrs, true},
    {"sgn", kSgn, true},         {"abs", kAbs, true},         {"nrm", kNrm, true},
    {"sincos", kSinCos, true},   {"rep", kRep, false},        {"endrep", kEndRep, false},
    {"if", kIf, false},          {"else", kElse, false},      {"endif", kEndIf, false},
    {"break", kBreak, false},    {"mova", kMova, true},       {"texcoord", kTexCoord, true},
    {"texcrd", kTexCoord, true}, {"texkill", kTexKill, true}, {"tex", kTex, true},
    {"texld", kTex, true},       {"texldp", kTex, true},      {"texldb", kTex, true},
    {"texbem", kTexBem, true},   {"expp", kExpp, true},       {"logp", kLogp, true},
    {"cnd", kCnd, true},         {"cmp", kCmp, true},         {"bem", kBem, true},
    {"dp2add", kDp2Add, true},   {"dsx", kDsx, true},         {"dsy", kDsy, true},
    {"texldd", kTexLdd, true},   {"setp", kSetp, true},       {"texldl", kTexLdl, true},
    {"breakp", kBreakp, false},  {"phase", kPhase, false},
};

// The texture-address instructions of pixel shaders 1.x.
const OpcodeName kModelOneTextureOpcodes[] = {
    {"texbeml", kTexBemL, true},
    {"texreg2ar", kTexReg2Ar, true},
    {"texreg2gb", kTexReg2Gb, true},
    {"texreg2rgb", kTexReg2Rgb, true},
    {"texm3x2pad", kTexM3x2Pad, true},
    {"texm3x2tex", kTexM3x2Tex, true},
    {"texm3x2depth", kTexM3x2Depth, true},
    {"texm3x3pad", kTexM3x3Pad, true},
    {"texm3x3", kTexM3x3, true},
    {"texm3x3tex", kTexM3x3Tex, true},
    {"texm3x3spec", kTexM3x3Spec, true},
    {"texm3x3vspec", kTexM3x3VSpec, true},
    {"texdp3", kTexDp3, true},
    {"texdp3tex", kTexDp3Tex, true},
    {"texdepth", kTexDepth, true},
};

// Keyed by suffix without the underscore. The values go into the control bits of if, break and
// setp, where Line takes zero to mean that no comparison was given.
const std::map<std::string, uint32_t> kComparisons = {{"gt", kCmpGreater},      {"eq", kCmpEqual},
                                                      {"ge", kCmpGreaterEqual}, {"lt", kCmpLess},
                                                      {"ne", kCmpNotEqual},     {"le", kCmpLessEqual}};

// Keyed by the usage name without its index: Declaration strips trailing digits before the lookup,
// so texcoord1 is found as texcoord.
const std::map<std::string, uint32_t> kUsages = {{"position", kUsagePosition},
                                                 {"blendweight", kUsageBlendWeight},
                                                 {"blendindices", kUsageBlendIndices},
                                                 {"normal", kUsageNormal},
                                                 {"psize", kUsagePointSize},
                                                 {"texcoord", kUsageTexCoord},
                                                 {"tangent", kUsageTangent},
                                                 {"binormal", kUsageBinormal},
                                                 {"tessfactor", kUsageTessFactor},
                                                 {"positiont", kUsagePositionT},
                                                 {"color", kUsageColor},
                                                 {"fog", kUsageFog},
                                                 {"depth", kUsageDepth},
                                                 {"sample", kUsageSample}};

std::string Lower(std::string s)
{
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Strips white space at both ends, including the carriage return that getline leaves on lines
// ending in CR LF. Text of nothing but white space gives an empty string.
std::string Trim(const std::string& s)
{
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a])))
        ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1])))
        --b;
    return s.substr(a, b - a);
}

// Accepts decimal digits only, with no sign or spaces. On failure the value may already hold the
// digits read so far ("12x" leaves 12), so callers must not use it then.
bool ParseUnsigned(const std::string& s, uint32_t& value)
{
    // Nine digits reach at most 999999999, which fits in 32 bits, so the multiplication below
    // cannot overflow.
    if (s.empty() || s.size() > 9)
        return false;
    value = 0;
    for (char c : s)
    {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        value = value * 10 + uint32_t(c - '0');
    }
    return true;
}

// Holds the state that lasts from one line to the next: the output, the version and the last
// error. Call Line for each line in order, stop at the first false, and call Finish once at the
// end.
class Assembler
{
public:
    explicit Assembler(std::vector<uint32_t>& out) : m_out(out) {}
    bool Line(const std::string& line);
    bool Finish();
    // Set by Fail and meaningful only after a method has returned false. It holds the bare reason;
    // Assemble puts the line number in front.
    std::string error;

private:
    // Returns false so that a caller can record the reason and leave in one statement. The helpers
    // below follow the same convention, and their callers pass false on without replacing the
    // message.
    bool Fail(const std::string& e)
    {
        error = e;
        return false;
    }
    bool Version(const std::string& word);
    bool Register(std::string text, uint32_t& type, uint32_t& num, std::string& relative);
    bool RelativeToken(const std::string& text, uint32_t& token);
    bool Append(uint32_t token, const std::string& relative, std::vector<uint32_t>& words);
    bool Destination(const std::string& text, uint32_t modifiers, std::vector<uint32_t>& words);
    bool Source(const std::string& text, std::vector<uint32_t>& words);
    bool Declaration(const std::string& suffix, const std::vector<std::string>& operands);
    bool Definition(uint32_t op, const std::vector<std::string>& operands);
    void Emit(uint32_t instruction, const std::vector<uint32_t>& words);

    // The caller's vector, held by reference, so it must outlive the Assembler.
    std::vector<uint32_t>& m_out;
    bool m_haveVersion = false;
    bool m_vertex = false;
    // Zero until Version has run. Append and Emit read the major number, which is why no
    // instruction may be encoded before the version line.
    uint32_t m_major = 0, m_minor = 0;
};

// Takes the whole trimmed line, which must be exactly six characters with one digit each for major
// and minor: "vs_3_0" gives a vertex shader, 3 and 0. Its token is the first in the stream.
bool Assembler::Version(const std::string& word)
{
    const std::string w = Lower(word);
    if (w.size() != 6 || (w.compare(0, 3, "vs_") != 0 && w.compare(0, 3, "ps_") != 0) || w[4] != '_' ||
        !std::isdigit(static_cast<unsigned char>(w[3])) || !std::isdigit(static_cast<unsigned char>(w[5])))
        return Fail("the first line is no version (vs_3_0, ps_2_0, ...)");
    m_vertex = w[0] == 'v';
    m_major = uint32_t(w[3] - '0');
    m_minor = uint32_t(w[5] - '0');
    m_out.push_back(m_vertex ? VertexVersion(m_major, m_minor) : PixelVersion(m_major, m_minor));
    m_haveVersion = true;
    return true;
}

// "r3", "c[a0.x + 2]", "c2[aL]", "oPos", "oT1", "o[aL]", "vPos", ...
bool Assembler::Register(std::string text, uint32_t& type, uint32_t& num, std::string& relative)
{
    // Splits the text into a base name and an optional bracketed index. Type and number come from
    // the base; the index adds a constant to the number and may leave an address register in
    // relative, which stays empty for a direct access.
    relative.clear();
    const size_t bracket = text.find('[');
    std::string index;
    if (bracket != std::string::npos)
    {
        const size_t close = text.find(']', bracket);
        // The closing bracket must be the last character, so callers have to remove a write mask,
        // swizzle or modifier before they pass the text in.
        if (close == std::string::npos || close + 1 != text.size())
            return Fail("unbalanced brackets in " + text);
        index = Trim(text.substr(bracket + 1, close - bracket - 1));
        text = text.substr(0, bracket);
    }
    const std::string lower = Lower(text);
    num = 0;
    struct Named
    {
        const char* name;
        uint32_t type, num;
    };
    // Registers whose names end in no number. oPos, oFog and oPts share one register type and
    // differ only by number, as do vPos and vFace.
    static const Named kNamed[] = {{"opos", kRegRastOut, 0},    {"ofog", kRegRastOut, 1}, {"opts", kRegRastOut, 2},
                                   {"odepth", kRegDepthOut, 0}, {"al", kRegLoop, 0},      {"vpos", kRegMisc, 0},
                                   {"vface", kRegMisc, 1}};
    bool found = false;
    for (const Named& n : kNamed)
        if (lower == n.name)
        {
            type = n.type;
            num = n.num;
            found = true;
        }
    if (!found)
    {
        struct Prefix
        {
            const char* prefix;
            uint32_t type;
        };
        const Prefix kPrefixes[] = {
            {"od", kRegAttrOut}, {"ot", kRegTexCrdOut}, {"oc", kRegColorOut}, {"o", kRegOutput},    {"r", kRegTemp},
            {"v", kRegInput},    {"c", kRegConst},      {"i", kRegConstInt},  {"b", kRegConstBool}, {"s", kRegSampler},
            {"l", kRegLabel},    {"p", kRegPredicate},  {"a", kRegAddress},   {"t", kRegTexture}};
        // A prefix counts only if the rest of the name is a number, so "ot1" cannot be taken for
        // an "o" register: that would leave "t1". A bare prefix is accepted only with a bracketed
        // index, as in "c[5]" or "o[aL]", and then starts from number 0.
        for (const Prefix& p : kPrefixes)
        {
            const size_t n = std::strlen(p.prefix);
            if (lower.compare(0, n, p.prefix) != 0)
                continue;
            const std::string digits = lower.substr(n);
            if (digits.empty() && !index.empty())
                num = 0;
            else if (!ParseUnsigned(digits, num))
                continue;
            type = p.type;
            found = true;
            break;
        }
    }
    if (!found)
        return Fail("unknown register " + text);
    // The number shares a word with the type, mask and modifier bits, so a larger one would spill
    // into them. The same limit is tested again after the index has been added.
    if (num > kRegisterNumberMask)
        return Fail("register number too large in " + text);
    if (index.empty())
        return true;
    // "a0.x + 4", "aL", "4 + aL", "aL + 4"
    std::string rest;
    // Removing inner spaces first lets "a0.x + 4" split into exactly "a0.x" and "4"; ParseUnsigned
    // would reject a part with a space in it.
    for (char c : index)
        if (!std::isspace(static_cast<unsigned char>(c)))
            rest += c;
    std::string reg;
    uint32_t offset = 0;
    std::stringstream parts(rest);
    std::string part;
    // Parts may come in either order. Numbers add up, and the one part that is not a number
    // becomes the address register: "c2[aL + 4]" gives number 6 and relative "aL". Only plus
    // separates parts, so "a0.x-1" stays whole and RelativeToken later refuses it.
    while (std::getline(parts, part, '+'))
    {
        uint32_t value = 0;
        if (ParseUnsigned(part, value))
            offset += value;
        else if (reg.empty())
            reg = part;
        else
            return Fail("two address registers in " + index);
    }
    if (reg.empty())
        num += offset; // "c[5]" is c5
    else
    {
        num += offset;
        relative = reg;
    }
    return num <= kRegisterNumberMask ? true : Fail("register number too large in " + text);
}

// Builds the word that names the address register. It is a parameter word of its own, with the
// chosen component held in the swizzle field.
bool Assembler::RelativeToken(const std::string& text, uint32_t& token)
{
    const std::string lower = Lower(text);
    if (lower == "al")
    {
        token = kParamBit | RegisterTypeBits(kRegLoop) | (kSwizzleIdentity << kSwizzleShift);
        return true;
    }
    if (lower.size() == 4 && lower.compare(0, 3, "a0.") == 0 && std::strchr("xyzw", lower[3]))
    {
        const uint32_t c = uint32_t(std::strchr("xyzw", lower[3]) - "xyzw");
        // Repeats the two-bit component in all four swizzle slots: y is 1, giving 1 + 4 + 16 + 64
        // = 0x55.
        token = kParamBit | RegisterTypeBits(kRegAddress) | ((c | c << 2 | c << 4 | c << 6) << kSwizzleShift);
        return true;
    }
    if (lower == "a0")
    {
        // Without a component the swizzle field stays zero, which is the same word as for a0.x.
        token = kParamBit | RegisterTypeBits(kRegAddress);
        return true;
    }
    return Fail("relative address " + text + " is neither a0.<c> nor aL");
}

// Appends the word for a written register, plus an address word where Append adds one. The
// modifiers must already be shifted into place, as they are only combined with the rest.
// Declarations and definitions pass 0.
bool Assembler::Destination(const std::string& text, uint32_t modifiers, std::vector<uint32_t>& words)
{
    std::string reg = text;
    uint32_t mask = 0xF;
    const size_t dot = text.rfind('.');
    // A dot with a closing bracket after it belongs to the index, as in "c[a0.x + 2]", and starts
    // no write mask. Without a mask all four components are written.
    if (dot != std::string::npos && text.find(']', dot) == std::string::npos)
    {
        reg = text.substr(0, dot);
        mask = 0;
        for (char c : Lower(text.substr(dot + 1)))
        {
            // The letter set is chosen per character, x or r being bit 0 and w or a bit 3; "xz"
            // gives 1 + 4 = 5. strchr also matches the terminating zero, hence the extra test for
            // a zero character.
            const char* letters = std::strchr("xyzw", c) ? "xyzw" : "rgba";
            const char* at = std::strchr(letters, c);
            if (!at || c == '\0')
                return Fail("bad write mask in " + text);
            mask |= 1u << (at - letters);
        }
        if (mask == 0)
            return Fail("empty write mask in " + text);
    }
    uint32_t type = 0, num = 0;
    std::string relative;
    if (!Register(reg, type, num, relative))
        return false;
    return Append(kParamBit | RegisterTypeBits(type) | num | (mask << kWriteMaskShift) | modifiers, relative, words);
}

// Peels the operand from the outside in: leading "1-", "-" and "!", then abs(), then swizzle and
// suffix, until only a register is left for Register. The order of the steps matters, since each
// one expects the earlier ones to have shortened the text.
bool Assembler::Source(const std::string& input, std::vector<uint32_t>& words)
{
    std::string text = Trim(input);
    uint32_t modifier = kSrcNone;
    bool negate = false, complement = false, logicalNot = false;
    if (text.compare(0, 2, "1-") == 0)
    {
        complement = true;
        text = Trim(text.substr(2));
    }
    if (!text.empty() && text[0] == '-')
    {
        negate = true;
        text = Trim(text.substr(1));
    }
    if (!text.empty() && text[0] == '!')
    {
        logicalNot = true;
        text = Trim(text.substr(1));
    }
    // abs(r0) is the same as r0_abs.
    std::string suffix;
    if (Lower(text).compare(0, 4, "abs(") == 0 && text.back() == ')')
    {
        // Drops the four characters of "abs(" and the closing bracket: "abs(r0)" has 7 characters,
        // so 2 remain, "r0". Setting the suffix here makes a further suffix such as _bx2 an error.
        text = text.substr(4, text.size() - 5);
        suffix = "abs";
    }
    std::string swizzleText;
    const size_t close = text.rfind(']');
    const size_t dot = text.rfind('.');
    // Only a dot behind the closing bracket starts a swizzle, so the one in "c[a0.x + 4]" stays
    // with the index.
    if (dot != std::string::npos && (close == std::string::npos || dot > close))
    {
        swizzleText = text.substr(dot + 1);
        text = text.substr(0, dot);
    }
    const size_t underscore = text.rfind('_');
    if (underscore != std::string::npos && (close == std::string::npos || underscore > close))
    {
        if (!suffix.empty())
            return Fail("two source modifiers on " + input);
        suffix = Lower(text.substr(underscore + 1));
        text = text.substr(0, underscore);
    }
    // The swizzle may also follow the modifier ("r0_bx2.xy" or "r0.xy_bx2").
    const size_t underscoreSwizzle = swizzleText.find('_');
    // For "r0.xy_bx2" the cut at the dot left "xy_bx2" as the swizzle, so the modifier is split
    // off here. For "r0_bx2.xy" the step above has already found it.
    if (underscoreSwizzle != std::string::npos)
    {
        if (!suffix.empty())
            return Fail("two source modifiers on " + input);
        suffix = Lower(swizzleText.substr(underscoreSwizzle + 1));
        swizzleText = swizzleText.substr(0, underscoreSwizzle);
    }
    // The word has a single modifier field, so a combination is possible only where it has a code
    // of its own. None is used here for a complement with a negation or a suffix.
    if (complement && (negate || !suffix.empty()))
        return Fail("1- combined with another modifier on " + input);
    if (complement)
        modifier = kSrcComplement;
    else if (logicalNot)
        modifier = kSrcNot;
    else if (suffix.empty())
        modifier = negate ? kSrcNegate : kSrcNone;
    else if (suffix == "bias")
        modifier = negate ? kSrcBiasNegate : kSrcBias;
    else if (suffix == "bx2")
        modifier = negate ? kSrcSignNegate : kSrcSign;
    else if (suffix == "x2")
        modifier = negate ? kSrcX2Negate : kSrcX2;
    else if (suffix == "abs")
        modifier = negate ? kSrcAbsNegate : kSrcAbs;
    else if ((suffix == "dz" || suffix == "db") && !negate)
        modifier = kSrcDivideZ;
    else if ((suffix == "dw" || suffix == "da") && !negate)
        modifier = kSrcDivideW;
    else
        return Fail("unknown source modifier _" + suffix + " on " + input);
    uint32_t swizzle = kSwizzleIdentity;
    if (!swizzleText.empty())
    {
        const std::string s = Lower(swizzleText);
        if (s.size() > 4)
            return Fail("bad swizzle in " + input);
        uint32_t comps[4] = {};
        for (size_t k = 0; k < 4; ++k)
        {
            // A short swizzle repeats its last letter: ".w" reads as wwww and ".xy" as xyyy. The
            // string cannot be empty here, so size minus one does not wrap.
            const char c = s[std::min(k, s.size() - 1)];
            const char* letters = std::strchr("xyzw", c) ? "xyzw" : "rgba";
            const char* at = std::strchr(letters, c);
            if (!at || c == '\0')
                return Fail("bad swizzle in " + input);
            comps[k] = uint32_t(at - letters);
        }
        // Two bits per component with the first lowest: "yzxw" is 1 + (2 << 2) + (0 << 4) + (3 <<
        // 6) = 0xC9.
        swizzle = comps[0] | comps[1] << 2 | comps[2] << 4 | comps[3] << 6;
    }
    uint32_t type = 0, num = 0;
    std::string relative;
    if (!Register(text, type, num, relative))
        return false;
    return Append(kParamBit | RegisterTypeBits(type) | num | (swizzle << kSwizzleShift) |
                      (modifier << kSourceModifierShift),
                  relative, words);
}

// A parameter word, marked relative and followed by its address register word (shader model 2
// and later; model 1 addresses through a0.x without one) when it has one.
bool Assembler::Append(uint32_t token, const std::string& relative, std::vector<uint32_t>& words)
{
    // The address register is checked before anything is appended, so a bad one leaves the words
    // untouched. The check also runs for model 1, although its word is then dropped.
    uint32_t relToken = 0;
    if (!relative.empty())
    {
        token |= kRelativeBit;
        if (!RelativeToken(relative, relToken))
            return false;
    }
    words.push_back(token);
    if (!relative.empty() && m_major >= 2)
        words.push_back(relToken);
    return true;
}

// Encodes a usage or texture type word followed by the register as a destination. A plain "dcl"
// without suffix leaves only the parameter bit in the first word.
bool Assembler::Declaration(const std::string& suffix, const std::vector<std::string>& operands)
{
    if (operands.size() != 1)
        return Fail("dcl takes one register");
    uint32_t usageToken = kParamBit;
    const std::string s = Lower(suffix);
    if (s == "2d" || s == "cube" || s == "volume")
        usageToken |= (s == "2d" ? kTexture2D : s == "cube" ? kTextureCube : kTextureVolume) << kTextureTypeShift;
    else if (!s.empty())
    {
        // Separates the name from its index: "texcoord1" becomes "texcoord" and 1, and a name
        // without digits has index 0. An index above 15 is refused.
        size_t digits = s.size();
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(s[digits - 1])))
            --digits;
        const auto usage = kUsages.find(s.substr(0, digits));
        uint32_t index = 0;
        if (usage == kUsages.end() || (digits < s.size() && !ParseUnsigned(s.substr(digits), index)) || index > 15)
            return Fail("unknown declaration dcl_" + suffix);
        usageToken |= usage->second | (index << kUsageIndexShift);
    }
    std::vector<uint32_t> words{usageToken};
    if (!Destination(operands[0], 0, words))
        return false;
    Emit(kDcl, words);
    return true;
}

// Writes the register word followed by raw values, one for defb and four for def and defi. The
// values carry no parameter bit: a float is stored as its bit pattern, an integer in two's
// complement, so -1 becomes 0xFFFFFFFF.
bool Assembler::Definition(uint32_t op, const std::vector<std::string>& operands)
{
    const size_t values = op == kDefB ? 1 : 4;
    if (operands.size() != values + 1)
        return Fail("the definition needs a register and " + std::to_string(values) + " values");
    std::vector<uint32_t> words;
    if (!Destination(operands[0], 0, words))
        return false;
    for (size_t k = 1; k < operands.size(); ++k)
    {
        const std::string v = Lower(operands[k]);
        uint32_t word = 0;
        if (op == kDefB)
        {
            if (v != "true" && v != "false")
                return Fail("defb takes true or false");
            word = v == "true" ? 1 : 0;
        }
        else
        {
            char* end = nullptr;
            if (op == kDef)
            {
                const float f = std::strtof(v.c_str(), &end);
                std::memcpy(&word, &f, sizeof(word));
            }
            else
                word = uint32_t(int32_t(std::strtol(v.c_str(), &end, 10)));
            // The whole operand must be consumed, so "1.5" fails for defi. Empty text needs its
            // own test because the parser then stops at once on the terminating zero, which would
            // look like success.
            if (v.empty() || *end != '\0')
                return Fail("bad value " + operands[k]);
        }
        words.push_back(word);
    }
    Emit(op, words);
    return true;
}

void Assembler::Emit(uint32_t instruction, const std::vector<uint32_t>& words)
{
    // The length counts the words after the instruction word, address words included, so it can
    // only be set once all operands are encoded. Model 1 instructions carry none.
    if (m_major >= 2)
        instruction |= uint32_t(words.size()) << kLengthShift;
    m_out.push_back(instruction);
    m_out.insert(m_out.end(), words.begin(), words.end());
}

// Splits at commas outside brackets. Blank text gives no operands, but a trailing comma yields a
// last empty one, so "mov r0," fails at the register lookup instead of passing as shorter input.
std::vector<std::string> SplitOperands(const std::string& text)
{
    std::vector<std::string> out;
    std::string current;
    int depth = 0;
    for (char c : text)
    {
        if (c == '[')
            ++depth;
        else if (c == ']')
            --depth;
        if (c == ',' && depth == 0)
        {
            out.push_back(Trim(current));
            current.clear();
        }
        else
            current += c;
    }
    if (!Trim(current).empty() || !out.empty())
        out.push_back(Trim(current));
    return out;
}

// Handles one source line from comment removal to Emit. Blank and comment lines succeed without
// output, even ahead of the version line.
bool Assembler::Line(const std::string& raw)
{
    std::string line = raw;
    for (const char* marker : {"//", ";"})
        if (const size_t at = line.find(marker); at != std::string::npos)
            line = line.substr(0, at);
    line = Trim(line);
    if (line.empty())
        return true;
    if (!m_haveVersion)
        return Version(line);

    uint32_t flags = 0;
    std::string predicate;
    // The co-issue sign is looked for before the predicate, so a line with both must be written
    // "+(p0.x) ...".
    if (line[0] == '+')
    {
        flags |= kCoIssueBit;
        line = Trim(line.substr(1));
    }
    if (line[0] == '(')
    {
        const size_t close = line.find(')');
        if (close == std::string::npos)
            return Fail("unclosed predicate");
        predicate = Trim(line.substr(1, close - 1));
        line = Trim(line.substr(close + 1));
        flags |= kPredicatedBit;
    }
    size_t space = 0;
    while (space < line.size() && !std::isspace(static_cast<unsigned char>(line[space])))
        ++space;
    const std::string word = line.substr(0, space);
    const std::vector<std::string> operands = SplitOperands(Trim(line.substr(space)));

    // The name: an opcode, then modifier or comparison suffixes.
    std::vector<std::string> parts;
    {
        std::stringstream ss(word);
        std::string part;
        while (std::getline(ss, part, '_'))
            parts.push_back(part);
    }
    std::string name = Lower(parts.empty() ? word : parts[0]);
    // Declarations and definitions leave here because their suffixes and values follow other
    // rules. The declaration suffix is taken from the whole word, not from the split parts.
    if (name == "dcl")
        return Declaration(word.size() > 4 ? word.substr(4) : std::string(), operands);
    if (name == "def" || name == "defi" || name == "defb")
        return Definition(name == "def" ? kDef : name == "defi" ? kDefI : kDefB, operands);

    const OpcodeName* op = nullptr;
    for (const OpcodeName& o : kOpcodes)
        if (name == o.name)
            op = &o;
    for (const OpcodeName& o : kModelOneTextureOpcodes)
        if (name == o.name)
            op = &o;
    if (!op)
        return Fail("unknown instruction " + word);
    // Control bits come either from the name (projected or biased texture load) or from a
    // comparison suffix below.
    uint32_t controls = 0;
    if (name == "texldp")
        controls = kTexProject;
    else if (name == "texldb")
        controls = kTexBias;
    uint32_t destModifiers = 0;
    uint32_t opcode = op->opcode;
    for (size_t k = 1; k < parts.size(); ++k)
    {
        const std::string p = Lower(parts[k]);
        if (const auto cmp = kComparisons.find(p); cmp != kComparisons.end())
        {
            // With a comparison, if and break become separate opcodes, while setp keeps its own.
            // Once changed, the opcode matches none of these, so a second comparison on if or
            // break is refused.
            if (opcode == kIf)
                opcode = kIfc;
            else if (opcode == kBreak)
                opcode = kBreakc;
            else if (opcode != kSetp)
                return Fail("a comparison on " + name);
            controls = cmp->second;
        }
        else if (p == "sat")
            destModifiers |= kResultSaturate;
        else if (p == "pp")
            destModifiers |= kResultPartialPrecision;
        else if (p == "centroid")
            destModifiers |= kResultCentroid;
        else if (p == "x2" || p == "x4" || p == "x8" || p == "d2" || p == "d4" || p == "d8")
        {
            // Powers of two in a four-bit two's complement field: x8 is 3, while d2 is -1, stored
            // as 15, and d8 is -3, stored as 13.
            static const std::map<std::string, uint32_t> kShift = {{"x2", 1},  {"x4", 2},  {"x8", 3},
                                                                   {"d2", 15}, {"d4", 14}, {"d8", 13}};
            destModifiers |= kShift.at(p) << kShiftShift;
        }
        else
            return Fail("unknown suffix _" + parts[k] + " on " + name);
    }
    if (opcode == kSetp && controls == 0)
        return Fail("setp needs a comparison");

    // Words are collected in stream order: destination, predicate, then sources. The predicate is
    // encoded like a source, so it accepts "!" and a swizzle.
    std::vector<uint32_t> words;
    size_t first = 0;
    if (op->dest)
    {
        if (operands.empty())
            return Fail(name + " needs a destination");
        if (!Destination(operands[0], destModifiers, words))
            return false;
        first = 1;
    }
    else if (destModifiers)
        return Fail("result modifiers on " + name);
    if (!predicate.empty() && !Source(predicate, words))
        return false;
    for (size_t k = first; k < operands.size(); ++k)
        if (!Source(operands[k], words))
            return false;
    Emit(opcode | (controls << kControlShift) | flags, words);
    return true;
}

// Closes the stream with the end token. Text that held only blanks or comments fails here, since
// no line was ever read as a version.
bool Assembler::Finish()
{
    if (!m_haveVersion)
        return Fail("no version line");
    m_out.push_back(kEndToken);
    return true;
}
} // namespace

// Clears both outputs first, so results of an earlier call do not remain, and empties the tokens
// again on failure so that no partial stream gets out.
bool Assemble(const std::string& text, std::vector<uint32_t>& tokens, std::string& error)
{
    tokens.clear();
    error.clear();
    Assembler assembler(tokens);
    std::stringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line))
    {
        // Counts blank and comment lines too, so the number matches the one a text editor shows.
        ++number;
        if (!assembler.Line(line))
        {
            error = "line " + std::to_string(number) + ": " + assembler.error;
            tokens.clear();
            return false;
        }
    }
    if (!assembler.Finish())
    {
        // This failure belongs to the text as a whole, so the message has no line number.
        error = assembler.error;
        tokens.clear();
        return false;
    }
    return true;
}
} // namespace shaderasm
