#pragma once

#include "graphics/GraphicImageInstance.h"
#include "graphics/Screen.h"

#include <memory>
#include <string>
#include <vector>

// The chain of eight flare images of the lens flare, placed along the line from the sun through
// the centre of the screen. Main thread only.
class CFlare : public CScreen
{
public:
    struct TElement
    {
        std::unique_ptr<CGraphicImageInstance> image;
        float position = 0.0f; // -1 on the sun, 0 on the screen centre, 1 on the mirror point
        float halfSize = 0.0f; // pixels
        float color[4] = {};   // r, g, b, a
    };

    static constexpr size_t kElementCount = 8;

    CFlare() = default;
    ~CFlare() override = default;

    // Fetches the eight element images from the folder (folder + "/" + file name), replacing
    // those of an earlier call.
    void Load(const std::string& folder);
    // Draws the elements additively in pixel coordinates for a sun at (sunX, sunY).
    void Render(float brightness, float width, float height, float sunX, float sunY) const;

    const std::vector<TElement>& GetElements() const { return m_elements; }
    // Where an element's centre lies for a sun at (sunX, sunY) on a screen of width x height.
    static D3DXVECTOR2 ElementCenter(float position, float width, float height, float sunX, float sunY);

private:
    std::vector<TElement> m_elements;
};
