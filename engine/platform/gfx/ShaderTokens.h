#pragma once

// The layout of Direct3D 9 compiled shader token streams (vertex shaders 1.1-3.0, pixel shaders
// 1.1-3.0), as the translator reads them and the assembler of tools/ writes them. A stream is a
// sequence of 32-bit words: a version token, instructions, and an end token.

#include <cstdint>

namespace platform::gl::shader
{
constexpr uint32_t kVertexVersionBase = 0xFFFE0000u;
constexpr uint32_t kPixelVersionBase = 0xFFFF0000u;
constexpr uint32_t kEndToken = 0x0000FFFFu;

constexpr uint32_t VertexVersion(uint32_t major, uint32_t minor)
{
    return kVertexVersionBase | (major << 8) | minor;
}
constexpr uint32_t PixelVersion(uint32_t major, uint32_t minor)
{
    return kPixelVersionBase | (major << 8) | minor;
}

// Instruction token: opcode in the low 16 bits, controls (comparison, texture-load variant) in
// bits 16-23, the number of following words in bits 24-27 (shader model 2 and later), the
// predicated flag in bit 28 and the co-issue flag of pixel shaders 1.x in bit 30.
constexpr uint32_t kOpcodeMask = 0xFFFFu;
constexpr uint32_t kControlShift = 16;
constexpr uint32_t kControlMask = 0xFFu << kControlShift;
constexpr uint32_t kLengthShift = 24;
constexpr uint32_t kLengthMask = 0xFu << kLengthShift;
constexpr uint32_t kPredicatedBit = 1u << 28;
constexpr uint32_t kCoIssueBit = 1u << 30;
// A comment carries its word count in bits 16-30 and is skipped.
constexpr uint32_t kCommentLengthShift = 16;
constexpr uint32_t kCommentLengthMask = 0x7FFFu << kCommentLengthShift;

enum Opcode : uint32_t
{
    kNop = 0,
    kMov = 1,
    kAdd = 2,
    kSub = 3,
    kMad = 4,
    kMul = 5,
    kRcp = 6,
    kRsq = 7,
    kDp3 = 8,
    kDp4 = 9,
    kMin = 10,
    kMax = 11,
    kSlt = 12,
    kSge = 13,
    kExp = 14,
    kLog = 15,
    kLit = 16,
    kDst = 17,
    kLrp = 18,
    kFrc = 19,
    kM4x4 = 20,
    kM4x3 = 21,
    kM3x4 = 22,
    kM3x3 = 23,
    kM3x2 = 24,
    kCall = 25,
    kCallNz = 26,
    kLoop = 27,
    kRet = 28,
    kEndLoop = 29,
    kLabel = 30,
    kDcl = 31,
    kPow = 32,
    kCrs = 33,
    kSgn = 34,
    kAbs = 35,
    kNrm = 36,
    kSinCos = 37,
    kRep = 38,
    kEndRep = 39,
    kIf = 40,
    kIfc = 41,
    kElse = 42,
    kEndIf = 43,
    kBreak = 44,
    kBreakc = 45,
    kMova = 46,
    kDefB = 47,
    kDefI = 48,
    kTexCoord = 64,
    kTexKill = 65,
    kTex = 66,
    kTexBem = 67,
    kTexBemL = 68,
    kTexReg2Ar = 69,
    kTexReg2Gb = 70,
    kTexM3x2Pad = 71,
    kTexM3x2Tex = 72,
    kTexM3x3Pad = 73,
    kTexM3x3Tex = 74,
    kTexM3x3Spec = 76,
    kTexM3x3VSpec = 77,
    kExpp = 78,
    kLogp = 79,
    kCnd = 80,
    kDef = 81,
    kTexReg2Rgb = 82,
    kTexDp3Tex = 83,
    kTexM3x2Depth = 84,
    kTexDp3 = 85,
    kTexM3x3 = 86,
    kTexDepth = 87,
    kCmp = 88,
    kBem = 89,
    kDp2Add = 90,
    kDsx = 91,
    kDsy = 92,
    kTexLdd = 93,
    kSetp = 94,
    kTexLdl = 95,
    kBreakp = 96,
    kPhase = 0xFFFD,
    kComment = 0xFFFE,
    kEnd = 0xFFFF,
};

// Texture-load variants in the controls of kTex.
constexpr uint32_t kTexProject = 1;
constexpr uint32_t kTexBias = 2;

// Comparisons in the controls of kIfc, kBreakc and kSetp.
enum Comparison : uint32_t
{
    kCmpGreater = 1,
    kCmpEqual = 2,
    kCmpGreaterEqual = 3,
    kCmpLess = 4,
    kCmpNotEqual = 5,
    kCmpLessEqual = 6,
};

// Parameter tokens (bit 31 set). Register number in bits 0-10; the register type is split into
// bits 28-30 (low three bits) and bits 11-12 (high two bits); bit 13 marks relative addressing.
constexpr uint32_t kParamBit = 1u << 31;
constexpr uint32_t kRegisterNumberMask = 0x7FFu;
constexpr uint32_t kRelativeBit = 1u << 13;
constexpr uint32_t RegisterType(uint32_t token)
{
    return ((token >> 28) & 7u) | ((token >> 8) & 0x18u);
}
constexpr uint32_t RegisterTypeBits(uint32_t type)
{
    return ((type & 7u) << 28) | ((type & 0x18u) << 8);
}

enum RegisterKind : uint32_t
{
    kRegTemp = 0,
    kRegInput = 1,
    kRegConst = 2,
    kRegAddress = 3, // vertex shaders; the same number is the texture register t of pixel shaders
    kRegTexture = 3,
    kRegRastOut = 4,   // oPos 0, oFog 1, oPts 2
    kRegAttrOut = 5,   // oD0, oD1
    kRegTexCrdOut = 6, // oT0-oT7; the same number is the output register o of vertex shaders 3.0
    kRegOutput = 6,
    kRegConstInt = 7,
    kRegColorOut = 8,
    kRegDepthOut = 9,
    kRegSampler = 10,
    kRegConst2 = 11,
    kRegConst3 = 12,
    kRegConst4 = 13,
    kRegConstBool = 14,
    kRegLoop = 15,
    kRegTempFloat16 = 16,
    kRegMisc = 17, // vPos 0, vFace 1
    kRegLabel = 18,
    kRegPredicate = 19,
};

// Destination parameters: write mask in bits 16-19 (x first), result modifiers in bits 20-23,
// shift scale (signed, pixel shaders 1.x) in bits 24-27.
constexpr uint32_t kWriteMaskShift = 16;
constexpr uint32_t kWriteMaskAll = 0xFu << kWriteMaskShift;
constexpr uint32_t kResultSaturate = 1u << 20;
constexpr uint32_t kResultPartialPrecision = 2u << 20;
constexpr uint32_t kResultCentroid = 4u << 20;
constexpr uint32_t kShiftShift = 24;

// Source parameters: swizzle in bits 16-23 (two bits per component, x first), modifier in bits
// 24-27.
constexpr uint32_t kSwizzleShift = 16;
constexpr uint32_t kSwizzleIdentity = 0xE4u; // x y z w
enum SourceModifier : uint32_t
{
    kSrcNone = 0,
    kSrcNegate = 1,
    kSrcBias = 2,
    kSrcBiasNegate = 3,
    kSrcSign = 4, // _bx2
    kSrcSignNegate = 5,
    kSrcComplement = 6,
    kSrcX2 = 7,
    kSrcX2Negate = 8,
    kSrcDivideZ = 9,
    kSrcDivideW = 10,
    kSrcAbs = 11,
    kSrcAbsNegate = 12,
    kSrcNot = 13,
};
constexpr uint32_t kSourceModifierShift = 24;

// The word after a declaration instruction: usage in bits 0-4 and usage index in bits 16-19 for
// inputs and outputs, the texture type in bits 27-30 for samplers.
constexpr uint32_t kUsageMask = 0x1Fu;
constexpr uint32_t kUsageIndexShift = 16;
constexpr uint32_t kUsageIndexMask = 0xFu << kUsageIndexShift;
constexpr uint32_t kTextureTypeShift = 27;
constexpr uint32_t kTextureTypeMask = 0xFu << kTextureTypeShift;
enum TextureType : uint32_t
{
    kTextureUnknown = 0,
    kTexture2D = 2,
    kTextureCube = 3,
    kTextureVolume = 4,
};

enum Usage : uint32_t
{
    kUsagePosition = 0,
    kUsageBlendWeight = 1,
    kUsageBlendIndices = 2,
    kUsageNormal = 3,
    kUsagePointSize = 4,
    kUsageTexCoord = 5,
    kUsageTangent = 6,
    kUsageBinormal = 7,
    kUsageTessFactor = 8,
    kUsagePositionT = 9,
    kUsageColor = 10,
    kUsageFog = 11,
    kUsageDepth = 12,
    kUsageSample = 13,
};
} // namespace platform::gl::shader
