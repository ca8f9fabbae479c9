/*
 * Runs dialog scripts: a script is parsed into an event set, stored in a numbered slot, and its
 * text is built up line by line over time. UpdateEventSet places the lines, counts the delay down
 * and calls ProcessEventSet when it has run out; RenderEventSet draws the visible range of lines.
 * Callers name a set by its slot index, which is looked up on each call because a callback can
 * clear or replace the set. The manager owns the text instances and lends them to the sets through
 * a free list.
 */
#include "gamedata/PythonEventManager.h"

#include "base/Charset.h"
#include "base/LogFile.h"
#include "base/Timer.h"
#include "config/ClientPath.h"
#include "graphics/DefaultFont.h"
#include "graphics/GraphicTextInstance.h"
#include "interface/AbstractGameRequests.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "platform/time/Clock.h"
#include "script/PythonUtils.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace
{
// The position of a word is its command number: the constructor stores it in m_commandMap and
// RegisterEventSetFromString indexes the table by enum value. The order must therefore match the
// enum.
constexpr const char* kCommandWords[CPythonEventManager::EVENT_SCRIPT_COMMAND_MAX_NUM] = {
    "LETTER",       "COLOR",       "DELAY",          "ENTER",          "WAIT",
    "CLEAR",        "QUESTION",    "NEXT",           "DONE",           "LEFTIMAGE",
    "TOPIMAGE",     "BGIMAGE",     "IMAGE",          "ADDMAPSIGNAL",   "CLEARMAPSIGNAL",
    "SETMSGPOS",    "ADJMSGPOS",   "SETCMAPPOS",     "QUESTBUTTON",    "QUESTBUTTON_CLOSE",
    "SLEEP",        "SET_CAMERA",  "BLEND_CAMERA",   "RESTORE_CAMERA", "FADE_OUT",
    "FADE_IN",      "WHITE_OUT",   "WHITE_IN",       "CLEAR_TEXT",     "TEXT_HORIZONTAL_ALIGN_CENTER",
    "TITLE_IMAGE",  "RUN_CINEMA",  "DUNGEON_RESULT", "ITEM",           "MOB",
    "COLOR256",     "WINDOW_SIZE", "INPUT",          "CONFIRM_WAIT",   "END_CONFIRM_WAIT",
    "INSERT_IMAGE", "SELECT_ITEM",
};

// Without a timer the elapsed time is 0, and UpdateEventSet then returns before it runs a command.
uint32_t GameElapsedMillisecond()
{
    CTimer* timer = CTimer::InstancePtr();
    return timer ? timer->GetElapsedMillisecond() : 0;
}

bool IsRightToLeft()
{
    return GetDefaultCodePage() == 1256;
}

// The countdown text is filled with printf: only a format with exactly one integer conversion
// (and any number of "%%") is safe to hand it.
bool IsSingleIntegerFormat(const std::string& format)
{
    // "%d s, 100%%" passes with one conversion. "%s", "%5d" and a lone "%" at the end are refused,
    // as only "d", "i" or "%" may follow directly. The character after a "%" is skipped, so "%%d"
    // counts as plain text and not as a conversion.
    int conversions = 0;
    for (size_t i = 0; i < format.size(); ++i)
    {
        if (format[i] != '%')
            continue;
        if (i + 1 >= format.size())
            return false;
        const char next = format[i + 1];
        ++i;
        if (next == '%')
            continue;
        if (next != 'd' && next != 'i')
            return false;
        ++conversions;
    }
    return conversions == 1;
}

// A script file name: one that would leave the client's folders is looked up in the packs only.
bool OpenScriptFile(CMappedFile& file, const char* fileName, const void** data)
{
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    if (!packs || !fileName)
        return false;
    if (IsClientRelativePath(fileName))
        return packs->Get(file, fileName, data);
    if (packs->GetFromPack(file, fileName, data))
        return true;
    TraceError("CPythonEventManager::RegisterEventSet - %s is outside the client folder and not in a pack", fileName);
    return false;
}
} // namespace

