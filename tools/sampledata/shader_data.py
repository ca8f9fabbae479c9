"""The add-on shader effects' files of the sample set: the compiled shaders (written here as
assembly and turned into token streams by our shader assembler, tools/shaderasm), the flat
normal texture, the ground-cover tufts and the relief textures the sample terrain falls back to.

The shaders do what the passes need with the constants the passes set:
  depthshadowmap.vsc       light-space position of a shadow caster (world c20..c23, light c4..c7);
                           its depth goes to the R32F shadow map
  depthshadowmap(_noclip)  the depth, with or without dropping transparent texels (leaves)
  terrainbase              the terrain layer through its texture and splat (c24..c27, c28..c31),
                           a relief normal (s2), the sun (c1) with the shadow of both cascades
                           (s3, s6), the wet-ground tint (c90, s7) and the fog (c4..c6)
  objectsshadowmap,        buildings and characters: texture x colour (c0), sun and shadow (s2,
  shadowmap_fix            s3) over the ambient level c3, fog
  cimen                    ground-cover tufts turned by their instance angle and swayed by the
                           wind (c46, c48), cut out by the texture's alpha, lit and shadowed
  ekran.psc                the full-screen pass: sharpen by c20.x over the texel step c22.xy,
                           grey by c21.x / 5
"""
import os
import struct
import subprocess
import tempfile

SHADER = "d:/quor vuva/shader/qel/"
RELIEF = "d:/quor vuva/terrainmaps/qel_kabartma/"

# Light-space lookup shared by the lit pixel shaders: v4 and v5 are the positions in cascades 0
# and 1 (orthographic, w = 1); the fine cascade 1 is used inside its square. Leaves the lit
# fraction (0 in shadow, 1 lit) in r14.x. The depths run over the light's 300000 units: the
# ground's bias of 0.0001 is 30 units, so a character a few dozen units tall still shades it (the
# terrain is drawn into the maps pushed away from the light, so it does not shade itself); the
# buildings and characters, drawn into the maps as they stand, keep 450 units against shading
# their own faces.
_SHADOW = """
def c200, 0.5, -0.5, {bias}, 0.97
def c202, 1, 1, 1, 1
mad r10.xy, v5, c200, c200.x
texld r11, r10, s{fine}
add r11.y, v5.z, -c200.z
sge r11.z, r11.x, r11.y
mad r10.xy, v4, c200, c200.x
texld r12, r10, s{coarse}
add r12.y, v4.z, -c200.z
sge r12.z, r12.x, r12.y
max r13.x, v5_abs.x, v5_abs.y
add r13.x, r13.x, -c200.w
cmp r14.x, r13.x, r12.z, r11.z
"""

# Linear fog from the eye (c4 or c3) over c6.x..c6.y toward c5, on r0.rgb; v2 is the world
# position.
_FOG = """
add r8.xyz, v2, -{eye}
dp3 r8.x, r8, r8
rsq r8.x, r8.x
rcp r8.x, r8.x
add r8.y, c6.y, -r8.x
add r8.z, c6.y, -c6.x
rcp r8.z, r8.z
mul_sat r8.x, r8.y, r8.z
"""

DEPTH_VS = """vs_3_0
dcl_position v0
dcl_texcoord0 v1
dcl_position o0
dcl_texcoord0 o1
dcl_texcoord1 o2
m4x4 r0, v0, c20
m4x4 r1, r0, c4
mov o0, r1
mov o1, v1
mov o2, r1.z
"""

DEPTH_PS_NOCLIP = """ps_3_0
dcl_texcoord1 v1
mov oC0, v1
"""

DEPTH_PS = """ps_3_0
dcl_texcoord0 v0
dcl_texcoord1 v1
dcl_2d s0
def c200, -0.5, 0, 0, 0
texld r0, v0, s0
add r1, r0.a, c200.x
texkill r1
mov oC0, v1
"""

LIT_VS = """vs_3_0
dcl_position v0
dcl_normal v1
dcl_texcoord0 v2
dcl_position o0
dcl_texcoord0 o1
dcl_texcoord2 o2
dcl_texcoord3 o3
dcl_texcoord4 o4
dcl_texcoord5 o5
m4x4 r0, v0, c20
m4x4 o0, r0, c4
mov o1, v2
mov o2, r0
m3x3 o3.xyz, v1, c20
m4x4 o4, r0, c8
m4x4 o5, r0, c16
"""

