/*
 * Moves a file-backed resource between empty, loaded and failed. Load fetches the bytes through
 * the pack manager and hands them to the subclass's OnLoad, whose answer decides the state; Clear
 * undoes this through OnClear. When the last reference goes, the resource either clears itself at
 * once or asks the resource manager to do it later.
 */
#include "resource/Resource.h"

#include "base/LogFile.h"
#include "base/Timer.h"
#include "pack/CRC32.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "resource/ResourceManager.h"

#include <cstring>

namespace
{
bool s_deleteImmediately = false;

bool ReadFile(const char* fileName, CMappedFile& file, const void** data)
{
    CLumoPackManager* manager = CLumoPackManager::InstancePtr();
    return manager && manager->Get(file, fileName, data);
}
} // namespace

CResource::CResource(const char* fileName) : m_fileName(fileName ? fileName : "") {}

uint32_t CResource::StringToType(const char* className)
{
    return GetCRC32(className, std::strlen(className));
}

uint32_t CResource::Type()
{
    static const uint32_t type = StringToType("CResource");
    return type;
}

void CResource::SetDeleteImmediately(bool deleteImmediately)
{
    s_deleteImmediately = deleteImmediately;
}

bool CResource::OnIsType(uint32_t type) const
{
    return type == Type();
}

void CResource::Load()
{
    // A failed load is not retried: STATE_ERROR also returns here until Clear or Reload resets the
    // state.
    if (m_state != STATE_EMPTY)
        return;
    const uint32_t start = TimerGetMSec();
    CMappedFile file;
    const void* data = nullptr;
    const bool found = ReadFile(m_fileName.c_str(), file, &data);
    if (found)
        m_loadTime = static_cast<int32_t>(TimerGetMSec() - start);
    // A missing file still reaches OnLoad, with size 0 and no data, so a subclass may accept it
    // and end in STATE_EXIST.
    if (found ? OnLoad(file.Size(), data) : OnLoad(0, nullptr))
    {
        m_state = STATE_EXIST;
        return;
    }
    if (found)
        Tracef("CResource::Load Error %s\n", m_fileName.c_str());
    else
        Tracef("CResource::Load file not exist %s\n", m_fileName.c_str());
    m_state = STATE_ERROR;
}

void CResource::Reload()
{
    Clear();
    Tracef("CResource::Reload %s\n", m_fileName.c_str());
    CMappedFile file;
    const void* data = nullptr;
    const bool loaded = ReadFile(m_fileName.c_str(), file, &data) ? OnLoad(file.Size(), data) : OnLoad(0, nullptr);
    m_state = loaded ? STATE_EXIST : STATE_ERROR;
}

void CResource::Clear()
{
    OnClear();
    m_state = STATE_EMPTY;
}

void CResource::OnSelfDestruct()
{
    CResourceManager* manager = CResourceManager::InstancePtr();
    // Without a manager nothing could clear the data later, so it is cleared now.
    if (s_deleteImmediately || !manager)
    {
        Clear();
        return;
    }
    manager->ReserveDeletingResource(this);
}
