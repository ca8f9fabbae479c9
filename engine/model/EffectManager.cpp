/*
 * Keeps effect data by file id and running effects by index, and drives the running ones each
 * frame. RegisterEffect loads data under the checksum of its normalised path; the Create methods
 * look that id up and bind a pooled instance to the data. Indexed instances belong to the manager,
 * which updates, draws and deletes them once they are no longer alive, while "unsafe" ones belong
 * to the caller. The setters without an index act on the one selected instance and do nothing
 * without a selection. Instances point into their data, so they go before it on shutdown.
 */
#include "model/EffectManager.h"

#include "base/FilePath.h"
#include "base/LogFile.h"
#include "base/StringUtil.h"
#include "graphics/StateManager.h"
#include "model/EffectData.h"
#include "model/EffectInstance.h"
#include "model/EffectMesh.h"
#include "model/EffectMeshInstance.h"
#include "model/EffectMeshScript.h"
#include "model/EffectUpdateDecorator.h"
#include "model/LightData.h"
#include "model/LightInstance.h"
#include "model/ParticleInstance.h"
#include "model/ParticleSystemData.h"
#include "model/ParticleSystemInstance.h"
#include "pack/CRC32.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr float kDegreeToRadian = 0.017453292f;
} // namespace

CEffectManager::~CEffectManager()
{
    Destroy();
}

// The path is normalised first, so spellings that normalise alike share one id and one set of
// data.
uint32_t CEffectManager::GetEffectID(const char* fileName)
{
    std::string normalised;
    NormalizePath(fileName, normalised);
    return GetCaseCRC32(normalised.data(), normalised.size());
}

// With replace off, data that is already registered counts as success: the file is not read again
// and the cache flag has no effect.
bool CEffectManager::RegisterEffect(const char* fileName, bool replace, bool cache)
{
    const uint32_t id = GetEffectID(fileName);
    const auto found = m_kEftDataMap.find(id);
    if (found != m_kEftDataMap.end())
    {
        if (!replace)
            return true;
        // Running and cached instances may still point into the old data, so it is set aside until
        // Destroy instead of being deleted here.
        m_retiredData.push_back(found->second);
        m_kEftDataMap.erase(found);
    }

    CEffectData* data = CEffectData::New();
    if (!data->LoadScript(fileName))
    {
        TraceError("CEffectManager::RegisterEffect - LoadScript(%s) Error", fileName);
        CEffectData::Delete(data);
        return false;
    }
    m_kEftDataMap.emplace(id, data);

    // At most one instance is cached per id. It is kept outside m_kEftInstMap, so Update and
    // Render pass it by, and it lives until Destroy. After a replacement the one already cached
    // stays bound to the retired data.
    if (cache && m_kEftCacheMap.find(id) == m_kEftCacheMap.end())
    {
        CEffectInstance* instance = CEffectInstance::New();
        instance->SetEffectDataPointer(data);
        m_kEftCacheMap.emplace(id, instance);
    }
    return true;
}

// The id is written even when the load fails, so check the result and not the id.
bool CEffectManager::RegisterEffect2(const char* fileName, uint32_t* effectID, bool cache)
{
    *effectID = GetEffectID(fileName);
    return RegisterEffect(fileName, false, cache);
}

bool CEffectManager::GetEffectData(uint32_t effectID, CEffectData** data) const
{
    const auto found = m_kEftDataMap.find(effectID);
    if (found == m_kEftDataMap.end())
        return false;
    *data = found->second;
    return true;
}

// The counter moves on by one per call, whatever the search then skips. With the counter at 5 and
// indices 5 and 6 in use, the result is 7 and the counter becomes 6; the next call searches on
// from 6. Wrapping goes back to 1, not 0.
uint32_t CEffectManager::GetEmptyIndex()
{
    int32_t index = ms_nextEffectIndex;
    if (index > kMaxEffectIndex)
        index = 1;
    ms_nextEffectIndex = index + 1;
    while (m_kEftInstMap.find(uint32_t(index)) != m_kEftInstMap.end())
        ++index;
    return uint32_t(index);
}