LIT_PS = """ps_3_0
dcl_texcoord0 v0
dcl_texcoord2 v2
dcl_texcoord3 v3
dcl_texcoord4 v4
dcl_texcoord5 v5
dcl_2d s0
dcl_2d s2
dcl_2d s3
texld r0, v0, s0
nrm r4.xyz, v3
dp3_sat r5.x, r4, -c1
""" + _SHADOW.format(fine=3, coarse=2, bias=0.0015) + """
mul r5.x, r5.x, r14.x
mad_sat r6.rgb, c2, r5.x, c3
mul r0.rgb, r0, r6
mul r0, r0, c0
""" + _FOG.format(eye="c4") + """
lrp r0.rgb, r8.x, r0, c5
mov oC0, r0
"""

TERRAIN_VS = """vs_3_0
dcl_position v0
dcl_normal v1
dcl_position o0
dcl_texcoord0 o1
dcl_texcoord1 o2
dcl_texcoord2 o3
dcl_texcoord3 o4
dcl_texcoord4 o5
dcl_texcoord5 o6
m4x4 r0, v0, c20
m4x4 o0, r0, c4
m4x4 o1, r0, c24
m4x4 o2, r0, c28
mov o3, r0
mov o4, v1
m4x4 o5, r0, c8
m4x4 o6, r0, c16
"""

TERRAIN_PS = """ps_3_0
dcl_texcoord0 v0
dcl_texcoord1 v1
dcl_texcoord2 v2
dcl_texcoord3 v3
dcl_texcoord4 v4
dcl_texcoord5 v5
dcl_2d s0
dcl_2d s1
dcl_2d s2
dcl_2d s3
dcl_2d s6
dcl_2d s7
def c201, 2, -1, 0.35, 0
texld r0, v0, s0
texld r1, v1, s1
texld r2, v0, s2
mad r2.xyz, r2, c201.x, c201.y
mov r3.xyz, v3
mad r3.xy, r2, c200.x, r3
nrm r4.xyz, r3
dp3_sat r5.x, r4, -c1
""" + _SHADOW.format(fine=6, coarse=3, bias=0.0001) + """
mul r5.x, r5.x, r14.x
lrp r6.x, r5.x, c202.x, c14.x
mul r0.rgb, r0, r6.x
texld r7, v0, s7
mul r7.rgb, r0, r7
mul r7.w, c90.x, c201.z
lrp r0.rgb, r7.w, r7, r0
""" + _FOG.format(eye="c4") + """
lrp r0.rgb, r8.x, r0, c5
mov r0.a, r1.a
mov oC0, r0
"""

GRASS_VS = """vs_3_0
dcl_position v0
dcl_texcoord0 v1
dcl_texcoord1 v2
dcl_position o0
dcl_texcoord0 o1
dcl_texcoord2 o2
dcl_texcoord4 o4
dcl_texcoord5 o5
def c200, 0.00625, 0.01, 0, 1
sincos r0.xy, v2.w
mul r1.x, v0.x, r0.x
mad r1.x, -v0.y, r0.y, r1.x
mul r1.y, v0.x, r0.y
mad r1.y, v0.y, r0.x, r1.y
mov r1.z, v0.z
mov r1.w, c200.w
add r1.xyz, r1, v2
mad r2.x, v2.x, c200.y, c48.x
sincos r3.xy, r2.x
mul r2.y, v0.z, c200.x
mul r2.y, r2.y, c46.w
mad r1.x, r3.y, r2.y, r1.x
m4x4 o0, r1, c4
mov o1, v1
mov o2, r1
m4x4 o4, r1, c8
m4x4 o5, r1, c16
"""

GRASS_PS = """ps_3_0
dcl_texcoord0 v0
dcl_texcoord2 v2
dcl_texcoord4 v4
dcl_texcoord5 v5
dcl_2d s0
dcl_2d s1
dcl_2d s2
def c201, -0.5, 0, 0, 0
texld r0, v0, s0
add r1, r0.a, c201.x
texkill r1
""" + _SHADOW.format(fine=2, coarse=1, bias=0.0001) + """
lrp r14.x, c7.y, r14.x, c202.x
mov_sat r5.x, c1.z
mul r5.x, r5.x, r14.x
mad_sat r6.rgb, c2, r5.x, c0
mul r0.rgb, r0, r6
""" + _FOG.format(eye="c3") + """
lrp r8.x, c6.z, r8.x, c202.x
lrp r0.rgb, r8.x, r0, c5
mov oC0, r0
"""

