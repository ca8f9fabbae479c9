/*
 * Records where a moving effect has been and draws the path as a glowing strip. Each new position
 * goes to the front of a queue while expired ones fall off the back. Rendering sets up additive,
 * untextured states, turns each pair of neighbouring points into a camera-facing six-vertex strip
 * in world space, draws the strips and restores the saved states. Settings must be taken from an
 * attachment before positions are added, because the trail length decides how long points live.
 */
#include "actor/FlyTrace.h"

#include "actor/FlyingData.h"
#include "base/Timer.h"
#include "graphics/Camera.h"
#include "graphics/CameraManager.h"
#include "graphics/StateManager.h"

#include <algorithm>
#include <cmath>

CDynamicPool<CFlyTrace> CFlyTrace::ms_pool;

namespace
{
// Falls back to 0 without a timer; points are stamped and aged with this same clock, so their ages
// stay consistent.
float Now()
{
    const CTimer* timer = CTimer::InstancePtr();
    return timer ? timer->GetCurrentSecond() : 0.0f;
}

CCamera* CurrentCamera()
{
    const CCameraManager* cameras = CCameraManager::InstancePtr();
    return cameras ? cameras->GetCurrentCamera() : nullptr;
}

// Local (x, y, u, v) of each vertex; the first three belong to the newer point.
struct SCorner
{
    float x, y, u, v;
    bool older;
};

constexpr float kHalf = 0.5f;
} // namespace

CFlyTrace::CFlyTrace()
{
    Clear();
}

CFlyTrace::~CFlyTrace() = default;

CFlyTrace* CFlyTrace::New()
{
    return ms_pool.Alloc();
}

// Clears before freeing, so a trace waiting in the pool holds no points or settings of its last
// owner. Null is ignored.
void CFlyTrace::Delete(CFlyTrace* trace)
{
    if (!trace)
        return;
    trace->Clear();
    ms_pool.Free(trace);
}

void CFlyTrace::DestroySystem()
{
    ms_pool.Destroy();
}

// Copies only the tail settings; points already recorded stay.
void CFlyTrace::Create(const SFlyAttachment& attachment)
{
    color = attachment.tailColor;
    length = attachment.tailLength;
    size = attachment.tailSize;
    rectShape = attachment.tailRectShape;
}

void CFlyTrace::Clear()
{
    points.clear();
    rectShape = false;
    color = 0;
    size = 0.0f;
    length = 0.0f;
}

void CFlyTrace::UpdateNewPosition(const D3DXVECTOR3& position)
{
    const float now = Now();
    points.push_front({now, position});
    // Points are in time order, so checking the back is enough. With length 1 and now 5.0, a point
    // from 3.9 is dropped and one from 4.0 stays.
    while (!points.empty() && now > points.back().time + length)
        points.pop_back();
}

void CFlyTrace::BuildQuads(const CCamera& camera, const Frustum& frustum, float now, std::vector<SQuad>& quads) const
{
    const D3DXVECTOR3& eye = camera.GetEye();
    const D3DXVECTOR3& view = camera.GetView();
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
    {
        const SFlyTracePoint& a = points[i];
        const SFlyTracePoint& b = points[i + 1];
        const D3DXVECTOR3 d = b.position - a.position;
        const float radius = std::max({std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)}) * kHalf;
        if (frustum.TestSphere(a.position + d * kHalf, radius) == Frustum::VS_OUTSIDE)
            continue;

        float widthA = size;
        float widthB = size;
        // Width shrinks linearly with age: size 10, length 1 and age 0.25 give 7.5. The zero test
        // avoids a division by zero, and rectangular trails keep full width.
        if (!rectShape && length != 0.0f)
        {
            widthA = size * (1.0f - (now - a.time) / length);
            widthB = size * (1.0f - (now - b.time) / length);
        }

        // Crossing the view with the normal of the plane through the segment and the eye gives the
        // segment's direction on screen. For a point in front of the camera, along runs from the
        // older end to the newer one; across is perpendicular to both along and the view, so the
        // strip faces the camera.
        const D3DXVECTOR3 toEye = eye - a.position;
        D3DXVECTOR3 normal;
        D3DXVec3Cross(&normal, &d, &toEye);
        D3DXVECTOR3 along;
        D3DXVec3Cross(&along, &view, &normal);
        D3DXVec3Normalize(&along, &along);
        D3DXVECTOR3 across;
        D3DXVec3Cross(&across, &view, &along);

        // The rows map local x to across, y to along and z to the view direction, following D3DX's
        // row-vector convention.
        D3DXMATRIX basis;
        D3DXMatrixIdentity(&basis);
        basis._11 = across.x, basis._12 = across.y, basis._13 = across.z;
        basis._21 = along.x, basis._22 = along.y, basis._23 = along.z;
        basis._31 = view.x, basis._32 = view.y, basis._33 = view.z;

        // A strip of six vertices makes four triangles: a tip beyond the newer point, two for the
        // body and a tip beyond the older point. The tips let neighbouring segments overlap at
        // bends.
        const SCorner corners[6] = {
            {0.0f, widthA, 0.0f, 0.0f, false}, {-widthA, 0.0f, 0.0f, 0.5f, false}, {widthA, 0.0f, 0.5f, 0.0f, false},
            {-widthB, 0.0f, 0.5f, 1.0f, true}, {widthB, 0.0f, 1.0f, 0.5f, true},   {0.0f, -widthB, 1.0f, 1.0f, true},
        };
        SQuad quad;
        const D3DXVECTOR3 fromEye = a.position - eye;
        // The newer point's depth along the view stands for the whole segment when sorting; the
        // stable sort keeps segments with equal keys in their existing order.
        quad.key = D3DXVec3Dot(&view, &fromEye);
        for (std::size_t v = 0; v < 6; ++v)
        {
            const SCorner& c = corners[v];
            const D3DXVECTOR3 local(c.x, c.y, 0.0f);
            D3DXVECTOR3 offset;
            D3DXVec3TransformNormal(&offset, &local, &basis);
            const D3DXVECTOR3 p = (c.older ? b.position : a.position) + offset;
            quad.vertices[v] = {p.x, p.y, p.z, color, c.u, c.v};
        }
        quads.push_back(quad);
    }
    std::stable_sort(quads.begin(), quads.end(), [](const SQuad& l, const SQuad& r) { return l.key < r.key; });
}

