// Requests of the game: chat, whispers, targeting, items, the private shop, the switchbot,
// change look, dragon-soul refining and the client report.
#include "net/PythonNetworkStream.h"

#include "base/FilePath.h"
#include "base/LogFile.h"

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Commands that carry a storage password: the line goes out once and is never kept for "/"
// to repeat, so the password does not outlive the dialog it was typed into.
constexpr const char* kSecretCommands[] = {"/safebox_password ", "/mall_password ", "/safebox_change_password "};

// Matches by prefix, with the space after the command included. A line shorter than the prefix
// compares unequal, so no length check is needed first.
bool IsSecretCommand(const std::string& line)
{
    for (const char* prefix : kSecretCommands)
    {
        if (line.compare(0, std::strlen(prefix), prefix) == 0)
            return true;
    }
    return false;
}
} // namespace

// Drops empty and overlong lines with true, resolves a lone "/" to the remembered command, and
// then sends the text as one record of variable size. False means that plain text came outside the
// game phase or that the record could not be sent.
bool CPythonNetworkStream::SendChatPacket(const char* text, uint8_t type)
{
    const std::string line = text ? text : "";
    // The limit is exclusive: a line of CHAT_MAX_LEN characters is already dropped. The remembered
    // command passed this same test when it was stored, so repeating it cannot exceed the limit.
    if (line.empty() || line.size() >= CHAT_MAX_LEN)
        return true;
    std::string message = line;
    if (message[0] == '/')
    {
        if (message.size() > 1)
        {
            // A secret command leaves the remembered one in place. After "/a" and then
            // "/mall_password x", a lone "/" sends "/a" again. With nothing remembered yet, the
            // "/" itself is sent.
            if (!IsSecretCommand(message))
                m_lastChatCommand = message;
        }
        else if (!m_lastChatCommand.empty())
            message = m_lastChatCommand;
    }
    else if (m_phaseName != "Game")
    {
        // Plain text needs the game phase; lines starting with "/" take the branch above and pass
        // in any phase.
        return false;
    }
    // One record (head, text and its zero byte) appended at once: sent in pieces that stop at
    // the first one the buffer refuses, a head could go out without its text and the server
    // would read the next record as the rest of this one.
    std::string record(sizeof(TPacketCGChat), '\0');
    // The size covers the head, the text and its zero byte, so "hello" adds 6 to the head's size.
    // It must equal the length of the string built below, since the text has no fixed width.
    TPacketCGChat head{HEADER_CG_CHAT, static_cast<uint16_t>(sizeof(TPacketCGChat) + message.size() + 1), type};
    std::memcpy(record.data(), &head, sizeof(head));
    record += message;
    record.push_back('\0');
    return SendRecord(static_cast<int>(record.size()), record.data(), nullptr);
}

// Unlike chat, the limit is inclusive and an empty text is not dropped: it goes out as a head
// followed by a single zero byte. A null name is sent as an empty one.
bool CPythonNetworkStream::SendWhisperPacket(const char* name, const char* text)
{
    const std::string message = text ? text : "";
    if (message.size() > WHISPER_MESSAGE_MAX_LEN)
        return true;
    TPacketCGWhisper head{};
    head.bHeader = HEADER_CG_WHISPER;
    head.wSize = static_cast<uint16_t>(sizeof(head) + message.size() + 1);
    CopyTextField(head.szNameTo, name ? name : "");
    // Whole, as the chat record is.
    std::string record(sizeof(head), '\0');
    std::memcpy(record.data(), &head, sizeof(head));
    record += message;
    record.push_back('\0');
    return SendRecord(static_cast<int>(record.size()), record.data(), nullptr);
}

// The text sits in a field of fixed width here, so the record has one size and needs no length of
// its own. Empty and overlong texts are dropped with true.
bool CPythonNetworkStream::SendBulkWhisperPacket(const char* text)
{
    const std::string message = text ? text : "";
    if (message.empty() || message.size() > BULK_WHISPER_MAX_LEN)
        return true;
    TPacketCGBulkWhisper record{};
    record.header = HEADER_CG_BULK_WHISPER;
    CopyTextField(record.szText, message);
    return SendRecord(sizeof(record), &record, nullptr);
}

bool CPythonNetworkStream::SendCharacterPositionPacket(uint8_t position)
{
    const TPacketCGByte record{HEADER_CG_CHARACTER_POSITION, position};
    return SendRecord(sizeof(record), &record, "Send Character Position Packet Error");
}

bool CPythonNetworkStream::SendOnClickPacket(uint32_t vid)
{
    // TPacketCGVid is a header followed by one 32-bit value. Several requests below reuse it for
    // values that are not a vid, and the header alone tells them apart.
    const TPacketCGVid record{HEADER_CG_ON_CLICK, vid};
    if (!SendRecord(sizeof(record), &record, "Send On_Click Packet Error"))
        return false;
    // Reached only once the record was accepted, so this line in the log means that the click was
    // queued.
    Tracef("SendOnClickPacket\n");
    return true;
}

