/*
 * Draws one blended bar over the screen: the setter here stores the blend factors, and Render
 * turns them and the colour into device state, draws, and restores.
 */
#include "graphics/ScreenFilter.h"

#include "graphics/StateManager.h"

void CScreenFilter::SetBlendType(uint8_t source, uint8_t destination)
{
    m_sourceBlend = source;
    m_destinationBlend = destination;
}

void CScreenFilter::Render()
{
    if (!m_enabled)
        return;
    CStateManager& states = CStateManager::Instance();
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    // The identity projection just fills the slot: the save keeps the caller's matrix, and
    // SetOrtho2D below sets the one used.
    states.SaveTransform(D3DTS_PROJECTION, &identity);
    states.SaveTransform(D3DTS_VIEW, &identity);
    states.SetTransform(D3DTS_WORLD, &identity);
    states.SaveRenderState(D3DRS_ALPHABLENDENABLE, 1);
    states.SaveRenderState(D3DRS_SRCBLEND, m_sourceBlend);
    states.SaveRenderState(D3DRS_DESTBLEND, m_destinationBlend);

    SetOrtho2D(float(ms_screenWidth), float(ms_screenHeight), 400.0f);
    SetDiffuseColorRGBA(m_color.r, m_color.g, m_color.b, m_color.a);
    RenderBar2d(0.0f, 0.0f, float(ms_screenWidth), float(ms_screenHeight), 0.0f);

    // Restores mirror the saves in reverse; a state saved above needs its partner here.
    states.RestoreRenderState(D3DRS_DESTBLEND);
    states.RestoreRenderState(D3DRS_SRCBLEND);
    states.RestoreRenderState(D3DRS_ALPHABLENDENABLE);
    states.RestoreTransform(D3DTS_VIEW);
    states.RestoreTransform(D3DTS_PROJECTION);
}
