#pragma once

#include "GuildMarks.h"

#include <cstdint>
#include <vector>

namespace protocolpeer
{
// The guild-mark server's side of one connection, after its greeting: the login (100) with the
// handle and random key of a game login, then the mark index (104 -> 102), the blocks of an
// atlas that differ from the client's (101 -> 100), a mark upload (102, kept in the marks)
// and pongs. A login the game server did not answer, and any request before a login, close
// the connection; so does an upload, as the uploader ends there. A symbol upload (112) is
// taken and forgotten and a symbol request (113) finds no symbol: no guild holds land here.
class MarkConnection
{
public:
    using Record = std::vector<uint8_t>;

    explicit MarkConnection(GuildMarks& marks) : m_marks(marks) {}

    // The answer to one record; *close becomes true when the connection is done.
    std::vector<Record> Answer(const Record& record, bool* close);

private:
    std::vector<Record> Login(const Record& record, bool* close);
    std::vector<Record> Blocks(const Record& record) const;
    void Upload(const Record& record);

    GuildMarks& m_marks;
    bool m_loggedIn = false;
};
} // namespace protocolpeer
