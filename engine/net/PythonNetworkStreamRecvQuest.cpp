// Game phase receivers of the quests: dialog scripts, yes/no questions, the quest list, the
// event calendar and the reward table.
#include "net/PythonNetworkStream.h"

#include "base/LogFile.h"
#include "gamedata/PythonEventManager.h"
#include "gamedata/PythonQuest.h"
#include "net/RecordReader.h"
#include "script/PythonUtils.h"

#include <cstring>

namespace
{
#pragma pack(push, 1)
// The packed structs of this block are laid over received bytes, so their field order and widths
// are the wire format and the size asserts guard against padding. The script text starts right
// after these 6 bytes. sourceSize is not consulted; the text length is derived from the record
// size.
struct TPacketGCScriptHead
{
    uint8_t header;
    uint16_t size;
    uint8_t skin;
    uint16_t sourceSize;
};
static_assert(sizeof(TPacketGCScriptHead) == 6);

// Unlike the other quest records this one has a fixed size (1 + 65 + 4 + 4 = 74 bytes), so it is
// received straight into the struct and not through RecvSizedRecord.
struct TPacketGCQuestConfirm
{
    uint8_t header;
    char msg[65];
    int32_t timeout;
    uint32_t requestPID;
};
static_assert(sizeof(TPacketGCQuestConfirm) == 74);

// The fixed part of a quest record. Which fields follow it, and so how long the record must be,
// depends on flags; see SQuestInfoFields::Read.
struct TPacketGCQuestInfoHead
{
    uint8_t header;
    uint16_t size;
    uint16_t index;
    uint8_t flags;
};
static_assert(sizeof(TPacketGCQuestInfoHead) == 6);

struct TPacketGCEventManagerHead
{
    uint8_t header;
    uint16_t size;
    uint16_t unused;
    uint8_t subheader;
};
static_assert(sizeof(TPacketGCEventManagerHead) == 6);

// One calendar entry of 79 bytes. Its times are absolute and on the server's clock;
// RecvEventManagerPacket turns them into offsets with the serverTime of the calendar head.
struct TEventManagerEvent
{
    uint16_t id;
    uint8_t type;
    uint32_t startTime;
    uint32_t endTime;
    uint32_t values[4];
    uint8_t value4;
    uint8_t unused;
    char name[25];
    char description[25];
};
static_assert(sizeof(TEventManagerEvent) == 79);

// A status change brings its own serverTime, so the remaining time is worked out without the clock
// of this machine.
struct TEventManagerStatus
{
    uint16_t id;
    uint8_t value;
    uint32_t endTime;
    char name[25];
    uint32_t serverTime;
};
static_assert(sizeof(TEventManagerStatus) == 36);

// Reward entries follow one another without a count; the receiver reads them until less than one
// whole entry of 109 bytes is left.
struct TRewardEntry
{
    uint8_t value0;
    uint8_t value1;
    char text0[25];
    char text1[50];
    int32_t numbers[8];
};
static_assert(sizeof(TRewardEntry) == 109);
#pragma pack(pop)

// The bits run in the same order as the optional fields in the record. Flags of 0x0A, for example,
// announce a title of 31 bytes and then a clock value of 4 bytes, 35 bytes after the head.
enum
{
    QUEST_SEND_IS_BEGIN = 1 << 0,
    QUEST_SEND_TITLE = 1 << 1,
    QUEST_SEND_CLOCK_NAME = 1 << 2,
    QUEST_SEND_CLOCK_VALUE = 1 << 3,
    QUEST_SEND_COUNTER_NAME = 1 << 4,
    QUEST_SEND_COUNTER_VALUE = 1 << 5,
    QUEST_SEND_ICON_FILE = 1 << 6,
};

enum
{
    EVENT_MANAGER_SUBHEADER_CALENDAR = 0,
    EVENT_MANAGER_SUBHEADER_STATUS = 1,
};

// Seconds left until an end time; an end time of 0 is an open end.
int RemainingSeconds(uint32_t endTime, uint32_t serverTime)
{
    // The subtraction is unsigned and the cast restores the sign, so an end time already passed
    // gives a negative result: 100 at server time 160 gives -60. A result of 0 can mean an open
    // end or an end at this very second.
    return endTime == 0 ? 0 : static_cast<int>(endTime - serverTime);
}

// N is the width of the field on the wire, not a limit on the text: the whole field is consumed
// even if the text is shorter. When the record is too short, text keeps its old value.
template <std::size_t N>
bool ReadText(CRecordReader& reader, std::string* text)
{
    char field[N];
    if (!reader.Read(&field))
        return false;
    *text = ReadTextField(field);
    return true;
}

// The optional fields of a quest-information record, in their order.
struct SQuestInfoFields
{
    // False both when the record sends a 0 and when it sends no begin byte at all, so a caller has
    // to test QUEST_SEND_IS_BEGIN before relying on it.
    bool begin = false;
    std::string title;
    std::string clockName;
    int32_t clockValue = 0;
    std::string counterName;
    int32_t counterValue = 0;
    std::string iconFileName;

