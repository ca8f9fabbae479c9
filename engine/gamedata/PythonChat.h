#pragma once

#include "base/DynamicPool.h"
#include "base/Singleton.h"
#include "gamedata/PythonChatWhisper.h"
#include "graphics/GraphicTextInstance.h"
#include "interface/AbstractChat.h"
#include "script/PythonUtils.h"

#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

// The chat lines the in-game chat windows show, grouped in chat sets (one view of the chat each:
// position, height, line step, scroll position, board state, per-type filter, its own history
// of at most 300 lines and the lines currently shown), a queue of lines appended after a delay,
// the whisper conversations and the ignore list. Engine code adds lines through IAbstractChat;
// the chat script module configures, updates and draws the sets. One instance, owned by the
// application; main thread only.
class CPythonChat : public CSingleton<CPythonChat>, public IAbstractChat
{
public:
    enum EChatType
    {
        CHAT_TYPE_TALKING,
        CHAT_TYPE_INFO,
        CHAT_TYPE_NOTICE,
        CHAT_TYPE_PARTY,
        CHAT_TYPE_GUILD,
        CHAT_TYPE_COMMAND,
        CHAT_TYPE_SHOUT,
        CHAT_TYPE_WHISPER,
        CHAT_TYPE_BIG_NOTICE,
        CHAT_TYPE_MONARCH_NOTICE,
        CHAT_TYPE_DICE_INFO,
        CHAT_TYPE_EXP_INFO,
        CHAT_TYPE_ITEM_INFO,
        CHAT_TYPE_MONEY_INFO,
        CHAT_TYPE_MAX_NUM,
    };
    enum EBoardState
    {
        BOARD_STATE_VIEW, // lines fade out with age and count
        BOARD_STATE_EDIT, // lines fade in
        BOARD_STATE_LOG,  // lines keep their alpha
    };
    enum EChatSet
    {
        CHAT_SET_CHAT_WINDOW,
        CHAT_SET_LOG_WINDOW,
    };

    static constexpr std::size_t kHistoryLimit = 300;
    static constexpr int kDefaultStep = 15;
    // A set id of 0, 1 or 2 has a colour slot of its own on every line; others share slot 0.
    static constexpr int kColorSlotCount = 3;
    static constexpr float kViewFadeAge = 5.0f;
    static constexpr int kViewKeptLines = 4;
    static constexpr uint32_t kUnknownTypeColor = 0xFF0000FF;

    struct SColor
    {
        float r = 0.0f;
        float g = 0.0f;
        float b = 1.0f;
        float a = 1.0f;
    };

    // One chat line of one set. Lines come from a pool; Reset makes a taken line like new.
    struct SChatLine
    {
        virtual ~SChatLine() = default;

        static SChatLine* New();
        // Empties the text instance and returns the line to the pool.
        static void Delete(SChatLine* line);
        // Deletes every line the pool ever made (lines in use included).
        static void DestroySystem();

        void Reset();
        // Writes the three colour slots alike.
        void SetColor(uint32_t argb);
        SColor& ColorOfSet(int setId);

        int iType = 0;
        float fAppendedTime = 0.0f;
        SColor aColor[kColorSlotCount];
        CGraphicTextInstance Instance;
        std::string text;
    };

    struct SChatSet
    {
        int ix = 0;
        int iy = 0; // baseline: the newest line sits one step above it
        int iHeight = 0;
        int iStep = kDefaultStep;
        float fEndPos = 1.0f; // scroll position 0..1; 1 shows the newest lines
        int iBoardState = BOARD_STATE_VIEW;
        std::vector<int> iMode = std::vector<int>(CHAT_TYPE_MAX_NUM, 1);
        std::list<SChatLine*> ShowingChatLineList; // oldest first
    };

    struct SDelayedChat
    {
        int type = 0;
        std::string text;
        uint32_t due = 0; // engine timer milliseconds
    };

    using TChatLineDeque = std::deque<SChatLine*>;

    CPythonChat();
    ~CPythonChat() override;

    // IAbstractChat: one line per chat set.
    void AppendChat(int type, const char* text) override;
    void AppendChatWithDelay(int type, const char* text, int delayMs);

    int CreateChatSet(int id);
    SChatSet* FindChatSet(int id);
    const SChatSet* FindChatSet(int id) const;

    void Update(int id);
    void Render(int id);

    void SetBoardState(int id, int state);
    void SetPosition(int id, int x, int y);
    void SetHeight(int id, int height);
    void SetStep(int id, int step);
    void SetEndPos(int id, float pos);
    void ToggleChatMode(int id, int type);
    void EnableChatMode(int id, int type);
    void DisableChatMode(int id, int type);

    int GetLineCount(int id) const;
    int GetVisibleLineCount(int id) const;
    int GetLineStep(int id) const;
    void ArrangeShowingChat(int id);

    uint32_t GetChatColor(int type) const;
    void SetChatColor(unsigned int type, int r, int g, int b);

    void Close();
    void Initialize();
    // Empties everything but the ignore set and the delayed lines, then Initialize.
    void Destroy();

    // Whispers, by partner name.
    CWhisper* CreateWhisper(const char* name);
    bool FindWhisper(const char* name, CWhisper** whisper);
    void AppendWhisper(int type, const char* name, const char* text);
    void ClearWhisper(const char* name);
    void DestroyWhispers();
    // Calls the object's "MakeWhisperButton" once per whisper name, in ascending byte order.
    void InitWhisper(PyObject* handler);

    // Adds the name when absent, removes it when present.
    void IgnoreCharacter(const char* name);
    bool IsIgnoreCharacter(const char* name) const;

    const TChatLineDeque* GetHistory(int id) const;
    std::size_t GetDelayedChatCount() const { return m_delayedChats.size(); }

private:
    TChatLineDeque* FindHistory(int id);
    const TChatLineDeque* FindHistory(int id) const;
    SChatLine* MakeLine(int type, const char* text, float appendedTime, CGraphicText* font) const;
    void SetChatMode(int id, int type, int mode, bool toggle);
    void UpdateViewMode(int id, SChatSet& set);
    void UpdateEditMode(int id, SChatSet& set);
    void UpdateLogMode(int id, SChatSet& set);
    static void PlaceLine(const SChatSet& set, int id, SChatLine* line, int fromBottom);
    void DeliverDelayedChats();

    std::map<int, SChatSet> m_chatSets;
    std::map<std::string, CWhisper*> m_whispers;
    std::set<std::string> m_ignoreCharacters;
    std::list<SDelayedChat> m_delayedChats;
    std::map<uint8_t, TChatLineDeque> m_histories;
    SColor m_colors[CHAT_TYPE_MAX_NUM];
};
