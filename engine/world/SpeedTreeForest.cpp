/*
 * Keeps the main trees by id, places instances of them and passes fog, light, wind and time on to
 * the trees. CreateInstance finds or loads the main tree, asks it for an instance and positions
 * that; the main tree keeps ownership, so callers hold plain pointers that end with DeleteInstance
 * or RemoveAll. Light goes partly into the record read by the drawing class and partly into values
 * shared by the wrappers, which use them when they write leaf colours.
 */
#include "world/SpeedTreeForest.h"

#include "graphics/StateManager.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"

#include <algorithm>
#include <cmath>

namespace
{
bool IsUsableLength(float length)
{
    // Also false for NaN and infinity, so a division by an accepted length gives a finite result
    // for ordinary inputs.
    return length > 0.001f && length < 1000000.0f;
}
} // namespace

CSpeedTreeForest::CSpeedTreeForest()
{
    CSpeedTreeRT::SetNumWindMatrices(40);
}

CSpeedTreeForest::~CSpeedTreeForest()
{
    RemoveAll();
}

CSpeedTreeWrapper* CSpeedTreeForest::CreateInstance(float x, float y, float z, uint32_t treeId, const char* fileName)
{
    CSpeedTreeWrapper* main = nullptr;
    if (!FindOrLoadTree(treeId, main, fileName))
        return nullptr;
    CSpeedTreeWrapper* instance = main->NewInstance();
    if (!instance)
        return nullptr;
    // The position comes first, because the tree's bounding sphere is computed from it.
    instance->SetPosition(x, y, z);
    instance->RegisterBoundingSphere();
    return instance;
}

bool CSpeedTreeForest::FindOrLoadTree(uint32_t treeId, CSpeedTreeWrapper*& wrapper, const char* fileName)
{
    // A known id wins without a look at fileName, so two files under one id would both give the
    // first one loaded.
    if (const auto it = m_mainTrees.find(treeId); it != m_mainTrees.end())
    {
        wrapper = it->second.get();
        return true;
    }
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    CMappedFile file;
    const void* data = nullptr;
    if (!packs || !fileName || !packs->Get(file, fileName, &data))
        return false;
    auto tree = std::make_unique<CSpeedTreeWrapper>();
    // Seed 1 is the same for each load. The two negative sizes make LoadFromFile skip SetTreeSize
    // and keep the size the tree was made with. On failure nothing is stored and wrapper is left
    // unchanged.
    if (!tree->LoadFromFile(fileName, data, file.Size(), 1, -1.0f, -1.0f))
        return false;
    // Taken before the move; moving the unique_ptr into the map does not move the tree, so the
    // pointer stays good.
    wrapper = tree.get();
    m_mainTrees.emplace(treeId, std::move(tree));
    return true;
}

void CSpeedTreeForest::DeleteInstance(CSpeedTreeWrapper* instance)
{
    if (!instance || !instance->GetParent())
        return;
    instance->GetParent()->RemoveInstance(instance);
}

void CSpeedTreeForest::RemoveAll()
{
    // A main tree deletes its instances before itself.
    m_mainTrees.clear();
    ++m_generation;
}

void CSpeedTreeForest::SetFogRange(float start, float end)
{
    m_fog[0] = start;
    m_fog[1] = end;
    // The reciprocal saves a division per vertex: start 1000 and end 5000 store 0.00025.
    m_fog[2] = 1.0f / (end - start);
    m_fog[3] = 0.0f;
}

