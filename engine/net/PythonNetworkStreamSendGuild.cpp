// Guild requests: members, grades, the board, skills, invitations and the guild's money.
#include "net/PythonNetworkStream.h"
#include "net/RequestPacket.h"

#include "base/LogFile.h"
#include "platform/time/Clock.h"

#include <cstring>
#include <string_view>

namespace
{
// Shortest time between two board refreshes that are sent; SendGuildRefreshCommentsPacket drops
// the ones in between.
constexpr uint32_t kBoardRefreshIntervalMs = 1000;
// The comment's length byte counts the zero byte, so 254 characters is the most it describes.
constexpr std::size_t kGuildCommentMax = 254;
} // namespace

// Puts the guild header and subheader in front of a list of pieces. The pieces go out in list
// order with nothing between them, so the order and the size of each one are the layout of the
// record.
bool CPythonNetworkStream::SendGuildPieces(uint8_t subheader, std::initializer_list<SPiece> payload)
{
    const TPacketCGSubHead head{HEADER_CG_GUILD, subheader};
    // The head goes only with its whole payload, like every other record.
    if (!CanSend(int(sizeof(head)) + PiecesSize(payload)))
        return false;
    if (!Send(sizeof(head), &head))
        return false;
    // SendPieces also makes the sequence call, so the callers must not make one of their own.
    return SendPieces(payload);
}

bool CPythonNetworkStream::SendAnswerMakeGuildPacket(const char* name)
{
    // This answer has a header of its own and a record of fixed size, so it goes through
    // SendRecord and not through SendGuildPieces.
    TPacketCGAnswerMakeGuild record{};
    record.header = HEADER_CG_ANSWER_MAKE_GUILD;
    CopyTextField(record.guildName, name ? name : "");
    return SendRecord(sizeof(record), &record, "SendAnswerMakeGuild Packet Error");
}

bool CPythonNetworkStream::SendGuildAddMemberPacket(uint32_t vid)
{
    // The piece holds the address of the parameter, which stays valid until the call returns. The
    // trace after it is reached only when the record was queued.
    if (!SendGuildPieces(GUILD_SUBHEADER_CG_ADD_MEMBER, {{&vid, sizeof(vid)}}))
        return false;
    Tracef(" SendGuildAddMemberPacket\n");
    return true;
}

bool CPythonNetworkStream::SendGuildRemoveMemberPacket(uint32_t pid)
{
    if (!SendGuildPieces(GUILD_SUBHEADER_CG_REMOVE_MEMBER, {{&pid, sizeof(pid)}}))
        return false;
    Tracef(" SendGuildRemoveMemberPacket %d\n", pid);
    return true;
}

bool CPythonNetworkStream::SendGuildChangeGradeNamePacket(uint8_t grade, const char* name)
{
    // The name is sent as a field of fixed width whatever its length, so the payload is one byte
    // for the grade plus GUILD_GRADE_NAME_FIELD bytes.
    char field[GUILD_GRADE_NAME_FIELD];
    CopyTextField(field, name ? name : "");
    if (!SendGuildPieces(GUILD_SUBHEADER_CG_CHANGE_GRADE_NAME, {{&grade, sizeof(grade)}, {field, sizeof(field)}}))
        return false;
    Tracef(" SendGuildChangeGradeNamePacket %d, %s\n", grade, field);
    return true;
}

bool CPythonNetworkStream::SendGuildChangeGradeAuthorityPacket(uint8_t grade, uint8_t authority)
{
    if (!SendGuildPieces(GUILD_SUBHEADER_CG_CHANGE_GRADE_AUTHORITY,
                         {{&grade, sizeof(grade)}, {&authority, sizeof(authority)}}))
        return false;
    Tracef(" SendGuildChangeGradeAuthorityPacket %d, %d\n", grade, authority);
    return true;
}

bool CPythonNetworkStream::SendGuildOfferPacket(uint32_t experience)
{
    if (!SendGuildPieces(GUILD_SUBHEADER_CG_OFFER, {{&experience, sizeof(experience)}}))
        return false;
    Tracef(" SendGuildOfferPacket %d\n", experience);
    return true;
}

// Sends a length byte, the text and its zero byte. A null comment is treated as an empty one,
// which gives a length of 1 and just the zero byte.
bool CPythonNetworkStream::SendGuildPostCommentPacket(const char* comment)
{
    const std::string_view text = comment ? comment : "";
    if (text.size() > kGuildCommentMax)
    {
        TraceError("SendGuildPostCommentPacket: a comment of %zu characters does not fit (at most %zu)", text.size(),
                   kGuildCommentMax);
        // A comment that is too long is logged and dropped with true, so the caller does not take
        // it for a failed send.
        return true;
    }
    // "hello" gives 6, and the longest allowed text of 254 characters gives 255, the largest value
    // of the byte. One character more would wrap it to 0.
    const uint8_t length = static_cast<uint8_t>(text.size() + 1);
    const std::string terminated(text);
    // The second piece is size() + 1 bytes long, the same number the length byte announces. The
    // two must change together, or the next record would be read from the wrong place.
    if (!SendGuildPieces(GUILD_SUBHEADER_CG_POST_COMMENT,
                         {{&length, sizeof(length)}, {terminated.c_str(), static_cast<int>(terminated.size() + 1)}}))
        return false;
    Tracef(" SendGuildPostCommentPacket %d, %s\n", length, terminated.c_str());
    return true;
}

