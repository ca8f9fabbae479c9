/*
 * Computes a waving flag on the CPU and draws it from memory. The cloth's shape depends on the
 * time and the two form flags alone, so nothing carries over from one frame to the next. Draw
 * builds the vertices, saves the device states it will change, submits the cloth, adds the rings
 * for the four-triangle form, and then puts the states and the model's streams back. Index and
 * ring lists don't depend on time and are built once. Positions in BuildRings and BuildCloth are
 * tied together by matching numbers, so a change to one usually needs the other.
 */
#include "model/GrannyFlagCloth.h"

#include "graphics/GraphicBase.h"
#include "graphics/StateManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr float kPi = 3.14159265358979f;
constexpr float kFlagEScale = 1.345665f;
constexpr int kRows = 9;
constexpr int kColumns = 25;

// Scales one brown tone by k with full alpha: k = 1 gives 0xFFA0702F. The callers pass 0.44 to 1;
// from k = 1.6 the red part would reach 256 and spill into the alpha bits.
uint32_t Shade(float k)
{
    return 0xFF000000u | uint32_t(160.0f * k) << 16 | uint32_t(112.0f * k) << 8 | uint32_t(47.0f * k);
}

// Two triangles per quad of a (steps + 1) x (around + 1) grid of points.
template <typename TPoint>
void AddQuads(std::vector<CGrannyFlagCloth::SRingVertex>& out, int steps, int around, TPoint point)
{
    // point is also called with i = steps and n = around. For the tubes below, n = around is the
    // angle 2 pi, which lands on n = 0 again and closes the surface. Each quad adds six vertices,
    // its triangles sharing the diagonal from a to c.
    for (int i = 0; i < steps; ++i)
        for (int n = 0; n < around; ++n)
        {
            const CGrannyFlagCloth::SRingVertex a = point(i, n), b = point(i + 1, n), c = point(i + 1, n + 1),
                                                d = point(i, n + 1);
            out.insert(out.end(), {a, b, c, a, c, d});
        }
}

// Variant 0 has two rings with two rods each, 4608 vertices in all; variant 1 has just the four
// rods, 1536 vertices.
std::vector<CGrannyFlagCloth::SRingVertex> BuildRings(int variant)
{
    std::vector<CGrannyFlagCloth::SRingVertex> out;
    out.reserve(4000);
    for (int e = 0; e < 2; ++e)
    {
        // Heights of the cloth's top and bottom edges as BuildCloth places them: 550 - 196 = 354,
        // and 428.6 - 196 / 1.345665 = 282.9471. Change them together or the rods part from the
        // cloth.
        const float h = variant == 1 ? (e == 0 ? 550.0f : 354.0f) : (e == 0 ? 428.6f : 282.9471f);
        const float l = e == 0 ? 23.0f : 10.3f;
        if (variant == 0)
            AddQuads(out, 32, 8, [&](int m, int n) {
                // A torus: a runs around the ring of radius l, d around the tube of radius 0.85.
                const float a = 2.0f * kPi * float(m) / 32.0f, d = 2.0f * kPi * float(n) / 8.0f;
                const float r = 0.85f * std::cos(d) + l;
                return CGrannyFlagCloth::SRingVertex{r * std::cos(a) - 0.12f, r * std::sin(a) - 0.3f,
                                                     0.85f * std::sin(d) + h, Shade(0.28f * std::sin(d) + 0.72f)};
            });
        for (int rod = 0; rod < 2; ++rod)
        {
            // The rods end at x = 21, one unit inside the cloth, which starts at x = 20 in this
            // form.
            const D3DXVECTOR3 q(21.0f, rod ? 3.0f : -1.0f, h);
            // In variant 0 a rod starts on the ring at about 45 degrees, since 0.7 and 0.71 are
            // close to its cosine and sine; for l = 23 and rod 1 that is (15.98, 16.03).
            const D3DXVECTOR3 p = variant == 1
                                      ? D3DXVECTOR3(0.0f, rod ? 3.0f : -1.0f, h)
                                      : D3DXVECTOR3(0.7f * l - 0.12f, (rod ? 1.0f : -1.0f) * 0.71f * l - 0.3f, h);
            const D3DXVECTOR3 span = q - p, z(0.0f, 0.0f, 1.0f);
            D3DXVECTOR3 dir, side, cross;
            D3DXVec3Normalize(&dir, &span);
            // side and z span the rod's cross-section. This needs a rod that isn't vertical, or
            // the cross product would be zero; p and q share the height h, so it holds.
            D3DXVec3Cross(&cross, &dir, &z);
            D3DXVec3Normalize(&side, &cross);
            AddQuads(out, 8, 8, [&](int i, int n) {
                const float d = 2.0f * kPi * float(n) / 8.0f;
                // The last sine makes the rod sag: nothing at either end, one full unit in the
                // middle at i = 4.
                const D3DXVECTOR3 point = p + span * (float(i) / 8.0f) + side * (0.85f * std::cos(d)) +
                                          z * (0.85f * std::sin(d) - std::sin(kPi * float(i) / 8.0f));
                return CGrannyFlagCloth::SRingVertex{point.x, point.y, point.z, Shade(0.28f * std::sin(d) + 0.72f)};
            });
        }
    }
    return out;
}

