/*
 * Turns the recent path of a swung weapon into a blended triangle strip. Update ages the root and
 * tip tracks, then lets TakeSamples put a new pair at their fronts. Render hands both tracks to
 * BuildStrip, which walks a CTrackCurve through each at the same time steps and interleaves the
 * vertices. The two halves meet in the tracks, which run newest first with ages rising. Nothing is
 * recorded until AttachToModel has succeeded, Show was called and the owner has a position with a
 * height above zero.
 */
#include "actor/WeaponTrace.h"

#include "base/LogFile.h"
#include "base/Timer.h"
#include "graphics/GraphicTexture.h"
#include "graphics/StateManager.h"
#include "model/GraphicThingInstance.h"
#include "resource/ResourceManager.h"

#include <algorithm>
#include <cmath>

CDynamicPool<CWeaponTrace> CWeaponTrace::ms_pool;

namespace
{
constexpr float kDegreeToRadian = 0.017453292f;
constexpr uint32_t kTraceColour = 0x004DCCFF; // red 0x4D, green 0xCC, blue 0xFF

float Now()
{
    // Without a timer the clock stands at zero, so samples do not age.
    const CTimer* timer = CTimer::InstancePtr();
    return timer ? timer->GetCurrentSecond() : 0.0f;
}

// The slopes and segments of the cubic curve through one track, with the sample age as the
// curve's variable.
class CTrackCurve
{
public:
    // Needs at least two samples, which BuildStrip checks. The curve keeps a reference to the
    // track, so the track must outlive it and stay unchanged.
    explicit CTrackCurve(const CWeaponTrace::TTrack& track) : m_track(track), m_slopes(track.size()) { SolveSlopes(); }

    // Curve time starts at the newest sample, not at age zero: with ages 0.05 and 0.07 the first
    // segment runs from 0 to 0.02.
    float Begin(std::size_t segment) const { return m_track[segment].time - m_track[0].time; }
    float End(std::size_t segment) const { return m_track[segment + 1].time - m_track[0].time; }
    std::size_t SegmentCount() const { return m_track.size() - 1; }

    D3DXVECTOR3 At(std::size_t i, float s) const
    {
        const STracePoint& a = m_track[i];
        const float h = m_track[i + 1].time - a.time;
        const float j = s - Begin(i);
        // Two samples of the same age leave nothing to interpolate, and the divisions by h below
        // would fail.
        if (!(h > 0.0f))
            return a.position;
        const D3DXVECTOR3 delta = m_track[i + 1].position - a.position;
        const D3DXVECTOR3& d0 = m_slopes[i];
        const D3DXVECTOR3& d1 = m_slopes[i + 1];
        // Hermite form: at j = 0 the cubic has position a and slope d0, at j = h it has the next
        // position and slope d1. Neighbouring segments share a slope, so the ribbon has no kinks
        // at the samples.
        const D3DXVECTOR3 c2 = (delta * 3.0f - (d0 * 2.0f + d1) * h) * (1.0f / (h * h));
        const D3DXVECTOR3 c3 = ((d0 + d1) * h - delta * 2.0f) * (1.0f / (h * h * h));
        return a.position + d0 * j + c2 * (j * j) + c3 * (j * j * j);
    }

private:
    // r_i = 3 (p_(i+1) - p_i) / h_i; a zero-length step (two samples of one frame) carries no
    // slope instead of dividing by zero.
    D3DXVECTOR3 Rhs(std::size_t i) const
    {
        const float h = m_track[i + 1].time - m_track[i].time;
        if (!(h > 0.0f))
            return D3DXVECTOR3();
        return (m_track[i + 1].position - m_track[i].position) * (3.0f / h);
    }