    // Returns false as soon as an announced field does not fit. Fields read up to then stay filled
    // in, so the object is not to be used after a failure.
    bool Read(CRecordReader& reader, uint8_t flags)
    {
        // The wire byte goes into an integer first, because a bool may not hold a byte other than
        // 0 or 1. Any nonzero value counts as begin.
        uint8_t beginFlag = 0;
        if ((flags & QUEST_SEND_IS_BEGIN) && !reader.Read(&beginFlag))
            return false;
        begin = beginFlag != 0;
        // The && chain is evaluated from left to right, which keeps the reads in wire order. A
        // field whose bit is clear makes its term true without reading, so the next field starts
        // where the last one ended. Swapping two terms would misread the fields from there on.
        return (!(flags & QUEST_SEND_TITLE) || ReadText<31>(reader, &title)) &&
               (!(flags & QUEST_SEND_CLOCK_NAME) || ReadText<17>(reader, &clockName)) &&
               (!(flags & QUEST_SEND_CLOCK_VALUE) || reader.Read(&clockValue)) &&
               (!(flags & QUEST_SEND_COUNTER_NAME) || ReadText<17>(reader, &counterName)) &&
               (!(flags & QUEST_SEND_COUNTER_VALUE) || reader.Read(&counterValue)) &&
               (!(flags & QUEST_SEND_ICON_FILE) || ReadText<25>(reader, &iconFileName));
    }
};

// Applies a partial update. Texts are applied when they are not empty, so an empty text keeps the
// stored one. The numbers go by their flag bits instead, because 0 is a valid clock or counter
// value and cannot stand for "not sent".
void UpdateQuest(CPythonQuest& quests, uint32_t index, uint8_t flags, const SQuestInfoFields& fields)
{
    // An update may arrive for a quest that is not registered here; the entry is then created
    // before the setters below address it by index.
    if (!quests.IsQuest(index))
        quests.MakeQuest(index);
    if (!fields.title.empty())
        quests.SetQuestTitle(index, fields.title.c_str());
    if (!fields.clockName.empty())
        quests.SetQuestClockName(index, fields.clockName.c_str());
    if (!fields.counterName.empty())
        quests.SetQuestCounterName(index, fields.counterName.c_str());
    if (!fields.iconFileName.empty())
        quests.SetQuestIconFileName(index, fields.iconFileName.c_str());
    if (flags & QUEST_SEND_CLOCK_VALUE)
        quests.SetQuestClockValue(index, fields.clockValue);
    if (flags & QUEST_SEND_COUNTER_VALUE)
        quests.SetQuestCounterValue(index, fields.counterValue);
}
} // namespace

// Registers the script text as an event set and gives the game window its index. Once the record
// is whole, a missing event manager or a refused script still counts as handled and returns true.
bool CPythonNetworkStream::RecvScriptPacket()
{
    std::vector<uint8_t> record;
    if (!RecvSizedRecord(record))
    {
        TraceError("RecvScriptPacket_RecvError");
        return false;
    }
    // RecvSizedRecord guarantees only 3 bytes. Without this check the size subtraction below would
    // wrap around to a huge length.
    if (record.size() < sizeof(TPacketGCScriptHead))
    {
        TraceError("RecvScriptPacket_SizeError");
        return false;
    }
    TPacketGCScriptHead head;
    std::memcpy(&head, record.data(), sizeof(head));
    const char* text = reinterpret_cast<const char*>(record.data()) + sizeof(head);
    // The text need not end in a zero byte, so the search for one stops at the end of the record.
    // A record of just 6 bytes gives an empty script.
    const std::string script(text, strnlen(text, record.size() - sizeof(head)));

    CPythonEventManager* events = CPythonEventManager::InstancePtr();
    if (!events)
        return true;
    const int index = events->RegisterEventSetFromString(script);
    // An index of -1 means no event set was registered, so no quest window is opened for it.
    if (index == -1)
        return true;
    events->SetVisibleLineCount(index, 30);
    CallPhaseWindow(PHASE_WINDOW_GAME, "OpenQuestWindow", "(ii)", int(head.skin), index);
    return true;
}

