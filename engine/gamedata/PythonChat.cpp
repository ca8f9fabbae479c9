/*
 * Keeps the chat lines of each chat set, picks the ones to show, and fades, places and draws them.
 * An appended text becomes a separate line object in every history; ArrangeShowingChat then picks
 * those that pass the set's filter and fit its scroll position, Update sets their alpha and
 * position, and Render draws them as Update left them. The histories own the lines while the
 * showing lists only borrow the pointers, so a line that leaves a history must leave the showing
 * list before the next Update or Render. Update also delivers the delayed lines. Whispers and
 * ignored names are filed by name, apart from the sets.
 */
#include "gamedata/PythonChat.h"

#include "base/LogFile.h"
#include "base/Timer.h"
#include "graphics/DefaultFont.h"
#include "interface/AbstractApplication.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
using SColor = CPythonChat::SColor;

// Indexed by EChatType, so the order must follow the enum. Initialize copies the table over the
// current colours, which undoes whatever SetChatColor changed.
constexpr SColor kDefaultColors[CPythonChat::CHAT_TYPE_MAX_NUM] = {
    {1.0f, 1.0f, 1.0f, 1.0f},                                // talking
    {1.0f, 0.785f, 0.785f, 1.0f},                            // info
    {1.0f, 0.902f, 0.73f, 1.0f},                             // notice
    {0.542f, 1.0f, 0.949f, 1.0f},                            // party
    {0.906f, 0.847f, 1.0f, 1.0f},                            // guild
    {0.658f, 1.0f, 0.835f, 1.0f},                            // command
    {0.658f, 1.0f, 0.835f, 1.0f},                            // shout
    {74.0f / 255.0f, 225.0f / 255.0f, 74.0f / 255.0f, 1.0f}, // whisper
    {1.0f, 0.902f, 0.73f, 1.0f},                             // big notice
    {1.0f, 0.902f, 0.73f, 1.0f},                             // monarch notice
    {0.8f, 0.0f, 0.8f, 1.0f},                                // dice info
    {1.0f, 0.785f, 0.785f, 1.0f},                            // exp info
    {1.0f, 0.785f, 0.785f, 1.0f},                            // item info
    {1.0f, 0.785f, 0.785f, 1.0f},                            // money info
};

// A line fades out of the showing list once its alpha is this low.
constexpr float kHiddenAlpha = 0.1f;
// Added once per Update call, whatever time has passed: a line at alpha 0.1 needs about 18 calls
// to become opaque.
constexpr float kEditFadeInStep = 0.05f;
// The arrangement counts the first line from this many pixels.
constexpr int kArrangeFirstLine = 12;

CDynamicPool<CPythonChat::SChatLine>& LinePool()
{
    static CDynamicPool<CPythonChat::SChatLine> pool;
    return pool;
}

// Adding 0.5 rounds to the nearest byte: 0.785 gives 200.675 and so 200. The two tests before it
// keep the result within 0..255, so no component can spill into its neighbour in ColorToARGB.
uint32_t ColorComponentToByte(float component)
{
    if (component >= 1.0f)
        return 255;
    if (component <= 0.0f)
        return 0;
    return static_cast<uint32_t>(component * 255.0f + 0.5f);
}

// Alpha goes in the top byte, then red, green and blue, the layout SColor is read back from in
// SetColor. The info colour becomes 0xFFFFC8C8.
uint32_t ColorToARGB(const SColor& color)
{
    return ColorComponentToByte(color.a) << 24 | ColorComponentToByte(color.r) << 16 |
           ColorComponentToByte(color.g) << 8 | ColorComponentToByte(color.b);
}

// Guards the arrays indexed by type. AppendChat accepts any number, so a line of an unknown type
// does enter the histories, but IsShownIn keeps it from being shown or counted.
bool IsChatType(int type)
{
    return type >= 0 && type < CPythonChat::CHAT_TYPE_MAX_NUM;
}

// A line counts in a set when its type has a filter flag there and the flag is on.
bool IsShownIn(const CPythonChat::SChatSet& set, const CPythonChat::SChatLine& line)
{
    return IsChatType(line.iType) && set.iMode[static_cast<std::size_t>(line.iType)] == 1;
}

