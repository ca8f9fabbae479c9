// The game connection's side of guild marks and the insult filter: it starts the mark
// downloads and uploads with its login values and asks its insult checker.
#include "net/PythonNetworkStream.h"
#include "gamedata/GuildMarkManager.h"
#include "net/GuildMarkDownloader.h"
#include "net/GuildMarkUploader.h"

#include "base/Timer.h"

#include <cstring>

namespace
{
// 180000 ms is three minutes. DownloadGuildMarks adds it to the current time to get the earliest
// moment of the next mark download.
constexpr uint32_t kMarkDownloadIntervalMs = 180000;

// The net module's error constants.
enum
{
    // The kConstants table of the net module repeats these numbers as literals, so a change here
    // needs the same change there. ERROR_UNKNOWN has no named constant in that table.
    ERROR_NONE = 0,
    ERROR_UNKNOWN = 1,
    ERROR_CONNECT_MARK_SERVER = 2,
    ERROR_LOAD_MARK = 3,
    ERROR_MARK_WIDTH = 4,
    ERROR_MARK_HEIGHT = 5,
    ERROR_MARK_UPLOAD_NEED_RECONNECT = 6,
    ERROR_MARK_CHECK_NEED_RECONNECT = 7,
};

int UploadErrorCode(uint32_t error)
{
    switch (error)
    {
    case CGuildMarkUploader::ERROR_CONNECT: return ERROR_CONNECT_MARK_SERVER;
    case CGuildMarkUploader::ERROR_LOAD: return ERROR_LOAD_MARK;
    case CGuildMarkUploader::ERROR_WIDTH: return ERROR_MARK_WIDTH;
    case CGuildMarkUploader::ERROR_HEIGHT: return ERROR_MARK_HEIGHT;
    // A failed upload that left the code at the uploader's ERROR_NONE also ends here, so a failure
    // is not reported to the scripts as success.
    default: return ERROR_UNKNOWN;
    }
}
} // namespace

bool CPythonNetworkStream::IsInsultIn(const char* text) const
{
    // The null test comes first because strlen must not be given a null pointer; a null text
    // counts as no insult.
    return text && m_insultChecker.IsInsultIn(text, std::strlen(text));
}

bool CPythonNetworkStream::IsChatInsultIn(const char* text) const
{
    if (m_chatInsultFilterOff)
        return false;
    return IsInsultIn(text);
}

void CPythonNetworkStream::SetMarkUploadValues(uint64_t value)
{
    // The cast keeps the low 32 bits and the shift brings down the high ones: 0x0000000500000007
    // gives low 7 and high 5.
    m_markUploadValueLow = static_cast<uint32_t>(value);
    m_markUploadValueHigh = static_cast<uint32_t>(value >> 32);
}

void CPythonNetworkStream::DownloadGuildMarks()
{
    const uint32_t now = TimerGetMSec();
    if (now < m_nextMarkDownloadTime)
        return;
    // The wait starts before the downloader is looked up, so a missing downloader uses it up too.
    // A call at 1000 ms blocks further ones until 181000 ms.
    m_nextMarkDownloadTime = now + kMarkDownloadIntervalMs;
    if (CGuildMarkDownloader* downloader = CGuildMarkDownloader::InstancePtr())
        downloader->Connect(m_markServerAddress, m_handle, m_randomKey);
}

void CPythonNetworkStream::DownloadGuildSymbols(const std::vector<uint32_t>& guildIds)
{
    if (CGuildMarkDownloader* downloader = CGuildMarkDownloader::InstancePtr())
        downloader->ConnectToRecvSymbol(m_markServerAddress, m_handle, m_randomKey, guildIds);
}

int CPythonNetworkStream::UploadMark(const char* fileName)
{
    if (m_guildId == 0)
        return ERROR_MARK_UPLOAD_NEED_RECONNECT;
    // Clearing the time lets the DownloadGuildMarks call below pass its interval check, even if
    // marks were fetched a moment ago.
    m_nextMarkDownloadTime = 0;
    CGuildMarkUploader* uploader = CGuildMarkUploader::InstancePtr();
    if (!uploader)
        return ERROR_UNKNOWN;
    uint32_t error = CGuildMarkUploader::ERROR_NONE;
    if (!uploader->Connect(m_markServerAddress, m_handle, m_randomKey, m_guildId, fileName, &error,
                           m_markUploadValueLow, m_markUploadValueHigh))
        return UploadErrorCode(error);
    DownloadGuildMarks();
    const CGuildMarkManager* manager = CGuildMarkManager::InstancePtr();
    // The upload itself has succeeded by now; this code says only that the manager is missing or
    // gives -1 for the guild's mark.
    if (!manager || manager->GetMarkID(m_guildId) == -1)
        return ERROR_MARK_CHECK_NEED_RECONNECT;
    return ERROR_NONE;
}

int CPythonNetworkStream::UploadSymbol(const char* fileName)
{
    CGuildMarkUploader* uploader = CGuildMarkUploader::InstancePtr();
    if (!uploader)
        return ERROR_UNKNOWN;
    uint32_t error = CGuildMarkUploader::ERROR_NONE;
    if (!uploader->ConnectToSendSymbol(m_markServerAddress, m_handle, m_randomKey, m_guildId, fileName, &error,
                                       m_markUploadValueLow, m_markUploadValueHigh))
        return UploadErrorCode(error);
    return ERROR_NONE;
}