SCREEN_PS = """ps_2_0
dcl t0.xy
dcl_2d s0
def c0, 1, 0, 0, 0
def c1, 0, 1, 0, 0
def c2, 4, 0.2, 0, 0
def c3, 0.299, 0.587, 0.114, 0
mul r7, c22, c0
mul r8, c22, c1
texld r0, t0, s0
add r1.xy, t0, r7
texld r1, r1, s0
add r2.xy, t0, -r7
texld r2, r2, s0
add r3.xy, t0, r8
texld r3, r3, s0
add r4.xy, t0, -r8
texld r4, r4, s0
add r1, r1, r2
add r1, r1, r3
add r1, r1, r4
mad r1, r0, c2.x, -r1
mad_sat r0, r1, c20.x, r0
dp3 r5.x, r0, c3
mul_sat r6.x, c21.x, c2.y
lrp r0.rgb, r6.x, r5.x, r0
mov oC0, r0
"""

SHADERS = {
    "depthshadowmap.vsc": DEPTH_VS,
    "terrainbase.vsc": TERRAIN_VS,
    "objectsshadowmap.vsc": LIT_VS,
    "shadowmap_fix.vsc": LIT_VS,
    "depthshadowmap.psc": DEPTH_PS,
    "depthshadowmap_noclip.psc": DEPTH_PS_NOCLIP,
    "terrainbase.psc": TERRAIN_PS,
    "objectsshadowmap.psc": LIT_PS,
    "shadowmap_fix.psc": LIT_PS,
    "cimen.vsc": GRASS_VS,
    "cimen.psc": GRASS_PS,
    "ekran.psc": SCREEN_PS,
}


def assemble(shaderasm, text):
    """The token stream of one assembly text, through our assembler."""
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "shader.asm")
        target = os.path.join(folder, "shader.bin")
        with open(source, "w", encoding="ascii") as f:
            f.write(text)
        subprocess.run([shaderasm, source, target], check=True)
        with open(target, "rb") as f:
            return f.read()


def dds(width, height, pixel):
    """An uncompressed 32-bit DDS picture; pixel(x, y) gives each texel as ARGB."""
    pixel_format = struct.pack("<II4sIIIII", 32, 0x41, b"\0\0\0\0", 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    header = struct.pack("<IIIIIII44x", 124, 0x100F, height, width, width * 4, 0, 0) + pixel_format
    header += struct.pack("<IIII4x", 0x1000, 0, 0, 0)
    body = bytearray()
    for y in range(height):
        for x in range(width):
            body += struct.pack("<I", pixel(x, y))
    return b"DDS " + header + bytes(body)


def _tuft(blade, tip):
    """A 32 x 32 tuft card: blades of the blade colour rising from the bottom, thinning upward,
    with the tip colour on the top quarter; transparent between them."""
    def pixel(x, y):
        height = 8 + (x * 7) % 22  # blade heights vary across the card
        if (x % 4) not in (1, 2) or y < 32 - height:
            return 0x00000000
        return tip if y < 32 - height + 4 else blade
    return dds(32, 32, pixel)


def _relief(period):
    """A normal map of ridges every `period` texels, their sides steep enough that the sun
    lights one and shades the other, as a rough ground shows close up."""
    def pixel(x, y):
        slope = ((x % period) - period // 2) * 224 // period
        return 0xFF000000 | ((128 + slope) & 0xFF) << 16 | 0x80 << 8 | 0xF0
    return dds(16, 16, pixel)


def files(shaderasm):
    """The shader effects' files by pack file name."""
    out = {SHADER + name: assemble(shaderasm, text) for name, text in SHADERS.items()}
    out[SHADER + "bos_normal.dds"] = dds(4, 4, lambda x, y: 0xFF8080FF)
    tufts = {
        "cimen_ot1.dds": (0xFF3C8C28, 0xFF58A838),
        "cimen_ot2.dds": (0xFF2E7A22, 0xFF4C9A30),
        "cimen_ot3.dds": (0xFF4A9630, 0xFF6CB444),
        "cimen_ot4.dds": (0xFF386E24, 0xFF5A8E34),
        "cimen_basak1.dds": (0xFF8C8A3C, 0xFFD8C050),
        "cimen_basak2.dds": (0xFF7C7A34, 0xFFC8A840),
        "cimen_cicek1.dds": (0xFF3C8C28, 0xFFE060A0),
        "cimen_cicek2.dds": (0xFF3C8C28, 0xFF7080E8),
    }
    for name, (blade, tip) in tufts.items():
        out[SHADER + name] = _tuft(blade, tip)
    # Terrain textures without a row of their own take relief 0; relief 52 is shared by all.
    out[RELIEF + "dirt.dds"] = _relief(4)
    out[RELIEF + "brown_mud_03.dds"] = _relief(8)
    return out