float GlobalTime()
{
    IAbstractApplication* application = IAbstractApplication::GetSingletonPtr();
    return application ? application->GetGlobalTime() : 0.0f;
}

// This clock times the delayed lines, while GlobalTime gives the age that view mode fades by;
// values of the two must not be mixed.
uint32_t CurrentMillisecond()
{
    CTimer* timer = CTimer::InstancePtr();
    return timer ? timer->GetCurrentMillisecond() : 0;
}

// The key of a set's history: histories are filed under the set id's low byte.
uint8_t HistoryKey(int id)
{
    return static_cast<uint8_t>(id & 0xFF);
}
} // namespace

CPythonChat::SChatLine* CPythonChat::SChatLine::New()
{
    SChatLine* line = LinePool().Alloc();
    // A pooled object may still carry the type, text and faded colours of its last use.
    line->Reset();
    return line;
}

void CPythonChat::SChatLine::Delete(SChatLine* line)
{
    line->Instance.Destroy();
    LinePool().Free(line);
}

void CPythonChat::SChatLine::DestroySystem()
{
    // Line pointers held anywhere are dead after this, so the histories and showing lists have to
    // be emptied first, as Destroy does.
    LinePool().Destroy();
}

void CPythonChat::SChatLine::Reset()
{
    iType = 0;
    fAppendedTime = 0.0f;
    for (SColor& color : aColor)
        color = SColor{};
    Instance.Destroy();
    text.clear();
}

void CPythonChat::SChatLine::SetColor(uint32_t argb)
{
    const SColor color{float((argb >> 16) & 0xFF) / 255.0f, float((argb >> 8) & 0xFF) / 255.0f,
                       float(argb & 0xFF) / 255.0f, float((argb >> 24) & 0xFF) / 255.0f};
    // All slots start alike; afterwards the update modes change only the alpha in the slot of the
    // set they work on.
    for (SColor& slot : aColor)
        slot = color;
}

CPythonChat::SColor& CPythonChat::SChatLine::ColorOfSet(int setId)
{
    return aColor[setId >= 0 && setId < kColorSlotCount ? setId : 0];
}

CPythonChat::CPythonChat()
{
    Initialize();
}

CPythonChat::~CPythonChat()
{
    // The application empties the chat in its shutdown; what is left here goes with the pools.
    Destroy();
    // Destroy ends in Initialize, which puts the two standard sets back, so they are cleared once
    // more here.
    m_chatSets.clear();
    m_histories.clear();
    SChatLine::DestroySystem();
}

// The caller takes over the line and must put it in a history or Delete it. The text is kept
// beside the text instance because CreateChatSet copies lines from it. The colour is looked up
// now, so a later SetChatColor affects new lines only.
CPythonChat::SChatLine* CPythonChat::MakeLine(int type, const char* text, float appendedTime, CGraphicText* font) const
{
    SChatLine* line = SChatLine::New();
    line->text = text;
    line->iType = type;
    line->Instance.SetText(text);
    line->Instance.SetFont(font);
    line->fAppendedTime = appendedTime;
    line->SetColor(GetChatColor(type));
    return line;
}

void CPythonChat::AppendChat(int type, const char* text)
{
    // Checked before any history is touched: without a font the text is dropped for all sets
    // alike.
    CGraphicText* font = GetDefaultFontResource();
    if (!font)
    {
        TraceError("CPythonChat::AppendChat - CANNOT_FIND_DEFAULT_FONT");
        return;
    }
    const char* safeText = text ? text : "";
    const float now = GlobalTime();
    for (auto& [key, history] : m_histories)
    {
        // Each history gets its own object, because a line holds one screen position and one text
        // instance and cannot serve two sets at once.
        history.push_back(MakeLine(type, safeText, now, font));
        // One line came in, so at most one has to go: the 301st pushes out the oldest.
        if (history.size() > kHistoryLimit)
        {
            SChatLine::Delete(history.front());
            history.pop_front();
        }
        // A line that left the history may still be on the showing list until this re-arrange.
        if (FindChatSet(key))
            ArrangeShowingChat(key);
    }
}

