#pragma once

#include "graphics/Screen.h"
#include "platform/gfx/D3DTypes.h"

#include <string>

struct EnvironmentData;

// The abstract base of every map object: what any map has (name, type, parent map name, ready
// flag, the environment record it is lit by), the reading of the map's property file, and the
// operations through which the map manager loads, updates, lights and draws a map. The
// environment record belongs to the map manager; the map never deletes it. Main thread only.
class CMapBase : public CScreen
{
public:
    enum EMapType
    {
        MAPTYPE_INVALID = 0,
        MAPTYPE_INDOOR = 1,
        MAPTYPE_OUTDOOR = 2,
    };

    CMapBase();
    ~CMapBase() override;

    CMapBase(const CMapBase&) = delete;
    CMapBase& operator=(const CMapBase&) = delete;

    // Name empty, type invalid, no environment record, not ready. The parent map name stays.
    virtual void Clear();
    virtual bool Initialize() = 0;
    virtual bool Destroy() = 0;
    virtual bool Load(float x, float y, float z) = 0;
    // Per-frame update around the centre, in map coordinates (y not negated).
    virtual bool Update(float x, float y, float z) = 0;
    virtual void PlayAmbienceAround(float x, float y, float z) = 0;
    virtual float GetHeight(float x, float y) = 0;
    virtual void OnBeginEnvironment() = 0;
    // Remembers the record and sets device light 0 from the light record.
    virtual void ApplyLight(const EnvironmentData* environment, const D3DLIGHT9& light) = 0;

    // Draws the map only while it is ready.
    void Render();

    void SetReady() { m_isReady = true; }
    void SetNotReady() { m_isReady = false; }
    bool IsReady() const { return m_isReady; }

    // Stores the record (not owned); Set has the map release its sky box textures first, Reset
    // keeps them. Either way the map applies the record's filter, sky box and lens flare.
    void SetEnvironmentDataPtr(const EnvironmentData* environment);
    void ResetEnvironmentDataPtr(const EnvironmentData* environment);
    const EnvironmentData* GetEnvironmentDataPtr() const { return mc_pEnvironmentData; }

    int GetType() const { return m_type; }
    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    const std::string& GetParentMapName() const { return m_parentMapName; }

    // Reads "<name>\MapProperty.txt". False with a log line when the file is missing or lacks
    // a required key or has the wrong resource type; the type then stays as it was, and the
    // caller decides by the type alone.
    bool LoadProperty();

protected:
    virtual void OnRender() = 0;
    virtual void OnResetEnvironmentDataPtr() = 0;
    virtual void OnSetEnvironmentDataPtr() = 0;

    const EnvironmentData* mc_pEnvironmentData = nullptr;

private:
    int m_type = MAPTYPE_INVALID;
    std::string m_name;
    std::string m_parentMapName;
    bool m_isReady = false;
};
