/*
 * Draws a lens flare as a row of tinted, textured squares. Load fills m_elements from a fixed
 * table, and Render places each element with ElementCenter and adds it to the picture in table
 * order. Without an earlier Load there is nothing to draw. Render restores only the destination
 * blend; the texture stage states and vertex format it sets stay in force.
 */
#include "graphics/Flare.h"

#include "graphics/StateManager.h"
#include "resource/ResourceManager.h"

namespace
{
struct TElementRow
{
    const char* file;
    float position;
    float halfSize;
    float color[4];
};

const TElementRow kElements[CFlare::kElementCount] = {
    {"flare2.dds", -0.55f, 20.0f, {1.0f, 1.0f, 0.0f, 1.0f}}, {"flare1.dds", -0.5f, 32.0f, {1.0f, 1.0f, 1.0f, 1.0f}},
    {"flare2.dds", -0.45f, 20.0f, {0.0f, 1.0f, 0.0f, 0.8f}}, {"flare1.dds", 0.2f, 32.0f, {0.3f, 0.5f, 1.0f, 0.9f}},
    {"flare6.dds", 0.3f, 100.0f, {0.3f, 0.5f, 1.0f, 0.6f}},  {"flare4.dds", 0.95f, 32.0f, {1.0f, 0.6f, 0.9f, 0.4f}},
    {"flare2.dds", 0.9f, 20.0f, {1.0f, 0.0f, 0.0f, 0.5f}},   {"flare3.dds", 1.0f, 250.0f, {1.0f, 0.6f, 0.3f, 0.4f}},
};
} // namespace

void CFlare::Load(const std::string& folder)
{
    m_elements.clear();
    CResourceManager* resources = CResourceManager::InstancePtr();
    for (const TElementRow& row : kElements)
    {
        TElement element;
        element.image = std::make_unique<CGraphicImageInstance>();
        element.position = row.position;
        element.halfSize = row.halfSize;
        std::copy(std::begin(row.color), std::end(row.color), element.color);
        const std::string fileName = folder + "/" + row.file;
        // Without a resource manager or a matching image the element is still added with an empty
        // image, which Render skips. The list therefore keeps one entry per table row.
        CResource* resource = resources ? resources->GetResourcePointer(fileName.c_str()) : nullptr;
        if (resource && resource->IsType(CGraphicImage::Type()))
            element.image->SetImage(static_cast<CGraphicImage*>(resource));
        m_elements.push_back(std::move(element));
    }
}

// Starts at the sun and moves (position + 1) times the offset from the screen centre to the sun,
// backwards. On an 800 x 600 screen with the sun at (600, 200) the offset is (200, -100), so
// position -0.5 gives (500, 250), 0 gives (400, 300) and 1 gives (200, 400).
D3DXVECTOR2 CFlare::ElementCenter(float position, float width, float height, float sunX, float sunY)
{
    const float dx = sunX - width / 2.0f;
    const float dy = sunY - height / 2.0f;
    return D3DXVECTOR2(sunX - (position + 1.0f) * dx, sunY - (position + 1.0f) * dy);
}

void CFlare::Render(float brightness, float width, float height, float sunX, float sunY) const
{
    CStateManager& states = CStateManager::Instance();
    // A destination factor of one keeps the picture behind and adds the flare to it. The source
    // factor is not set here, so the caller's applies. The save must be matched by the restore at
    // the end.
    states.SaveRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
    states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    // Multiplying the texture by the vertex colour lets one image file serve several elements with
    // different tints.
    states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    states.SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    states.SetFVF(D3DFVF_PDT);

    for (const TElement& element : m_elements)
    {
        if (element.image->IsEmpty())
            continue;
        const D3DXVECTOR2 centre = ElementCenter(element.position, width, height, sunX, sunY);
        const float g = element.halfSize;
        // Brightness scales the alpha as well as the colour: at 0.5 the tint {0.3, 0.5, 1.0, 0.6}
        // becomes {0.15, 0.25, 0.5, 0.3}.
        const uint32_t color = MakeARGB(brightness * element.color[0], brightness * element.color[1],
                                        brightness * element.color[2], brightness * element.color[3]);
        // The corners run top left, bottom left, top right, bottom right, the order a two-triangle
        // strip needs. A half size of 20 gives a square of 40 x 40 pixels.
        const PDTVertex vertices[4] = {
            {D3DXVECTOR3(centre.x - g, centre.y - g, 0.0f), color, D3DXVECTOR2(0.0f, 0.0f)},
            {D3DXVECTOR3(centre.x - g, centre.y + g, 0.0f), color, D3DXVECTOR2(0.0f, 1.0f)},
            {D3DXVECTOR3(centre.x + g, centre.y - g, 0.0f), color, D3DXVECTOR2(1.0f, 0.0f)},
            {D3DXVECTOR3(centre.x + g, centre.y + g, 0.0f), color, D3DXVECTOR2(1.0f, 1.0f)},
        };
        states.SetTexture(0, element.image->GetTextureRef().GetD3DTexture());
        if (FillDynamicVertexStream(vertices, 4))
            states.DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
    }
    states.RestoreRenderState(D3DRS_DESTBLEND);
}