bool CPythonNetworkStream::RecvQuestConfirmPacket()
{
    TPacketGCQuestConfirm record{};
    if (!Recv(sizeof(record), &record))
    {
        Tracen("RecvQuestConfirmPacket Error");
        return false;
    }
    // The N format hands the new text object over to the tuple, so it needs no release here. The
    // PID is passed as a signed int: one above 2147483647 reaches the script as a negative number.
    CallGameWindow("BINARY_OnQuestConfirm", Py_BuildValue("(Nii)", Py_BuildText(ReadTextField(record.msg)),
                                                          int(record.timeout), int(record.requestPID)));
    return true;
}

// Turns one record into an update, a removal or a registration of a quest, then has the window
// redraw its list.
bool CPythonNetworkStream::RecvQuestInfoPacket()
{
    std::vector<uint8_t> record;
    if (!RecvSizedRecord(record) || record.size() < sizeof(TPacketGCQuestInfoHead))
    {
        TraceError("Recv Quest Info Packet Error #1");
        return false;
    }
    TPacketGCQuestInfoHead head;
    std::memcpy(&head, record.data(), sizeof(head));
    CRecordReader reader(record.data() + sizeof(head), record.size() - sizeof(head));
    SQuestInfoFields fields;
    // All fields are parsed before the quest list is touched, so a record that is cut short
    // changes nothing.
    if (!fields.Read(reader, head.flags))
    {
        TraceError("Recv Quest Info Packet Error #2: the fields of flags 0x%02x run past the record of %zu bytes",
                   head.flags, record.size());
        return false;
    }

    if (CPythonQuest* quests = CPythonQuest::InstancePtr())
    {
        // Without the begin bit the record is an update of single fields. With the bit, a 0 byte
        // removes the quest and any other byte registers it. Flags of 0x08 therefore change just
        // the clock value, while 0x09 with a begin byte of 1 registers a quest with that clock
        // value.
        if (!(head.flags & QUEST_SEND_IS_BEGIN))
            UpdateQuest(*quests, head.index, head.flags, fields);
        else if (!fields.begin)
            quests->DeleteQuestInstance(head.index);
        else
        {
            // Fields the record did not send are stored with their defaults, empty text or 0,
            // unlike in UpdateQuest, where they are left alone.
            CPythonQuest::SQuestInstance instance;
            instance.dwIndex = head.index;
            instance.strTitle = fields.title;
            instance.strClockName = fields.clockName;
            instance.iClockValue = fields.clockValue;
            instance.strCounterName = fields.counterName;
            instance.iCounterValue = fields.counterValue;
            instance.strIconFileName = fields.iconFileName;
            quests->RegisterQuestInstance(instance);
        }
    }
    CallPhaseWindow(PHASE_WINDOW_GAME, "RefreshQuest");
    return true;
}

