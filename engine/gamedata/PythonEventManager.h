#pragma once

#include "base/DynamicPool.h"
#include "base/Singleton.h"
#include "graphics/EventScriptParser.h"
#include "script/ScriptObjectHolder.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CGraphicTextInstance;

// Runs the small text scripts of the quest and event dialogs. A script is letters and
// bracketed commands; each running script is an event set addressed by an integer handle. The
// interpreter lays the letters out as text lines that appear one by one, and asks the dialog's
// script object (the set's handler) to draw what only the window can: buttons, images,
// questions, fades. Script text comes from the server and from pack files and is untrusted: a
// text that does not parse registers nothing, an unknown command is logged and skipped.
//
// Operations on a handle that names no set do nothing; queries answer 0. Main thread only.
class CPythonEventManager : public CSingleton<CPythonEventManager>
{
public:
    enum EButtonType
    {
        BUTTON_TYPE_NEXT = 0,
        BUTTON_TYPE_DONE = 1,
        BUTTON_TYPE_CANCEL = 2,
    };
    static constexpr int BOX_VISIBLE_LINE_COUNT = 5;
    static constexpr int kLineHeight = 16;
    static constexpr int kButtonRowHeight = 21;
    static constexpr int kDefaultRestrictedCount = 30;
    static constexpr int kDefaultLetterDelay = 1;
    static constexpr const char* kDefaultLeftTimeFormat = "Time remaining: %d seconds";

    enum EEventScriptCommand
    {
        EVENT_SCRIPT_COMMAND_LETTER,
        EVENT_SCRIPT_COMMAND_COLOR,
        EVENT_SCRIPT_COMMAND_DELAY,
        EVENT_SCRIPT_COMMAND_ENTER,
        EVENT_SCRIPT_COMMAND_WAIT,
        EVENT_SCRIPT_COMMAND_CLEAR,
        EVENT_SCRIPT_COMMAND_QUESTION,
        EVENT_SCRIPT_COMMAND_NEXT,
        EVENT_SCRIPT_COMMAND_DONE,
        EVENT_SCRIPT_COMMAND_LEFTIMAGE,
        EVENT_SCRIPT_COMMAND_TOPIMAGE,
        EVENT_SCRIPT_COMMAND_BGIMAGE,
        EVENT_SCRIPT_COMMAND_IMAGE,
        EVENT_SCRIPT_COMMAND_ADDMAPSIGNAL,
        EVENT_SCRIPT_COMMAND_CLEARMAPSIGNAL,
        EVENT_SCRIPT_COMMAND_SETMSGPOS,
        EVENT_SCRIPT_COMMAND_ADJMSGPOS,
        EVENT_SCRIPT_COMMAND_SETCMAPPOS,
        EVENT_SCRIPT_COMMAND_QUESTBUTTON,
        EVENT_SCRIPT_COMMAND_QUESTBUTTON_CLOSE,
        EVENT_SCRIPT_COMMAND_SLEEP,
        EVENT_SCRIPT_COMMAND_SET_CAMERA,
        EVENT_SCRIPT_COMMAND_BLEND_CAMERA,
        EVENT_SCRIPT_COMMAND_RESTORE_CAMERA,
        EVENT_SCRIPT_COMMAND_FADE_OUT,
        EVENT_SCRIPT_COMMAND_FADE_IN,
        EVENT_SCRIPT_COMMAND_WHITE_OUT,
        EVENT_SCRIPT_COMMAND_WHITE_IN,
        EVENT_SCRIPT_COMMAND_CLEAR_TEXT,
        EVENT_SCRIPT_COMMAND_TEXT_HORIZONTAL_ALIGN_CENTER,
        EVENT_SCRIPT_COMMAND_TITLE_IMAGE,
        EVENT_SCRIPT_COMMAND_RUN_CINEMA,
        EVENT_SCRIPT_COMMAND_DUNGEON_RESULT,
        EVENT_SCRIPT_COMMAND_ITEM,
        EVENT_SCRIPT_COMMAND_MOB,
        EVENT_SCRIPT_COMMAND_COLOR256,
        EVENT_SCRIPT_COMMAND_WINDOW_SIZE,
        EVENT_SCRIPT_COMMAND_INPUT,
        EVENT_SCRIPT_COMMAND_CONFIRM_WAIT,
        EVENT_SCRIPT_COMMAND_END_CONFIRM_WAIT,
        EVENT_SCRIPT_COMMAND_INSERT_IMAGE,
        EVENT_SCRIPT_COMMAND_SELECT_ITEM,
        EVENT_SCRIPT_COMMAND_MAX_NUM,
    };

    // One finished line: its x offset inside the text area, its y, and the text showing it.
    struct STextLine
    {
        int ixLocal = 0;
        int iyLocal = 0;
        CGraphicTextInstance* pInstance = nullptr;
    };

    // One running script. Pooled: a set taken from the pool is reset before use.
    struct SEventSet
    {
        virtual ~SEventSet() = default;

