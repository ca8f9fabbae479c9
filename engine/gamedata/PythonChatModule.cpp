// The chat script module: the chat window and chat log, the whisper dialog and the game
// window's whisper callbacks reach the chat state through it. A bad argument list does nothing
// and answers None; a name without a whisper makes the whisper functions do nothing.
#include "gamedata/GameDataModules.h"

#include "gamedata/PythonChat.h"
#include "gamedata/PythonChatHyperlink.h"
#include "script/ScriptArguments.h"

namespace
{
using namespace scriptbind;
using scriptbind::TObject;

// The fetcher named in the method table; BindOrNone uses it to supply the chat parameter, so
// scripts pass only the arguments that follow it.
CPythonChat* Chat()
{
    return Require<CPythonChat>("chat: the chat state");
}

// Looks up without creating, unlike CreateWhisper, so drawing or resizing under an unknown name
// opens no conversation.
CWhisper* FindWhisper(CPythonChat& chat, const std::string& name)
{
    CWhisper* whisper = nullptr;
    return chat.FindWhisper(name.c_str(), &whisper) ? whisper : nullptr;
}

void SetChatColor(CPythonChat& chat, int type, int r, int g, int b)
{
    // A negative type turns into a huge unsigned number, which the bound in
    // CPythonChat::SetChatColor rejects: -1 becomes 4294967295.
    chat.SetChatColor(static_cast<unsigned int>(type), r, g, b);
}

void Clear(CPythonChat& chat)
{
    // The chat is usable straight afterwards, but starts over: the two standard sets return with
    // default position, height, step and filter, and the colours are the defaults again. Other
    // sets are gone, so a script has to create and set them up anew.
    chat.Destroy();
}

void Close(CPythonChat& chat)
{
    // Frees nothing and hides nothing at once; it only makes the shown lines old enough for view
    // mode to fade them.
    chat.Close();
}

int CreateChatSet(CPythonChat& chat, int id)
{
    // Hands the id back, also for a set that already exists, whose settings and lines stay as they
    // are.
    return chat.CreateChatSet(id);
}

void Update(CPythonChat& chat, int id)
{
    // To be called before Render for the same set, because it gives the lines their position and
    // colour. The fading advances by a fixed share per call, so how often a script calls this sets
    // the speed.
    chat.Update(id);
}

void Render(CPythonChat& chat, int id)
{
    // Draws the set's showing list without moving or fading anything.
    chat.Render(id);
}

void SetBoardState(CPythonChat& chat, int id, int state)
{
    chat.SetBoardState(id, state);
}

void SetPosition(CPythonChat& chat, int id, int x, int y)
{
    // The lines move at the set's next Update, which computes their places from these numbers.
    chat.SetPosition(id, x, y);
}

void SetHeight(CPythonChat& chat, int id, int height)
{
    // Follow this with ArrangeShowingChat: the lines that fit are not picked again by the change
    // itself.
    chat.SetHeight(id, height);
}

void SetStep(CPythonChat& chat, int id, int step)
{
    // Like the height, a new step needs ArrangeShowingChat afterwards to pick the lines anew. With
    // a step of 0 that call leaves the set showing nothing.
    chat.SetStep(id, step);
}

void ToggleChatMode(CPythonChat& chat, int id, int type)
{
    // Filters one type in one set only; the lines stay in the history and come back when the type
    // is switched on again.
    chat.ToggleChatMode(id, type);
}

void EnableChatMode(CPythonChat& chat, int id, int type)
{
    chat.EnableChatMode(id, type);
}

void DisableChatMode(CPythonChat& chat, int id, int type)
{
    chat.DisableChatMode(id, type);
}

void SetEndPos(CPythonChat& chat, int id, float position)
{
    // Values outside 0..1 are clamped, so a scroll bar that overshoots to 1.02 still shows the
    // newest lines.
    chat.SetEndPos(id, position);
}

int GetLineCount(CPythonChat& chat, int id)
{
    // Together with GetVisibleLineCount this gives a script the proportions of a scroll bar: with
    // 100 matching lines and room for 11, the two answer 100 and 11.
    return chat.GetLineCount(id);
}

int GetVisibleLineCount(CPythonChat& chat, int id)
{
    return chat.GetVisibleLineCount(id);
}

int GetLineStep(CPythonChat& chat, int id)
{
    return chat.GetLineStep(id);
}

void AppendChat(CPythonChat& chat, int type, const std::string& text)
{
    // Takes no set id because the line goes to every set; which sets show it depends on their type
    // filters.
    chat.AppendChat(type, text.c_str());
}

void AppendChatWithDelay(CPythonChat& chat, int type, const std::string& text, int delayMs)
{
    // The delay is in milliseconds, and the line appears only if some existing set is still being
    // updated when it is due.
    chat.AppendChatWithDelay(type, text.c_str(), delayMs);
}

void ArrangeShowingChat(CPythonChat& chat, int id)
{
    // Needed after SetHeight and SetStep; the calls that change board state, filter or scroll
    // position do it themselves.
    chat.ArrangeShowingChat(id);
}

void IgnoreCharacter(CPythonChat& chat, const std::string& name)
{
    // Works as a switch, so a script that wants a certain state asks IsIgnoreCharacter first: a
    // second call with the same name lifts the ignore.
    chat.IgnoreCharacter(name.c_str());
}

bool IsIgnoreCharacter(CPythonChat& chat, const std::string& name)
{
    return chat.IsIgnoreCharacter(name.c_str());
}

void CreateWhisper(CPythonChat& chat, const std::string& name)
{
    chat.CreateWhisper(name.c_str());
}

void AppendWhisper(CPythonChat& chat, int type, const std::string& name, const std::string& text)
{
    // Creates the whisper when the name has none, where the functions that draw, size or scroll
    // one do nothing.
    chat.AppendWhisper(type, name.c_str(), text.c_str());
}

void RenderWhisper(CPythonChat& chat, const std::string& name, float x, float y)
{
    // The whisper is looked up by name on each call, so a conversation cleared between two frames
    // is simply not drawn.
    if (CWhisper* whisper = FindWhisper(chat, name))
        whisper->Render(x, y);
}

void SetWhisperBoxSize(CPythonChat& chat, const std::string& name, float width, float height)
{
    if (CWhisper* whisper = FindWhisper(chat, name))
        whisper->SetBoxSize(width, height);
}

void SetWhisperPosition(CPythonChat& chat, const std::string& name, float position)
{
    if (CWhisper* whisper = FindWhisper(chat, name))
        whisper->SetPosition(position);
}

void ClearWhisper(CPythonChat& chat, const std::string& name)
{
    chat.ClearWhisper(name.c_str());
}

void InitWhisper(CPythonChat& chat, TObject handler)
{
    chat.InitWhisper(handler.object);
}

// Named differently from the global function on purpose of lookup: under the same name the call
// inside would find this one and recurse.
std::string GetLinkFromHyperlinkText(const std::string& hyperlink)
{
    return GetLinkFromHyperlink(hyperlink);
}

// GetLinkFromHyperlink is bound without the Chat fetcher, as it works on its text alone and needs
// no chat state. The entry with the null name ends the table for CPython.
PyMethodDef s_methods[] = {
    {"SetChatColor", BindOrNone<SetChatColor, Chat>, METH_VARARGS, nullptr},
    {"Clear", BindOrNone<Clear, Chat>, METH_VARARGS, nullptr},
    {"Close", BindOrNone<Close, Chat>, METH_VARARGS, nullptr},
    {"CreateChatSet", BindOrNone<CreateChatSet, Chat>, METH_VARARGS, nullptr},
    {"Update", BindOrNone<Update, Chat>, METH_VARARGS, nullptr},
    {"Render", BindOrNone<Render, Chat>, METH_VARARGS, nullptr},
    {"SetBoardState", BindOrNone<SetBoardState, Chat>, METH_VARARGS, nullptr},
    {"SetPosition", BindOrNone<SetPosition, Chat>, METH_VARARGS, nullptr},
    {"SetHeight", BindOrNone<SetHeight, Chat>, METH_VARARGS, nullptr},
    {"SetStep", BindOrNone<SetStep, Chat>, METH_VARARGS, nullptr},
    {"ToggleChatMode", BindOrNone<ToggleChatMode, Chat>, METH_VARARGS, nullptr},
    {"EnableChatMode", BindOrNone<EnableChatMode, Chat>, METH_VARARGS, nullptr},
    {"DisableChatMode", BindOrNone<DisableChatMode, Chat>, METH_VARARGS, nullptr},
    {"SetEndPos", BindOrNone<SetEndPos, Chat>, METH_VARARGS, nullptr},
    {"GetLineCount", BindOrNone<GetLineCount, Chat>, METH_VARARGS, nullptr},
    {"GetVisibleLineCount", BindOrNone<GetVisibleLineCount, Chat>, METH_VARARGS, nullptr},
    {"GetLineStep", BindOrNone<GetLineStep, Chat>, METH_VARARGS, nullptr},
    {"AppendChat", BindOrNone<AppendChat, Chat>, METH_VARARGS, nullptr},
    {"AppendChatWithDelay", BindOrNone<AppendChatWithDelay, Chat>, METH_VARARGS, nullptr},
    {"ArrangeShowingChat", BindOrNone<ArrangeShowingChat, Chat>, METH_VARARGS, nullptr},
    {"IgnoreCharacter", BindOrNone<IgnoreCharacter, Chat>, METH_VARARGS, nullptr},
    {"IsIgnoreCharacter", BindOrNone<IsIgnoreCharacter, Chat>, METH_VARARGS, nullptr},
    {"CreateWhisper", BindOrNone<CreateWhisper, Chat>, METH_VARARGS, nullptr},
    {"AppendWhisper", BindOrNone<AppendWhisper, Chat>, METH_VARARGS, nullptr},
    {"RenderWhisper", BindOrNone<RenderWhisper, Chat>, METH_VARARGS, nullptr},
    {"SetWhisperBoxSize", BindOrNone<SetWhisperBoxSize, Chat>, METH_VARARGS, nullptr},
    {"SetWhisperPosition", BindOrNone<SetWhisperPosition, Chat>, METH_VARARGS, nullptr},
    {"ClearWhisper", BindOrNone<ClearWhisper, Chat>, METH_VARARGS, nullptr},
    {"InitWhisper", BindOrNone<InitWhisper, Chat>, METH_VARARGS, nullptr},
    {"GetLinkFromHyperlink", BindOrNone<GetLinkFromHyperlinkText>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "chat", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};

using scriptbind::SConstant;

// Taken from the enums, so the numbers scripts pass back for types, board states and sets match
// those the chat code tests.
constexpr SConstant kConstants[] = {
    {"CHAT_TYPE_TALKING", CPythonChat::CHAT_TYPE_TALKING},
    {"CHAT_TYPE_INFO", CPythonChat::CHAT_TYPE_INFO},
    {"CHAT_TYPE_NOTICE", CPythonChat::CHAT_TYPE_NOTICE},
    {"CHAT_TYPE_PARTY", CPythonChat::CHAT_TYPE_PARTY},
    {"CHAT_TYPE_GUILD", CPythonChat::CHAT_TYPE_GUILD},
    {"CHAT_TYPE_COMMAND", CPythonChat::CHAT_TYPE_COMMAND},
    {"CHAT_TYPE_SHOUT", CPythonChat::CHAT_TYPE_SHOUT},
    {"CHAT_TYPE_WHISPER", CPythonChat::CHAT_TYPE_WHISPER},
    {"CHAT_TYPE_BIG_NOTICE", CPythonChat::CHAT_TYPE_BIG_NOTICE},
    {"CHAT_TYPE_MONARCH_NOTICE", CPythonChat::CHAT_TYPE_MONARCH_NOTICE},
    {"CHAT_TYPE_DICE_INFO", CPythonChat::CHAT_TYPE_DICE_INFO},
    {"CHAT_TYPE_EXP_INFO", CPythonChat::CHAT_TYPE_EXP_INFO},
    {"CHAT_TYPE_ITEM_INFO", CPythonChat::CHAT_TYPE_ITEM_INFO},
    {"CHAT_TYPE_MONEY_INFO", CPythonChat::CHAT_TYPE_MONEY_INFO},
    {"WHISPER_TYPE_CHAT", CWhisper::WHISPER_TYPE_CHAT},
    {"WHISPER_TYPE_SYSTEM", CWhisper::WHISPER_TYPE_SYSTEM},
    {"WHISPER_TYPE_GM", CWhisper::WHISPER_TYPE_GM},
    {"BOARD_STATE_VIEW", CPythonChat::BOARD_STATE_VIEW},
    {"BOARD_STATE_EDIT", CPythonChat::BOARD_STATE_EDIT},
    {"BOARD_STATE_LOG", CPythonChat::BOARD_STATE_LOG},
    {"CHAT_SET_CHAT_WINDOW", CPythonChat::CHAT_SET_CHAT_WINDOW},
    {"CHAT_SET_LOG_WINDOW", CPythonChat::CHAT_SET_LOG_WINDOW},
};
} // namespace

// Stands outside the unnamed namespace so that other source files can link to it.
PyObject* initchat()
{
    return scriptbind::CreateModuleWithConstants(s_module, kConstants);
}
