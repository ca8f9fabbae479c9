#pragma once

#include "base/Singleton.h"

#include <array>
#include <cstdint>
#include <string>

// The player's own character state. One instance, owned by the application object; main
// thread only.
class CPythonPlayer : public CSingleton<CPythonPlayer>
{
public:
    enum
    {
        POINT_MAX_NUM = 255,
    };

    CPythonPlayer();
    ~CPythonPlayer() override = default;

    // Resets the whole player state (called when the connection enters Loading).
    void Clear();

    void SetName(const char* name);
    const char* GetName() const { return m_name.c_str(); }

    void SetMainCharacterIndex(uint32_t vid);
    uint32_t GetMainCharacterIndex() const { return m_mainCharacterIndex; }
    bool IsMainCharacterIndex(uint32_t vid) const { return m_mainCharacterIndex == vid; }

    // index < 255; a larger index logs "CPythonPlayer::SetStatus - Set Status Type Error".
    void SetStatus(uint32_t index, int64_t value);
    // 0 for an index of 255 or more.
    int64_t GetStatus(uint32_t index) const;

private:
    std::string m_name;
    uint32_t m_mainCharacterIndex = 0;
    std::array<int64_t, POINT_MAX_NUM> m_status{};
};