bool CPythonNetworkStream::SendGuildDeleteCommentPacket(uint32_t index)
{
    if (!SendGuildPieces(GUILD_SUBHEADER_CG_DELETE_COMMENT, {{&index, sizeof(index)}}))
        return false;
    Tracef(" SendGuildDeleteCommentPacket %d\n", index);
    return true;
}

// Asks for the board at most once per interval. A request that comes too early is dropped with
// true and does not move the stored time, so repeated calls cannot push the next refresh further
// away.
bool CPythonNetworkStream::SendGuildRefreshCommentsPacket(uint32_t highestIndex)
{
    const uint32_t now = platform::MillisecondClock();
    // The stored time is empty until the first refresh, which therefore goes out at once. The
    // unsigned difference stays right when the clock wraps.
    if (m_lastBoardRefresh && now - *m_lastBoardRefresh < kBoardRefreshIntervalMs)
        return true;
    // The payload is empty, so the record is the head alone.
    if (!SendGuildPieces(GUILD_SUBHEADER_CG_REFRESH_COMMENT, {}))
        return false;
    // Stored only after a successful send: a refresh that found no room can be tried again without
    // waiting.
    m_lastBoardRefresh = now;
    Tracef(" SendGuildRefreshCommentPacket %d\n", highestIndex);
    return true;
}

bool CPythonNetworkStream::SendGuildChangeMemberGradePacket(uint32_t pid, uint8_t grade)
{
    // The pid comes first and the grade second, five bytes with no padding between them, because
    // each piece is appended on its own.
    if (!SendGuildPieces(GUILD_SUBHEADER_CG_CHANGE_MEMBER_GRADE, {{&pid, sizeof(pid)}, {&grade, sizeof(grade)}}))
        return false;
    Tracef(" SendGuildChangeMemberGradePacket %d, %d\n", pid, grade);
    return true;
}

bool CPythonNetworkStream::SendGuildUseSkillPacket(uint32_t skill, uint32_t targetVid)
{
    // Two 32-bit values, the skill before the target; swapping the pieces would still build and
    // send, but with the meanings exchanged.
    if (!SendGuildPieces(GUILD_SUBHEADER_CG_USE_SKILL, {{&skill, sizeof(skill)}, {&targetVid, sizeof(targetVid)}}))
        return false;
    Tracef(" SendGuildUseSkillPacket %d, %d\n", skill, targetVid);
    return true;
}

bool CPythonNetworkStream::SendGuildChangeMemberGeneralPacket(uint32_t pid, uint8_t flag)
{
    if (!SendGuildPieces(GUILD_SUBHEADER_CG_CHANGE_MEMBER_GENERAL, {{&pid, sizeof(pid)}, {&flag, sizeof(flag)}}))
        return false;
    Tracef(" SendGuildChangeMemberGeneralFlagPacket %d, %d\n", pid, flag);
    return true;
}

bool CPythonNetworkStream::SendGuildInviteAnswerPacket(uint32_t guildId, uint8_t answer)
{
    // The answer byte is passed on as the caller gives it, after the id of the guild it refers to.
    if (!SendGuildPieces(GUILD_SUBHEADER_CG_GUILD_INVITE_ANSWER,
                         {{&guildId, sizeof(guildId)}, {&answer, sizeof(answer)}}))
        return false;
    Tracef(" SendGuildInviteAnswerPacket %d, %d\n", guildId, answer);
    return true;
}

bool CPythonNetworkStream::SendGuildChargeGSPPacket(int64_t amount)
{
    // The amount goes out at its full eight bytes, as in the deposit and withdraw requests below.
    // The subheader is what tells the three apart.
    if (!SendGuildPieces(GUILD_SUBHEADER_CG_CHARGE_GSP, {{&amount, sizeof(amount)}}))
        return false;
    Tracef(" SendGuildChargeGSPPacket %lld\n", static_cast<long long>(amount));
    return true;
}

bool CPythonNetworkStream::SendGuildDepositMoneyPacket(int64_t amount)
{
    if (!SendGuildPieces(GUILD_SUBHEADER_CG_DEPOSIT_MONEY, {{&amount, sizeof(amount)}}))
        return false;
    Tracef(" SendGuildDepositMoneyPacket %lld\n", static_cast<long long>(amount));
    return true;
}

bool CPythonNetworkStream::SendGuildWithdrawMoneyPacket(int64_t amount)
{
    if (!SendGuildPieces(GUILD_SUBHEADER_CG_WITHDRAW_MONEY, {{&amount, sizeof(amount)}}))
        return false;
    Tracef(" SendGuildWithdrawMoneyPacket %lld\n", static_cast<long long>(amount));
    return true;
}
