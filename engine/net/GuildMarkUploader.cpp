/*
 * Reads and checks a picture from disk, then connects and sends it as one guild's mark or symbol.
 * The file is loaded before the connection is opened, so a bad picture is reported through the
 * error code without reaching the server. Afterwards Process() answers the handshake with the
 * login values and, at phase 2, sends the upload chosen by m_sendType. A mark travels as decoded
 * pixels, a symbol as the unchanged file. A handler that returns false makes Process() reset the
 * fields and disconnect.
 */
#include "net/GuildMarkUploader.h"

#include "base/LogFile.h"
#include "config/ClientPath.h"
#include "net/GuildMarkPacket.h"
#include "net/Packet.h"
#include "platform/gfx/ImageFile.h"

#include <cstring>
#include <fstream>

using namespace guildmark;

namespace
{
constexpr int kRecvBufferSize = 1024;
// Room for the login answer and a mark upload together: 9 + 781 = 790 bytes.
constexpr int kMarkSendBufferSize = 1024;
// The largest symbol upload is 65535 bytes with its head, which just fits.
constexpr int kSymbolSendBufferSize = 65536;
constexpr uint32_t kSymbolWidth = 64;
constexpr uint32_t kSymbolHeight = 128;
// Upload files are small pictures; a larger file is not read at all.
constexpr std::streamoff kMaxUploadFileBytes = 4 * 1024 * 1024;

bool ReadUploadFile(const char* fileName, std::vector<uint8_t>* bytes)
{
    // The name is checked before the file is opened, so a refused path is not touched at all.
    if (!IsClientRelativePath(fileName))
    {
        TraceError("CGuildMarkUploader - %s is not a file of the client's folders; refused", fileName);
        return false;
    }
    std::ifstream file(fileName, std::ios::binary | std::ios::ate);
    if (!file)
        return false;
    // The file was opened at its end, so the position is its size. A failed query gives -1 and is
    // rejected below together with an empty file.
    const std::streamoff size = file.tellg();
    if (size <= 0 || size > kMaxUploadFileBytes)
        return false;
    bytes->resize(static_cast<std::size_t>(size));
    file.seekg(0);
    // A read that ends early sets the stream's fail state, so true means that all bytes arrived.
    return static_cast<bool>(file.read(reinterpret_cast<char*>(bytes->data()), size));
}

// Checks the picture's size, from its header before anything is decoded, then decodes it: an
// error code of the uploader.
uint32_t CheckPicture(const std::vector<uint8_t>& bytes, uint32_t width, uint32_t height, std::vector<uint32_t>* pixels)
{
    uint64_t statedWidth = 0;
    uint64_t statedHeight = 0;
    // When no size can be read from the header this check is passed over, and the decoder decides.
    if (platform::ReadStatedImageSize(bytes.data(), bytes.size(), &statedWidth, &statedHeight))
    {
        if (statedWidth != width)
            return CGuildMarkUploader::ERROR_WIDTH;
        if (statedHeight != height)
            return CGuildMarkUploader::ERROR_HEIGHT;
    }
    platform::TImageInfo info;
    if (!platform::DecodeImageFromMemory(bytes.data(), bytes.size(), &info, pixels))
        return CGuildMarkUploader::ERROR_LOAD;
    // Repeated on the decoded picture, which also covers files whose stated size could not be
    // read. Width is compared first, so a picture wrong in both directions reports ERROR_WIDTH.
    if (info.width != width)
        return CGuildMarkUploader::ERROR_WIDTH;
    if (info.height != height)
        return CGuildMarkUploader::ERROR_HEIGHT;
    return CGuildMarkUploader::ERROR_NONE;
}
} // namespace

CGuildMarkUploader::CGuildMarkUploader()
{
    SetRecvBufferSize(kRecvBufferSize);
    SetSendBufferSize(kMarkSendBufferSize);
}

CGuildMarkUploader::~CGuildMarkUploader() = default;

// Also drops the loaded picture, so it must run before a file is loaded and not between loading
// and sending.
void CGuildMarkUploader::ResetFields()
{
    m_handle = 0;
    m_randomKey = 0;
    m_guildId = 0;
    m_valueLow = 0;
    m_valueHigh = 0;
    m_sendType = SEND_TYPE_MARK;
    m_state = STATE_OFFLINE;
    m_markPixels.fill(0);
    m_symbolBytes.clear();
}

