#pragma once

#include "graphics/GraphicBase.h"

#include <array>
#include <cstdint>

// One quad of the sky: four vertices drawn as a triangle strip, addressed by corner through a
// fixed corner-to-vertex map (0->0, 1->2, 2->1, 3->3), and one colour transition per corner.
// Main thread only.
class CSkyObjectQuad
{
public:
    // A corner's colour moving from a start to an end colour over a duration.
    struct CornerColor
    {
        uint32_t current = 0; // ARGB
        uint32_t startTime = 0;
        uint32_t duration = 0;
        bool active = false;
        D3DCOLORVALUE start{};
        D3DCOLORVALUE end{};

        // Steps the colour to the time now; true while it still changes. A finished corner
        // becomes inactive and keeps its end colour.
        bool Update(uint32_t now);
    };

    CSkyObjectQuad() = default;

    void SetVertex(uint32_t corner, const PDTVertex& vertex);
    const PDTVertex& GetCornerVertex(uint32_t corner) const;
    const std::array<PDTVertex, 4>& GetVertices() const { return m_vertices; }

    void SetTransition(uint32_t corner, const D3DCOLORVALUE& start, const D3DCOLORVALUE& end, uint32_t duration);
    // Stamps every corner with the time and marks it active.
    void StartTransition(uint32_t now);
    const CornerColor& GetCornerColor(uint32_t corner) const { return m_colors[corner & 3]; }

    // Steps the four corner colours and writes them into their vertices; true while any of them
    // still changes.
    bool Update(uint32_t now);
    void Render() const;

private:
    static constexpr std::array<uint16_t, 4> kCornerToVertex{0, 2, 1, 3};

    std::array<PDTVertex, 4> m_vertices{};
    std::array<CornerColor, 4> m_colors{};
};