void CEffectManager::CreateEffectInstance(uint32_t index, uint32_t effectID)
{
    // Id 0 stands for no effect and is ignored without a log line, unlike an unknown id.
    if (effectID == 0)
        return;
    CEffectData* data = nullptr;
    if (!GetEffectData(effectID, &data))
    {
        Tracef("CEffectManager::CreateEffectInstance - NO DATA :%d\n", effectID);
        return;
    }
    // An index in use keeps its instance. Checking before New matters, because emplace would not
    // replace the entry and the new instance would be left without an owner.
    if (m_kEftInstMap.find(index) != m_kEftInstMap.end())
    {
        TraceError("CEffectManager::CreateEffectInstance - index %u is in use", index);
        return;
    }
    CEffectInstance* instance = CEffectInstance::New();
    instance->SetEffectDataPointer(data);
    m_kEftInstMap.emplace(index, instance);
}

// The instance is not entered in the map, so the caller has to update and draw it and give it back
// through DestroyUnsafeEffectInstance. For an unknown id the output pointer is left untouched, so
// set it to null beforehand.
void CEffectManager::CreateUnsafeEffectInstance(uint32_t effectID, CEffectInstance** instance)
{
    CEffectData* data = nullptr;
    if (!GetEffectData(effectID, &data))
    {
        Tracef("CEffectManager::CreateUnsafeEffectInstance - NO DATA :%d\n", effectID);
        return;
    }
    CEffectInstance* created = CEffectInstance::New();
    created->SetEffectDataPointer(data);
    *instance = created;
}

// An index is returned even when the id has no data. Nothing is then selected, the matrix call
// does nothing, and IsAliveEffect is false for that index. On success the new effect stays
// selected for the setters that follow.
uint32_t CEffectManager::CreateEffectByID(uint32_t effectID, const D3DXVECTOR3& position, const D3DXVECTOR3& rotation)
{
    const uint32_t index = GetEmptyIndex();
    CreateEffectInstance(index, effectID);
    SelectEffectInstance(index);

    D3DXMATRIX matrix;
    // Angles come in degrees, so 90 becomes about 1.5708. The call fills the whole matrix, so the
    // position has to be written after it.
    D3DXMatrixRotationYawPitchRoll(&matrix, rotation.x * kDegreeToRadian, rotation.y * kDegreeToRadian,
                                   rotation.z * kDegreeToRadian);
    matrix._41 = position.x;
    matrix._42 = position.y;
    matrix._43 = position.z;
    SetEffectInstanceGlobalMatrix(matrix);
    return index;
}

uint32_t CEffectManager::CreateEffect(const char* fileName, const D3DXVECTOR3& position, const D3DXVECTOR3& rotation)
{
    return CreateEffectByID(GetEffectID(fileName), position, rotation);
}

CEffectInstance* CEffectManager::FindInstance(uint32_t index) const
{
    const auto found = m_kEftInstMap.find(index);
    return found == m_kEftInstMap.end() ? nullptr : found->second;
}

// An unknown index clears the selection, so later setter calls cannot reach the effect selected
// before.
bool CEffectManager::SelectEffectInstance(uint32_t index)
{
    m_pSelectedEffectInstance = FindInstance(index);
    return m_pSelectedEffectInstance != nullptr;
}

void CEffectManager::SetEffectInstanceGlobalMatrix(const D3DXMATRIX& matrix)
{
    if (m_pSelectedEffectInstance)
        m_pSelectedEffectInstance->SetGlobalMatrix(matrix);
}

void CEffectManager::SetEffectInstancePosition(const D3DXVECTOR3& position)
{
    if (m_pSelectedEffectInstance)
        m_pSelectedEffectInstance->SetPosition(position);
}