CPythonEventManager::CPythonEventManager()
    : m_wallClock(platform::MillisecondClock), m_elapsedClock(GameElapsedMillisecond)
{
    for (int i = 0; i < EVENT_SCRIPT_COMMAND_MAX_NUM; ++i)
        m_commandMap.emplace(kCommandWords[i], i);
}

CPythonEventManager::~CPythonEventManager()
{
    Destroy();
}

void CPythonEventManager::SetClocks(TClock wallClock, TClock elapsedClock)
{
    // A null clock brings the default back. The wall clock counts milliseconds, which
    // RefreshCountdown divides down to seconds, while the elapsed clock gives the milliseconds
    // that UpdateEventSet takes off the delay.
    m_wallClock = wallClock ? wallClock : platform::MillisecondClock;
    m_elapsedClock = elapsedClock ? elapsedClock : GameElapsedMillisecond;
}

void CPythonEventManager::Destroy()
{
    // Called from a dialog's callback while a command runs: the sets leave their slots now and
    // the pools are emptied once the command has returned, so the running command never
    // touches freed memory.
    if (m_runningCommands > 0)
    {
        for (size_t i = 0; i < m_eventSets.size(); ++i)
            ClearEventSet(static_cast<int>(i));
        m_eventSets.clear();
        m_isDestroyPending = true;
        return;
    }
    // Releasing a handler below can run script code that calls Destroy again; the flag makes that
    // inner call return at once.
    if (m_isDestroying)
        return;
    m_isDestroying = true;
    // Handlers first: their release may run script code, which must find no set any more (and
    // whatever it registers meanwhile goes with the rest).
    std::vector<SEventSet*> sets;
    sets.swap(m_eventSets);
    for (SEventSet* eventSet : sets)
        if (eventSet)
            eventSet->poEventHandler.Clear();
    m_eventSets.clear();
    m_eventSetPool.Destroy();
    // The free list only borrows instances that m_allTextLines owns, so the two are emptied
    // together, after the sets that point to the same instances are gone.
    m_freeTextLines.clear();
    m_allTextLines.clear();
    m_isDestroyPending = false;
    m_isDestroying = false;
}

void CPythonEventManager::ReleaseScriptObjects()
{
    // The sets stay registered with their text and only the script references are dropped.
    for (SEventSet* eventSet : m_eventSets)
        if (eventSet)
            eventSet->poEventHandler.Clear();
    m_interfaceWindow.Clear();
}

bool CPythonEventManager::CheckEventSetIndex(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_eventSets.size();
}

CPythonEventManager::SEventSet* CPythonEventManager::GetEventSet(int index) const
{
    return CheckEventSetIndex(index) ? m_eventSets[static_cast<size_t>(index)] : nullptr;
}

CPythonEventManager::SEventSet* CPythonEventManager::AllocEventSet()
{
    // ParseInto can fail and call DeleteEventSet before ResetEventSet has run. The pointers and
    // the list must already be empty then, or instances this set does not own would land in the
    // free list.
    SEventSet* eventSet = m_eventSetPool.Alloc();
    eventSet->pCurrentTextLine = nullptr;
    eventSet->pConfirmTimeTextLine = nullptr;
    eventSet->ScriptTextLineList.clear();
    return eventSet;
}

int CPythonEventManager::StoreEventSet(SEventSet* eventSet)
{
    // The first empty slot is used again and no slot is ever moved, so the indexes of the other
    // sets stay valid. With slots {A, null, C} the new set gets index 1; with no gap it gets 3.
    const auto empty = std::find(m_eventSets.begin(), m_eventSets.end(), nullptr);
    if (empty != m_eventSets.end())
    {
        *empty = eventSet;
        return static_cast<int>(empty - m_eventSets.begin());
    }
    m_eventSets.push_back(eventSet);
    return static_cast<int>(m_eventSets.size() - 1);
}