void CSpeedTreeForest::SetTreeLight(const D3DVECTOR& direction, const D3DCOLORVALUE& ambient,
                                    const D3DCOLORVALUE& diffuse)
{
    m_light.direction[0] = direction.x;
    m_light.direction[1] = direction.y;
    m_light.direction[2] = direction.z;
    m_light.direction[3] = 1.0f;
    const float ambientValues[4] = {ambient.r, ambient.g, ambient.b, ambient.a};
    const float diffuseValues[4] = {diffuse.r, diffuse.g, diffuse.b, diffuse.a};
    std::copy(ambientValues, ambientValues + 4, m_light.ambient);
    std::copy(diffuseValues, diffuseValues + 4, m_light.diffuse);

    // The leaves need the direction toward the light, while the parameter points the way the light
    // travels.
    float toLight[3] = {-direction.x, -direction.y, -direction.z};
    const float length = std::sqrt(toLight[0] * toLight[0] + toLight[1] * toLight[1] + toLight[2] * toLight[2]);
    // With an unusable length the vector is passed on unnormalised but marked invalid, and the
    // leaves then keep their unshaded colours.
    const bool valid = IsUsableLength(length);
    if (valid)
        for (float& v : toLight)
            v /= length;
    CSpeedTreeWrapper::SetLeafLight(toLight, valid);

    float factors[3] = {1.0f, 1.0f, 1.0f};
    const float brightest = std::max({diffuse.r, diffuse.g, diffuse.b});
    // Only the tint counts here, not the brightness: diffuse (1.0, 0.8, 0.3) gives factors 1.0,
    // 0.8 and 0.5, the last one raised to the lower limit. A black light leaves the three factors
    // at 1.
    if (IsUsableLength(brightest))
        for (int i = 0; i < 3; ++i)
            factors[i] = std::clamp(diffuseValues[i] / brightest, 0.5f, 1.0f);
    CSpeedTreeWrapper::SetColorFactors(factors);
}

void CSpeedTreeForest::ApplyWindStrength(float strength)
{
    if (strength == m_windStrength)
        return;
    m_windStrength = strength;
    for (auto& [id, main] : m_mainTrees)
    {
        uint32_t count = 0;
        const std::unique_ptr<CSpeedTreeWrapper>* instances = main->GetInstanceArray(count);
        for (uint32_t i = 0; i < count; ++i)
            if (CSpeedTreeRT* tree = instances[i]->GetSpeedTree())
                tree->SetWindStrength(strength, -1.0f, -1.0f);
    }
}

void CSpeedTreeForest::AdvanceLibraryTime(float seconds)
{
    // The first value becomes time zero: calls with 5000 and then 5002.5 set 0 and 2.5.
    if (!m_hasStartTime)
    {
        m_hasStartTime = true;
        m_startTime = seconds;
    }
    CSpeedTreeRT::SetTime(seconds - m_startTime);
}

bool CSpeedTreeForest::IsInRange(const D3DXVECTOR3& centre, float radius, float x, float y, float r)
{
    // Each axis is tested by itself, so the area is a square and not a circle. With radius 100 and
    // r 500, a tree 590 away on both axes passes, although it is about 834 away in a straight
    // line.
    return std::fabs(centre.x - x) <= radius + r && std::fabs(centre.y - y) <= radius + r;
}

void CSpeedTreeForest::RenderTreesInRange(float x, float y, float r)
{
    if (m_mainTrees.empty())
        return;
    CStateManager& states = CStateManager::Instance();
    // Drawing the parts overwrites the alpha reference, so it is put back at the end. Other
    // states, such as culling and texture stages, are the caller's to set.
    const uint32_t reference = states.GetRenderState(D3DRS_ALPHAREF);
    auto inRange = [x, y, r](CSpeedTreeWrapper& tree) {
        D3DXVECTOR3 centre;
        float radius = 0.0f;
        tree.GetBoundingSphere(centre, radius);
        return IsInRange(centre, radius, x, y, r);
    };
    states.SetFVF(CSpeedTreeWrapper::kBranchFVF);
    ForEachTree([](CSpeedTreeWrapper& main) { main.BindBranchState(); }, inRange,
                [](CSpeedTreeWrapper& tree) { tree.DrawBranchPart(); });
    ForEachTree([](CSpeedTreeWrapper& main) { main.BindFrondState(); }, inRange,
                [](CSpeedTreeWrapper& tree) { tree.DrawFrondPart(); });
    states.SetFVF(CSpeedTreeWrapper::kLeafFVF);
    ForEachTree([](CSpeedTreeWrapper& main) { main.BindLeafState(); }, inRange,
                [](CSpeedTreeWrapper& tree) { tree.DrawLeafPart(); });
    states.SetRenderState(D3DRS_ALPHAREF, reference);
}