        int ix = 0;
        int iy = 0;
        int iWidth = 0;
        int iyLocal = 0;
        bool isWaitFlag = false;
        int lDelay = 0;
        int iCurrentLetter = 0;
        float r = 1.0f;
        float g = 1.0f;
        float b = 1.0f;
        float a = 1.0f;
        std::string strCurrentLine;
        CGraphicTextInstance* pCurrentTextLine = nullptr;
        std::vector<STextLine> ScriptTextLineList;
        bool isConfirmWait = false;
        CGraphicTextInstance* pConfirmTimeTextLine = nullptr;
        uint32_t iConfirmEndTime = 0;
        CEventScriptParser ScriptGroup;
        int iVisibleStartLine = 0;
        int iVisibleLineCount = BOX_VISIBLE_LINE_COUNT;
        int iAdjustLine = 0;
        int lLetterDelay = kDefaultLetterDelay;
        int iRestrictedCharacterCount = kDefaultRestrictedCount;
        bool isTextCenterMode = false;
        bool isLock = false;
        int iTotalLineCount = 0;
        CScriptObjectHolder poEventHandler;
    };

    // Milliseconds clocks: the wall clock the countdowns read (timeGetTime) and the length of
    // the frame step the letters consume (the game timer's). Tests replace them.
    using TClock = uint32_t (*)();

    CPythonEventManager();
    ~CPythonEventManager() override;

    CPythonEventManager(const CPythonEventManager&) = delete;
    CPythonEventManager& operator=(const CPythonEventManager&) = delete;

    // Empties every slot and deletes every pooled set and text instance.
    void Destroy();
    // Drops the handlers and the interface window (before the interpreter ends).
    void ReleaseScriptObjects();

    // A script file from the packs (or the client's folders); handle or -1.
    int RegisterEventSet(const char* fileName);
    // A script text; handle or -1. A text whose first command is RUN_CINEMA registers the file
    // its "value" names instead.
    int RegisterEventSetFromString(const std::string& script);
    void ClearEventSet(int index);

    void SetEventHandler(int index, PyObject* handler);
    void SetRestrictedCount(int index, int count);
    int GetEventSetLocalYPosition(int index);
    void AddEventSetLocalYPosition(int index, int addValue);
    // Replaces the current line with the text and finishes it; an x offset of 0 centres it.
    void InsertText(int index, const char* text, int xPos = 0);
    void UpdateEventSet(int index, int x, int y);
    void RenderEventSet(int index);
    void SetEventSetWidth(int index, int width);
    void Skip(int index);
    bool IsWait(int index);
    void EndEventProcess(int index);
    void SelectAnswer(int index, int answer);
    void SetVisibleStartLine(int index, int line);
    int GetVisibleStartLine(int index);
    void SetVisibleLineCount(int index, int lineCount);
    int GetLineCount(int index);
    int GetProcessedLineCount(int index);
    int GetTotalLineCount(int index);
    int GetLineHeight(int index);
    void SetYPosition(int index, int y);
    // 0xAARRGGBB.
    void SetFontColor(int index, uint32_t color);
    // Runs commands until one reports false (waiting, end of script, unknown word).
    void AllProcessEventSet(int index);

    void SetInterfaceWindow(PyObject* window);
    // The countdown text; it must hold exactly one integer conversion, else it is refused.
    void SetLeftTimeString(const char* format);

    // Runs one command of the set; true when a command ran.
    bool ProcessEventSet(SEventSet* eventSet);

    // For tests and tools.
    SEventSet* GetEventSet(int index) const;
    size_t GetSlotCount() const { return m_eventSets.size(); }
    size_t GetTextInstanceCount() const { return m_allTextLines.size(); }
    size_t GetFreeTextInstanceCount() const { return m_freeTextLines.size(); }
    void SetClocks(TClock wallClock, TClock elapsedClock);

private:
    bool CheckEventSetIndex(int index) const;
    SEventSet* AllocEventSet();
    int StoreEventSet(SEventSet* eventSet);
    // Parses into the set; on failure the set goes back and -1 is returned.
    int ParseInto(SEventSet* eventSet, const std::string& script);
    void ResetEventSet(SEventSet* eventSet);
    void DeleteEventSet(SEventSet* eventSet);
    void ClearLine(SEventSet* eventSet);
    void InsertLine(SEventSet* eventSet, bool isCenter = false, int xOffset = 0);
    CGraphicTextInstance* AllocTextLine();
    void RefreshLinePosition(SEventSet* eventSet);
    void RefreshCountdown(SEventSet* eventSet);
    // Adds text to the current line (letters, item and mob names) and breaks it at the limit.
    void AppendToLine(SEventSet* eventSet, const std::string& text);
    void RunCommand(SEventSet* eventSet, int command, const TEventScriptCommand& script, bool isClosing);
    void RunCameraCommand(const TEventScriptCommand& script, bool isBlend);
    void RunQuestButton(const TEventScriptCommand& script);
    void RunConfirmWait(SEventSet* eventSet, const TEventScriptCommand& script);
    void EndConfirmWait();
    void RunInsertImage(SEventSet* eventSet, const TEventScriptCommand& script);

    std::map<std::string, int> m_commandMap;
    std::vector<SEventSet*> m_eventSets;
    CDynamicPool<SEventSet> m_eventSetPool;
    std::vector<std::unique_ptr<CGraphicTextInstance>> m_allTextLines;
    std::vector<CGraphicTextInstance*> m_freeTextLines;
    CScriptObjectHolder m_interfaceWindow;
    std::string m_leftTimeFormat = kDefaultLeftTimeFormat;
    TClock m_wallClock;
    TClock m_elapsedClock;
    int m_runningCommands = 0;
    bool m_isDestroyPending = false;
    bool m_isDestroying = false;
};