bool CPythonNetworkStream::SendTargetPacket(uint32_t vid)
{
    const TPacketCGVid record{HEADER_CG_TARGET, vid};
    return SendRecord(sizeof(record), &record, "Send Target Packet Error");
}

// Both numbers are passed on as they come; no check of the skill or of the target happens here.
bool CPythonNetworkStream::SendUseSkillPacket(uint32_t skillIndex, uint32_t targetVid)
{
    const TPacketCGUseSkill record{HEADER_CG_USE_SKILL, skillIndex, targetVid};
    return SendRecord(sizeof(record), &record, "CPythonNetworkStream::SendUseSkillPacket - SEND PACKET ERROR");
}

bool CPythonNetworkStream::SendShootPacket(uint8_t type)
{
    const TPacketCGByte record{HEADER_CG_SHOOT, type};
    return SendRecord(sizeof(record), &record, "SendShootPacket Error");
}

bool CPythonNetworkStream::SendFishingPacket(int rotation)
{
    // The header and the rotation go out as one append, so a full buffer cannot split them.
    const TPacketCGByte record{HEADER_CG_FISHING, static_cast<uint8_t>(rotation / 5)};
    return SendRecord(sizeof(record), &record, nullptr);
}

bool CPythonNetworkStream::SendGiveItemPacket(uint32_t vid, TItemPos item, uint32_t count)
{
    // The record is cleared and then filled field by field, so a field not named here would go out
    // as zero.
    TPacketCGGiveItem record{};
    record.byHeader = HEADER_CG_GIVE_ITEM;
    record.dwTargetVID = vid;
    record.ItemPos = item;
    record.byItemCount = count;
    return SendRecord(sizeof(record), &record, nullptr);
}

bool CPythonNetworkStream::SendRefinePacket(uint8_t cell, uint8_t type, uint8_t third)
{
    const TPacketCGRefine record{HEADER_CG_REFINE, cell, type, third};
    return SendRecord(sizeof(record), &record, nullptr);
}

bool CPythonNetworkStream::SendSelectItemPacket(uint32_t value)
{
    const TPacketCGVid record{HEADER_CG_SELECT_ITEM, value};
    return SendRecord(sizeof(record), &record, nullptr);
}

bool CPythonNetworkStream::SendTargetInfoLoad(uint32_t vid)
{
    const TPacketCGVid record{HEADER_CG_TARGET_INFO_LOAD, vid};
    return SendRecord(sizeof(record), &record, nullptr);
}

bool CPythonNetworkStream::SendDungeonDropInfoLoad(uint32_t value)
{
    const TPacketCGVid record{HEADER_CG_DUNGEON_DROP_INFO_LOAD, value};
    return SendRecord(sizeof(record), &record, nullptr);
}

bool CPythonNetworkStream::SendSkillChooseInfo(uint32_t choice)
{
    const TPacketCGVid record{HEADER_CG_SKILL_CHOOSE_INFO, choice};
    return SendRecord(sizeof(record), &record, nullptr);
}

// Reports the name of the running program and the client's build identifier, both in text fields
// of fixed width.
bool CPythonNetworkStream::SendClientReportPacket()
{
    std::string path;
    GetExecutablePath(path);
    const std::size_t slash = path.find_last_of("/\\");
    // Only the part after the last separator of either kind is kept, so a path ending in
    // "bin/client.exe" gives "client.exe". A path without a separator is used whole.
    std::string program = slash == std::string::npos ? path : path.substr(slash + 1);
    for (char& c : program)
        if (c == '/')
            c = '\\';
    TPacketCGClientReport record{};
    record.header = HEADER_CG_CLIENT_REPORT;
    CopyTextField(record.programName, program);
    CopyTextField(record.buildId, m_clientBuildIdentifier);
    return SendRecord(sizeof(record), &record, "SendClientReportPacket Error");
}