uint32_t CGuildMarkUploader::LoadMarkFile(const char* fileName)
{
    std::vector<uint8_t> bytes;
    if (!fileName || !ReadUploadFile(fileName, &bytes))
        return ERROR_LOAD;
    std::vector<uint32_t> pixels;
    const uint32_t error = CheckPicture(bytes, kMarkWidth, kMarkHeight, &pixels);
    if (error != ERROR_NONE)
        return error;
    // Little-endian ARGB values are the bytes blue, green, red, alpha.
    std::memcpy(m_markPixels.data(), pixels.data(), m_markPixels.size());
    return ERROR_NONE;
}

uint32_t CGuildMarkUploader::LoadSymbolFile(const char* fileName)
{
    std::vector<uint8_t> bytes;
    if (!fileName || !ReadUploadFile(fileName, &bytes))
        return ERROR_LOAD;
    std::vector<uint32_t> pixels;
    // The pixels serve the check alone and are then discarded; the upload carries the file's own
    // bytes.
    const uint32_t error = CheckPicture(bytes, kSymbolWidth, kSymbolHeight, &pixels);
    if (error != ERROR_NONE)
        return error;
    // The record's 16-bit length must hold the file and the head.
    if (bytes.size() > kMaxSymbolFileBytes)
    {
        // The limit is 65535 - 15 = 65520 bytes. A file of 65521 bytes is refused here even though
        // its picture has the right size.
        TraceError("CGuildMarkUploader - symbol file %s of %u bytes is larger than an upload can carry (%u)", fileName,
                   static_cast<unsigned>(bytes.size()), kMaxSymbolFileBytes);
        return ERROR_LOAD;
    }
    // Stored after all checks have passed, so a rejected file does not replace the stored bytes.
    m_symbolBytes = std::move(bytes);
    return ERROR_NONE;
}

bool CGuildMarkUploader::Start(const CNetworkAddress& address, uint32_t handle, uint32_t randomKey, uint32_t guildId,
                               uint32_t valueLow, uint32_t valueHigh, uint32_t* error)
{
    m_handle = handle;
    m_randomKey = randomKey;
    m_guildId = guildId;
    m_valueLow = valueLow;
    m_valueHigh = valueHigh;
    // Expects error to be non-null; both callers see to that. A failed connect also discards the
    // picture, so a retry has to load the file again.
    if (!ConnectAddress(address))
    {
        *error = ERROR_CONNECT;
        ResetFields();
        return false;
    }
    *error = ERROR_NONE;
    return true;
}

bool CGuildMarkUploader::Connect(const CNetworkAddress& address, uint32_t handle, uint32_t randomKey, uint32_t guildId,
                                 const char* fileName, uint32_t* error, uint32_t valueLow, uint32_t valueHigh)
{
    uint32_t ignored = 0;
    // Callers may pass null when they do not want the code; the local variable then takes it.
    error = error ? error : &ignored;
    // An upload still in progress is given up first, even if the new file then turns out to be
    // unusable. The reset must precede the load because it clears the pixels.
    CNetworkStream::Disconnect();
    ResetFields();
    *error = LoadMarkFile(fileName);
    if (*error != ERROR_NONE)
    {
        ResetFields();
        return false;
    }
    m_sendType = SEND_TYPE_MARK;
    return Start(address, handle, randomKey, guildId, valueLow, valueHigh, error);
}

bool CGuildMarkUploader::ConnectToSendSymbol(const CNetworkAddress& address, uint32_t handle, uint32_t randomKey,
                                             uint32_t guildId, const char* fileName, uint32_t* error, uint32_t valueLow,
                                             uint32_t valueHigh)
{
    uint32_t ignored = 0;
    error = error ? error : &ignored;
    CNetworkStream::Disconnect();
    ResetFields();
    *error = LoadSymbolFile(fileName);
    if (*error != ERROR_NONE)
    {
        ResetFields();
        return false;
    }
    // Set after the reset, which puts the type back to a mark.
    m_sendType = SEND_TYPE_SYMBOL;
    // The 1024 bytes set by the constructor are too few for most symbol files. Nothing in this
    // class sets the size back for a later mark.
    SetSendBufferSize(kSymbolSendBufferSize);
    return Start(address, handle, randomKey, guildId, valueLow, valueHigh, error);
}

void CGuildMarkUploader::Process()
{
    CNetworkStream::Process();
    // Runs after the base class has moved the network data, so records that arrived in this frame
    // can be handled at once.
    if (!AnalyzeState())
    {
        ResetFields();
        CNetworkStream::Disconnect();
    }
}

