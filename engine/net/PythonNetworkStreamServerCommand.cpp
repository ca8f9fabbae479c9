// Text commands the game server sends inside command chat lines. The game window's script sees
// each line first; what it declines is handled here.
#include "net/PythonNetworkStream.h"

#include "actor/InstanceBase.h"
#include "base/LogFile.h"
#include "gamedata/PythonPlayer.h"
#include "interface/AbstractCharacterManager.h"
#include "model/EffectManager.h"
#include "platform/window/AppWindow.h"
#include "script/PythonUtils.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <strings.h>

namespace
{
// Splits a command line into words, picks a branch by the first word and turns the rest into calls
// on the player, a character, the effect manager or the game window. ServerCommand drives this:
// once RunScriptServerCommand has returned false, SplitServerCommand fills the word list, and word
// 0 is the command name, so the counts tested are one higher than the number of arguments. Cube
// lines pass on to CubeServerCommand, which branches again on word 1. The emotion and StoneDetect
// helpers index the words without testing the size, so the count check must come before them.
constexpr const char* kStrangeCountText =
    "CPythonNetworkStream::ServerCommand(c_szCommand=%s) - Strange Parameter Count : %s";
constexpr const char* kStrangeCountNumber =
    "CPythonNetworkStream::ServerCommand(c_szCommand=%s) - Strange Parameter Count : %d";

using Words = std::vector<std::string>;

int64_t WordToInteger(const std::string& word)
{
    // Reading stops at the first character that is not part of the number, so "12abc" gives 12,
    // and a word with no leading number gives 0 rather than an error.
    return std::strtoll(word.c_str(), nullptr, 10);
}

int WordToInt(const std::string& word)
{
    return static_cast<int>(WordToInteger(word));
}

uint32_t WordToVid(const std::string& word)
{
    // Parsing in 64 bits first keeps ids above the signed 32-bit range: "4000000000" arrives as
    // 4000000000 and is not clamped to 2147483647.
    return static_cast<uint32_t>(WordToInteger(word));
}

void LogStrangeCount(const char* line, const Words& words)
{
    // The format takes the count as text, hence the to_string. The count includes the command
    // name, so "ObserverCount" alone is reported as 1.
    TraceError(kStrangeCountText, line, std::to_string(words.size()).c_str());
}

// Built on first use and kept; looked up with regard to case.
const std::map<std::string, uint16_t>& EmotionTable()
{
    static const std::map<std::string, uint16_t> table = {
        {"dance3", 328},  {"dance4", 329}, {"dance5", 330},     {"dance6", 331}, {"congratulation", 343},
        {"forgive", 344}, {"angry", 345},  {"attractive", 346}, {"sad", 347},    {"shy", 348},
        {"cheerup", 349}, {"banter", 350}, {"joy", 351},
    };
    return table;
}

CInstanceBase* FindCharacter(uint32_t vid)
{
    IAbstractCharacterManager* characters = IAbstractCharacterManager::GetSingletonPtr();
    return characters ? characters->GetInstancePtr(vid) : nullptr;
}

void PlayEmotion(const std::string& vidWord, uint16_t motion)
{
    // A character that is not present on this client is normal here, so the motion is skipped
    // without a trace.
    if (CInstanceBase* character = FindCharacter(WordToVid(vidWord)))
        character->PushOnceMotion(motion);
}

// Needs at least three words. Both characters must be found, otherwise neither moves; the first
// one is the actor and receives the second as its partner.
void PlayDualEmotion(const Words& words, uint16_t firstMotion, uint16_t secondMotion)
{
    CInstanceBase* first = FindCharacter(WordToVid(words[1]));
    CInstanceBase* second = FindCharacter(WordToVid(words[2]));
    if (first && second)
        first->ActDualEmotion(*second, firstMotion, secondMotion);
}

void StoneDetect(const char* line, const Words& words)
{
    const uint32_t vid = WordToVid(words[1]);
    // The distance is unsigned and 8 bits wide, so a word of "-1" becomes 255 and is refused by
    // the table check below instead of indexing before the table.
    const uint8_t distance = static_cast<uint8_t>(WordToInteger(words[2]));
    // Turns the server's angle round by half a circle and reverses its direction: 0 gives 180, 90
    // gives 450 and so 90, 180 gives 360 and so 0. Inputs from 0 to 360 stay within 0 to below
    // 360.
    const float angle = static_cast<float>(std::fmod(540.0 - std::strtod(words[3].c_str(), nullptr), 360.0));
    Tracef("StoneDetect [VID:%d] [Distance:%d] [Angle:%d->%f]\n", int(vid), int(distance), WordToInt(words[3]), angle);

    CInstanceBase* character = FindCharacter(vid);
    if (!character)
    {
        TraceError("CPythonNetworkStream::ServerCommand(c_szCommand=%s) - Not Exist Instance",
                   LogSafeText(line).c_str());
        return;
    }
    // Indexed directly by the distance from the server, 0 to 3, so the order of the entries is
    // part of the command's meaning.
    static constexpr const char* kEffects[] = {
        "d:/quor vuva/effect/etc/firecracker/find_out.mse",
        "d:/quor vuva/effect/etc/compass/appear_small.mse",
        "d:/quor vuva/effect/etc/compass/appear_middle.mse",
        "d:/quor vuva/effect/etc/compass/appear_large.mse",
    };
    if (distance >= std::size(kEffects))
    {
        TraceError("CPythonNetworkStream::ServerCommand(c_szCommand=%s) - Strange Distance", LogSafeText(line).c_str());
        return;
    }
    TPixelPosition position;
    character->GetPixelPosition(&position);
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects)
        return;
    effects->RegisterEffect(kEffects[distance]);
    // The effect is placed with the sign of y reversed against the character's pixel position, and
    // the angle turns it about the z axis only.
    effects->CreateEffect(kEffects[distance], D3DXVECTOR3(position.x, -position.y, position.z),
                          D3DXVECTOR3(0.0f, 0.0f, angle));
}
} // namespace