// On failure the set has already been deleted when -1 comes back, so the caller must not touch it
// again. On success the set is reset and has its first line open, but it has no slot until
// StoreEventSet.
int CPythonEventManager::ParseInto(SEventSet* eventSet, const std::string& script)
{
    const int lineCount = eventSet->ScriptGroup.Parse(script);
    if (lineCount < 0)
    {
        DeleteEventSet(eventSet);
        return -1;
    }
    eventSet->iTotalLineCount = lineCount;
    eventSet->poEventHandler.Clear();
    ResetEventSet(eventSet);
    return lineCount;
}

int CPythonEventManager::RegisterEventSet(const char* fileName)
{
    CMappedFile file;
    const void* data = nullptr;
    if (!OpenScriptFile(file, fileName, &data) || !data)
        return -1;
    // The file is read as a zero-terminated text: it ends at its first zero byte.
    const char* bytes = static_cast<const char*>(data);
    // The search for the zero byte is bounded by the file size, since the mapped bytes need not
    // contain one.
    const std::string script(bytes, strnlen(bytes, file.Size()));
    SEventSet* eventSet = AllocEventSet();
    if (ParseInto(eventSet, script) < 0)
        return -1;
    return StoreEventSet(eventSet);
}

int CPythonEventManager::RegisterEventSetFromString(const std::string& script)
{
    SEventSet* eventSet = AllocEventSet();
    if (ParseInto(eventSet, script) < 0)
        return -1;

    // A script that opens with RUN_CINEMA, with or without a leading slash, stands for another
    // script file. Its own set is deleted before it ever gets a slot, and the file named by the
    // first "value" argument is registered instead.
    TEventScriptCommand first;
    if (eventSet->ScriptGroup.PeekCommand(first))
    {
        const std::string word = !first.name.empty() && first.name[0] == '/' ? first.name.substr(1) : first.name;
        if (word == kCommandWords[EVENT_SCRIPT_COMMAND_RUN_CINEMA])
        {
            std::string fileName;
            for (const TEventScriptArgument& argument : first.arguments)
                if (argument.name == "value")
                {
                    fileName = argument.value;
                    break;
                }
            DeleteEventSet(eventSet);
            return RegisterEventSet(fileName.c_str());
        }
    }
    return StoreEventSet(eventSet);
}

void CPythonEventManager::ClearEventSet(int index)
{
    SEventSet* eventSet = GetEventSet(index);
    if (!eventSet)
        return;
    // The slot is emptied first because deleting the set releases its handler, which may run
    // script code; that code must no longer find the set. The empty slot is also how
    // UpdateEventSet notices that its set is gone.
    m_eventSets[static_cast<size_t>(index)] = nullptr;
    DeleteEventSet(eventSet);
}

// The line list and the current line are dropped without returning their instances to the free
// list, so this expects a set that holds none, as AllocEventSet delivers it.
void CPythonEventManager::ResetEventSet(SEventSet* eventSet)
{
    eventSet->ix = 0;
    eventSet->iy = 0;
    eventSet->iWidth = 0;
    eventSet->iyLocal = 0;
    eventSet->isWaitFlag = false;
    eventSet->lDelay = 0;
    eventSet->iCurrentLetter = 0;
    eventSet->r = eventSet->g = eventSet->b = eventSet->a = 1.0f;
    eventSet->strCurrentLine.clear();
    eventSet->pCurrentTextLine = nullptr;
    eventSet->ScriptTextLineList.clear();
    eventSet->isConfirmWait = false;
    eventSet->pConfirmTimeTextLine = nullptr;
    eventSet->iConfirmEndTime = 0;
    eventSet->lLetterDelay = kDefaultLetterDelay;
    eventSet->iRestrictedCharacterCount = kDefaultRestrictedCount;
    eventSet->iVisibleStartLine = 0;
    eventSet->iVisibleLineCount = BOX_VISIBLE_LINE_COUNT;
    eventSet->iAdjustLine = 0;
    eventSet->isTextCenterMode = false;
    eventSet->isLock = false;
    // This comes last because InsertLine reads the position and the centre mode set above. As
    // there is no current line yet, it only opens one and adds nothing to the finished lines.
    InsertLine(eventSet);
}

