/*
 * Works through a mark server session as a chain of answers, one buffered record per call of
 * Process(). A handshake is answered with the login values, and phase 2 starts the job. For marks,
 * the index fills the manager's guild table, then the checksums of one atlas go out and its blocks
 * come back, until no atlas is left and the state becomes complete. For symbols, the checksums of
 * the listed guilds go out together and the files that return are written to disk. Handlers return
 * true both for success and for a record that must wait; false makes Process() close the
 * connection.
 */
#include "net/GuildMarkDownloader.h"

#include "actor/PythonCharacterManager.h"
#include "base/FilePath.h"
#include "base/LogFile.h"
#include "config/ShellTables.h"
#include "gamedata/GuildMarkManager.h"
#include "gamedata/PythonMiniMap.h"
#include "net/GuildMarkPacket.h"
#include "net/Packet.h"
#include "pack/CRC32.h"
#include "platform/file/WholeFile.h"
#include "resource/ResourceManager.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <fstream>

using namespace guildmark;

namespace
{
// Also bounds the mark records: an index or block record whose stated length exceeds the buffer's
// capacity is refused, because it could not be buffered whole.
constexpr int kRecvBufferSize = 655360;
// Holds three checksum lists of 322 bytes (966) or 78 symbol requests of 13 bytes (1014); beyond
// that SendRecord has to flush.
constexpr int kSendBufferSize = 1024;

// The bytes each record from the mark server needs before it can be looked at; 0: not a record
// of this server.
int MinimumRecordSize(uint8_t header)
{
    // For the index, block and symbol records this is the head alone. Their handlers read the
    // length from it and wait for the rest themselves.
    switch (header)
    {
    case HEADER_GC_PING: return 1;
    case HEADER_GC_MARK_BLOCK: return sizeof(TPacketGCMarkBlockHead);
    case HEADER_GC_MARK_DIFF_DATA: return 1;
    case HEADER_GC_MARK_IDXLIST: return sizeof(TPacketGCMarkIDXListHead);
    case HEADER_GC_SYMBOL_DATA: return sizeof(TPacketGCSymbolDataHead);
    case HEADER_GC_PHASE: return sizeof(TPacketGCPhase);
    case HEADER_GC_HANDSHAKE: return sizeof(TPacketGCHandshake);
    default: return 0;
    }
}

// CRC-32 and size of a local file; both 0 when it cannot be read.
void ReadFileCRC(const std::string& fileName, uint32_t* crc, uint32_t* size)
{
    *crc = 0;
    *size = 0;
    const platform::WholeFile file = platform::WholeFile::Read(fileName);
    if (!file.IsRead())
        return;
    const std::string& bytes = file.Bytes();
    *crc = GetCRC32(bytes.data(), bytes.size());
    *size = static_cast<uint32_t>(bytes.size());
}

// The atlas's image resource shows the new marks at once.
void ReloadImageResource(uint32_t imageIndex)
{
    CResourceManager* resources = CResourceManager::InstancePtr();
    CGuildMarkManager* manager = CGuildMarkManager::InstancePtr();
    std::string fileName;
    if (!resources || !manager || !manager->GetMarkImageFilename(imageIndex, &fileName))
        return;
    CResource* resource = resources->GetResourcePointer(fileName.c_str());
    // The resource layer names the image kind; the network does not know the renderer's classes.
    static const uint32_t imageType = CResource::StringToType("CGraphicImage");
    // A resource of another kind registered under the same file name is left alone.
    if (resource && resource->IsType(imageType))
        resource->Reload();
}
// The guild owning the land at a map position, or -1.
int GuildAreaOwner(uint32_t x, uint32_t y)
{
    // RecvSymbol passes this function on as the lookup from a map position to a guild.
    const CPythonMiniMap* minimap = CPythonMiniMap::InstancePtr();
    return minimap ? minimap->GetGuildAreaID(x, y) : -1;
}
} // namespace

CGuildMarkDownloader::CGuildMarkDownloader()
{
    SetRecvBufferSize(kRecvBufferSize);
    SetSendBufferSize(kSendBufferSize);
}

CGuildMarkDownloader::~CGuildMarkDownloader() = default;

// Clears the job's data but leaves the socket alone, so a caller that wants the connection gone
// must also call Disconnect().
void CGuildMarkDownloader::ResetFields()
{
    m_handle = 0;
    m_randomKey = 0;
    m_job = JOB_NONE;
    m_guildIds.clear();
    m_state = STATE_OFFLINE;
    m_currentImage = 0;
}