// Sends a head with the sign and the count, then one table per stock entry, and a single sequence
// call after the last of them. An empty stock is allowed and sends the head with a count of 0.
bool CPythonNetworkStream::SendBuildPrivateShopPacket(const char* sign, const std::vector<TShopItemTable>& items)
{
    // The count travels in one byte: a longer stock cannot be described to the server.
    if (items.size() > UINT8_MAX)
    {
        // False here, not true: the shop was not described to the server, and the caller can see
        // that. 255 entries still pass.
        TraceError("CPythonNetworkStream::SendBuildPrivateShopPacket - %zu stock entries, at most %d can be sent",
                   items.size(), UINT8_MAX);
        return false;
    }
    TPacketCGMyShop head{};
    head.header = HEADER_CG_MYSHOP;
    CopyTextField(head.sign, sign ? sign : "");
    head.count = static_cast<uint8_t>(items.size());
    // Whole or not at all: a head queued without its stock would run into the next record.
    if (!CanSend(static_cast<int>(sizeof(head) + items.size() * sizeof(TShopItemTable))))
        return false;
    // The space for all parts was checked just above, so a refusal at this point is not the
    // expected case; the loop still stops at the first one.
    if (!Send(sizeof(head), &head))
        return false;
    for (const TShopItemTable& item : items)
        if (!Send(sizeof(item), &item))
            return false;
    return SendSequence();
}

// The alternatives follow the head directly, and the head's size field counts them too. With two
// alternatives the size is the head plus twice the table's size.
bool CPythonNetworkStream::SendSwitchbotStartPacket(uint8_t slot,
                                                    const std::vector<TSwitchbotAttributeAlternative>& alternatives,
                                                    bool force)
{
    TPacketCGSwitchbot head{};
    head.header = HEADER_CG_SWITCHBOT;
    head.size = static_cast<uint32_t>(sizeof(head) + alternatives.size() * sizeof(TSwitchbotAttributeAlternative));
    // The force flag changes nothing but the subheader; the layout of the record is the same
    // either way.
    head.subheader = force ? SWITCHBOT_SUBHEADER_CG_START_FORCED : SWITCHBOT_SUBHEADER_CG_START;
    head.slot = slot;
    // Whole or not at all: a head queued without its alternatives would run into the next record.
    if (head.size > static_cast<uint32_t>(INT_MAX) || !CanSend(static_cast<int>(head.size)))
        return false;
    if (!Send(sizeof(head), &head))
        return false;
    for (const TSwitchbotAttributeAlternative& alternative : alternatives)
        if (!Send(sizeof(alternative), &alternative))
            return false;
    return SendSequence();
}

bool CPythonNetworkStream::SendSwitchbotStopPacket(uint8_t slot)
{
    TPacketCGSwitchbot record{};
    record.header = HEADER_CG_SWITCHBOT;
    // A stop has no alternatives, so its size is that of the head alone.
    record.size = sizeof(record);
    record.subheader = SWITCHBOT_SUBHEADER_CG_STOP;
    record.slot = slot;
    return SendRecord(sizeof(record), &record, nullptr);
}

// Common body of the four requests below, which differ in subheader, slot and position. The cost
// goes out as 0 from this side.
bool CPythonNetworkStream::SendChangeLookPacket(uint8_t subheader, uint8_t slot, TItemPos pos)
{
    TPacketCGChangeLook record{};
    record.header = HEADER_CG_CHANGE_LOOK;
    record.subheader = subheader;
    record.cost = 0;
    record.slot = slot;
    record.pos = pos;
    return SendRecord(sizeof(record), &record, nullptr);
}

bool CPythonNetworkStream::SendChangeLookAddPacket(TItemPos pos, uint8_t slot)
{
    return SendChangeLookPacket(CHANGE_LOOK_SUBHEADER_ADD, slot, pos);
}

bool CPythonNetworkStream::SendChangeLookRemovePacket(uint8_t slot)
{
    // Only the slot matters to this request, but the record has a position field that must hold
    // something, so inventory cell 0 is passed. The close and refine requests below do the same,
    // with slot 0 as well.
    return SendChangeLookPacket(CHANGE_LOOK_SUBHEADER_REMOVE, slot, TItemPos{INVENTORY, 0});
}

bool CPythonNetworkStream::SendChangeLookClosePacket()
{
    return SendChangeLookPacket(CHANGE_LOOK_SUBHEADER_CLOSE, 0, TItemPos{INVENTORY, 0});
}

bool CPythonNetworkStream::SendChangeLookRefinePacket()
{
    return SendChangeLookPacket(CHANGE_LOOK_SUBHEADER_REFINE, 0, TItemPos{INVENTORY, 0});
}

bool CPythonNetworkStream::SendDragonSoulRefinePacket(uint8_t subheader, const TDragonSoulRefineGrid& grid)
{
    // Ties the grid type of the callers to the protocol's constant. If one of them changes alone,
    // the build stops here instead of the loop below copying the wrong number of cells.
    static_assert(std::tuple_size_v<TDragonSoulRefineGrid> == DRAGON_SOUL_REFINE_GRID_SIZE);
    TPacketCGDragonSoulRefine record{};
    record.header = HEADER_CG_DRAGON_SOUL_REFINE;
    record.subheader = subheader;
    for (std::size_t i = 0; i < grid.size(); ++i)
        record.grid[i] = grid[i];
    return SendRecord(sizeof(record), &record, nullptr);
}