std::vector<uint16_t> BuildIndices()
{
    std::vector<uint16_t> out;
    out.reserve(CGrannyFlagCloth::kTriangleCount * 3);
    for (int s = 0; s < 2; ++s)
        for (int row = 0; row < kRows - 1; ++row)
            for (int column = 0; column < kColumns - 1; ++column)
            {
                // b is the quad's first corner, b + 1 the next column, b + 25 the next row and b +
                // 26 the opposite corner. The largest index is 423 + 26 = 449, the last vertex.
                const int b = (kRows * s + row) * kColumns + column;
                // Swapping the two corners reverses the winding of the second strip, so the strips
                // face opposite ways: the first quads are 0, 25, 26 and 225, 226, 251.
                const int second = b + (s ? 1 : 25), third = b + (s ? 25 : 1);
                out.insert(out.end(), {uint16_t(b), uint16_t(second), uint16_t(b + 26), uint16_t(b), uint16_t(b + 26),
                                       uint16_t(third)});
            }
    return out;
}

// Sampler states are passed as 32-bit integers, yet the mip bias is a float, so its bits are
// copied rather than its value converted.
uint32_t FloatBits(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}
} // namespace

// vertices must have room for kVertexCount entries; all of them are written.
void CGrannyFlagCloth::BuildCloth(float seconds, bool fourTriangleForm, bool flagWForm, SClothVertex* vertices)
{
    // The waves repeat each time t grows by 2 pi, so about every 3.14 seconds.
    const float t = 2.0f * seconds;
    const bool wide = fourTriangleForm || flagWForm;
    for (int s = 0; s < 2; ++s)
        for (int j = 0; j < kRows; ++j)
            for (int k = 0; k < kColumns; ++k)
            {
                const float v = float(j) * 0.125f, u = float(k) / 24.0f, q = v * 0.25f;
                const float phase = (u - q) * 2.0f * kPi - t;
                float wave = 0.0f, offset = 0.0f;
                if (fourTriangleForm)
                    wave = (4.0f * std::sin(2.0f * phase + v) + 22.0f * std::sin(phase)) * u, offset = 20.0f;
                else
                    wave = std::sin((u - 0.45f * v) * 2.0f * kPi - t) * (u * 10.0f * v), offset = 25.0f;
                // This order, strip then row then column, is the one BuildIndices counts on.
                SClothVertex& out = vertices[(s * kRows + j) * kColumns + k];
                out.x = (wide ? 500.0f : 280.0f) * u + offset;
                // In the wide forms both strips lie in the same place; in the narrow one they are
                // 2 units apart.
                out.y = (wide ? 0.0f : 2.0f * float(s)) + 0.002f + wave;
                // flagWForm is tested first, so with both flags set its heights win, matching ring
                // variant 1 in Draw.
                out.z = flagWForm          ? 550.0f - 196.0f * v
                        : fourTriangleForm ? 428.6f - (196.0f / kFlagEScale) * v
                                           : 443.6f - (140.0f / kFlagEScale) * v;
                out.nx = 0.0f, out.ny = s ? 1.0f : -1.0f, out.nz = 0.0f;
                // The back strip mirrors u so that the picture isn't reversed when seen from
                // behind.
                out.u = s ? 1.0f - u : u;
                out.v = v;
            }
}

const std::vector<uint16_t>& CGrannyFlagCloth::GetClothIndices()
{
    static const std::vector<uint16_t> indices = BuildIndices();
    return indices;
}

const std::vector<CGrannyFlagCloth::SRingVertex>& CGrannyFlagCloth::GetRings(int variant)
{
    // The first call builds both variants, whichever was asked for. Any variant other than 1 gets
    // list 0.
    static const std::vector<SRingVertex> rings[2] = {BuildRings(0), BuildRings(1)};
    return rings[variant == 1 ? 1 : 0];
}