// Splits text into words at any of the separator characters; runs of separators count as one. A
// word that starts with a quote runs to the next quote and loses both, so `a "b c" d` gives a, b c
// and d, and `""` gives an empty word. Returns false for text with nothing but separators or with
// an unclosed quote; in the second case the list may already hold earlier words, so use it only on
// true.
bool CPythonNetworkStream::SplitServerCommand(const std::string& text, std::vector<std::string>* words,
                                              const char* separators)
{
    words->reserve(10);
    words->clear();
    const std::string_view seps(separators);
    std::size_t position = text.find_first_not_of(seps);
    if (position == std::string::npos)
        return false;
    while (true)
    {
        if (text[position] == '"')
        {
            const std::size_t close = text.find('"', position + 1);
            if (close == std::string::npos)
                return false;
            words->push_back(text.substr(position + 1, close - position - 1));
            position = close + 1;
        }
        else
        {
            // The last word has no separator after it; the search then returns npos, which min
            // turns into the end of the text.
            const std::size_t end = std::min(text.find_first_of(seps, position), text.size());
            words->push_back(text.substr(position, end - position));
            position = end;
        }
        position = text.find_first_not_of(seps, position);
        if (position == std::string::npos)
            return true;
    }
}

// Takes over the reference to args, so callers build the tuple inline and never release it
// themselves.
void CPythonNetworkStream::CallGameWindow(const char* method, PyObject* args)
{
    PyObject* window = GetPhaseWindow(PHASE_WINDOW_GAME);
    if (!window)
    {
        // With no game window nothing else will consume the tuple, so it is released here.
        Py_XDECREF(args);
        return;
    }
    PyCallObjectMethodVoid(window, method, args);
}

bool CPythonNetworkStream::RunScriptServerCommand(const char* line)
{
    // The game window has priority; the parser window stands in only while there is no game
    // window. With neither, the line counts as not handled and the built-in commands get it.
    PyObject* target = GetPhaseWindow(PHASE_WINDOW_GAME);
    if (!target)
        target = GetServerCommandParserWindow();
    if (!target)
        return false;
    bool handled = false;
    const bool called =
        PyCallObjectMethodBool(target, "BINARY_ServerCommand_Run", Py_BuildValue("(N)", Py_BuildText(line)), &handled);
    // A call that failed leaves the line unhandled, so a script error does not swallow the
    // command.
    return called && handled;
}

