#pragma once

// Our assembler of Direct3D 9 shader assembly text (vs_1_1 to vs_3_0, ps_1_1 to ps_3_0) into the
// compiled token streams the client loads, for tests and for the sample data set.
//
// The text is one instruction a line: a version line ("vs_3_0", "ps_2_0", ...) first, then
// declarations, definitions and instructions in the usual notation:
//   dcl_texcoord0 v1.xy        dcl_2d s0          def c0, 1.0, 0.5, 0, 1     defi i0, 3, 0, 1, 0
//   mad_sat r0.xyz, -r1.yzx, c[a0.x + 4], r2_bx2   (p0.x) add r0, r1, r2      if_lt r0.x, c0.y
//   texldp r0, v0, s1          loop aL, i0        callnz l1, !p0.y           +mov r0.a, t0 (co-issue)
// Comments start with "//" or ";". Register, swizzle and modifier names follow the Direct3D
// assembly language; comparisons are written as suffixes (_gt, _eq, _ge, _lt, _ne, _le).

#include <cstdint>
#include <string>
#include <vector>

namespace shaderasm
{
// False with "line N: reason" in `error` when the text cannot be assembled.
bool Assemble(const std::string& text, std::vector<uint32_t>& tokens, std::string& error);
} // namespace shaderasm