bool CGuildMarkDownloader::BeginJob(const CNetworkAddress& address, uint32_t handle, uint32_t randomKey, EJob job)
{
    // The reset comes first because it would wipe the login values and the job stored below.
    ResetFields();
    m_handle = handle;
    m_randomKey = randomKey;
    m_job = job;
    return ConnectAddress(address);
}

bool CGuildMarkDownloader::Connect(const CNetworkAddress& address, uint32_t handle, uint32_t randomKey)
{
    return BeginJob(address, handle, randomKey, JOB_RECV_MARK);
}

bool CGuildMarkDownloader::ConnectToRecvSymbol(const CNetworkAddress& address, uint32_t handle, uint32_t randomKey,
                                               const std::vector<uint32_t>& guildIds)
{
    const bool started = BeginJob(address, handle, randomKey, JOB_RECV_SYMBOL);
    // Stored after BeginJob, whose reset empties the list. The list is kept even when the connect
    // fails, until the next reset.
    m_guildIds = guildIds;
    return started;
}

void CGuildMarkDownloader::Process()
{
    CNetworkStream::Process();
    // The finished state is tested before any record is read, so a job that completes in one call
    // is disconnected in the next. Until then GetState() still reports STATE_COMPLETE.
    if (m_state == STATE_COMPLETE || !AnalyzeState())
    {
        ResetFields();
        CNetworkStream::Disconnect();
    }
}

bool CGuildMarkDownloader::ReplayBufferedRecords(EJob job, const std::vector<uint32_t>& guildIds)
{
    m_job = job;
    m_guildIds = guildIds;
    m_state = STATE_CONNECTED;
    // Finishing the mark job changes the state and so ends the loop, even with bytes left in the
    // buffer.
    while (m_state == STATE_CONNECTED && GetRecvBufferSize() > 0)
    {
        // An unchanged size is the sign of an incomplete record, since AnalyzeState returns true
        // for it. With 5 bytes of a 7-byte index head nothing is consumed, and without this check
        // the loop would not end.
        const int before = GetRecvBufferSize();
        if (!AnalyzeState())
            return false;
        if (GetRecvBufferSize() == before)
            break; // a record waits for more bytes
    }
    return true;
}

void CGuildMarkDownloader::OnConnectSuccess()
{
    m_state = STATE_CONNECTED;
}

void CGuildMarkDownloader::OnConnectFailure()
{
    ResetFields();
}

void CGuildMarkDownloader::OnRemoteDisconnect()
{
    ResetFields();
}

void CGuildMarkDownloader::OnDisconnect()
{
    ResetFields();
}

bool CGuildMarkDownloader::SendRecord(int size, const void* record)
{
    if (Send(size, record))
        return true;
    FlushSendBuffer();
    // A second refusal travels up as false through the handler and AnalyzeState to Process(),
    // which closes the connection.
    return Send(size, record);
}

// One record per frame.
bool CGuildMarkDownloader::AnalyzeState()
{
    if (m_state != STATE_CONNECTED)
        return true;
    uint8_t header = 0;
    // Peeking leaves the header in the buffer, so an incomplete record is examined again from its
    // start on the next call.
    if (!Peek(1, &header))
        return true;
    const int minimum = MinimumRecordSize(header);
    // Without a known header there is no length to skip by, so the start of the next record cannot
    // be found.
    if (minimum == 0)
    {
        TraceError("CGuildMarkDownloader - unknown header %d from the mark server; closing", header);
        return false;
    }
    if (!HasRecvBytes(minimum))
        return true;
    switch (header)
    {
    case HEADER_GC_HANDSHAKE: return RecvHandshake();
    case HEADER_GC_PHASE: return RecvPhase();
    case HEADER_GC_PING: return RecvPing();
    case HEADER_GC_MARK_IDXLIST: return RecvMarkIndex();
    case HEADER_GC_MARK_BLOCK: return RecvMarkBlocks();
    case HEADER_GC_SYMBOL_DATA: return RecvSymbol();
    // This record is one byte long here and has no effect on the job.
    case HEADER_GC_MARK_DIFF_DATA: return SkipRecv(1);
    // Not reached while this switch and MinimumRecordSize list the same headers. A new record
    // needs an entry in both.
    default: return false;
    }
}

