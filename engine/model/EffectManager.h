#pragma once

#include "base/Singleton.h"
#include "graphics/Screen.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CEffectData;
class CEffectInstance;

// The one place where visual effects live: loaded effect scripts under their effect id (the
// case-folding CRC-32 of the normalised file name), live effects under instance indices, one
// selected instance that callers change, and the per-frame update and drawing of all live
// instances. Owns its data and instances (from their pools); an "unsafe" instance belongs to
// the caller that created it. Main thread only.
//
// A selection stays valid only until the next destroy or update: every sequence of calls on
// it begins with SelectEffectInstance.
class CEffectManager : public CScreen, public CSingleton<CEffectManager>
{
public:
    // Indices handed out start again at 1 once this is passed.
    static constexpr int32_t kMaxEffectIndex = 2100000000;

    CEffectManager() = default;
    ~CEffectManager() override;

    // The id every registrar of a file keeps and creates effects by.
    static uint32_t GetEffectID(const char* fileName);

    // Loads the script under its id. Without replace an id already loaded answers true at once.
    // With cache a pre-built instance keeps the effect's textures and meshes loaded.
    bool RegisterEffect(const char* fileName, bool replace = false, bool cache = false);
    bool RegisterEffect2(const char* fileName, uint32_t* effectID, bool cache = false);
    bool GetEffectData(uint32_t effectID, CEffectData** data) const;

    uint32_t GetEmptyIndex();
    void CreateEffectInstance(uint32_t index, uint32_t effectID);
    // The caller owns the instance and ends it with DestroyUnsafeEffectInstance.
    void CreateUnsafeEffectInstance(uint32_t effectID, CEffectInstance** instance);
    // Rotation in degrees (yaw, pitch, roll). The index is returned even when no instance was
    // made (unknown id).
    uint32_t CreateEffectByID(uint32_t effectID, const D3DXVECTOR3& position, const D3DXVECTOR3& rotation);
    uint32_t CreateEffect(const char* fileName, const D3DXVECTOR3& position, const D3DXVECTOR3& rotation);

    bool SelectEffectInstance(uint32_t index);
    void SetEffectInstanceGlobalMatrix(const D3DXMATRIX& matrix);
    void SetEffectInstancePosition(const D3DXVECTOR3& position);
    void SetEffectInstanceRotation(const D3DXVECTOR3& rotation);
    void ShowEffect();
    void HideEffect();
    void ForceHideEffect();
    void ClearForceHideEffect();

    void DeactiveEffectInstance(uint32_t index);
    void ActiveEffectInstance(uint32_t index);
    bool IsAliveEffect(uint32_t index) const;
    bool DestroyEffectInstance(uint32_t index);
    bool DestroyUnsafeEffectInstance(CEffectInstance* instance);

    // Gives particle element i of the effect the single texture i (elements with two or more
    // textures keep theirs).
    void SetEffectTextures(uint32_t effectID, const std::vector<std::string>& textures, float scaleX, float scaleY);

    void Update();
    // The sound pass, after Update: every instance plays the sounds of its sound frame.
    void UpdateSound();
    void Render();
    void RenderOne(uint32_t index);

    void DeleteAllInstances();
    void Destroy();
    // Frees the pooled effect objects of every kind (instances, data, particles, lights,
    // meshes, decorators). For shutdown, once no effect is alive.
    static void DestroySystem();
    void GetInfo(std::string* info) const;

    std::size_t GetInstanceCount() const { return m_kEftInstMap.size(); }
    std::size_t GetDataCount() const { return m_kEftDataMap.size(); }
    std::size_t GetCacheCount() const { return m_kEftCacheMap.size(); }
    CEffectInstance* GetSelectedInstance() const { return m_pSelectedEffectInstance; }

    // Tests only: the counter GetEmptyIndex starts from.
    static void SetNextEffectIndex(int32_t index) { ms_nextEffectIndex = index; }

private:
    CEffectInstance* FindInstance(uint32_t index) const;
    void DeleteInstance(CEffectInstance* instance);

    std::map<uint32_t, CEffectData*> m_kEftDataMap;
    std::map<uint32_t, CEffectInstance*> m_kEftInstMap;
    std::map<uint32_t, CEffectInstance*> m_kEftCacheMap;
    CEffectInstance* m_pSelectedEffectInstance = nullptr;
    // Data replaced while instances of it may still live (cached, unsafe or placed): kept
    // until Destroy so that no instance points into released element data.
    std::vector<CEffectData*> m_retiredData;
    std::vector<CEffectInstance*> m_renderList;

    static inline int32_t ms_nextEffectIndex = 1;
};
