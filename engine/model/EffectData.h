#pragma once

#include "base/DynamicPool.h"
#include "platform/gfx/D3DX.h"
#include "resource/CharacterSoundInformation.h"

#include <cstdint>
#include <string>
#include <vector>

class CParticleSystemData;
class CEffectMeshScript;
class CLightData;
class CTextFileLoader;

// A parsed effect script (".mse"): its particle systems, effect meshes and effect lights in
// file order, and the bounding sphere. Owns its elements (from their pools). Pooled.
class CEffectData
{
public:
    CEffectData() = default;
    virtual ~CEffectData();

    CEffectData(const CEffectData&) = delete;
    CEffectData& operator=(const CEffectData&) = delete;

    static CEffectData* New();
    static void Delete(CEffectData* data);
    // Deletes every effect data, then the pools of their element data.
    static void DestroySystem();
    static uint32_t GetCreatedCount();

    // False when the file cannot be read. Element groups whose reader fails stay with what
    // they read.
    bool LoadScript(const char* fileName);
    // Reads the bounding sphere and the element groups from a loader holding the script (on
    // its root group). The file name used for relative names is the loader's.
    void ReadScript(CTextFileLoader& loader);
    void Clear();

    uint32_t GetParticleCount() const { return uint32_t(m_ParticleVector.size()); }
    // Null past the end.
    CParticleSystemData* GetParticlePointer(uint32_t index) const;
    uint32_t GetMeshCount() const { return uint32_t(m_MeshVector.size()); }
    CEffectMeshScript* GetMeshPointer(uint32_t index) const { return m_MeshVector[index]; }
    uint32_t GetLightCount() const { return uint32_t(m_LightVector.size()); }
    CLightData* GetLightPointer(uint32_t index) const { return m_LightVector[index]; }

    float GetBoundingSphereRadius() const { return m_fBoundingSphereRadius; }
    const D3DXVECTOR3& GetBoundingSpherePosition() const { return m_v3BoundingSpherePosition; }
    const std::string& GetFileName() const { return m_strFileName; }
    // The sounds of the effect's sound script, by frame; empty when it has none.
    const TSoundInstanceVector* GetSoundInstanceVector() const { return &m_SoundInstanceVector; }
    // The sound script of an effect file name: "sound/" and the part after "d:/quor vuva/"
    // with ".mss" in place of the extension; empty for names outside that folder.
    static std::string MakeSoundScriptFileName(const std::string& normalizedFileName);

protected:
    virtual CParticleSystemData* AllocParticle();
    virtual CEffectMeshScript* AllocMesh();
    virtual CLightData* AllocLight();

private:
    std::vector<CParticleSystemData*> m_ParticleVector;
    std::vector<CEffectMeshScript*> m_MeshVector;
    std::vector<CLightData*> m_LightVector;
    float m_fBoundingSphereRadius = 0.0f;
    D3DXVECTOR3 m_v3BoundingSpherePosition;
    std::string m_strFileName;
    TSoundInstanceVector m_SoundInstanceVector;

    static CDynamicPool<CEffectData>& Pool();
};
