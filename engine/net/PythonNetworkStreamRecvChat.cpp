// Game phase receivers of chat lines, whispers and bulk whispers, and the emoticon and
// empire-language helpers of the chat path.
#include "net/PythonNetworkStream.h"
#include "net/PacketChat.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "base/Charset.h"
#include "base/LogFile.h"
#include "config/PythonSystem.h"
#include "gamedata/PythonChat.h"
#include "gamedata/PythonTextTail.h"
#include "interface/AbstractChat.h"
#include "script/PythonUtils.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
// Code page number that RecvChatPacket compares with the current default before it alters the byte
// after the first colon.
constexpr uint32_t kArabicCodePage = 1256;

// Decides whether RecvChatPacket treats a line as speech. Speech gets the emoticon lookup, the
// empire conversion and the insult filter; for the other types the whole text is shown as it came.
bool IsSpokenType(uint8_t type)
{
    return type == CPythonChat::CHAT_TYPE_TALKING || type == CPythonChat::CHAT_TYPE_PARTY ||
           type == CPythonChat::CHAT_TYPE_GUILD || type == CPythonChat::CHAT_TYPE_SHOUT ||
           type == CPythonChat::CHAT_TYPE_WHISPER;
}

// Where the spoken message starts: two bytes after the second ":" ("name : message"), or the
// whole text when there are fewer than two.
std::size_t SpokenMessageOffset(const std::string& text)
{
    // Traced on "A:Bob : hi", the colons are at 1 and 6, so the offset is 8 and the message is
    // "hi".
    const std::size_t first = text.find(':');
    if (first == std::string::npos)
        return 0;
    const std::size_t second = text.find(':', first + 1);
    if (second == std::string::npos)
        return 0;
    // The cap matters when the second colon ends the text: "a:b:" would give 5, past its 4 bytes,
    // and yields 4, an empty message.
    return std::min(second + 2, text.size());
}

// The text of a size-prefixed record from offset on, up to its first zero byte.
std::string RecordText(const std::vector<uint8_t>& record, std::size_t offset)
{
    const char* text = reinterpret_cast<const char*>(record.data() + offset);
    // The scan is bounded by the bytes left, so a text with no zero byte ends with the record. The
    // offset must not exceed the record size, or the unsigned subtraction would wrap; callers
    // check the head size first.
    return std::string(text, strnlen(text, record.size() - offset));
}
} // namespace

// Compares the whole text, so a message that merely contains an emoticon string does not match.
// The first equal entry wins, and index is left untouched when the result is false.
bool CPythonNetworkStream::FindEmoticonString(const char* text, uint32_t* index) const
{
    for (std::size_t position = 0; position < m_emoticonStrings.size(); ++position)
    {
        if (m_emoticonStrings[position] == text)
        {
            *index = static_cast<uint32_t>(position);
            return true;
        }
    }
    return false;
}

// Takes over the table for an empire numbered from 1. An empty table is accepted and turns
// conversion off for that empire; a refused one leaves the earlier table in place.
void CPythonNetworkStream::SetEmpireTextTable(uint32_t empire, std::vector<uint8_t> table)
{
    if (empire < 1 || empire > m_empireTextTables.size())
        return;
    // ConvertEmpireText indexes the table without a bounds check, so it relies on this size test.
    if (!table.empty() && table.size() != EMPIRE_TEXT_TABLE_SIZE)
    {
        TraceError("CPythonNetworkStream::SetEmpireTextTable - empire %u table of %zu bytes refused", empire,
                   table.size());
        return;
    }
    m_empireTextTables[empire - 1] = std::move(table);
}

