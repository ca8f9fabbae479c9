#pragma once

// Requests to the playable session as the client builds them, and its answers, for the tests
// that drive the session record by record.
#include "ByteWriter.h"
#include "PlayableSession.h"

#include <string>
#include <vector>

namespace protocolpeer::testing
{
using Record = PlayableSession::Record;

// The session's answer to one record; *close tells whether it closed the connection.
inline std::vector<Record> Answer(PlayableSession& session, const Record& record, bool* close = nullptr)
{
    bool closed = false;
    std::vector<Record> out = session.Answer(record, &closed);
    if (close)
        *close = closed;
    return out;
}

// A chat line: header, length, type, the text and its zero byte.
inline Record ChatCommand(const std::string& text)
{
    return ByteWriter().U8(3).U16(static_cast<uint16_t>(5 + text.size())).U8(0).Raw(text).U8(0).Bytes();
}

// A login by login id and password.
inline Record Login(const std::string& id)
{
    return ByteWriter().U8(1).Text(id, 31).Text("any", 17).Bytes();
}

// The main character's additional record among the records of entering the world (empty when
// there is none).
inline Record HeroInfo(const std::vector<Record>& world)
{
    const Record vid = ByteWriter().U32(PlayableSession::kHeroVid).Bytes();
    for (const Record& record : world)
        if (record.size() > 5 && record[0] == 136 && Record(record.begin() + 1, record.begin() + 5) == vid)
            return record;
    return {};
}

// Logs the sample account in, selects its character and enters the world; the world's records.
inline std::vector<Record> EnterAsHero(PlayableSession& session)
{
    Answer(session, Login("hero"));
    Answer(session, ByteWriter().U8(6).U8(0).Bytes());
    return Answer(session, ByteWriter().U8(10).Bytes());
}
} // namespace protocolpeer::testing
