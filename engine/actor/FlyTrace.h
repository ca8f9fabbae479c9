#pragma once

// The trail behind an effect that travels with a flying object: the effect's positions of the
// last `length` seconds, drawn as a camera-facing ribbon of additive, untextured, coloured
// quads that narrow with age. Traces come from a pool and belong to the flying instance that
// made them. Main thread only.

#include "base/DynamicPool.h"
#include "graphics/Screen.h"

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

struct SFlyAttachment;
class CCamera;

struct SFlyTracePoint
{
    float time = 0.0f;
    D3DXVECTOR3 position;
};

class CFlyTrace : public CScreen
{
public:
    // Position, diffuse colour and one texture coordinate pair (24 bytes).
    struct SVertex
    {
        float x, y, z;
        uint32_t color;
        float u, v;
    };
    static constexpr uint32_t kFVF = 0x142;

    // One segment between neighbouring points, ready to draw as a six-vertex strip.
    struct SQuad
    {
        float key = 0.0f;
        std::array<SVertex, 6> vertices{};
    };

    CFlyTrace();
    ~CFlyTrace() override;

    static CFlyTrace* New();
    static void Delete(CFlyTrace* trace);
    // Deletes every trace the pool ever made (application shutdown).
    static void DestroySystem();

    // Takes the trail settings of an attachment.
    void Create(const SFlyAttachment& attachment);
    // Adds the newest point and drops the points older than `length` seconds.
    void UpdateNewPosition(const D3DXVECTOR3& position);
    void Render();
    void Clear();

    // The segments inside the frustum seen from the camera at game time now, sorted far to
    // near along the view direction.
    void BuildQuads(const CCamera& camera, const Frustum& frustum, float now, std::vector<SQuad>& quads) const;

    const std::deque<SFlyTracePoint>& GetPoints() const { return points; }

private:
    void DrawQuads();

    bool rectShape = false;
    uint32_t color = 0;
    float size = 0.0f;
    float length = 0.0f;
    // The front holds the newest point.
    std::deque<SFlyTracePoint> points;

    static CDynamicPool<CFlyTrace> ms_pool;
};