// Rewrites the text in place, byte for byte, so offsets into the line stay valid. The table holds
// 26 entries for capitals, 26 for small letters, then two bytes for each double-byte character.
void CPythonNetworkStream::ConvertEmpireText(uint32_t empire, char* text) const
{
    if (empire < 1 || empire > m_empireTextTables.size())
        return;
    // No table is filled for an empire: its speech stays as it was said.
    const std::vector<uint8_t>& table = m_empireTextTables[empire - 1];
    if (table.empty())
        return;
    auto* cursor = reinterpret_cast<uint8_t*>(text);
    while (*cursor)
    {
        const uint8_t lead = *cursor;
        if (lead < 128)
        {
            // 'C' reads entry 2 and 'c' reads entry 28. Digits, spaces and punctuation stay as
            // they are.
            if (lead >= 'A' && lead <= 'Z')
                *cursor = table[lead - 'A'];
            else if (lead >= 'a' && lead <= 'z')
                *cursor = table[26 + lead - 'a'];
            ++cursor;
            continue;
        }
        const uint8_t trail = cursor[1];
        // A lead byte right before the terminator has no partner. Stepping two bytes from here
        // would jump over the terminator and run past the text.
        if (trail == 0)
            break;
        if (lead >= EMPIRE_TEXT_TABLE_LEAD_FIRST && lead <= EMPIRE_TEXT_TABLE_LEAD_LAST &&
            trail >= EMPIRE_TEXT_TABLE_TRAIL_FIRST && trail <= EMPIRE_TEXT_TABLE_TRAIL_LAST)
        {
            // Each lead byte owns a row of 94 pairs after the 52 letters. For the second lead and
            // the fourth trail this is 52 + 2 * (94 + 3) = 246, so entries 246 and 247 replace the
            // pair.
            const std::size_t pair =
                52 + 2 * ((lead - EMPIRE_TEXT_TABLE_LEAD_FIRST) * 94 + (trail - EMPIRE_TEXT_TABLE_TRAIL_FIRST));
            cursor[0] = table[pair];
            cursor[1] = table[pair + 1];
        }
        cursor += 2;
    }
}

// The text object is built only when the game window exists, and the "N" format hands its
// reference to the argument tuple, so it needs no release here.
void CPythonNetworkStream::CallGameWindowWithText(const char* method, const std::string& text)
{
    if (PyObject* window = GetPhaseWindow(PHASE_WINDOW_GAME))
        PyCallObjectMethodVoid(window, method, Py_BuildValue("(N)", Py_BuildText(text)));
}

bool CPythonNetworkStream::RecvChatPacket()
{
    std::vector<uint8_t> record;
    if (!RecvSizedRecord(record))
        return false;
    TPacketGCChat head;
    // This test has to come before the text length is computed, since a shorter record would make
    // the unsigned subtraction wrap.
    if (record.size() < sizeof(head))
    {
        TraceError("CPythonNetworkStream::RecvChatPacket - a record of %zu bytes has no chat head", record.size());
        return false;
    }
    std::memcpy(&head, record.data(), sizeof(head));
    if (record.size() - sizeof(head) > CHAT_TEXT_MAX_LEN)
    {
        TraceError("CPythonNetworkStream::RecvChatPacket - text of %zu bytes is over %d; dropped",
                   record.size() - sizeof(head), CHAT_TEXT_MAX_LEN);
        // An over-long text costs only this line: the record has been read whole, so the result is
        // still true.
        return true;
    }
    std::string text = RecordText(record, sizeof(head));

    if (GetDefaultCodePage() == kArabicCodePage)
    {
        const std::size_t colon = text.find(':');
        // One byte replaces another, so the length and the later colon searches are unaffected. It
        // happens before the type is looked at and so applies to commands too.
        if (colon != std::string::npos && colon + 1 < text.size() && text[colon + 1] == ' ')
            text[colon + 1] = '\x08';
    }
    if (head.type >= CPythonChat::CHAT_TYPE_MAX_NUM)
        return true;
    // Commands are handled ahead of the chat stop test, so stopping chat does not hold them back.
    if (head.type == CPythonChat::CHAT_TYPE_COMMAND)
    {
        ServerCommand(text.c_str());
        return true;
    }
    const CPythonSystem* system = CPythonSystem::InstancePtr();
    if (system && system->IsChatStop())
        return true;

    const bool insultFilterOn = !m_chatInsultFilterOff;
    if (head.vid != 0)
    {
        CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
        CInstanceBase* speaker = characters ? characters->GetInstancePtr(head.vid) : nullptr;
        // A line from a character that is not known here is dropped entirely, chat window
        // included.
        if (!speaker)
            return true;
        const std::size_t offset = IsSpokenType(head.type) ? SpokenMessageOffset(text) : 0;
        if (IsSpokenType(head.type))
        {
            uint32_t emoticon = 0;
            // A message that is exactly an emoticon string shows on the speaker and leaves no tail
            // or chat line. The lookup precedes the conversion, which could change the letters it
            // compares.
            if (FindEmoticonString(text.c_str() + offset, &emoticon))
            {
                speaker->SetEmoticon(emoticon);
                return true;
            }
            CInstanceBase* main = characters->GetMainInstancePtr();
            // Conversion works on the shared text, so both the tail and the chat line show the
            // converted speech.
            if (m_empireLanguageMode && main && !speaker->IsSameEmpire(*main))
                ConvertEmpireText(speaker->GetEmpireID(), text.data() + offset);
            // The filter sees the text after conversion, as it will be displayed.
            if (insultFilterOn && !speaker->IsNPC() && !speaker->IsEnemy())
                FilterInsult(text.data() + offset, text.size() - offset);
        }
        // The tail gets only the message part, while the chat line below keeps the whole text.
        // Shouts get no tail.
        if (head.type != CPythonChat::CHAT_TYPE_SHOUT)
        {
            if (CPythonTextTail* tails = CPythonTextTail::InstancePtr())
                tails->RegisterChatTail(head.vid, text.c_str() + offset);
        }
        // Speakers that are not player characters are heard through the tail alone.
        if (!speaker->IsPC())
            return true;
    }
    else
    {
        // Notices go to their own display and still reach the chat line below.
        if (head.type == CPythonChat::CHAT_TYPE_NOTICE)
            CallGameWindowWithText("BINARY_SetTipMessage", text);
        else if (head.type == CPythonChat::CHAT_TYPE_BIG_NOTICE)
            CallGameWindowWithText("BINARY_SetBigMessage", text);
        else if (head.type == CPythonChat::CHAT_TYPE_SHOUT && insultFilterOn)
        {
            // A shout without a speaker id is filtered from its first colon on, so the name before
            // it is not passed to the filter.
            const std::size_t colon = text.find(':');
            if (colon != std::string::npos)
                FilterInsult(text.data() + colon, text.size() - colon);
        }
    }
    if (IAbstractChat* chat = IAbstractChat::GetSingletonPtr())
        chat->AppendChat(head.type, text.c_str());
    return true;
}

