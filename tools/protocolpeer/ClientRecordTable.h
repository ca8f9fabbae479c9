#pragma once

#include <cstddef>
#include <cstdint>

namespace protocolpeer
{
// Which server the peer plays: each numbers the client's records on its own.
enum class PeerRole
{
    Account,
    Game,
    Channel,
    Mark,
};

enum class FrameResult
{
    Whole,   // *size holds the record's length
    Partial, // more bytes needed
    Unknown, // a header this server does not know
};

// Frames the client record at the start of data by the record layouts of the protocol.
FrameResult FrameClientRecord(PeerRole role, const uint8_t* data, std::size_t available, std::size_t* size);
} // namespace protocolpeer
