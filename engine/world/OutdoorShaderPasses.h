#pragma once

// The outdoor map's drawing steps that use the add-on shader effects: area objects, terrain
// patches and trees into the two shadow-map cascades (called between ShaderFx::BeginShadowPass
// and ShaderFx::EndShadowPass by the map's shadow routine), the tree forest's camera put back
// afterwards, one object of the building pass, and the shaded terrain. Nothing here logs: missing
// data skips the object, patch or layer. Main thread only.

#include "platform/gfx/D3DTypes.h"

#include <cstdint>
#include <vector>

class CMapOutdoor;
class CGraphicObjectInstance;

class COutdoorShaderPasses
{
public:
    // Cascade 0 draws every object of the nine loaded areas; cascade 1 only those whose bounding
    // sphere reaches within three quarters of the cascade's width of the shadow centre.
    static void RenderObjectShadowDepth(const CMapOutdoor& map, int cascade);
    // Visible patches nearest first up to 20000 (cascade 0) or 5000 (cascade 1), pushed away from
    // the light, with coarser index buffers farther away.
    static void RenderTerrainShadowDepth(CMapOutdoor& map, int cascade);
    // Trees within 9000 (cascade 0) or 4500 (cascade 1) of the shadow centre, seen from the light.
    static void RenderTreeShadowDepth(const CMapOutdoor& map, int cascade);
    // After the trees of both cascades: the forest sees through the current camera again.
    static void RestoreTreeCamera();
    // Inside the building pass: the object with the pass shaders, flags without them. False
    // (nothing drawn) when no building pass is open.
    static bool RenderBuildingPassObject(CGraphicObjectInstance& instance);

    // The terrain of one frame through the terrain shaders (reliefs, shadow maps, sky light, wet
    // ground) up to the fog end + 1600, and the farther patches flat in the fog colour through the
    // map's fixed-function drawing; at most the map's splat limit of draws.
    static void RenderShadedTerrain(CMapOutdoor& map);
    // One patch: every texture-set layer with a splat on it, its relief on stages 2 and 4.
    static void RenderShadedPatch(CMapOutdoor& map, int32_t patchIndex, uint16_t primitiveCount,
                                  D3DPRIMITIVETYPE primitiveType);
    // Of the last shaded terrain pass: the draws, the texture-set layers drawn (in first-drawn
    // order) and the sum of the squared per-patch draw counts.
    static int32_t GetShadedDrawCount() { return ms_drawCount; }
    static const std::vector<int32_t>& GetShadedLayers() { return ms_drawnLayers; }
    static int32_t GetShadedDrawSquareSum() { return ms_drawSquareSum; }

    static constexpr float kTerrainShadowRange[2] = {20000.0f, 5000.0f};
    static constexpr float kTerrainShadowPush[2] = {250.0f, 60.0f};
    static constexpr float kTreeShadowRange[2] = {9000.0f, 0.75f * 6000.0f};

private:
    static inline int32_t ms_drawCount = 0;
    static inline int32_t ms_drawLimit = 0;
    static inline int32_t ms_drawSquareSum = 0;
    static inline int32_t ms_patchCount = 0;
    static inline std::vector<int32_t> ms_drawnLayers;
};