void CEffectManager::SetEffectInstanceRotation(const D3DXVECTOR3& rotation)
{
    if (m_pSelectedEffectInstance)
        m_pSelectedEffectInstance->SetRotation(rotation.x, rotation.y, rotation.z);
}

void CEffectManager::ShowEffect()
{
    if (m_pSelectedEffectInstance)
        m_pSelectedEffectInstance->Show();
}

void CEffectManager::HideEffect()
{
    if (m_pSelectedEffectInstance)
        m_pSelectedEffectInstance->Hide();
}

void CEffectManager::ForceHideEffect()
{
    if (m_pSelectedEffectInstance)
        m_pSelectedEffectInstance->ForceHide();
}

void CEffectManager::ClearForceHideEffect()
{
    if (m_pSelectedEffectInstance)
        m_pSelectedEffectInstance->ClearForceHide();
}

void CEffectManager::DeactiveEffectInstance(uint32_t index)
{
    if (CEffectInstance* instance = FindInstance(index))
        instance->SetDeactive();
}

void CEffectManager::ActiveEffectInstance(uint32_t index)
{
    if (CEffectInstance* instance = FindInstance(index))
        instance->SetActive();
}

// False both for a finished effect and for an index that names none, so a caller can keep asking
// after Update has removed the effect.
bool CEffectManager::IsAliveEffect(uint32_t index) const
{
    const CEffectInstance* instance = FindInstance(index);
    return instance && instance->IsAlive();
}

void CEffectManager::DeleteInstance(CEffectInstance* instance)
{
    // A pooled instance is reused by the next effect: a selection of it must not follow.
    if (m_pSelectedEffectInstance == instance)
        m_pSelectedEffectInstance = nullptr;
    CEffectInstance::Delete(instance);
}

bool CEffectManager::DestroyEffectInstance(uint32_t index)
{
    const auto found = m_kEftInstMap.find(index);
    if (found == m_kEftInstMap.end())
        return false;
    CEffectInstance* instance = found->second;
    // The entry leaves the map before the instance goes back to the pool, so no index leads to an
    // instance that is free or already reused.
    m_kEftInstMap.erase(found);
    DeleteInstance(instance);
    return true;
}

// For instances from CreateUnsafeEffectInstance only: one that is also in the map would be freed
// while its index still pointed at it.
bool CEffectManager::DestroyUnsafeEffectInstance(CEffectInstance* instance)
{
    if (!instance)
        return false;
    DeleteInstance(instance);
    return true;
}

// Texture i goes to particle system i. Surplus textures are ignored, and systems beyond the list
// keep theirs. The change is made in the shared effect data, so it is not limited to one instance.
void CEffectManager::SetEffectTextures(uint32_t effectID, const std::vector<std::string>& textures, float scaleX,
                                       float scaleY)
{
    CEffectData* data = nullptr;
    if (!GetEffectData(effectID, &data))
    {
        Tracef("CEffectManager::SetEffectTextures - NO DATA :%d\n", effectID);
        return;
    }
    for (uint32_t i = 0; i < textures.size(); ++i)
    {
        CParticleSystemData* particle = data->GetParticlePointer(i);
        if (!particle)
            return;
        particle->GetParticlePropertyPointer()->SetTexture(textures[i].c_str(), scaleX, scaleY);
    }
}

void CEffectManager::UpdateSound()
{
    for (const auto& [index, instance] : m_kEftInstMap)
        instance->UpdateSound();
}

void CEffectManager::Update()
{
    for (auto it = m_kEftInstMap.begin(); it != m_kEftInstMap.end();)
    {
        CEffectInstance* instance = it->second;
        instance->Update();
        if (instance->IsAlive())
        {
            ++it;
            continue;
        }
        // erase returns the next entry, which keeps the loop valid while finished effects are
        // removed during the walk.
        it = m_kEftInstMap.erase(it);
        DeleteInstance(instance);
    }
}

