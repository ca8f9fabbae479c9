#include "ClientRecordTable.h"

namespace protocolpeer
{
namespace
{
struct Entry
{
    uint8_t header;
    uint16_t size; // whole record; 0 for records whose 16-bit length follows the header
};

// Records framed otherwise: the private shop (a 35-byte head whose last byte counts the
// 100-byte entries that follow) and the switchbot (a 32-bit length after the header).
constexpr uint8_t kPrivateShopHeader = 55;
constexpr std::size_t kPrivateShopHeadSize = 35;
constexpr std::size_t kPrivateShopEntrySize = 100;
constexpr uint8_t kSwitchbotHeader = 120;
constexpr std::size_t kSwitchbotHeadSize = 7;
constexpr std::size_t kSwitchbotStartSize = 37; // the longer of its two forms
// Families whose size follows from the sub-header after the header byte (shop, messenger,
// guild); 0 marks the guild board comment, whose length byte follows the sub-header.
constexpr uint8_t kShopHeader = 50;
constexpr uint8_t kMessengerHeader = 67;
constexpr uint8_t kGuildHeader = 80;
constexpr uint8_t kGuildPostComment = 5;
constexpr uint16_t kShopSizes[] = {2, 4, 3, 8};
constexpr uint16_t kMessengerSizes[] = {6, 26, 26, 6, 26, 26};
constexpr uint16_t kGuildSizes[] = {6, 6, 12, 4, 6, 0, 6, 2, 7, 10, 7, 7, 10, 10, 10};

bool IsSubHeaderFamily(uint8_t header)
{
    return header == kShopHeader || header == kMessengerHeader || header == kGuildHeader;
}

template <std::size_t N>
FrameResult FrameBySubHeader(const uint16_t (&sizes)[N], const uint8_t* data, std::size_t available, std::size_t* size)
{
    if (available < 2)
        return FrameResult::Partial;
    if (data[1] >= N)
        return FrameResult::Unknown;
    std::size_t length = sizes[data[1]];
    if (length == 0)
    {
        if (available < 3)
            return FrameResult::Partial;
        length = 3 + std::size_t(data[2]);
    }
    if (available < length)
        return FrameResult::Partial;
    *size = length;
    return FrameResult::Whole;
}

FrameResult FrameSubHeaderFamily(const uint8_t* data, std::size_t available, std::size_t* size)
{
    switch (data[0])
    {
    case kShopHeader: return FrameBySubHeader(kShopSizes, data, available, size);
    case kMessengerHeader: return FrameBySubHeader(kMessengerSizes, data, available, size);
    default: return FrameBySubHeader(kGuildSizes, data, available, size);
    }
}

FrameResult FrameSpecialGameRecord(const uint8_t* data, std::size_t available, std::size_t* size)
{
    std::size_t length = 0;
    if (data[0] == kPrivateShopHeader)
    {
        if (available < kPrivateShopHeadSize)
            return FrameResult::Partial;
        length = kPrivateShopHeadSize + kPrivateShopEntrySize * data[kPrivateShopHeadSize - 1];
    }
    else
    {
        if (available < 5)
            return FrameResult::Partial;
        length = std::size_t(data[1]) | (std::size_t(data[2]) << 8) | (std::size_t(data[3]) << 16) |
                 (std::size_t(data[4]) << 24);
        if (length < kSwitchbotHeadSize)
            return FrameResult::Unknown;
        if (length > kSwitchbotStartSize)
        {
            *size = length;
            return FrameResult::Oversized;
        }
    }
    if (available < length)
        return FrameResult::Partial;
    *size = length;
    return FrameResult::Whole;
}

// Client records of the game server, sizes from the record layouts.
constexpr Entry kGameRecords[] = {
    {1, 49},   // login
    {2, 8},    // attack
    {3, 0},    // chat
    {4, 34},   // character create
    {5, 10},   // character delete
    {6, 2},    // character select
    {7, 16},   // move
    {8, 0},    // sync position
    {10, 1},   // enter game
    {11, 4},   // item use
    {13, 11},  // item move
    {15, 5},   // item pick-up
    {16, 4},   // quick slot add
    {17, 2},   // quick slot delete
    {18, 3},   // quick slot swap
    {19, 0},   // whisper
    {21, 5},   // item destroy
    {22, 5},   // item sell
    {26, 5},   // on click
    {27, 15},  // exchange
    {28, 2},   // character position
    {29, 2},   // script answer
    {30, 66},  // quest input string
    {31, 6},   // quest confirm
    {51, 13},  // fly targeting
    {53, 13},  // added fly target
    {52, 9},   // use skill
    {54, 2},   // shoot
    {60, 7},   // item use to item
    {61, 5},   // target
    {66, 5},   // script button
    {69, 6},   // mall check-out
    {70, 6},   // safebox check-in
    {71, 6},   // safebox check-out
    {72, 5},   // party invite
    {73, 6},   // party invite answer
    {74, 5},   // party remove
    {75, 7},   // party set state
    {76, 6},   // party use skill
    {77, 11},  // safebox item move
    {78, 2},   // party parameter
    {81, 14},  // answer make guild
    {82, 2},   // fishing
    {83, 12},  // give item
    {84, 514}, // bulk whisper
    {90, 2},   // empire
    {96, 4},   // refine
    {106, 27}, // change name
    {114, 5},  // select item
    {119, 0},  // offline shop
    {122, 5},  // target info load
    {123, 5},  // dungeon drop info load
    {205, 47}, // dragon soul refine
    {208, 5},  // skill choose info
    {209, 2},  // battle pass action
    {211, 23}, // sash window
    {216, 14}, // crafting cube
    {217, 0},  // ranking
    {218, 10}, // change look
    {219, 4},  // instant chest open
    {233, 2},  // treasure hunt
    {236, 53}, // login by key
    {241, 67}, // client report
    {252, 13}, // time sync
    {254, 1},  // pong
    {255, 13}, // handshake
};

constexpr Entry kAccountRecords[] = {
    {111, 183}, // login request
    {254, 1},   // pong
    {255, 13},  // handshake
};

constexpr Entry kChannelRecords[] = {
    {206, 1}, // state request
};

constexpr Entry kMarkRecords[] = {
    {100, 9},   // login (handle, random key)
    {101, 322}, // block checksums of one atlas
    {102, 781}, // mark upload
    {104, 1},   // mark index request
    {112, 0},   // symbol upload
    {113, 13},  // symbol checksum
    {254, 1},   // pong
};

template <std::size_t N>
const Entry* Find(const Entry (&table)[N], uint8_t header)
{
    for (const Entry& entry : table)
        if (entry.header == header)
            return &entry;
    return nullptr;
}
} // namespace

FrameResult FrameClientRecord(PeerRole role, const uint8_t* data, std::size_t available, std::size_t* size)
{
    if (available == 0)
        return FrameResult::Partial;
    if (role == PeerRole::Game && (data[0] == kPrivateShopHeader || data[0] == kSwitchbotHeader))
        return FrameSpecialGameRecord(data, available, size);
    if (role == PeerRole::Game && IsSubHeaderFamily(data[0]))
        return FrameSubHeaderFamily(data, available, size);
    const Entry* entry = nullptr;
    switch (role)
    {
    case PeerRole::Game: entry = Find(kGameRecords, data[0]); break;
    case PeerRole::Account: entry = Find(kAccountRecords, data[0]); break;
    case PeerRole::Channel: entry = Find(kChannelRecords, data[0]); break;
    case PeerRole::Mark: entry = Find(kMarkRecords, data[0]); break;
    }
    if (!entry)
        return FrameResult::Unknown;
    std::size_t length = entry->size;
    if (length == 0)
    {
        if (available < 3)
            return FrameResult::Partial;
        length = static_cast<std::size_t>(data[1] | (data[2] << 8));
        if (length < 3)
            return FrameResult::Unknown;
    }
    if (available < length)
        return FrameResult::Partial;
    *size = length;
    return FrameResult::Whole;
}
} // namespace protocolpeer