void CPythonChat::AppendChatWithDelay(int type, const char* text, int delayMs)
{
    // The delay is a minimum, since only Update delivers and the due time must have passed: queued
    // at 1000 with a delay of 500, the line goes out in the first Update at 1501 or later.
    m_delayedChats.push_back({type, text ? text : "", CurrentMillisecond() + static_cast<uint32_t>(delayMs)});
}

int CPythonChat::CreateChatSet(int id)
{
    // A known id keeps its lines and settings, so asking for the same set again resets nothing.
    if (FindHistory(id))
        return id;

    TChatLineDeque history;
    if (const TChatLineDeque* chatWindow = FindHistory(CHAT_SET_CHAT_WINDOW); chatWindow && !chatWindow->empty())
    {
        CGraphicText* font = GetDefaultFontResource();
        // A new set starts with the chat window's lines as copies of its own. They keep their
        // append time, and so their age for view mode, but take the present colour of their type
        // at full alpha.
        for (const SChatLine* source : *chatWindow)
            history.push_back(MakeLine(source->iType, source->text.c_str(), source->fAppendedTime, font));
    }
    m_chatSets[id] = SChatSet{};
    m_histories[HistoryKey(id)] = std::move(history);
    ArrangeShowingChat(id);
    return id;
}

CPythonChat::SChatSet* CPythonChat::FindChatSet(int id)
{
    const auto found = m_chatSets.find(id);
    return found == m_chatSets.end() ? nullptr : &found->second;
}

const CPythonChat::SChatSet* CPythonChat::FindChatSet(int id) const
{
    const auto found = m_chatSets.find(id);
    return found == m_chatSets.end() ? nullptr : &found->second;
}

CPythonChat::TChatLineDeque* CPythonChat::FindHistory(int id)
{
    const auto found = m_histories.find(HistoryKey(id));
    return found == m_histories.end() ? nullptr : &found->second;
}

const CPythonChat::TChatLineDeque* CPythonChat::FindHistory(int id) const
{
    const auto found = m_histories.find(HistoryKey(id));
    return found == m_histories.end() ? nullptr : &found->second;
}

const CPythonChat::TChatLineDeque* CPythonChat::GetHistory(int id) const
{
    return FindHistory(id);
}

void CPythonChat::PlaceLine(const SChatSet& set, int id, SChatLine* line, int fromBottom)
{
    // The newest line has fromBottom 1. With iy 300 and a step of 15, the third line from the
    // bottom sits at 300 - 45 = 255.
    line->Instance.SetPosition(float(set.ix), float(set.iy - fromBottom * set.iStep), 0.0f);
    line->Instance.SetColor(ColorToARGB(line->ColorOfSet(id)));
    line->Instance.Update();
}

void CPythonChat::UpdateViewMode(int id, SChatSet& set)
{
    const float now = GlobalTime();
    // The list runs from oldest to newest, so the count starts at the top line and reaches 1 at
    // the newest.
    int fromBottom = static_cast<int>(set.ShowingChatLineList.size());
    for (auto it = set.ShowingChatLineList.begin(); it != set.ShowingChatLineList.end(); --fromBottom)
    {
        SChatLine* line = *it;
        // Either reason is enough: the line has reached the fade age, or more than kViewKeptLines
        // lines are showing and it lies above the newest four.
        if (now - line->fAppendedTime >= kViewFadeAge || fromBottom > kViewKeptLines)
        {
            SColor& color = line->ColorOfSet(id);
            // Each call leaves nine tenths of the alpha, so a line that starts at 1.0 drops out
            // after 22 calls.
            color.a -= color.a / 10.0f;
            if (color.a <= kHiddenAlpha)
            {
                // The line leaves only the showing list; its history still owns it, and a
                // re-arrange can bring it back. The continue still runs the loop's --fromBottom,
                // so the lines below keep their places.
                it = set.ShowingChatLineList.erase(it);
                continue;
            }
        }
        PlaceLine(set, id, line, fromBottom);
        ++it;
    }
}