void CEffectManager::Render()
{
    if (CStateManager* states = CStateManager::InstancePtr())
    {
        states->SetTexture(0, nullptr);
        states->SetTexture(1, nullptr);
    }
    // The list is a member so that its storage is reused from frame to frame. Sorting by data
    // draws the instances of one effect in a row; the order between different effects follows
    // their addresses, not their indices.
    m_renderList.clear();
    for (const auto& [index, instance] : m_kEftInstMap)
        m_renderList.push_back(instance);
    std::sort(m_renderList.begin(), m_renderList.end(), CEffectInstance::LessByEffectData);
    for (CEffectInstance* instance : m_renderList)
        instance->Render();
}

void CEffectManager::RenderOne(uint32_t index)
{
    if (CStateManager* states = CStateManager::InstancePtr())
    {
        states->SetTexture(0, nullptr);
        states->SetTexture(1, nullptr);
    }
    CEffectInstance* instance = FindInstance(index);
    if (!instance)
        return;
    // Both settings stay on the instance after this call, so later draws of it ignore the frustum
    // as well.
    instance->SetIgnoreFrustum(true);
    instance->Show();
    instance->Render();
}

// Covers the indexed instances only. The loop leaves the map alone and clears it at the end,
// because erasing inside the range loop would invalidate its iterator.
void CEffectManager::DeleteAllInstances()
{
    for (const auto& [index, instance] : m_kEftInstMap)
        DeleteInstance(instance);
    m_kEftInstMap.clear();
}

// Instances go first, cached ones included, because they point into the data; current and retired
// data follow. Everything is left empty, so the destructor can run it again after an explicit
// call.
void CEffectManager::Destroy()
{
    DeleteAllInstances();
    for (const auto& [id, instance] : m_kEftCacheMap)
        CEffectInstance::Delete(instance);
    m_kEftCacheMap.clear();
    for (const auto& [id, data] : m_kEftDataMap)
        CEffectData::Delete(data);
    m_kEftDataMap.clear();
    for (CEffectData* data : m_retiredData)
        CEffectData::Delete(data);
    m_retiredData.clear();
    m_pSelectedEffectInstance = nullptr;
}

// Call Destroy first: the pools also delete objects in use, and the maps would be left pointing at
// them. Instance pools go before the data they refer to. The first two calls already take down the
// element pools, so several of the later ones are repeats.
void CEffectManager::DestroySystem()
{
    CEffectInstance::DestroySystem();
    CEffectData::DestroySystem();
    CParticleSystemInstance::DestroySystem();
    NEffectUpdateDecorator::CBaseDecorator::DestroySystem();
    CParticleSystemData::DestroySystem();
    CLightInstance::DestroySystem();
    CLightData::DestroySystem();
    CEffectMeshInstance::DestroySystem();
    CEffectMeshScript::DestroySystem();
    CEffectMesh::SEffectMeshData::DestroySystem();
}

// Appends to the string instead of replacing it. A line longer than 511 characters would be cut
// off, and the casts match the %d of the format.
void CEffectManager::GetInfo(std::string* info) const
{
    char line[512];
    std::snprintf(line, sizeof(line),
                  "Effect: Inst - ED %d, EI %d Pool - PSI %d, MI %d, LI %d, PI %d, EI %d, ED %d, PSD %d, EM %d, LD %d",
                  int(m_kEftDataMap.size()), int(m_kEftInstMap.size()), int(CParticleSystemInstance::GetCreatedCount()),
                  int(CEffectMeshInstance::GetCreatedCount()), int(CLightInstance::GetCreatedCount()),
                  int(CParticleInstance::GetCreatedCount()), int(CEffectInstance::GetCreatedCount()),
                  int(CEffectData::GetCreatedCount()), int(CParticleSystemData::GetCreatedCount()),
                  int(CEffectMeshScript::GetCreatedCount()), int(CLightData::GetCreatedCount()));
    info->append(line);
}