bool CPythonNetworkStream::RecvEventManagerPacket()
{
    std::vector<uint8_t> record;
    if (!RecvSizedRecord(record))
        return false;
    if (record.size() < sizeof(TPacketGCEventManagerHead))
    {
        TraceError("CPythonNetworkStream::RecvEventManagerPacket: a record of %zu bytes has no sub-header",
                   record.size());
        return false;
    }
    TPacketGCEventManagerHead head;
    std::memcpy(&head, record.data(), sizeof(head));
    CRecordReader reader(record.data() + sizeof(head), record.size() - sizeof(head));

    if (head.subheader == EVENT_MANAGER_SUBHEADER_STATUS)
    {
        TEventManagerStatus status{};
        if (!reader.Read(&status))
        {
            TraceError("CPythonNetworkStream::RecvEventManagerPacket: the status runs past the record of %zu bytes",
                       record.size());
            return false;
        }
        CallGameWindow("RefreshEventStatus", Py_BuildValue("(iiiN)", int(status.id), int(status.value),
                                                           RemainingSeconds(status.endTime, status.serverTime),
                                                           Py_BuildText(ReadTextField(status.name))));
        return true;
    }
    // Other sub-headers are skipped without an error; the record has already been taken from the
    // stream whole.
    if (head.subheader != EVENT_MANAGER_SUBHEADER_CALENDAR)
        return true;

    // The calendar head holds the number of days and one server time, which applies to the events
    // of all days.
    uint8_t dayCount = 0;
    uint32_t serverTime = 0;
    if (!reader.Read(&dayCount) || !reader.Read(&serverTime))
    {
        TraceError("CPythonNetworkStream::RecvEventManagerPacket: the calendar head runs past the record");
        return false;
    }
    // The window is cleared after the calendar head was read, so a record without a full head
    // leaves the shown calendar as it is.
    CallPhaseWindow(PHASE_WINDOW_GAME, "ClearEventManager");
    for (int day = 0; day < dayCount; ++day)
    {
        uint8_t dayIndex = 0;
        uint8_t eventCount = 0;
        // The events of a day are checked as a block: 3 events need 3 * 79 = 237 bytes. That is
        // why the result of the read in the loop below is not tested.
        if (!reader.Read(&dayIndex) || !reader.Read(&eventCount) ||
            reader.Remaining() < std::size_t(eventCount) * sizeof(TEventManagerEvent))
        {
            TraceError("CPythonNetworkStream::RecvEventManagerPacket: day %d of %d runs past the record of %zu bytes",
                       day, int(dayCount), record.size());
            return false;
        }
        for (int i = 0; i < eventCount; ++i)
        {
            TEventManagerEvent event{};
            reader.Read(&event);
            // The start is a plain signed difference, without the open-end rule of
            // RemainingSeconds: an event that began at 1000 gets -600 at server time 1600. The
            // argument order differs from the field order of the struct and has to match the
            // format string.
            CallGameWindow("AppendEvent",
                           Py_BuildValue("(iiiNNiiiiiii)", int(dayIndex), int(event.id), int(event.type),
                                         Py_BuildText(ReadTextField(event.name)),
                                         Py_BuildText(ReadTextField(event.description)), int(event.values[0]),
                                         int(event.values[1]), int(event.values[2]), int(event.values[3]),
                                         static_cast<int>(event.startTime - serverTime),
                                         RemainingSeconds(event.endTime, serverTime), int(event.value4)));
        }
    }
    CallPhaseWindow(PHASE_WINDOW_GAME, "RefreshEventManager");
    return true;
}

bool CPythonNetworkStream::RecvRewardPacket()
{
    std::vector<uint8_t> record;
    if (!RecvSizedRecord(record))
        return false;
    // Skips the header byte and the two size bytes. RecvSizedRecord returns at least these 3
    // bytes, so the subtraction cannot wrap; an empty body simply leaves the reward table cleared.
    CRecordReader reader(record.data() + 3, record.size() - 3);
    CallPhaseWindow(PHASE_WINDOW_GAME, "reward_clear");
    TRewardEntry entry{};
    // There is no entry count: a body of 230 bytes yields two entries (218 bytes) and leaves 12
    // for the message below.
    while (reader.Read(&entry))
    {
        // In the packed entry the numbers start at offset 77, which is not aligned for int32_t, so
        // they are copied into an ordinary array first.
        int32_t n[8];
        std::memcpy(n, entry.numbers, sizeof(n));
        // The record stores numbers 2 to 4 and then 5 to 7, while the script takes them as the
        // pairs 2 and 5, 3 and 6, 4 and 7. The first two numbers keep their places.
        CallGameWindow("reward_insert",
                       Py_BuildValue("(iiNNiiiiiiii)", int(entry.value0), int(entry.value1),
                                     Py_BuildText(ReadTextField(entry.text0)), Py_BuildText(ReadTextField(entry.text1)),
                                     n[0], n[1], n[2], n[5], n[3], n[6], n[4], n[7]));
    }
    if (reader.Remaining() != 0)
        TraceError("CPythonNetworkStream::RecvRewardPacket: %zu bytes after the last whole entry are ignored",
                   reader.Remaining());
    CallPhaseWindow(PHASE_WINDOW_GAME, "reward_update");
    return true;
}