void CPythonEventManager::DeleteEventSet(SEventSet* eventSet)
{
    for (STextLine& line : eventSet->ScriptTextLineList)
    {
        // The instance is emptied before it enters the free list, because AllocTextLine hands it
        // out again as it is.
        line.pInstance->Destroy();
        m_freeTextLines.push_back(line.pInstance);
    }
    eventSet->ScriptTextLineList.clear();
    if (eventSet->pCurrentTextLine)
    {
        eventSet->pCurrentTextLine->Destroy();
        m_freeTextLines.push_back(eventSet->pCurrentTextLine);
    }
    eventSet->pCurrentTextLine = nullptr;
    eventSet->pConfirmTimeTextLine = nullptr;
    eventSet->isConfirmWait = false;
    eventSet->strCurrentLine.clear();
    eventSet->iCurrentLetter = 0;
    eventSet->ScriptGroup = CEventScriptParser();
    // Releasing the handler may run script code, so the set gives up its lines before this and
    // goes back to the pool after it.
    eventSet->poEventHandler.Clear();
    m_eventSetPool.Free(eventSet);
}

CGraphicTextInstance* CPythonEventManager::AllocTextLine()
{
    if (!m_freeTextLines.empty())
    {
        CGraphicTextInstance* instance = m_freeTextLines.back();
        m_freeTextLines.pop_back();
        return instance;
    }
    // The instance is allocated on its own and owned by m_allTextLines, so the raw pointers held
    // by sets stay valid when more are added.
    m_allTextLines.push_back(std::make_unique<CGraphicTextInstance>());
    return m_allTextLines.back().get();
}

// Files the current line under the finished ones and opens an empty one below it. The alignment
// and position set here apply to the new line; the finished one only gets its offset recorded.
void CPythonEventManager::InsertLine(SEventSet* eventSet, bool isCenter, int xOffset)
{
    const bool centred = eventSet->isTextCenterMode || isCenter;
    if (eventSet->pCurrentTextLine)
    {
        CGraphicTextInstance* finished = eventSet->pCurrentTextLine;
        int x = 0;
        if (centred)
            x = eventSet->iWidth / 2;
        else
        {
            // The width is known only after a layout, so Update has to come before GetTextSize.
            finished->Update();
            int textWidth = 0;
            finished->GetTextSize(&textWidth, nullptr);
            // A nonzero xOffset centres the text 20 pixels before that offset. For xOffset 150 and
            // a text 60 wide, left-to-right gives 150 - 30 - 20 = 100. Right-to-left mirrors it in
            // the box: with a width of 300 it is 300 + (30 - 150 + 20) = 200.
            if (IsRightToLeft())
                x = xOffset ? eventSet->iWidth + (textWidth / 2 - xOffset + 20) : eventSet->iWidth;
            else
                x = xOffset ? xOffset - textWidth / 2 - 20 : 0;
        }
        // The stored offsets are relative to ix and iy. RefreshLinePosition adds those on each
        // update, so the lines follow the dialog when it moves.
        eventSet->ScriptTextLineList.push_back({x, eventSet->iyLocal, finished});
        eventSet->iyLocal += kLineHeight;
        eventSet->pCurrentTextLine = nullptr;
    }

    eventSet->iCurrentLetter = 0;
    eventSet->strCurrentLine.clear();

    CGraphicText* font = GetDefaultFontResource();
    // Without a font the set goes on with no current line, which is why the other methods test
    // pCurrentTextLine before they use it.
    if (!font)
    {
        TraceError("CPythonEventManager::InsertLine - CANNOT_FIND_DEFAULT_FONT");
        return;
    }
    CGraphicTextInstance* line = AllocTextLine();
    if (!line)
    {
        TraceError("CPythonEventManager::InsertLine - OUT_OF_TEXT_LINE");
        return;
    }
    line->SetFont(font);
    line->SetColorRGBA(1.0f, 1.0f, 1.0f, 1.0f);
    line->SetText("");
    const float y = float(eventSet->iy + eventSet->iyLocal);
    if (centred)
    {
        line->SetHorizontalAlign(CGraphicTextInstance::HORIZONTAL_ALIGN_CENTER);
        line->SetPosition(float(eventSet->ix + eventSet->iWidth / 2), y, 0.0f);
    }
    else
    {
        // The alignment is set in both branches, as a recycled instance may have served a centred
        // line before. Right-to-left text is anchored at the right edge: ix 50 and a width of 300
        // place it at 350.
        line->SetHorizontalAlign(CGraphicTextInstance::HORIZONTAL_ALIGN_LEFT);
        line->SetPosition(float(IsRightToLeft() ? eventSet->ix + eventSet->iWidth : eventSet->ix), y, 0.0f);
    }
    eventSet->pCurrentTextLine = line;
}

