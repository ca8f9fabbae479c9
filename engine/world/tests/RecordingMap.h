/*
 * Stands in for a real map and appends a short text to one list for each recorded call, so a test
 * can compare both the calls and their order. Initialize, Destroy and Load just succeed and leave
 * no entry.
 */
#pragma once

#include "world/EnvironmentData.h"
#include "world/MapBase.h"

#include <string>
#include <vector>

// A map object that records the calls the map manager and the base make into it.
class CRecordingMap : public CMapBase
{
public:
    bool Initialize() override { return true; }
    bool Destroy() override { return true; }
    bool Load(float, float, float) override { return true; }
    bool Update(float x, float y, float z) override
    {
        calls.push_back("update " + Point(x, y, z));
        return true;
    }
    void PlayAmbienceAround(float x, float y, float z) override { calls.push_back("ambience " + Point(x, y, z)); }
    // Depends on both coordinates, so a caller's position shows in the result: (3, 4) gives 7.
    float GetHeight(float x, float y) override { return x + y; }
    void OnBeginEnvironment() override { calls.push_back("begin"); }
    void ApplyLight(const EnvironmentData* environment, const D3DLIGHT9& light) override
    {
        // Only the pointer is kept, so the environment must outlive any look through it, while the
        // light is copied.
        appliedEnvironment = environment;
        appliedLight = light;
        calls.push_back("light");
    }
    void Clear() override
    {
        // The base goes first, so any hook it calls is listed before "clear".
        CMapBase::Clear();
        calls.push_back("clear");
    }

    std::vector<std::string> calls;
    const EnvironmentData* appliedEnvironment = nullptr;
    D3DLIGHT9 appliedLight{};

protected:
    void OnRender() override { calls.push_back("render"); }
    void OnResetEnvironmentDataPtr() override { calls.push_back("reset"); }
    void OnSetEnvironmentDataPtr() override { calls.push_back("set"); }

private:
    static std::string Point(float x, float y, float z)
    {
        // The casts cut off fractions, so 1.9 is written as 1 and -0.5 as 0.
        return std::to_string(int(x)) + "," + std::to_string(int(y)) + "," + std::to_string(int(z));
    }
};