void CPythonChat::UpdateEditMode(int id, SChatSet& set)
{
    const int count = static_cast<int>(set.ShowingChatLineList.size());
    // A step of 0 leaves no room for a line: nothing stays faded at the top.
    // Counted in 64 bits: a script's extreme height or step must not overflow.
    const int64_t fitting = set.iStep != 0 ? int64_t(set.iHeight) / set.iStep + 1 : count + 2;
    // Counts the lines at the top that are to look faded. With height 150 and step 15, fitting is
    // 11: 11 shown lines give 2, while 9 or fewer give 0 and every line fades in fully.
    const int faded = static_cast<int>(std::clamp<int64_t>(count - fitting + 2, 0, INT32_MAX));
    const float increment = faded > 0 ? 1.0f / float(faded) : 0.0f;

    float target = 0.0f;
    int fromBottom = count;
    for (SChatLine* line : set.ShowingChatLineList)
    {
        SColor& color = line->ColorOfSet(id);
        if (faded == 0)
            color.a = std::min(color.a + kEditFadeInStep, 1.0f);
        else
        {
            // Alpha moves a tenth of the way to its target on each call. With faded at 2 the
            // targets from the top are 0, 0.5 and then 1 for the rest, a gradient towards the
            // oldest line.
            color.a += (target - color.a) / 10.0f;
            target = std::min(target + increment, 1.0f);
        }
        PlaceLine(set, id, line, fromBottom--);
    }
}

void CPythonChat::UpdateLogMode(int id, SChatSet& set)
{
    // Walks from the newest line upwards and leaves alpha alone, so lines keep what an earlier
    // mode gave them.
    int fromBottom = 1;
    for (auto it = set.ShowingChatLineList.rbegin(); it != set.ShowingChatLineList.rend(); ++it)
        PlaceLine(set, id, *it, fromBottom++);
}

void CPythonChat::Update(int id)
{
    SChatSet* set = FindChatSet(id);
    if (!set)
        return;
    switch (set->iBoardState)
    {
    case BOARD_STATE_VIEW: UpdateViewMode(id, *set); break;
    case BOARD_STATE_EDIT: UpdateEditMode(id, *set); break;
    case BOARD_STATE_LOG: UpdateLogMode(id, *set); break;
    default: break;
    }
    // Updating any existing set serves the whole queue. An unknown id has returned above and
    // delivers nothing.
    DeliverDelayedChats();
}

void CPythonChat::DeliverDelayedChats()
{
    const uint32_t now = CurrentMillisecond();
    for (auto it = m_delayedChats.begin(); it != m_delayedChats.end();)
    {
        if (it->due < now)
        {
            // Taken off the queue first: the append may queue further lines.
            const SDelayedChat due = std::move(*it);
            // The queue is a std::list, so the iterator stays valid when AppendChat below leads to
            // further lines being queued.
            it = m_delayedChats.erase(it);
            AppendChat(due.type, due.text.c_str());
            continue;
        }
        ++it;
    }
}

void CPythonChat::Render(int id)
{
    SChatSet* set = FindChatSet(id);
    if (!set)
        return;
    for (SChatLine* line : set->ShowingChatLineList)
        line->Instance.Render(nullptr);
}

void CPythonChat::SetBoardState(int id, int state)
{
    SChatSet* set = FindChatSet(id);
    if (!set)
        return;
    set->iBoardState = state;
    // Picks the lines from the history again, which brings back those that view mode had dropped.
    ArrangeShowingChat(id);
}

void CPythonChat::SetPosition(int id, int x, int y)
{
    if (SChatSet* set = FindChatSet(id))
    {
        set->ix = x;
        set->iy = y;
    }
}

void CPythonChat::SetHeight(int id, int height)
{
    // Only the number is stored. Which lines fit is decided in ArrangeShowingChat, so call that
    // after changing the height or the step.
    if (SChatSet* set = FindChatSet(id))
        set->iHeight = height;
}

void CPythonChat::SetStep(int id, int step)
{
    if (SChatSet* set = FindChatSet(id))
        set->iStep = step;
}