bool CPythonNetworkStream::RecvWhisperPacket()
{
    std::vector<uint8_t> record;
    if (!RecvSizedRecord(record))
        return false;
    TPacketGCWhisper head;
    if (record.size() < sizeof(head))
    {
        TraceError("CPythonNetworkStream::RecvWhisperPacket - a record of %zu bytes has no whisper head",
                   record.size());
        return false;
    }
    std::memcpy(&head, record.data(), sizeof(head));
    if (record.size() - sizeof(head) > WHISPER_TEXT_MAX_LEN)
    {
        TraceError("CPythonNetworkStream::RecvWhisperPacket - message of %zu bytes is over %d; dropped",
                   record.size() - sizeof(head), WHISPER_TEXT_MAX_LEN);
        return true;
    }
    const std::string name = ReadTextField(head.nameFrom);
    const std::string message = RecordText(record, sizeof(head));
    PyObject* window = GetPhaseWindow(PHASE_WINDOW_GAME);
    // Without a game window the whisper is dropped, yet the record counts as handled.
    if (!window)
        return true;
    if (head.type == WHISPER_TYPE_CHAT || head.type == WHISPER_TYPE_GM)
    {
        char line[WHISPER_LINE_BUFFER_LEN];
        // snprintf cuts a line that is too long for the buffer and still terminates it.
        std::snprintf(line, sizeof(line), "%s : %s", name.c_str(), message.c_str());
        PyCallObjectMethodVoid(window, "OnRecvWhisper",
                               Py_BuildValue("(iNN)", head.type, Py_BuildText(name), Py_BuildText(line)));
    }
    else
    {
        // System whispers pass the bare message without the name prefix. Every type not named in
        // either test is reported as an error whisper.
        const char* method = head.type == WHISPER_TYPE_SYSTEM || head.type == WHISPER_TYPE_SYSTEM_NOTICE
                                 ? "OnRecvWhisperSystemMessage"
                                 : "OnRecvWhisperError";
        PyCallObjectMethodVoid(window, method,
                               Py_BuildValue("(iNN)", head.type, Py_BuildText(name), Py_BuildText(message)));
    }
    return true;
}

bool CPythonNetworkStream::RecvBulkWhisperPacket()
{
    std::vector<uint8_t> record;
    if (!RecvSizedRecord(record))
        return false;
    // The first half keeps the subtraction in the second from wrapping. Unlike the other two
    // receivers, an over-long text here gives false instead of being dropped with true.
    if (record.size() < sizeof(TPacketGCBulkWhisper) ||
        record.size() - sizeof(TPacketGCBulkWhisper) > BULK_WHISPER_TEXT_MAX_LEN)
        return false;
    CallGameWindowWithText("BINARY_OnRecvBulkWhisper", RecordText(record, sizeof(TPacketGCBulkWhisper)));
    return true;
}
