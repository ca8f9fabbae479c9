#pragma once

#include "base/Singleton.h"
#include "platform/gfx/D3DTypes.h"
#include "world/SpeedTreeWrapper.h"

#include <cstdint>
#include <map>
#include <memory>

// Every tree of the world: one main tree per tree id (loaded once from its file) and the
// instances callers place, with the environment's light, fog and wind handed to the trees.
// The drawing itself belongs to CSpeedTreeDirectX. Tree ids are the callers' choice (areas pass
// the property CRC of the tree record, other callers the case-folded CRC-32 of the normalised
// file name). Main thread only.
class CSpeedTreeForest : public CSingleton<CSpeedTreeForest>
{
public:
    struct SLightRecord
    {
        float direction[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        float ambient[4] = {};
        float diffuse[4] = {};
    };

    CSpeedTreeForest();
    ~CSpeedTreeForest() override;

    // The device side: four constant registers from `first`, drawing all trees, setting up the
    // device state, and the camera matrices.
    virtual void UploadMatrixConstants(uint32_t first, const float* values) = 0;
    virtual void DrawForest(uint32_t flags) = 0;
    virtual bool ResetDeviceState() = 0;
    virtual void SetViewProjection(const D3DXVECTOR3& eye, const D3DXMATRIX& view, const D3DXMATRIX& projection) = 0;

    // Null when the tree file cannot be opened or loaded (the next call tries again).
    CSpeedTreeWrapper* CreateInstance(float x, float y, float z, uint32_t treeId, const char* fileName);
    bool FindOrLoadTree(uint32_t treeId, CSpeedTreeWrapper*& wrapper, const char* fileName);
    // Nothing for null or for a tree that is not an instance.
    void DeleteInstance(CSpeedTreeWrapper* instance);
    void RemoveAll();
    // Counts RemoveAll calls, so that a holder of an instance can tell whether it still lives.
    uint32_t GetGeneration() const { return m_generation; }
    uint32_t GetMainTreeCount() const { return static_cast<uint32_t>(m_mainTrees.size()); }

    void SetFogRange(float start, float end);
    void SetTreeLight(const D3DVECTOR& direction, const D3DCOLORVALUE& ambient, const D3DCOLORVALUE& diffuse);
    void ApplyWindStrength(float strength);
    float GetWindStrength() const { return m_windStrength; }
    // Game time in seconds; the runtime's time counts from the first value seen.
    void AdvanceLibraryTime(float seconds);
    const SLightRecord& GetLightRecord() const { return m_light; }
    const float* GetFogRecord() const { return m_fog; }

    // Branches, fronds and leaves of every instance whose bounding sphere lies within r of
    // (x, y) in the ground plane; shown or not.
    void RenderTreesInRange(float x, float y, float r);
    static bool IsInRange(const D3DXVECTOR3& centre, float radius, float x, float y, float r);

protected:
    using TMainTrees = std::map<uint32_t, std::unique_ptr<CSpeedTreeWrapper>>;

    // Calls bind(main) once per main tree, then draw(instance) for each of its instances that
    // passes the test.
    template <typename TBind, typename TTest, typename TDraw>
    void ForEachTree(TBind bind, TTest test, TDraw draw)
    {
        for (auto& [id, main] : m_mainTrees)
        {
            bind(*main);
            uint32_t count = 0;
            const std::unique_ptr<CSpeedTreeWrapper>* instances = main->GetInstanceArray(count);
            for (uint32_t i = 0; i < count; ++i)
                if (test(*instances[i]))
                    draw(*instances[i]);
        }
    }

    TMainTrees m_mainTrees;
    SLightRecord m_light;
    float m_fog[4] = {};
    float m_windStrength = 0.0f;
    uint32_t m_generation = 0;
    bool m_hasStartTime = false;
    float m_startTime = 0.0f;
};
