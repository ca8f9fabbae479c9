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
    // A length field that states more bytes than any record of that header can hold (*size:
    // what it states): waiting for them would let a broken client make the server hold any
    // amount of memory.
    Oversized,
};

// The longest record a client sends: the largest a 16-bit length field can state. The records
// framed otherwise (the private shop's entries, the switchbot's 32-bit length) stay below it.
constexpr std::size_t kMaxClientRecordSize = 65535;

// Frames the client record at the start of data by the record layouts of the protocol.
FrameResult FrameClientRecord(PeerRole role, const uint8_t* data, std::size_t available, std::size_t* size);
} // namespace protocolpeer
