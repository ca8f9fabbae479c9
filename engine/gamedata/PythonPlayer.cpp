#include "gamedata/PythonPlayer.h"

#include "base/LogFile.h"

CPythonPlayer::CPythonPlayer()
{
    Clear();
}

void CPythonPlayer::Clear()
{
    m_name.clear();
    m_mainCharacterIndex = 0;
    m_status.fill(0);
}

void CPythonPlayer::SetName(const char* name)
{
    m_name = name ? name : "";
}

void CPythonPlayer::SetMainCharacterIndex(uint32_t vid)
{
    m_mainCharacterIndex = vid;
}

void CPythonPlayer::SetStatus(uint32_t index, int64_t value)
{
    if (index >= POINT_MAX_NUM)
    {
        TraceError("CPythonPlayer::SetStatus - Set Status Type Error");
        return;
    }
    m_status[index] = value;
}

int64_t CPythonPlayer::GetStatus(uint32_t index) const
{
    if (index >= POINT_MAX_NUM)
        return 0;
    return m_status[index];
}