void CPythonNetworkStream::ServerCommand(const char* line)
{
    if (!line || RunScriptServerCommand(line))
        return;
    Words words;
    if (!SplitServerCommand(line, &words, " "))
        return;
    const std::string& name = words[0];
    // Compares the whole name without regard to case, so "KISS" matches "kiss" but "french_kiss"
    // does not.
    const auto is = [&name](const char* command) { return strcasecmp(name.c_str(), command) == 0; };
    const std::size_t count = words.size();
    CPythonPlayer* player = CPythonPlayer::InstancePtr();

    if (is("quit"))
        platform::PostQuitMessage(0);
    else if (is("BettingMoney"))
    {
        if (count != 2)
            LogStrangeCount(line, words);
    }
    else if (is("gift"))
        CallPhaseWindow(PHASE_WINDOW_GAME, "Gift_Show");
    else if (is("cube"))
        CubeServerCommand(line, words);
    else if (is("ObserverCount"))
    {
        if (count != 2)
            LogStrangeCount(line, words);
        else
            CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_BettingGuildWar_UpdateObserverCount", "(i)",
                            WordToInt(words[1]));
    }
    else if (is("ObserverMode"))
    {
        if (count != 2)
        {
            LogStrangeCount(line, words);
            return;
        }
        // The player gets a plain on or off, while the window receives the number as sent, so a
        // mode of 2 reaches the script as 2.
        const int mode = WordToInt(words[1]);
        if (player)
            player->SetObserverMode(mode != 0);
        CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_BettingGuildWar_SetObserverMode", "(i)", mode);
    }
    else if (is("ObserverTeamInfo"))
        return;
    else if (is("StoneDetect"))
    {
        if (count != 4)
            LogStrangeCount(line, words);
        else
            StoneDetect(line, words);
    }
    else if (is("StartStaminaConsume"))
    {
        if (count != 3)
            LogStrangeCount(line, words);
        else if (player)
            player->StartStaminaConsume(uint32_t(WordToInteger(words[1])), uint32_t(WordToInteger(words[2])));
    }
    else if (is("StopStaminaConsume"))
    {
        if (count != 2)
            TraceError(kStrangeCountNumber, line, int(count));
        else if (player)
            player->StopStaminaConsume(uint32_t(WordToInteger(words[1])));
    }
    else if (is("messenger_auth"))
    {
        if (count >= 2)
            CallGameWindow("OnMessengerAddFriendQuestion", Py_BuildValue("(N)", Py_BuildText(words[1])));
    }
    else if (is("combo"))
    {
        if (count < 2)
            return;
        const bool on = WordToInteger(words[1]) != 0;
        if (player)
            player->SetComboSkillFlag(on);
        // Kept in the stream even when there is no player object to take the flag.
        m_comboSkillFlag = on;
    }
    else if (is("setblockmode"))
    {
        if (count >= 2)
            CallPhaseWindow(PHASE_WINDOW_GAME, "OnBlockMode", "(i)", WordToInt(words[1]));
    }
    else if (is("french_kiss") || is("kiss") || is("slap"))
    {
        // PlayDualEmotion reads words 1 and 2, so shorter lines are dropped here.
        if (count < 3)
            return;
        if (is("french_kiss"))
            PlayDualEmotion(words, 313, 313);
        else if (is("kiss"))
            PlayDualEmotion(words, 309, 309);
        else
            PlayDualEmotion(words, 321, 317);
    }
    else if (is("clap") || is("cheer1") || is("cheer2") || is("dance1") || is("dance2") || is("dig_motion"))
    {
        if (count < 2)
            return;
        // These names must match the ones in the condition above: a name added only there would be
        // accepted and play nothing, and one added only here would never be reached.
        static constexpr std::pair<const char*, uint16_t> kMotions[] = {
            {"clap", 306}, {"cheer1", 307}, {"cheer2", 308}, {"dance1", 326}, {"dance2", 327}, {"dig_motion", 325},
        };
        for (const auto& [command, motion] : kMotions)
            if (is(command))
                PlayEmotion(words[1], motion);
    }
    else if (is("auto_hunt"))
    {
        if (player)
            player->ProcessAutoHuntCommand(line);
    }
    else if (const auto emotion = EmotionTable().find(name); emotion != EmotionTable().end())
    {
        // Unlike the commands above, these names are matched by the table with exact case, so
        // "Joy" ends up in the unknown-command trace.
        if (count >= 2)
            PlayEmotion(words[1], emotion->second);
    }
    else
        TraceError("Unknown Server Command %s | %s", LogSafeText(line).c_str(), LogSafeText(name).c_str());
}

// Handles the lines whose first word is "cube"; word 1 names the step and is compared with exact
// case. Arguments therefore start at word 2, and a step that matches no branch is ignored without
// a trace.
void CPythonNetworkStream::CubeServerCommand(const char* line, const std::vector<std::string>& words)
{
    const std::size_t count = words.size();
    if (count < 2)
    {
        LogStrangeCount(line, words);
        return;
    }
    const std::string& step = words[1];
    if (step == "open")
    {
        if (count < 3)
            LogStrangeCount(line, words);
        else
            CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_Cube_Open", "(i)", WordToInt(words[2]));
    }
    else if (step == "close")
        CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_Cube_Close");
    else if (step == "info")
    {
        if (count != 5)
            LogStrangeCount(line, words);
        else
            CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_Cube_UpdateInfo", "(Lii)",
                            static_cast<long long>(WordToInteger(words[2])), WordToInt(words[3]), WordToInt(words[4]));
    }
    else if (step == "success")
    {
        if (count != 4)
            LogStrangeCount(line, words);
        else
            CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_Cube_Succeed", "(ii)", WordToInt(words[2]), WordToInt(words[3]));
    }
    else if (step == "fail")
        CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_Cube_Failed");
    else if (step == "r_list")
    {
        if (count != 5)
            TraceError(kStrangeCountNumber, line, 5);
        else
            CallGameWindow("BINARY_Cube_ResultList",
                           Py_BuildValue("(iN)", WordToInt(words[2]), Py_BuildText(words[4])));
    }
    else if (step == "m_info")
    {
        if (count != 5)
            TraceError(kStrangeCountNumber, line, 5);
        else
            CallGameWindow("BINARY_Cube_MaterialInfo",
                           Py_BuildValue("(iiN)", WordToInt(words[2]), WordToInt(words[3]), Py_BuildText(words[4])));
    }
}
