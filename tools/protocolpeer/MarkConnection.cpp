/*
 * Answers the guild-mark requests of one connection by the first byte of each record. Answer is
 * the only entry: it clears the close flag, lets pongs through silently and admits other requests
 * only after Login has matched the record's two values against the shared GuildMarks. From then on
 * index and block requests read those marks and an upload writes to them. The caller sends the
 * returned records and ends the connection when the flag comes back true.
 */
#include "MarkConnection.h"

#include "RecordReader.h"

#include <cstdio>

namespace protocolpeer
{
namespace
{
using wire::ReadU32;

constexpr uint8_t kLogin = 100;
constexpr uint8_t kBlockChecksums = 101;
constexpr uint8_t kMarkUpload = 102;
constexpr uint8_t kIndexRequest = 104;
constexpr uint8_t kSymbolUpload = 112;
constexpr uint8_t kSymbolChecksum = 113;
constexpr uint8_t kPong = 254;
constexpr uint8_t kReady = 2;
// Where the fields of an upload lie: guild id, the pixels, the two upload values.
constexpr std::size_t kUploadPixelsAt = 5;
// The second upload value follows four bytes after this one.
constexpr std::size_t kUploadValuesAt = kUploadPixelsAt + GuildMarks::kMarkBytes;
} // namespace

std::vector<MarkConnection::Record> MarkConnection::Answer(const Record& record, bool* close)
{
    *close = false;
    if (record.empty())
        return {};
    if (record[0] == kLogin)
        return Login(record, close);
    // Pongs are handled ahead of the login check, so one that arrives before the login does not
    // close the connection.
    if (record[0] == kPong)
        return {};
    if (!m_loggedIn)
    {
        std::fprintf(stderr, "protocolpeer: mark request %u before a login; closing\n", record[0]);
        *close = true;
        return {};
    }
    switch (record[0])
    {
    case kIndexRequest: return {records::MarkIndex(m_marks.Index())};
    case kBlockChecksums: return Blocks(record);
    case kMarkUpload:
        Upload(record);
        *close = true;
        return {};
    case kSymbolUpload:
        std::fprintf(stderr, "protocolpeer: a guild symbol upload is taken and forgotten (no guild holds land)\n");
        *close = true;
        return {};
    case kSymbolChecksum:
    default: return {};
    }
}

// Header, handle, random key.
std::vector<MarkConnection::Record> MarkConnection::Login(const Record& record, bool* close)
{
    if (!m_marks.IsLogin(ReadU32(record, 1), ReadU32(record, 5)))
    {
        std::fprintf(stderr, "protocolpeer: a mark login with values no game login was given is refused\n");
        *close = true;
        return {};
    }
    m_loggedIn = true;
    return {records::Phase(kReady)};
}

// Header, atlas index, the client's 80 block checksums.
std::vector<MarkConnection::Record> MarkConnection::Blocks(const Record& record) const
{
    const uint8_t image = record[1];
    uint32_t checksums[GuildMarks::kBlockCount];
    // The checksums start after the header and the atlas index: block 0 is read at offset 2, block
    // 1 at 6, block 79 at 318.
    for (std::size_t block = 0; block < GuildMarks::kBlockCount; ++block)
        checksums[block] = ReadU32(record, 2 + 4 * block);
    // An atlas index out of range is still answered, with the index echoed and no blocks, and
    // never reaches ChangedBlocks.
    return {records::MarkBlocks(image, image < GuildMarks::kImageCount ? m_marks.ChangedBlocks(image, checksums)
                                                                       : std::vector<records::MarkBlock>{})};
}

void MarkConnection::Upload(const Record& record)
{
    m_marks.Put(ReadU32(record, 1), record.data() + kUploadPixelsAt, ReadU32(record, kUploadValuesAt),
                ReadU32(record, kUploadValuesAt + 4));
}
} // namespace protocolpeer