void CPythonEventManager::ClearLine(SEventSet* eventSet)
{
    // The emptied instances stay out of the free list until Destroy, as a dialog may still
    // show them this frame.
    for (STextLine& line : eventSet->ScriptTextLineList)
    {
        line.pInstance->Destroy();
        line.pInstance->Update();
    }
    if (eventSet->pCurrentTextLine)
    {
        eventSet->pCurrentTextLine->Destroy();
        eventSet->pCurrentTextLine->Update();
    }
    eventSet->ScriptTextLineList.clear();
    // This must be null before InsertLine, which would otherwise file the emptied line as a
    // finished one and move iyLocal down by a row. iyLocal itself is not reset, so the new line
    // opens at the height reached so far.
    eventSet->pCurrentTextLine = nullptr;
    InsertLine(eventSet);
}

void CPythonEventManager::AppendToLine(SEventSet* eventSet, const std::string& text)
{
    eventSet->strCurrentLine += text;
    if (eventSet->pCurrentTextLine)
    {
        eventSet->pCurrentTextLine->SetText(eventSet->strCurrentLine);
        eventSet->pCurrentTextLine->SetColorRGBA(eventSet->r, eventSet->g, eventSet->b, 1.0f);
    }
    // The count is in bytes, so a letter stored in two bytes counts twice. The text that reaches
    // the limit still belongs to the old line: with a limit of 30 the thirtieth byte closes it,
    // and InsertLine sets the count back to 0.
    eventSet->iCurrentLetter += static_cast<int>(text.size());
    if (eventSet->iCurrentLetter >= eventSet->iRestrictedCharacterCount)
        InsertLine(eventSet);
    // The pause before the next letter starts here and is counted down by UpdateEventSet.
    eventSet->lDelay = eventSet->lLetterDelay;
}

void CPythonEventManager::SetEventHandler(int index, PyObject* handler)
{
    SEventSet* eventSet = GetEventSet(index);
    if (!eventSet)
    {
        TraceError("CPythonEventManager::SetEventHandler m_EventSetVector[iIndex=%d]==Null", index);
        return;
    }
    eventSet->poEventHandler.Set(handler);
}

void CPythonEventManager::SetRestrictedCount(int index, int count)
{
    SEventSet* eventSet = GetEventSet(index);
    if (!eventSet)
    {
        TraceError("CPythonEventManager::SetRestrictedCount m_EventSetVector[iIndex=%d]==Null", index);
        return;
    }
    eventSet->iRestrictedCharacterCount = count;
}

int CPythonEventManager::GetEventSetLocalYPosition(int index)
{
    SEventSet* eventSet = GetEventSet(index);
    return eventSet ? eventSet->iyLocal : 0;
}