    // 2 D0 + D1 = r0; D(i-1) + 4 Di + D(i+1) = r(i-1) + ri; D(n-2) + 2 D(n-1) = r(n-2).
    void SolveSlopes()
    {
        const std::size_t n = m_track.size();
        std::vector<float> gamma(n);
        std::vector<D3DXVECTOR3> rhs(n);
        rhs[0] = Rhs(0);
        for (std::size_t i = 1; i + 1 < n; ++i)
            rhs[i] = Rhs(i - 1) + Rhs(i);
        rhs[n - 1] = Rhs(n - 2);

        // Forward elimination of the tridiagonal system. Interior divisors stay above 3 and the
        // last is at least 1.5, so no pivoting is needed. Two samples 6 units and 2 seconds apart
        // give r = 9 and forward values 4.5 and 3; the pass back makes both slopes 3, a straight
        // line.
        gamma[0] = 1.0f / 2.0f;
        m_slopes[0] = rhs[0] * gamma[0];
        for (std::size_t i = 1; i < n; ++i)
        {
            const float diagonal = (i + 1 < n) ? 4.0f : 2.0f;
            gamma[i] = 1.0f / (diagonal - gamma[i - 1]);
            m_slopes[i] = (rhs[i] - m_slopes[i - 1]) * gamma[i];
        }
        // Back substitution from the second last slope to the first; the decrement inside the test
        // keeps the unsigned index from wrapping.
        for (std::size_t i = n - 1; i-- > 0;)
            m_slopes[i] = m_slopes[i] - m_slopes[i + 1] * gamma[i];
    }

    const CWeaponTrace::TTrack& m_track;
    std::vector<D3DXVECTOR3> m_slopes;
};

uint32_t TipAlpha(float s, float newest, float lifetime)
{
    // Adding the newest sample's age turns curve time back into real age, so a hidden trace goes
    // on fading although its curve still starts at 0.
    const float k = std::clamp((s + newest) / lifetime, 0.0f, 1.0f);
    // The opacity is 0.4 - 0.1 = 0.3 at age zero, about 77 of 255, and reaches zero at half the
    // lifetime, where 0.25 / 2.5 = 0.1. With the default 0.18 seconds the tip is invisible from
    // 0.09 on.
    const float a = std::clamp((1.0f - k) * (1.0f - k) / 2.5f - 0.1f, 0.0f, 1.0f);
    return static_cast<uint32_t>(a * 255.0f + 0.5f);
}

// One vertex per sample time s = 0, step, 2 step, ... up to the end time.
void SampleCurve(const CWeaponTrace::TTrack& track, float endTime, float lifetime, float step, bool isTip,
                 std::vector<STraceVertex>& out)
{
    const CTrackCurve curve(track);
    std::size_t segment = 0;
    for (uint32_t k = 0;; ++k)
    {
        // Multiplying instead of adding up avoids rounding drift and gives root and tip the same
        // sample times.
        const float s = static_cast<float>(k) * step;
        if (s > endTime)
            break;
        // The sample time only grows, so the search goes on from the last segment.
        while (segment < curve.SegmentCount() && s > curve.End(segment))
            ++segment;
        // The end time is a full age, while the curve is shorter by the newest sample's age. Once
        // sampling has stopped, the loop therefore ends here.
        if (segment >= curve.SegmentCount())
            break;
        const D3DXVECTOR3 p = curve.At(segment, s);
        const uint32_t alpha = isTip ? TipAlpha(s, track.front().time, lifetime) : 0;
        out.push_back({p.x, p.y, p.z, (alpha << 24) | kTraceColour, s / lifetime, isTip ? 0.0f : 1.0f});
    }
}
} // namespace

CWeaponTrace::CWeaponTrace()
{
    Initialize();
}

CWeaponTrace::~CWeaponTrace() = default;

CWeaponTrace* CWeaponTrace::New()
{
    return ms_pool.Alloc();
}

void CWeaponTrace::Delete(CWeaponTrace* trace)
{
    // Clearing before the return to the pool drops the samples and the owner pointer, so the next
    // user starts with empty tracks.
    if (!trace)
        return;
    trace->Clear();
    ms_pool.Free(trace);
}

void CWeaponTrace::DestroySystem()
{
    ms_pool.Destroy();
}

void CWeaponTrace::Initialize()
{
    m_pOwner = nullptr;
    m_iModelSlot = 0;
    m_v3OwnerPosition = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    m_fLifetime = kDefaultLifetime;
    m_fSampleStep = kDefaultSampleStep;
    m_isShown = false;
    m_isTextureMode = false;
    m_iBoneIndex = 0;
    // A trace from the pool must not keep the reach of the weapon it followed before.
    m_fWeaponLength = 0.0f;
    // Starting the clock here keeps time spent in the pool out of the first update's elapsed time.
    m_fLastUpdate = Now();
}

void CWeaponTrace::Clear()
{
    // The strip keeps its old vertices, but with empty tracks BuildStrip fails and Render draws
    // nothing.
    m_rootTrack.clear();
    m_tipTrack.clear();
    Initialize();
}

