/*
 * Holds one four-corner quad and fades each corner's colour over time. SetTransition stores the
 * colours, StartTransition starts the clock, and Update blends and copies the result into the
 * vertices that Render submits. Callers use corner numbers, which kCornerToVertex turns into
 * positions in the vertex array.
 */
#include "graphics/SkyObjectQuad.h"

#include "graphics/StateManager.h"

#include <algorithm>

namespace
{
float Blend(float from, float to, float t)
{
    return from + (to - from) * t;
}
} // namespace

bool CSkyObjectQuad::CornerColor::Update(uint32_t now)
{
    // An inactive corner keeps its last packed colour, which the quad's Update goes on copying to
    // the vertex.
    if (!active)
        return false;
    // A zero duration is a jump to the end colour.
    const float t = duration == 0 ? 1.0f : std::clamp(float(now - startTime) / float(duration), 0.0f, 1.0f);
    // With a duration of 2000 ms, 500 ms after the start t is 0.25, so a channel going from 0.2 to
    // 0.6 stands at 0.3.
    const D3DCOLORVALUE color{Blend(start.r, end.r, t), Blend(start.g, end.g, t), Blend(start.b, end.b, t),
                              Blend(start.a, end.a, t)};
    current = CGraphicBase::MakeARGB(color.r, color.g, color.b, color.a);
    const bool changing = t < 1.0f || color.r != end.r || color.g != end.g || color.b != end.b || color.a != end.a;
    if (!changing)
        active = false;
    return changing;
}

void CSkyObjectQuad::SetVertex(uint32_t corner, const PDTVertex& vertex)
{
    // The mask wraps the corner number, so 4 means corner 0. The vertex's own diffuse colour lasts
    // only until the next Update.
    m_vertices[kCornerToVertex[corner & 3]] = vertex;
}

const PDTVertex& CSkyObjectQuad::GetCornerVertex(uint32_t corner) const
{
    return m_vertices[kCornerToVertex[corner & 3]];
}

void CSkyObjectQuad::SetTransition(uint32_t corner, const D3DCOLORVALUE& start, const D3DCOLORVALUE& end,
                                   uint32_t duration)
{
    // Neither the start time nor the active flag changes, so nothing moves until StartTransition,
    // unless the corner is already active.
    CornerColor& color = m_colors[corner & 3];
    color.start = start;
    color.end = end;
    color.duration = duration;
}

void CSkyObjectQuad::StartTransition(uint32_t now)
{
    for (CornerColor& color : m_colors)
    {
        color.startTime = now;
        color.active = true;
    }
}

bool CSkyObjectQuad::Update(uint32_t now)
{
    bool changing = false;
    for (uint32_t corner = 0; corner < 4; ++corner)
    {
        CornerColor& color = m_colors[corner];
        changing |= color.Update(now);
        m_vertices[kCornerToVertex[corner]].diffuse = color.current;
    }
    return changing;
}

void CSkyObjectQuad::Render() const
{
    if (!CGraphicBase::FillDynamicVertexStream(m_vertices.data(), uint32_t(m_vertices.size())))
        return;
    // Four vertices form two triangles; the caller must already have set the vertex format,
    // transforms and texture stages.
    CStateManager::Instance().DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
}