// Sets neither texture nor vertex format for the cloth: the caller's must be in place and fit
// SClothVertex. When it returns false, no state has been touched.
bool CGrannyFlagCloth::Draw(float seconds, bool fourTriangleForm, bool flagWForm, const SStreams& restore)
{
    IDirect3DDevice9Ex* device = CGraphicBase::GetDevice();
    if (!device || !CStateManager::InstancePtr())
        return false;
    CStateManager& states = CStateManager::Instance();
    SClothVertex vertices[kVertexCount];
    BuildCloth(seconds, fourTriangleForm, flagWForm, vertices);

    uint32_t colorOp = 0, colorArg1 = 0, stage1ColorOp = 0;
    states.GetTextureStageState(0, D3DTSS_COLOROP, &colorOp);
    states.GetTextureStageState(0, D3DTSS_COLORARG1, &colorArg1);
    states.GetTextureStageState(1, D3DTSS_COLOROP, &stage1ColorOp);
    const uint32_t cullMode = states.GetRenderState(D3DRS_CULLMODE);
    // The colour comes from the texture alone, so lighting on the fixed normals doesn't show.
    states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    const bool wide = fourTriangleForm || flagWForm;
    // The wide strips coincide, so culling has to leave just the one facing the viewer, or they
    // would compete for the same depth.
    states.SetRenderState(D3DRS_CULLMODE, wide ? D3DCULL_CW : D3DCULL_NONE);

    D3DCAPS9 caps{};
    const bool filtered = wide && device->GetDeviceCaps(&caps) == D3D_OK;
    uint32_t saved[4] = {};
    const D3DSAMPLERSTATETYPE samplerStates[4] = {D3DSAMP_MINFILTER, D3DSAMP_MAGFILTER, D3DSAMP_MIPFILTER,
                                                  D3DSAMP_MIPMAPLODBIAS};
    uint32_t savedAnisotropy = 0;
    if (filtered)
    {
        for (int i = 0; i < 4; ++i)
            states.GetSamplerState(0, samplerStates[i], &saved[i]);
        states.GetSamplerState(0, D3DSAMP_MAXANISOTROPY, &savedAnisotropy);
        const bool anisotropic = (caps.TextureFilterCaps & D3DPTFILTERCAPS_MINFANISOTROPIC) && caps.MaxAnisotropy > 1;
        states.SetSamplerState(0, D3DSAMP_MINFILTER, anisotropic ? D3DTEXF_ANISOTROPIC : D3DTEXF_LINEAR);
        // Capped at 8: a device offering 16 gets 8, one offering 4 gets 4.
        if (anisotropic)
            states.SetSamplerState(0, D3DSAMP_MAXANISOTROPY, std::min<uint32_t>(caps.MaxAnisotropy, 8));
        states.SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
        states.SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_LINEAR);
        states.SetSamplerState(0, D3DSAMP_MIPMAPLODBIAS, FloatBits(-0.5f));
    }

    const std::vector<uint16_t>& clothIndices = GetClothIndices();
    // Direct3D 9 unsets stream 0 and the index buffer after such a draw, and DrawRings uses the
    // same kind of call, so both are set again after the rings.
    states.DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, kVertexCount, kTriangleCount, clothIndices.data(),
                                  D3DFMT_INDEX16, vertices, sizeof(SClothVertex));
    if (fourTriangleForm)
    {
        // Rings are drawn from both sides; the caller's cull mode returns at the end of Draw.
        states.SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        DrawRings(flagWForm ? 1 : 0);
    }

    if (filtered)
    {
        for (int i = 0; i < 4; ++i)
            states.SetSamplerState(0, samplerStates[i], saved[i]);
        states.SetSamplerState(0, D3DSAMP_MAXANISOTROPY, savedAnisotropy);
    }
    // The cloth was drawn from memory: the model's stream and indices go back.
    states.SetStreamSource(0, restore.vertexBuffer, restore.stride);
    states.SetIndices(restore.indexBuffer, restore.baseVertexIndex);
    states.SetRenderState(D3DRS_CULLMODE, cullMode);
    states.SetTextureStageState(0, D3DTSS_COLOROP, colorOp);
    states.SetTextureStageState(0, D3DTSS_COLORARG1, colorArg1);
    states.SetTextureStageState(1, D3DTSS_COLOROP, stage1ColorOp);
    return true;
}

void CGrannyFlagCloth::DrawRings(int variant)
{
    CStateManager& states = CStateManager::Instance();
    const std::vector<SRingVertex>& rings = GetRings(variant);
    const uint32_t fvf = states.GetFVF();
    // Each Save here needs its Restore below. The vertex format is kept by hand in fvf.
    states.SaveRenderState(D3DRS_LIGHTING, 0);
    states.SaveTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states.SaveTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
    states.SaveTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    states.SaveTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
    states.SetFVF(kRingFVF);
    states.DrawPrimitiveUP(D3DPT_TRIANGLELIST, uint32_t(rings.size() / 3), rings.data(), sizeof(SRingVertex));
    states.SetFVF(fvf);
    states.RestoreRenderState(D3DRS_LIGHTING);
    states.RestoreTextureStageState(0, D3DTSS_COLOROP);
    states.RestoreTextureStageState(0, D3DTSS_COLORARG1);
    states.RestoreTextureStageState(0, D3DTSS_ALPHAOP);
    states.RestoreTextureStageState(0, D3DTSS_ALPHAARG1);
}