bool CGuildMarkDownloader::RecvHandshake()
{
    if (!SkipRecv(sizeof(TPacketGCHandshake)))
        return false;
    // Nothing in the handshake record is used; its arrival alone triggers the login.
    const TPacketCGMarkLogin answer{HEADER_CG_MARK_LOGIN, m_handle, m_randomKey};
    return SendRecord(sizeof(answer), &answer);
}

bool CGuildMarkDownloader::RecvPing()
{
    if (!SkipRecv(1))
        return false;
    const uint8_t pong = HEADER_CG_PONG;
    return SendRecord(sizeof(pong), &pong);
}

bool CGuildMarkDownloader::RecvPhase()
{
    TPacketGCPhase record{};
    if (!Recv(sizeof(record), &record))
        return false;
    // Other phases are consumed without an answer.
    if (record.phase != 2)
        return true;
    if (m_job == JOB_RECV_MARK)
    {
        const uint8_t request = HEADER_CG_MARK_IDXLIST;
        return SendRecord(sizeof(request), &request);
    }
    if (m_job == JOB_RECV_SYMBOL)
        return SendSymbolCRCList();
    return true;
}

bool CGuildMarkDownloader::SendSymbolCRCList()
{
    // An empty list sends nothing and still counts as success.
    for (const uint32_t guildId : m_guildIds)
    {
        uint32_t crc = 0;
        uint32_t size = 0;
        // A symbol the client does not have yet goes out with checksum and size 0.
        ReadFileCRC(GetGuildSymbolFileName(guildId), &crc, &size);
        const TPacketCGSymbolCRC request{HEADER_CG_SYMBOL_CRC, guildId, crc, size};
        if (!SendRecord(sizeof(request), &request))
            return false;
    }
    return true;
}

bool CGuildMarkDownloader::RecvMarkIndex()
{
    TPacketGCMarkIDXListHead head{};
    // The head is only peeked, so that returning below to wait for more bytes leaves the record
    // intact.
    Peek(sizeof(head), &head);
    // Each pair is two 16-bit numbers. Three marks need 12 bytes, so the record's length must be
    // at least 7 + 12 = 19. The largest count, 65535, gives 262140 and cannot overflow.
    const uint32_t pairsLength = static_cast<uint32_t>(head.count) * 4;
    if (head.length > static_cast<uint32_t>(GetRecvBufferCapacity()) || head.length < sizeof(head) + pairsLength)
    {
        TraceError("CGuildMarkDownloader - mark index of length %u cannot hold %u marks; closing", head.length,
                   head.count);
        return false;
    }
    if (!HasRecvBytes(static_cast<int>(head.length)))
        return true;
    // Drops the head that was already copied by the peek.
    Recv(sizeof(head));
    CGuildMarkManager* manager = CGuildMarkManager::InstancePtr();
    for (uint32_t i = 0; i < head.count; ++i)
    {
        uint16_t pair[2] = {};
        // The pairs are read even without a manager, which keeps the stream at a record boundary.
        Recv(sizeof(pair), pair);
        if (manager)
            manager->AddMarkIDByGuildID(pair[0], pair[1]);
    }
    // Skips whatever the length covers beyond the pairs: a length of 25 with three marks leaves 25
    // - 7 - 12 = 6 bytes.
    SkipRecv(static_cast<int>(head.length - sizeof(head) - pairsLength));
    if (manager)
        manager->LoadMarkImages();
    m_currentImage = 0;
    return RequestBlocks();
}