bool CWeaponTrace::AttachToModel(CGraphicThingInstance* owner, int modelSlot)
{
    if (!owner)
        return false;
    // Brings the model's pose up to date before its box and bone are measured.
    owner->Update();
    owner->Deform();

    D3DXVECTOR3 minimum, maximum;
    if (!owner->GetModelBoundBox(modelSlot, &minimum, &maximum))
        return false;

    // Members change only from here on, so a failed call leaves an earlier attachment as it was.
    m_iBoneIndex = 0;
    m_iModelSlot = modelSlot;
    m_pOwner = owner;

    const D3DXMATRIX* bone = nullptr;
    if (owner->GetBoneMatrixPointer(modelSlot, m_iBoneIndex, &bone))
    {
        const D3DXVECTOR3 p(bone->_41, bone->_42, bone->_43);
        const D3DXVECTOR3 toMin = p - minimum;
        const D3DXVECTOR3 toMax = p - maximum;
        // The reach is the distance from the bone to the farther of the two box corners. If the
        // bone is not found, the length stays as it was and the call still succeeds.
        m_fWeaponLength = std::sqrt(std::max(D3DXVec3LengthSq(&toMin), D3DXVec3LengthSq(&toMax)));
    }
    return true;
}

void CWeaponTrace::SetTexture(const char* fileName)
{
    CResourceManager* resources = CResourceManager::InstancePtr();
    if (!resources || !fileName)
        return;
    auto* image = dynamic_cast<CGraphicImage*>(resources->GetResourcePointer(fileName));
    if (!image)
    {
        TraceError("CWeaponTrace::SetTexture(%s) - not an image", fileName);
        return;
    }
    m_image.SetImage(image);
}

void CWeaponTrace::AgeTrack(TTrack& track, float elapsed) const
{
    for (auto it = track.begin(); it != track.end(); ++it)
    {
        it->time += elapsed;
        // The first sample past the lifetime stays, because the curve needs a point beyond the end
        // to reach it. With a lifetime of 0.18, ages 0.17, 0.19 and 0.21 become 0.17 and 0.19. A
        // hidden trace shrinks to one sample and is no longer drawn.
        if (it->time > m_fLifetime)
        {
            track.erase(it + 1, track.end());
            return;
        }
    }
}

void CWeaponTrace::Update(float reachScale)
{
    const float now = Now();
    const float elapsed = now - m_fLastUpdate;
    // Moves on even without an owner, so that a later attachment does not age samples by the gap.
    m_fLastUpdate = now;
    if (!m_pOwner)
        return;

    // Ageing comes before sampling, so a new sample enters with age zero.
    AgeTrack(m_rootTrack, elapsed);
    AgeTrack(m_tipTrack, elapsed);

    if (!m_isShown || m_v3OwnerPosition.z < 0.0001f)
        return;
    TakeSamples(reachScale);
}

void CWeaponTrace::TakeSamples(float reachScale)
{
    const D3DXMATRIX* composite = nullptr;
    const D3DXMATRIX* world = nullptr;
    // Both matrices are fetched before either track grows, which keeps the tracks paired.
    if (!m_pOwner->GetCompositeBoneMatrixPointer(m_iModelSlot, m_iBoneIndex, &composite) ||
        !m_pOwner->GetBoneMatrixPointer(m_iModelSlot, m_iBoneIndex, &world))
        return;

    // Orientation comes from the composite matrix, translation from the other bone matrix.
    D3DXMATRIX bone = *composite;
    bone._41 = world->_41;
    bone._42 = world->_42;
    bone._43 = world->_43;

    D3DXMATRIX rotation;
    D3DXMatrixRotationZ(&rotation, m_fOwnerRotation * kDegreeToRadian);
    D3DXMATRIX placed;
    D3DXMatrixMultiply(&placed, &bone, &rotation);

    STracePoint root;
    root.position = D3DXVECTOR3(placed._41, placed._42, placed._43) + m_v3OwnerPosition;
    m_rootTrack.push_front(root);

    D3DXMATRIX reach;
    D3DXMatrixTranslation(&reach, 0.0f, 0.0f, m_fWeaponLength * reachScale);
    D3DXMATRIX tipMatrix;
    // With row vectors the left factor applies first: the reach runs along the bone's own z axis
    // before the bone and owner rotation place it.
    D3DXMatrixMultiply(&tipMatrix, &reach, &placed);
    STracePoint tip;
    tip.position = D3DXVECTOR3(tipMatrix._41, tipMatrix._42, tipMatrix._43) + m_v3OwnerPosition;
    m_tipTrack.push_front(tip);
}