void CFlyTrace::Render()
{
    // A single point has no neighbour to form a segment with.
    if (points.size() < 2)
        return;
    CStateManager* states = CStateManager::InstancePtr();
    if (!states)
        return;

    // The vertices are already in world space, so the world transform must be identity. Every Save
    // call here needs its matching Restore after the draw.
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    states->SaveRenderState(D3DRS_ZFUNC, D3DCMP_LESS);
    states->SaveTransform(D3DTS_WORLD, &identity);
    states->SaveFVF(kFVF);
    states->SaveRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    states->SaveRenderState(D3DRS_ALPHABLENDENABLE, 1);
    states->SaveRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    states->SaveRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
    states->SaveRenderState(D3DRS_BLENDOP, D3DBLENDOP_ADD);
    states->SaveRenderState(D3DRS_ALPHATESTENABLE, 1);
    states->SaveRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
    states->SaveRenderState(D3DRS_ALPHAREF, 0);
    for (const D3DTEXTURESTAGESTATETYPE op : {D3DTSS_COLOROP, D3DTSS_ALPHAOP})
        states->SetTextureStageState(0, op, D3DTOP_SELECTARG1);
    for (const D3DTEXTURESTAGESTATETYPE arg : {D3DTSS_COLORARG1, D3DTSS_ALPHAARG1})
        states->SetTextureStageState(0, arg, D3DTA_DIFFUSE);
    for (const D3DTEXTURESTAGESTATETYPE arg : {D3DTSS_COLORARG2, D3DTSS_ALPHAARG2})
        states->SetTextureStageState(0, arg, D3DTA_TEXTURE);
    states->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    states->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    states->SetRenderState(D3DRS_LIGHTING, 0);
    states->SetTexture(0, nullptr);
    states->SetTexture(1, nullptr);

    DrawQuads();

    states->RestoreRenderState(D3DRS_DESTBLEND);
    states->RestoreRenderState(D3DRS_SRCBLEND);
    states->RestoreRenderState(D3DRS_ALPHABLENDENABLE);
    states->RestoreRenderState(D3DRS_CULLMODE);
    states->RestoreFVF();
    states->RestoreTransform(D3DTS_WORLD);
    states->RestoreRenderState(D3DRS_ZFUNC);
    states->RestoreRenderState(D3DRS_BLENDOP);
    states->RestoreRenderState(D3DRS_ALPHATESTENABLE);
    states->RestoreRenderState(D3DRS_ALPHAFUNC);
    states->RestoreRenderState(D3DRS_ALPHAREF);
}

// Separate from Render so that returning early without a camera still reaches the restore calls
// there.
void CFlyTrace::DrawQuads()
{
    SetViewMatrixFromCamera();
    const CCamera* camera = CurrentCamera();
    if (!camera)
        return;
    std::vector<SQuad> quads;
    BuildQuads(*camera, GetFrustum(), Now(), quads);
    CStateManager& states = CStateManager::Instance();
    for (const SQuad& quad : quads)
        states.DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 4, quad.vertices.data(), sizeof(SVertex));
}