bool CGuildMarkUploader::ReplayBufferedRecords(ESendType type)
{
    m_sendType = type;
    m_state = STATE_LOGIN;
    // Makes a single pass over the record table, so a long recording may need several calls.
    return AnalyzeState();
}

void CGuildMarkUploader::OnConnectSuccess()
{
    m_state = STATE_LOGIN;
}

void CGuildMarkUploader::OnConnectFailure()
{
    ResetFields();
}

void CGuildMarkUploader::OnRemoteDisconnect()
{
    ResetFields();
}

void CGuildMarkUploader::OnDisconnect()
{
    ResetFields();
}

// Each record is looked for in turn, and handled only when it is buffered whole.
bool CGuildMarkUploader::AnalyzeState()
{
    struct Entry
    {
        uint8_t header;
        int size;
        bool (CGuildMarkUploader::*receive)();
    };
    static constexpr Entry kEntries[] = {
        {HEADER_GC_PHASE, sizeof(TPacketGCPhase), &CGuildMarkUploader::RecvPhase},
        {HEADER_GC_HANDSHAKE, sizeof(TPacketGCHandshake), &CGuildMarkUploader::RecvHandshake},
        {HEADER_GC_PING, 1, &CGuildMarkUploader::RecvPing},
    };
    // The order of the table matters within one call. A phase followed by a handshake is handled
    // in one pass; a handshake followed by a phase leaves the phase for the next call.
    for (const Entry& entry : kEntries)
    {
        // Tested again for each entry because the phase handler may have sent the upload and left
        // the login state.
        if (m_state != STATE_LOGIN)
            return true;
        uint8_t header = 0;
        // An incomplete record stays in the buffer and is looked at again in the next call.
        if (!Peek(1, &header) || header != entry.header || !HasRecvBytes(entry.size))
            continue;
        if (!(this->*entry.receive)())
            return false;
    }
    return true;
}

bool CGuildMarkUploader::RecvHandshake()
{
    if (!SkipRecv(sizeof(TPacketGCHandshake)))
        return false;
    const TPacketCGMarkLogin answer{HEADER_CG_MARK_LOGIN, m_handle, m_randomKey};
    return Send(sizeof(answer), &answer);
}

bool CGuildMarkUploader::RecvPing()
{
    if (!SkipRecv(1))
        return false;
    const uint8_t pong = HEADER_CG_PONG;
    return Send(sizeof(pong), &pong);
}

bool CGuildMarkUploader::RecvPhase()
{
    TPacketGCPhase record{};
    if (!Recv(sizeof(record), &record))
        return false;
    // Other phases are consumed and the uploader keeps waiting.
    if (record.phase != 2)
        return true;
    return m_sendType == SEND_TYPE_SYMBOL ? SendSymbol() : SendMark();
}

bool CGuildMarkUploader::SendMark()
{
    TPacketCGMarkUpload record{};
    record.header = HEADER_CG_MARK_UPLOAD;
    record.guildId = m_guildId;
    // The record's 781 bytes are 13 bytes of fields and 768 bytes of pixels.
    std::memcpy(record.image, m_markPixels.data(), sizeof(record.image));
    record.valueLow = m_valueLow;
    record.valueHigh = m_valueHigh;
    if (!Send(sizeof(record), &record))
        return false;
    // Ends the reading of records, since AnalyzeState returns at once outside the login state. The
    // connection is not closed here.
    m_state = STATE_COMPLETE;
    return true;
}

bool CGuildMarkUploader::SendSymbol()
{
    TPacketCGSymbolUpload head{};
    head.header = HEADER_CG_SYMBOL_UPLOAD;
    // LoadSymbolFile's size limit keeps the sum within 16 bits: a file of 1000 bytes gives 1015,
    // the largest one 65535.
    head.length = static_cast<uint16_t>(sizeof(head) + m_symbolBytes.size());
    head.guildId = m_guildId;
    head.valueLow = m_valueLow;
    head.valueHigh = m_valueHigh;
    // The handshake answer may still wait in the buffer that must take the whole record.
    FlushSendBuffer();
    // Head and file form one record and must both fit. With a 9-byte login answer still waiting,
    // the largest upload would need 65544 bytes, more than the buffer's 65536.
    if (!Send(sizeof(head), &head) || !Send(static_cast<int>(m_symbolBytes.size()), m_symbolBytes.data()))
        return false;
    // What the socket does not take now leaves with the next frames' flushes.
    FlushSendBuffer();
    // Leaves the state offline rather than complete, unlike a mark upload. The stream itself stays
    // open, and Process() keeps running it.
    ResetFields();
    return true;
}