bool CGuildMarkDownloader::RecvMarkBlocks()
{
    TPacketGCMarkBlockHead head{};
    Peek(sizeof(head), &head);
    // The lower bound keeps the subtraction for the remaining bytes from wrapping below zero; the
    // upper one rejects a record that could not be buffered whole.
    if (head.length < sizeof(head) || head.length > static_cast<uint32_t>(GetRecvBufferCapacity()))
    {
        TraceError("CGuildMarkDownloader - mark block record of impossible length %u; closing", head.length);
        return false;
    }
    if (!HasRecvBytes(static_cast<int>(head.length)))
        return true;
    Recv(sizeof(head));
    CGuildMarkManager* manager = CGuildMarkManager::InstancePtr();
    // Counts the record's unread bytes. With one block of 200 bytes the length is 215: left starts
    // at 205, is 200 after the entry head and 0 after the block.
    uint32_t left = head.length - sizeof(head);
    std::vector<uint8_t> bytes;
    // The count is not checked in advance. Each pass uses up at least the 5 bytes of an entry head
    // or fails, so a count too large for the record ends in the error below.
    for (uint32_t i = 0; i < head.count; ++i)
    {
        TMarkBlockEntryHead entry{};
        if (left >= sizeof(entry))
        {
            Recv(sizeof(entry), &entry);
            left -= sizeof(entry);
        }
        else
        {
            // Larger than left can be, so a cut-off entry head fails the same test as a block that
            // is too long.
            entry.compressedLength = UINT32_MAX;
        }
        if (entry.compressedLength > left)
        {
            TraceError("CGuildMarkDownloader - mark block %u of %u runs past its record; closing", i, head.count);
            return false;
        }
        left -= entry.compressedLength;
        // A block that lies within the record but is too large is skipped, and the blocks after it
        // are still read.
        if (entry.compressedLength > kMaxCompressedBlockBytes)
        {
            TraceError("RecvMarkBlock: data corrupted");
            SkipRecv(static_cast<int>(entry.compressedLength));
            continue;
        }
        bytes.resize(entry.compressedLength);
        Recv(static_cast<int>(bytes.size()), bytes.data());
        if (manager)
            manager->SaveBlockFromCompressedData(head.imageIndex, entry.blockIndex, bytes.data(), bytes.size());
    }
    SkipRecv(static_cast<int>(left));
    // A record without blocks means nothing to save, so the image is not reloaded either.
    if (head.count > 0 && manager && manager->SaveMarkImage(head.imageIndex))
        ReloadImageResource(head.imageIndex);
    // The next atlas is asked for once this answer is handled, so one checksum list is outstanding
    // at a time.
    return RequestBlocks();
}

bool CGuildMarkDownloader::RequestBlocks()
{
    CGuildMarkManager* manager = CGuildMarkManager::InstancePtr();
    TPacketCGMarkCRCList request{};
    request.header = HEADER_CG_MARK_CRCLIST;
    // An atlas between two others may hold no mark; the ones after it still need their blocks.
    while (manager && m_currentImage < kImageCount)
    {
        // Advanced before the request, so m_currentImage is the atlas to try next, not the one
        // being waited for.
        const uint32_t index = m_currentImage++;
        uint32_t crcs[kBlockCount];
        if (!manager->GetBlockCRCList(index, crcs))
            continue;
        request.imageIndex = static_cast<uint8_t>(index);
        std::memcpy(request.crclist, crcs, sizeof(crcs)); // the record's field is not aligned
        return SendRecord(sizeof(request), &request);
    }
    // Reached when no further atlas has a checksum list, or at once when there is no manager.
    Finish();
    return true;
}

void CGuildMarkDownloader::Finish()
{
    // The connection stays open here; the next Process() sees this state and closes it.
    m_state = STATE_COMPLETE;
    // The characters' name tails show the marks that have just arrived.
    if (CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr())
        characters->RefreshAllGuildMark();
}

bool CGuildMarkDownloader::RecvSymbol()
{
    TPacketGCSymbolDataHead head{};
    Peek(sizeof(head), &head);
    // No upper bound is needed: a 16-bit length is at most 65535, well below the receive buffer's
    // 655360 bytes.
    if (head.length < sizeof(head))
    {
        TraceError("CGuildMarkDownloader - symbol record of impossible length %u; closing", head.length);
        return false;
    }
    if (!HasRecvBytes(head.length))
        return true;
    Recv(sizeof(head));
    std::vector<uint8_t> bytes(head.length - sizeof(head));
    Recv(static_cast<int>(bytes.size()), bytes.data());
    // Opening the file below does not create missing folders.
    CreateDirectoryPath(GetGuildSymbolPath().c_str());
    const std::string fileName = GetGuildSymbolFileName(head.guildId);
    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
    // Failing here closes the connection, so symbols still to come are lost for this job as well.
    if (!file)
    {
        TraceError("CGuildMarkDownloader - cannot write the symbol file %s", fileName.c_str());
        return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        return false;
    // Closed before the flags are refreshed, so that buffered bytes reach the file before a
    // texture is loaded from it.
    file.close();
    if (CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr())
        characters->ChangeAllGuildFlagTextures(GuildAreaOwner);
    return true;
}
