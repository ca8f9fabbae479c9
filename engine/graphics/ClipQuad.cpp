/*
 * Takes a textured screen quad from clipping to drawing: the rectangle is cut first, then turned
 * into four coloured vertices, then handed to the state manager as two triangles. The cut works in
 * place, and when it returns false the quad may already be partly changed, so it must not be
 * drawn.
 */
#include "graphics/ClipQuad.h"

#include "graphics/StateManager.h"

namespace
{
uint32_t ToByte(float value)
{
    if (value >= 1.0f)
        return 255;
    if (value <= 0.0f)
        return 0;
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<uint32_t>(value * 255.0f + 0.5f);
}
} // namespace

bool ClipQuadToRect(const RECT& clip, TClippedQuad& q)
{
    const float width = q.x2 - q.x1;
    const float height = q.y2 - q.y1;
    const float uSpan = q.uR - q.uL;
    const float vSpan = q.vB - q.vT;
    // Both sizes are divisors below, so an empty quad has to leave here.
    if (width == 0.0f || height == 0.0f)
        return false;
    const float left = static_cast<float>(clip.left);
    const float top = static_cast<float>(clip.top);
    const float right = static_cast<float>(clip.right);
    const float bottom = static_cast<float>(clip.bottom);

    if (left > q.x2)
        return false;
    if (left > q.x1)
    {
        // A quad from x 0 to 100 with u from 0 to 1 and a clip left of 25 gets uL 0.25 and x1 25.
        q.uL += (left - q.x1) / width * uSpan;
        q.x1 = left;
    }
    if (top > q.y2)
        return false;
    if (top > q.y1)
    {
        q.vT += (top - q.y1) / height * vSpan;
        q.y1 = top;
    }
    if (q.x1 > right)
        return false;
    if (right > q.x1 && right < q.x2)
    {
        // width and uSpan were taken before the left cut, so the share is still measured against
        // the whole quad and both cuts can apply to one quad.
        q.uR -= (q.x2 - right) / width * uSpan;
        q.x2 = right;
    }
    if (q.y1 > bottom)
        return false;
    if (bottom > q.y1 && bottom < q.y2)
    {
        q.vB -= (q.y2 - bottom) / height * vSpan;
        q.y2 = bottom;
    }
    return true;
}

uint32_t PackDiffuseColor(float r, float g, float b, float a)
{
    // Alpha goes in the top byte, then red, green and blue, which is the D3DCOLOR layout.
    return ToByte(a) << 24 | ToByte(r) << 16 | ToByte(g) << 8 | ToByte(b);
}

void MakeQuadVertices(const TClippedQuad& q, uint32_t color, bool mirrored, PDTVertex vertices[4])
{
    const float left = mirrored ? q.uR : q.uL;
    const float right = mirrored ? q.uL : q.uR;
    vertices[0] = {D3DXVECTOR3(q.x1, q.y1, 0.0f), color, D3DXVECTOR2(left, q.vT)};
    vertices[1] = {D3DXVECTOR3(q.x2, q.y1, 0.0f), color, D3DXVECTOR2(right, q.vT)};
    vertices[2] = {D3DXVECTOR3(q.x1, q.y2, 0.0f), color, D3DXVECTOR2(left, q.vB)};
    vertices[3] = {D3DXVECTOR3(q.x2, q.y2, 0.0f), color, D3DXVECTOR2(right, q.vB)};
}

void DrawTexturedQuad(IDirect3DBaseTexture9* texture, const PDTVertex vertices[4])
{
    CStateManager* states = CStateManager::InstancePtr();
    if (!states)
        return;
    states->SetTexture(0, texture);
    states->SetTexture(1, nullptr);
    states->SetFVF(D3DFVF_PDT);
    // The rectangle's two triangles, as the rectangle index buffer gives them.
    const PDTVertex triangles[6] = {vertices[0], vertices[2], vertices[1], vertices[2], vertices[3], vertices[1]};
    states->DrawBatchedTriangles(triangles, 6, sizeof(PDTVertex));
}
