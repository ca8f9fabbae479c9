/*
 * Checks the assembler by comparing whole token streams and exact error messages with expected
 * values written out by hand. Two helpers wrap the library call, one for text that must assemble
 * and one for text that must fail. The first three tests cover encoding for different shader
 * models, and the last runs a table of faulty inputs.
 */
#include "ShaderAssembler.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// On failure this reports the assembler's message and returns the emptied vector, so the caller's
// comparison fails as well.
std::vector<uint32_t> Assemble(const std::string& text)
{
    std::vector<uint32_t> tokens;
    std::string error;
    EXPECT_TRUE(shaderasm::Assemble(text, tokens, error)) << error;
    return tokens;
}

// Also checks that a failed call leaves no tokens behind, so each error case tests that rule too.
std::string ErrorOf(const std::string& text)
{
    std::vector<uint32_t> tokens;
    std::string error;
    EXPECT_FALSE(shaderasm::Assemble(text, tokens, error));
    EXPECT_TRUE(tokens.empty());
    return error;
}

// Copies the bits, matching how def stores its values, so expected words can be written as
// readable floats.
uint32_t FloatWord(float f)
{
    uint32_t w;
    std::memcpy(&w, &f, 4);
    return w;
}

// In the add, 0x81C90002 is -r2.yzxw: modifier 1, swizzle 0xC9, register 2. The relative constant
// takes two words, which raises the length in 0x04000002 to 4.
TEST(ShaderAssembler, WritesVersionInstructionsAndEnd)
{
    const std::vector<uint32_t> tokens = Assemble("vs_3_0\n"
                                                  "dcl_position v0\n"
                                                  "dcl_texcoord1 o2.xy\n"
                                                  "mov o0, v0 // the position\n"
                                                  "add_sat r1.xz, -r2.yzxw, c[a0.x + 4]\n");
    const std::vector<uint32_t> expected = {
        0xFFFE0300u, 0x0200001Fu, 0x80000000u, 0x900F0000u,              // dcl_position v0
        0x0200001Fu, 0x80010005u, 0xE0030002u,                           // dcl_texcoord1 o2.xy
        0x02000001u, 0xE00F0000u, 0x90E40000u,                           // mov o0, v0
        0x04000002u, 0x80150001u, 0x81C90002u, 0xA0E42004u, 0xB0000000u, // add_sat ... c[a0.x + 4]
        0x0000FFFFu,
    };
    EXPECT_EQ(tokens, expected);
}

// The low instruction words, such as 0x00000005 for mul, show the missing length. The _x2 suffix
// adds 1 << 24 to the destination, giving 0x810F0000, and the plus sign sets 0x40000000 on mov.
TEST(ShaderAssembler, ModelOneInstructionsCarryNoLength)
{
    const std::vector<uint32_t> tokens = Assemble("ps_1_1\ntex t0\nmul_x2 r0, t0_bx2, 1-v0\n+mov r0.a, t0\n");
    const std::vector<uint32_t> expected = {0xFFFF0101u, 0x00000042u, 0xB00F0000u, 0x00000005u,
                                            0x810F0000u, 0xB4E40000u, 0x96E40000u, 0x40000001u,
                                            0x80080000u, 0xB0E40000u, 0x0000FFFFu};
    EXPECT_EQ(tokens, expected);
}

// In 0x14010042 the length is 4, for destination, predicate and two sources; 0x10000000 marks the
// predicate and 0x00010000 the projection. The predicate word 0xBD551000 comes before the sources.
TEST(ShaderAssembler, DefinitionsComparisonsPredicatesAndSamplers)
{
    const std::vector<uint32_t> tokens = Assemble("ps_3_0\n"
                                                  "def c1, 1.5, -2, 0, 0.25\n"
                                                  "defi i0, 3, -1, 2, 0\n"
                                                  "defb b2, true\n"
                                                  "dcl_2d s3\n"
                                                  "setp_ge p0.xy, r0, c1\n"
                                                  "(!p0.y) texldp r1, v0, s3\n"
                                                  "if_lt r0.x, c1.w\n"
                                                  "endif\n");
    const std::vector<uint32_t> expected = {
        0xFFFF0300u,
        0x05000051u,
        0xA00F0001u,
        FloatWord(1.5f),
        FloatWord(-2.0f),
        0u,
        FloatWord(0.25f),
        0x05000030u,
        0xF00F0000u,
        3u,
        0xFFFFFFFFu,
        2u,
        0u,
        0x0200002Fu,
        0xE00F0802u,
        1u,
        0x0200001Fu,
        0x90000000u,
        0xA00F0803u,
        0x0303005Eu,
        0xB0031000u,
        0x80E40000u,
        0xA0E40001u,
        0x14010042u,
        0x800F0001u,
        0xBD551000u,
        0x90E40000u,
        0xA0E40803u,
        0x02040029u,
        0x80000000u,
        0xA0FF0001u,
        0x0000002Bu,
        0x0000FFFFu,
    };
    EXPECT_EQ(tokens, expected);
}

// The messages are compared in full, so rewording one in the assembler means changing it here. The
// r0.q case has a blank line ahead of it to prove that such lines are counted, and the empty text
// expects no line prefix.
TEST(ShaderAssembler, ReportsTheLineOfAFault)
{
    const struct
    {
        const char* text;
        const char* error;
    } cases[] = {
        {"mov r0, r1\n", "line 1: the first line is no version (vs_3_0, ps_2_0, ...)"},
        {"vs_2_0\nfoo r0, r1\n", "line 2: unknown instruction foo"},
        {"vs_2_0\n\nmov r0.q, r1\n", "line 3: bad write mask in r0.q"},
        {"ps_2_0\nmov r0, r1_bogus\n", "line 2: unknown source modifier _bogus on r1_bogus"},
        {"ps_2_0\nadd_lt r0, r1, r2\n", "line 2: a comparison on add"},
        {"ps_2_0\ndcl_banana v0\n", "line 2: unknown declaration dcl_banana"},
        {"ps_2_0\ndef c0, 1, 2, x, 4\n", "line 2: bad value x"},
        {"vs_3_0\nmov r0, q7\n", "line 2: unknown register q7"},
        {"", "no version line"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.text), c.error) << c.text;
}
} // namespace
