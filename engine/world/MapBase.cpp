/*
 * Holds the state that maps share and guards drawing with the ready flag. LoadProperty builds the
 * file path from the name, so SetName has to come before it; the type it leaves in the object is
 * what CMapManager::LoadMap then checks. The two environment setters store the record and pass
 * control to the derived map through a hook.
 */
#include "world/MapBase.h"

#include "base/LogFile.h"
#include "graphics/TextData.h"

namespace
{
// The first token of a key, or null when the key is absent or has no value.
const std::string* FirstToken(const TTokenVectorMap& map, const char* key)
{
    const auto found = map.find(key);
    if (found == map.end() || found->second.empty())
        return nullptr;
    // Points into the token map, so the result is valid only while that map lives and is
    // unchanged.
    return &found->second.front();
}
} // namespace

CMapBase::CMapBase()
{
    CMapBase::Clear();
}

CMapBase::~CMapBase()
{
    // Virtual calls no longer reach a derived class here, so a derived map must release its own
    // data in its own destructor.
    CMapBase::Clear();
}

void CMapBase::Clear()
{
    m_name.clear();
    m_type = MAPTYPE_INVALID;
    mc_pEnvironmentData = nullptr;
    m_isReady = false;
}

void CMapBase::Render()
{
    if (m_isReady)
        OnRender();
}

void CMapBase::SetEnvironmentDataPtr(const EnvironmentData* environment)
{
    // Stored before the hook runs, so the hook already sees the new record.
    mc_pEnvironmentData = environment;
    OnSetEnvironmentDataPtr();
}

void CMapBase::ResetEnvironmentDataPtr(const EnvironmentData* environment)
{
    mc_pEnvironmentData = environment;
    OnResetEnvironmentDataPtr();
}

bool CMapBase::LoadProperty()
{
    const std::string fileName = m_name + "\\MapProperty.txt";
    TTokenVectorMap tokens;
    if (!LoadMultipleTextData(fileName.c_str(), tokens))
    {
        TraceError("CMapBase::LoadProperty(FileName=%s) - LoadMultipleTextData ERROR File not found.",
                   fileName.c_str());
        return false;
    }
    if (tokens.find("scripttype") == tokens.end())
    {
        TraceError("CMapBase::LoadProperty(FileName=%s) - FIND 'scripttype' - FAILED", fileName.c_str());
        return false;
    }
    if (tokens.find("maptype") == tokens.end())
    {
        TraceError("CMapBase::LoadProperty(FileName=%s) - FIND 'maptype' - FAILED", fileName.c_str());
        return false;
    }

    if (const std::string* parent = FirstToken(tokens, "parentmapname"))
        m_parentMapName = *parent;

    const std::string* scriptType = FirstToken(tokens, "scripttype");
    if (!scriptType || *scriptType != "MapProperty")
    {
        TraceError("CMapBase::LoadProperty(FileName=%s) - Resourse Type ERROR", fileName.c_str());
        return false;
    }

    // Any other value, or a key without one, leaves the type unchanged and still returns true.
    const std::string* mapType = FirstToken(tokens, "maptype");
    if (mapType && *mapType == "Indoor")
        m_type = MAPTYPE_INDOOR;
    else if (mapType && *mapType == "Outdoor")
        m_type = MAPTYPE_OUTDOOR;
    return true;
}