void CPythonChat::SetEndPos(int id, float pos)
{
    SChatSet* set = FindChatSet(id);
    if (!set)
        return;
    // NaN compares unequal to everything: it counts as the top.
    pos = std::isnan(pos) ? 0.0f : std::clamp(pos, 0.0f, 1.0f);
    // An unchanged position must not re-arrange: in view mode that would put lines already dropped
    // back on the list at every call.
    if (pos == set->fEndPos)
        return;
    set->fEndPos = pos;
    ArrangeShowingChat(id);
}

void CPythonChat::SetChatMode(int id, int type, int mode, bool toggle)
{
    SChatSet* set = FindChatSet(id);
    if (!set || !IsChatType(type))
        return;
    int& flag = set->iMode[static_cast<std::size_t>(type)];
    // The flag has to stay 0 or 1: IsShownIn compares with 1, and the toggle swaps the two by
    // subtraction.
    flag = toggle ? 1 - flag : mode;
    ArrangeShowingChat(id);
}

void CPythonChat::ToggleChatMode(int id, int type)
{
    SetChatMode(id, type, 0, true);
}

void CPythonChat::EnableChatMode(int id, int type)
{
    SetChatMode(id, type, 1, false);
}

void CPythonChat::DisableChatMode(int id, int type)
{
    SetChatMode(id, type, 0, false);
}

// Counts the whole history behind the filter, whether or not the lines fit; GetVisibleLineCount
// gives the number on the showing list.
int CPythonChat::GetLineCount(int id) const
{
    const SChatSet* set = FindChatSet(id);
    const TChatLineDeque* history = FindHistory(id);
    if (!set || !history)
        return 0;
    return static_cast<int>(std::count_if(history->begin(), history->end(),
                                          [set](const SChatLine* line) { return IsShownIn(*set, *line); }));
}

int CPythonChat::GetVisibleLineCount(int id) const
{
    const SChatSet* set = FindChatSet(id);
    return set ? static_cast<int>(set->ShowingChatLineList.size()) : 0;
}

int CPythonChat::GetLineStep(int id) const
{
    const SChatSet* set = FindChatSet(id);
    return set ? set->iStep : 0;
}

void CPythonChat::ArrangeShowingChat(int id)
{
    SChatSet* set = FindChatSet(id);
    if (!set)
        return;
    // Cleared before the tests below, so a set without a history or with a step of 0 shows nothing
    // instead of stale pointers.
    set->ShowingChatLineList.clear();
    const TChatLineDeque* history = FindHistory(id);
    // A step of 0 has no line height: nothing can be placed.
    if (!history || set->iStep == 0)
        return;

    std::vector<SChatLine*> shown;
    for (SChatLine* line : *history)
        if (IsShownIn(*set, *line))
            shown.push_back(line);

    // Counted in 64 bits: a script's extreme height or step must not overflow.
    const int64_t count = static_cast<int64_t>(shown.size());
    const int64_t room = int64_t(set->iHeight) + set->iStep;
    const int64_t lastFitting = std::min(count, room / set->iStep);
    // Scrolls between the last line of a full first page and the newest line. With 100 lines,
    // height 150 and step 15, room is 165 and lastFitting 11: position 1 gives 11 + 88 = 99, the
    // newest, and 0.5 gives 11 + 44 = 55.
    const int64_t bottom = lastFitting + static_cast<int64_t>(float(count - lastFitting - 1) * set->fEndPos);
    // Matters when all lines fit: with 5 lines and position 0, bottom is 5, one past the end, and
    // becomes 4. Without lines start is -1 and the loop does not run.
    const int64_t start = std::min(count - 1, bottom);

    int64_t used = kArrangeFirstLine;
    // Goes back from the bottom line to older ones, and push_front keeps the list oldest first, as
    // the update modes expect. With room 165 and step 15, used runs 12, 27 up to 162, which takes
    // 11 lines.
    for (int64_t i = start; i >= 0; --i)
    {
        if (room <= used)
            break;
        set->ShowingChatLineList.push_front(shown[static_cast<std::size_t>(i)]);
        used += set->iStep;
    }
}

uint32_t CPythonChat::GetChatColor(int type) const
{
    return IsChatType(type) ? ColorToARGB(m_colors[type]) : kUnknownTypeColor;
}

