/*
 * Turns an effect script into pooled element data and a list of timed sounds. LoadScript opens the
 * file, ReadScript walks its child groups and makes a mesh, particle or light element from each
 * known one through the Alloc methods, and the sound script named after the effect fills the sound
 * list. The object owns its elements until Clear hands them back to their own pools, so those
 * pools must outlive the effect data.
 */
#include "model/EffectData.h"

#include "base/FilePath.h"
#include "model/EffectMeshScript.h"
#include "model/LightData.h"
#include "model/ParticleSystemData.h"
#include "resource/TextFileLoader.h"

#include <string_view>

CDynamicPool<CEffectData>& CEffectData::Pool()
{
    static CDynamicPool<CEffectData> pool;
    return pool;
}

CEffectData* CEffectData::New()
{
    return Pool().Alloc();
}

void CEffectData::Delete(CEffectData* data)
{
    data->Clear();
    Pool().Free(data);
}

// Destroying an effect data runs Clear, which returns its elements to their pools; the element
// pools therefore go last.
void CEffectData::DestroySystem()
{
    Pool().Destroy();
    CParticleSystemData::DestroySystem();
    CEffectMeshScript::DestroySystem();
    CLightData::DestroySystem();
}

uint32_t CEffectData::GetCreatedCount()
{
    return Pool().GetCreatedCount();
}

CEffectData::~CEffectData()
{
    Clear();
}

CParticleSystemData* CEffectData::GetParticlePointer(uint32_t index) const
{
    return index < m_ParticleVector.size() ? m_ParticleVector[index] : nullptr;
}

// Like AllocMesh and AllocLight, records the element as it is made, so that Clear can later return
// it to its pool.
CParticleSystemData* CEffectData::AllocParticle()
{
    CParticleSystemData* element = CParticleSystemData::New();
    m_ParticleVector.push_back(element);
    return element;
}

CEffectMeshScript* CEffectData::AllocMesh()
{
    CEffectMeshScript* element = CEffectMeshScript::New();
    m_MeshVector.push_back(element);
    return element;
}

CLightData* CEffectData::AllocLight()
{
    CLightData* element = CLightData::New();
    m_LightVector.push_back(element);
    return element;
}

void CEffectData::Clear()
{
    m_fBoundingSphereRadius = 0.0f;
    m_v3BoundingSpherePosition = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    for (CParticleSystemData* element : m_ParticleVector)
        CParticleSystemData::Delete(element);
    for (CEffectMeshScript* element : m_MeshVector)
        CEffectMeshScript::Delete(element);
    for (CLightData* element : m_LightVector)
        CLightData::Delete(element);
    m_ParticleVector.clear();
    m_MeshVector.clear();
    m_LightVector.clear();
    m_SoundInstanceVector.clear();
}

// Elements are appended to the vectors, so call it on new or cleared data. When the file cannot be
// read, only the file name has changed.
bool CEffectData::LoadScript(const char* fileName)
{
    NormalizePath(fileName, m_strFileName);

    CTextFileLoader loader;
    if (!loader.Load(fileName))
        return false;
    ReadScript(loader);

    // A missing or unreadable sound script is no error: the effect is silent.
    const std::string soundScript = MakeSoundScriptFileName(m_strFileName);
    TSoundDataVector sounds;
    if (!soundScript.empty() && LoadCharacterSoundInformation(soundScript.c_str(), &sounds))
        ConvertSoundTimesToFrames(sounds, &m_SoundInstanceVector);
    return true;
}

// For example "d:/quor vuva/effect/hit.mse" loses its extension and the 13 characters of the
// folder and becomes "sound/effect/hit.mss". The bare folder name gives an empty result too.
std::string CEffectData::MakeSoundScriptFileName(const std::string& normalizedFileName)
{
    static constexpr std::string_view kDataFolder = "d:/quor vuva/";
    const std::string stem = normalizedFileName.substr(0, normalizedFileName.rfind('.'));
    if (stem.find(kDataFolder) == std::string::npos || stem.size() <= kDataFolder.size())
        return {};
    return "sound/" + stem.substr(kDataFolder.size()) + ".mss";
}

void CEffectData::ReadScript(CTextFileLoader& loader)
{
    if (!loader.GetTokenFloat("boundingsphereradius", &m_fBoundingSphereRadius))
        m_fBoundingSphereRadius = 0.0f;
    D3DXVECTOR3& p = m_v3BoundingSpherePosition;
    if (!loader.GetTokenVector3("boundingsphereposition", &p.x, &p.y, &p.z))
        p = D3DXVECTOR3(0.0f, 0.0f, 0.0f);

    const uint32_t count = loader.GetChildNodeCount();
    for (uint32_t i = 0; i < count; ++i)
    {
        // SetParentNode below undoes a successful step down only, so a failed step must skip it.
        if (!loader.SetChildNodeByIndex(i))
            continue;
        std::string name;
        loader.GetCurrentNodeName(&name);
        CEffectElementBase* element = nullptr;
        if (name == "mesh")
            element = AllocMesh();
        else if (name == "particle")
            element = AllocParticle();
        else if (name == "light")
            element = AllocLight();
        // Groups with other names are skipped. Clear comes first because the element's LoadScript
        // leaves an old path in place when the group has none.
        if (element)
        {
            element->Clear();
            element->LoadScript(loader);
        }
        loader.SetParentNode();
    }
}