bool CWeaponTrace::BuildStrip(const TTrack& root, const TTrack& tip, float lifetime, float sampleStep,
                              std::vector<STraceVertex>& strip)
{
    const std::size_t n = tip.size();
    // A step of zero would keep SampleCurve at time 0 for ever. The negated comparisons also
    // reject NaN.
    if (n < 2 || root.size() < 2 || !(lifetime > 0.0f) || !(sampleStep > 0.0f))
        return false;

    const float endTime = std::min(lifetime, tip.back().time);
    std::vector<STraceVertex> rootVertices;
    std::vector<STraceVertex> tipVertices;
    SampleCurve(root, endTime, lifetime, sampleStep, false, rootVertices);
    SampleCurve(tip, endTime, lifetime, sampleStep, true, tipVertices);

    strip.clear();
    const std::size_t pairs = std::min(rootVertices.size(), tipVertices.size());
    for (std::size_t i = 0; i < pairs; ++i)
    {
        strip.push_back(tipVertices[i]);
        strip.push_back(rootVertices[i]);
    }
    return true;
}

void CWeaponTrace::Render()
{
    // Four vertices are two pairs, the least that encloses an area.
    if (!BuildStrip(m_rootTrack, m_tipTrack, m_fLifetime, m_fSampleStep, m_strip) || m_strip.size() < 4)
        return;
    CStateManager* states = CStateManager::InstancePtr();
    if (!states)
        return;

    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    // The samples already include the owner's position and rotation, so no world transform may be
    // added.
    states->SaveTransform(D3DTS_WORLD, &identity);
    // A swing can turn either side of the band to the camera.
    states->SaveRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    states->SaveRenderState(D3DRS_ALPHABLENDENABLE, 1);
    states->SaveRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    states->SaveRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    states->SaveRenderState(D3DRS_ALPHATESTENABLE, 0);
    states->SaveRenderState(D3DRS_ALPHAREF, 17);
    states->SaveRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
    states->SaveRenderState(D3DRS_ZENABLE, 1);
    states->SaveRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
    // The band is tested against depth but writes none, so it cannot hide what is drawn after it.
    states->SaveRenderState(D3DRS_ZWRITEENABLE, 0);
    states->SaveFVF(kFVF);

    const uint32_t select = m_isTextureMode ? D3DTOP_SELECTARG2 : D3DTOP_SELECTARG1;
    states->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
    states->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TEXTURE);
    states->SetTextureStageState(0, D3DTSS_COLOROP, select);
    states->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
    states->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_TEXTURE);
    states->SetTextureStageState(0, D3DTSS_ALPHAOP, select);
    states->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    states->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    states->SetRenderState(D3DRS_LIGHTING, 0);
    states->SetTexture(0, nullptr);
    states->SetTexture(1, nullptr);
    // Texture mode takes colour and alpha from the trace texture, so it is bound here.
    if (m_isTextureMode && !m_image.IsEmpty())
        m_image.GetTextureRef().SetTextureStage(0);

    states->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, static_cast<uint32_t>(m_strip.size() - 2), m_strip.data(),
                            sizeof(STraceVertex));

    // Lighting is set rather than saved, so it is on after each drawn trace whatever it was
    // before. The Save calls above are undone below in reverse order; a state saved there needs
    // its Restore here.
    states->SetRenderState(D3DRS_LIGHTING, 1);
    states->RestoreFVF();
    states->RestoreRenderState(D3DRS_ZWRITEENABLE);
    states->RestoreRenderState(D3DRS_ZFUNC);
    states->RestoreRenderState(D3DRS_ZENABLE);
    states->RestoreRenderState(D3DRS_ALPHAFUNC);
    states->RestoreRenderState(D3DRS_ALPHAREF);
    states->RestoreRenderState(D3DRS_ALPHATESTENABLE);
    states->RestoreRenderState(D3DRS_DESTBLEND);
    states->RestoreRenderState(D3DRS_SRCBLEND);
    states->RestoreRenderState(D3DRS_ALPHABLENDENABLE);
    states->RestoreRenderState(D3DRS_CULLMODE);
    states->RestoreTransform(D3DTS_WORLD);
}