void CPythonChat::SetChatColor(unsigned int type, int r, int g, int b)
{
    // The type is unsigned, so a negative number passed by a script arrives as a huge one and this
    // single test catches it too.
    if (type >= CHAT_TYPE_MAX_NUM)
        return;
    m_colors[type] = SColor{float(uint8_t(r)) / 255.0f, float(uint8_t(g)) / 255.0f, float(uint8_t(b)) / 255.0f, 1.0f};
}

void CPythonChat::Close()
{
    for (auto& [id, set] : m_chatSets)
        for (SChatLine* line : set.ShowingChatLineList)
            line->fAppendedTime = 0.0f;
}

void CPythonChat::Initialize()
{
    std::copy(std::begin(kDefaultColors), std::end(kDefaultColors), std::begin(m_colors));
    for (const int id : {CHAT_SET_CHAT_WINDOW, CHAT_SET_LOG_WINDOW})
    {
        m_chatSets[id] = SChatSet{};
        // Keeps a history that is already there, while the set above goes back to its defaults.
        m_histories.try_emplace(HistoryKey(id));
    }
}

void CPythonChat::Destroy()
{
    // Empties the whisper map before the whisper system goes, so no entry is left pointing at a
    // whisper that has ended.
    DestroyWhispers();
    CWhisper::DestroySystem();
    m_chatSets.clear();
    m_histories.clear();
    // Every line object goes, those of the histories too.
    SChatLine::DestroySystem();
    Initialize();
}

CWhisper* CPythonChat::CreateWhisper(const char* name)
{
    const std::string key = name ? name : "";
    // The reference is to the map's own entry, which is null for a new name, so storing through it
    // files the new whisper. The same name gives the same whisper until it is cleared.
    CWhisper*& whisper = m_whispers[key];
    if (!whisper)
        whisper = CWhisper::New();
    return whisper;
}

bool CPythonChat::FindWhisper(const char* name, CWhisper** whisper)
{
    const auto found = m_whispers.find(name ? name : "");
    if (found == m_whispers.end())
        return false;
    *whisper = found->second;
    return true;
}

void CPythonChat::AppendWhisper(int type, const char* name, const char* text)
{
    // Opens the conversation when the name has none yet, so a first message needs no CreateWhisper
    // before it.
    CreateWhisper(name)->AppendChat(type, text ? text : "");
}

void CPythonChat::ClearWhisper(const char* name)
{
    const auto found = m_whispers.find(name ? name : "");
    if (found == m_whispers.end())
        return;
    // Erasing the entry would drop only the pointer, so the whisper is deleted first.
    CWhisper::Delete(found->second);
    m_whispers.erase(found);
}

void CPythonChat::DestroyWhispers()
{
    for (auto& [name, whisper] : m_whispers)
        CWhisper::Delete(whisper);
    m_whispers.clear();
}

void CPythonChat::InitWhisper(PyObject* handler)
{
    // The handler may open or close whispers while it is called: the names are taken first.
    std::vector<std::string> names;
    for (const auto& [name, whisper] : m_whispers)
        names.push_back(name);
    for (const std::string& name : names)
    {
        PyObject* text = Py_BuildText(name);
        PyObject* args = text ? PyTuple_Pack(1, text) : nullptr;
        // The tuple holds its own reference to the text, so this one is released whether or not
        // the tuple was made; the X form accepts the null of a failed conversion.
        Py_XDECREF(text);
        if (!args)
        {
            // The Python error is cleared so that it does not surface in a later call; the names
            // still to come are skipped.
            PyErr_Clear();
            return;
        }
        PyCallObjectMethodVoid(handler, "MakeWhisperButton", args);
    }
}

void CPythonChat::IgnoreCharacter(const char* name)
{
    const std::string key = name ? name : "";
    if (m_ignoreCharacters.erase(key) == 0)
        m_ignoreCharacters.insert(key);
}

bool CPythonChat::IsIgnoreCharacter(const char* name) const
{
    return m_ignoreCharacters.count(name ? name : "") != 0;
}