void CPythonEventManager::AddEventSetLocalYPosition(int index, int addValue)
{
    // The sum is formed in 64 bits and held at the limits of int, so a huge addValue cannot
    // overflow.
    if (SEventSet* eventSet = GetEventSet(index))
        eventSet->iyLocal = static_cast<int>(std::clamp<int64_t>(
            int64_t(eventSet->iyLocal) + addValue, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void CPythonEventManager::InsertText(int index, const char* text, int xPos)
{
    SEventSet* eventSet = GetEventSet(index);
    if (!eventSet)
        return;
    // The text replaces whatever had been typed on the current line so far. An xPos of 0 means
    // centred; another value is the offset InsertLine places the text by.
    eventSet->strCurrentLine = text ? text : "";
    if (eventSet->pCurrentTextLine)
    {
        // InsertLine sets the alignment of the line it opens, not of the one it finishes, so a
        // centred text gets its alignment here.
        eventSet->pCurrentTextLine->SetText(eventSet->strCurrentLine);
        if (xPos == 0)
            eventSet->pCurrentTextLine->SetHorizontalAlign(CGraphicTextInstance::HORIZONTAL_ALIGN_CENTER);
    }
    InsertLine(eventSet, xPos == 0, xPos);
}

void CPythonEventManager::RefreshLinePosition(SEventSet* eventSet)
{
    int stack = 0;
    const int start = eventSet->iVisibleStartLine;
    const int64_t end = int64_t(start) + eventSet->iVisibleLineCount;
    for (size_t i = 0; i < eventSet->ScriptTextLineList.size(); ++i)
    {
        STextLine& line = eventSet->ScriptTextLineList[i];
        const int64_t lineIndex = static_cast<int64_t>(i);
        if (start > 0 && lineIndex >= start && lineIndex < end)
        {
            line.iyLocal = stack;
            stack += kLineHeight;
        }
        line.pInstance->SetPosition(float(line.ixLocal + eventSet->ix), float(line.iyLocal + eventSet->iy), 0.0f);
    }
    if (!eventSet->pCurrentTextLine)
        return;
    int x = eventSet->ix;
    if (eventSet->isTextCenterMode)
        x = eventSet->ix + eventSet->iWidth / 2;
    else if (IsRightToLeft())
        x = eventSet->ix + eventSet->iWidth;
    // The current line follows directly below the restacked ones. Since iyLocal itself is
    // overwritten, lines added later continue from there too.
    if (start > 0)
        eventSet->iyLocal = stack;
    eventSet->pCurrentTextLine->SetPosition(float(x), float(eventSet->iy + eventSet->iyLocal), 0.0f);
}

void CPythonEventManager::RefreshCountdown(SEventSet* eventSet)
{
    if (!eventSet->isConfirmWait || !eventSet->pConfirmTimeTextLine)
        return;
    // Both sides are in whole seconds: an end time of 1000 and a clock of 970500 ms leave 1000 -
    // 970 = 30.
    const int left = static_cast<int>(eventSet->iConfirmEndTime - m_wallClock() / 1000);
    char text[256];
    // SetLeftTimeString admits only formats with a single integer conversion, which matches the
    // one argument passed here. Text beyond 255 characters is cut off.
    std::snprintf(text, sizeof(text), m_leftTimeFormat.c_str(), left);
    eventSet->pConfirmTimeTextLine->SetText(text);
}

void CPythonEventManager::UpdateEventSet(int index, int x, int y)
{
    SEventSet* eventSet = GetEventSet(index);
    if (!eventSet)
        return;
    eventSet->ix = x;
    eventSet->iy = y;
    // Position and countdown are refreshed before the lock is tested, so a locked dialog still
    // moves with its window and keeps counting.
    RefreshLinePosition(eventSet);
    RefreshCountdown(eventSet);
    if (eventSet->isLock)
        return;

    // 64 bits: a delay from the script may be any 32-bit value.
    int64_t elapsed = m_elapsedClock();
    int64_t delay = std::max<int64_t>(int64_t(eventSet->lDelay) - elapsed, 0);
    eventSet->lDelay = static_cast<int>(delay);
    if (elapsed <= 0)
        return;
    for (;;)
    {
        delay = int64_t(eventSet->lDelay) - elapsed;
        if (delay > 0)
        {
            eventSet->lDelay = static_cast<int>(delay);
            return;
        }
        // Time left over after the delay is carried to the next command: if 10 ms of delay meet 30
        // ms of elapsed time, 20 ms remain. Several letters can therefore appear in one frame, and
        // a command that sets a delay of 0 uses up none of the time.
        elapsed = -delay;
        eventSet->lDelay = static_cast<int>(std::max<int64_t>(delay, std::numeric_limits<int>::min()));
        if (elapsed == 0)
            return;
        ProcessEventSet(eventSet);
        // A callback may have cleared or replaced the set.
        if (GetEventSet(index) != eventSet)
            return;
        // The delay is still negative when processing has set no new one. The loop ends here for
        // this frame, as it would otherwise have nothing to count down.
        if (eventSet->lDelay < 0)
        {
            eventSet->lDelay = 0;
            return;
        }
    }
}

void CPythonEventManager::RenderEventSet(int index)
{
    SEventSet* eventSet = GetEventSet(index);
    if (!eventSet)
        return;
    const int64_t start = eventSet->iVisibleStartLine;
    const int64_t end = start + eventSet->iVisibleLineCount;
    const int64_t count = static_cast<int64_t>(eventSet->ScriptTextLineList.size());
    for (int64_t i = std::max<int64_t>(start, 0); i < std::min(end, count); ++i)
    {
        CGraphicTextInstance* instance = eventSet->ScriptTextLineList[static_cast<size_t>(i)].pInstance;
        instance->Update();
        instance->Render();
    }
    // The current line ranks directly after the finished ones, so its index equals their count.
    // With a start of 0 and 8 visible lines, it is no longer drawn once 8 lines are finished.
    if (eventSet->pCurrentTextLine && count >= start && count < end)
    {
        eventSet->pCurrentTextLine->Update();
        eventSet->pCurrentTextLine->Render();
    }
}

void CPythonEventManager::SetEventSetWidth(int index, int width)
{
    if (SEventSet* eventSet = GetEventSet(index))
        eventSet->iWidth = width;
}

void CPythonEventManager::Skip(int index)
{
    SEventSet* eventSet = GetEventSet(index);
    if (!eventSet)
        return;
    // A skip during a wait only ends the wait and leaves the text after it alone.
    if (eventSet->isWaitFlag)
    {
        eventSet->lDelay = 0;
        eventSet->isWaitFlag = false;
        return;
    }
    eventSet->lDelay = -1000;
}

bool CPythonEventManager::IsWait(int index)
{
    SEventSet* eventSet = GetEventSet(index);
    return eventSet && eventSet->isWaitFlag;
}

void CPythonEventManager::EndEventProcess(int index)
{
    // Lifts the lock that keeps UpdateEventSet from running further commands.
    if (SEventSet* eventSet = GetEventSet(index))
        eventSet->isLock = false;
}

void CPythonEventManager::SelectAnswer(int index, int answer)
{
    // Only the range of the index is checked. The answer goes to the server without reading the
    // set, so an empty slot does not hold it back.
    if (!CheckEventSetIndex(index))
        return;
    if (IAbstractGameRequests* stream = IAbstractGameRequests::GetSingletonPtr())
        stream->SendScriptAnswerPacket(answer);
}

void CPythonEventManager::SetVisibleStartLine(int index, int line)
{
    SEventSet* eventSet = GetEventSet(index);
    // A line equal to the number of finished lines is allowed, as it makes the current line the
    // first visible one.
    if (!eventSet || line < 0 || static_cast<size_t>(line) > eventSet->ScriptTextLineList.size())
        return;
    eventSet->iVisibleStartLine = line;
}

int CPythonEventManager::GetVisibleStartLine(int index)
{
    SEventSet* eventSet = GetEventSet(index);
    return eventSet ? eventSet->iVisibleStartLine : 0;
}

void CPythonEventManager::SetVisibleLineCount(int index, int lineCount)
{
    if (SEventSet* eventSet = GetEventSet(index))
        eventSet->iVisibleLineCount = lineCount;
}

int CPythonEventManager::GetLineCount(int index)
{
    SEventSet* eventSet = GetEventSet(index);
    // The unfinished current line is not counted, and iAdjustLine is added on top;
    // GetProcessedLineCount gives the plain number of finished lines.
    return eventSet ? static_cast<int>(eventSet->ScriptTextLineList.size()) + eventSet->iAdjustLine : 0;
}

int CPythonEventManager::GetProcessedLineCount(int index)
{
    SEventSet* eventSet = GetEventSet(index);
    return eventSet ? static_cast<int>(eventSet->ScriptTextLineList.size()) : 0;
}

int CPythonEventManager::GetTotalLineCount(int index)
{
    SEventSet* eventSet = GetEventSet(index);
    return eventSet ? eventSet->iTotalLineCount : 0;
}

int CPythonEventManager::GetLineHeight(int index)
{
    SEventSet* eventSet = GetEventSet(index);
    // The first finished line stands for all of them, so the height is 0 until InsertLine has
    // finished one.
    if (!eventSet || eventSet->ScriptTextLineList.empty())
        return 0;
    CGraphicTextInstance* instance = eventSet->ScriptTextLineList.front().pInstance;
    instance->Update();
    int height = 0;
    instance->GetTextSize(nullptr, &height);
    return height;
}

void CPythonEventManager::SetYPosition(int index, int y)
{
    if (SEventSet* eventSet = GetEventSet(index))
        eventSet->iy = y;
}

void CPythonEventManager::SetFontColor(int index, uint32_t color)
{
    SEventSet* eventSet = GetEventSet(index);
    if (!eventSet)
        return;
    // The colour is packed as 0xAARRGGBB: 0xFFFF8000 gives red 1.0, green 128 / 255 = about 0.5
    // and blue 0. The alpha is stored in the set, but the current line is drawn with an alpha of
    // 1.
    eventSet->a = float((color >> 24) & 0xFF) / 255.0f;
    eventSet->r = float((color >> 16) & 0xFF) / 255.0f;
    eventSet->g = float((color >> 8) & 0xFF) / 255.0f;
    eventSet->b = float(color & 0xFF) / 255.0f;
    if (eventSet->pCurrentTextLine)
        eventSet->pCurrentTextLine->SetColorRGBA(eventSet->r, eventSet->g, eventSet->b, 1.0f);
}

void CPythonEventManager::AllProcessEventSet(int index)
{
    SEventSet* eventSet = GetEventSet(index);
    // Runs commands back to back until ProcessEventSet returns false, without looking at the delay
    // or the lock. The slot is compared after each command, because a callback may have removed
    // the set and the pointer must not be used then.
    while (eventSet && ProcessEventSet(eventSet))
        if (GetEventSet(index) != eventSet)
            return;
}

void CPythonEventManager::SetInterfaceWindow(PyObject* window)
{
    m_interfaceWindow.Set(window);
}

void CPythonEventManager::SetLeftTimeString(const char* format)
{
    const std::string text = format ? format : "";
    // A null or unsuitable format is refused and the former one stays in use: "%d s" is accepted,
    // "%d of %d" is not.
    if (!IsSingleIntegerFormat(text))
    {
        TraceError("CPythonEventManager::SetLeftTimeString - the countdown text needs exactly one integer field: %s",
                   text.c_str());
        return;
    }
    m_leftTimeFormat = text;
}
