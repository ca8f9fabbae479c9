#pragma once

// The outdoor map's drawing steps into the add-on shader effects' shadow maps and its building
// pass objects: area objects, terrain patches and trees into the two cascades (called between
// ShaderFx::BeginShadowPass and ShaderFx::EndShadowPass by the map's shadow routine), the tree
// forest's camera put back afterwards, and one object of the building pass. Nothing here logs:
// missing data skips the object or patch. Main thread only.

#include <cstdint>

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

    static constexpr float kTerrainShadowRange[2] = {20000.0f, 5000.0f};
    static constexpr float kTerrainShadowPush[2] = {250.0f, 60.0f};
    static constexpr float kTreeShadowRange[2] = {9000.0f, 0.75f * 6000.0f};
};
