// The commands of the quest text scripts. Every command changes the set first and calls into
// scripts last: a callback may clear the set (or every set), after which the set is not
// touched again.
#include "gamedata/PythonEventManager.h"

#include "base/LogFile.h"
#include "gamedata/PythonMiniMap.h"
#include "graphics/GraphicTextInstance.h"
#include "interface/AbstractApplication.h"
#include "script/PythonUtils.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"
#include "tables/PythonNonPlayer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace
{
// The quest name that always gets the highlighted quest button (code page 949 bytes).
constexpr std::string_view kHighlightedQuestName = "\xc1\xb6\xb0\xa2\xb3\xad \xbf\xeb\xc8\xa5\xbc\xae?....";

// The first argument with the name wins when a script repeats it. The result refers into the
// command, or to a shared empty string when the name is absent, so it stays valid only as long as
// the command does. A missing argument and an empty one look the same to the caller.
const std::string& GetArgument(const TEventScriptCommand& command, const char* name)
{
    // Static because a reference to it is returned; a local string would be gone by the time the
    // caller read it.
    static const std::string kEmpty;
    for (const TEventScriptArgument& argument : command.arguments)
        if (argument.name == name)
            return argument.value;
    return kEmpty;
}

// An optional sign and decimal digits up to the first other character; 0 for none. Values
// beyond the 32-bit range are held at its ends.
int ArgumentInt(const TEventScriptCommand& command, const char* name)
{
    const std::string& text = GetArgument(command, name);
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        // The cap is applied after every digit, so the int64_t cannot overflow however long the
        // digit run is. It sits one above INT_MAX so that -2147483648 still comes out exactly; the
        // final clamp brings a positive 2147483648 down to 2147483647.
        value = value * 10 + (text[i] - '0');
        if (value > int64_t(INT_MAX) + 1)
            value = int64_t(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// A decimal real up to the first other character; 0 for none or for a value that is not finite.
float ArgumentFloat(const TEventScriptCommand& command, const char* name)
{
    const std::string& text = GetArgument(command, name);
    if (text.empty())
        return 0.0f;
    const double value = std::strtod(text.c_str(), nullptr);
    // strtod also accepts words such as inf and nan, and overflows to infinity, so the result is
    // tested before it is narrowed. The 3.0e38 bound lies just under the largest float, since
    // converting a double outside the float range is undefined.
    if (!std::isfinite(value) || std::fabs(value) > 3.0e38)
        return 0.0f;
    return static_cast<float>(value);
}

// The result is meant for the N format of Py_BuildValue, which hands the reference over to the
// tuple without adding one. With the O format the string would leak.
PyObject* Text(const std::string& text)
{
    return Py_BuildText(text);
}

// Calls the method when an object is registered; the arguments are built only then.
template <typename BuildArgs>
void Call(const CScriptObjectHolder& object, const char* method, BuildArgs buildArgs)
{
    // Building the arguments only after this test means no tuple is created that nobody would take
    // over. The builders capture by reference, which is fine because they run before Call returns.
    if (PyObject* target = object.Get())
        PyCallObjectMethodVoid(target, method, buildArgs());
}

// Every field goes through ArgumentInt, so fractions are cut off (12.7 becomes 12) and a field the
// script leaves out is 0, not the camera's present value.
SCameraSetting ReadCameraSetting(const TEventScriptCommand& command)
{
    SCameraSetting setting;
    setting.centerX = float(ArgumentInt(command, "x"));
    setting.centerY = float(ArgumentInt(command, "y"));
    setting.centerZ = float(ArgumentInt(command, "z"));
    setting.verticalOffset = float(ArgumentInt(command, "up"));
    setting.frontOffset = float(ArgumentInt(command, "view"));
    setting.crossOffset = float(ArgumentInt(command, "cross"));
    setting.rotation = float(ArgumentInt(command, "rot"));
    setting.pitch = float(ArgumentInt(command, "pitch"));
    setting.distance = float(ArgumentInt(command, "distance"));
    return setting;
}
} // namespace

// Takes one command from the parser, finds its number in m_commandMap and hands it to RunCommand.
// False tells a loop such as AllProcessEventSet to stop. Callbacks made by the command may clear
// the set, and the Destroy below deletes pooled sets, so callers should look the set up by its
// handle again before using it after a true result.
bool CPythonEventManager::ProcessEventSet(SEventSet* eventSet)
{
    if (!eventSet || eventSet->isWaitFlag)
        return false;
    // The command is a local of this call, not part of the set, so argument references taken from
    // it remain valid even when a callback clears the set in the middle of RunCommand.
    TEventScriptCommand command;
    if (!eventSet->ScriptGroup.GetCommand(command))
    {
        // The end of the script is recorded as a wait, so later calls return at the first test and
        // do not ask the parser again.
        eventSet->isWaitFlag = true;
        return false;
    }
    // A leading slash marks the closing form and is stripped before the lookup, so both forms
    // share one map entry and one command number.
    const bool isClosing = !command.name.empty() && command.name[0] == '/';
    const std::string word = isClosing ? command.name.substr(1) : command.name;
    const auto found = m_commandMap.find(word);
    if (found == m_commandMap.end())
    {
        Tracef(" !! PARSING ERROR - Strange Command : %s\n", word.c_str());
        // isWaitFlag is left alone here, so this false ends the current run of commands but does
        // not put the set into the waiting state.
        return false;
    }
    // A counter and not a flag, because a callback can run commands of another set inside this
    // one. With one nested command it goes 1, 2, 1, 0, and a pending Destroy is carried out at 0,
    // when no RunCommand is left on the stack that still holds a set pointer.
    ++m_runningCommands;
    RunCommand(eventSet, found->second, command, isClosing);
    --m_runningCommands;
    if (m_runningCommands == 0 && m_isDestroyPending)
        Destroy();
    return true;
}

// Only the colour and DELAY cases look at isClosing; for the others the closing form does the same
// as the opening one. Missing arguments read as 0 or as empty text, so the cases do not check for
// them. A new case should finish its writes to the set before its first Call.
void CPythonEventManager::RunCommand(SEventSet* eventSet, int commandNumber, const TEventScriptCommand& command,
                                     bool isClosing)
{
    const CScriptObjectHolder& handler = eventSet->poEventHandler;
    switch (commandNumber)
    {
    case EVENT_SCRIPT_COMMAND_LETTER: AppendToLine(eventSet, GetArgument(command, "value")); break;

    case EVENT_SCRIPT_COMMAND_COLOR:
    case EVENT_SCRIPT_COMMAND_COLOR256: {
        // COLOR takes components as fractions and COLOR256 takes them on a 0 to 255 scale, so 51
        // becomes 0.2. Values are not clamped. The closing form goes back to white, not to the
        // colour that was active before, so colours do not nest.
        const float scale = commandNumber == EVENT_SCRIPT_COMMAND_COLOR256 ? 255.0f : 1.0f;
        if (isClosing)
            eventSet->r = eventSet->g = eventSet->b = 1.0f;
        else
        {
            eventSet->r = ArgumentFloat(command, "r") / scale;
            eventSet->g = ArgumentFloat(command, "g") / scale;
            eventSet->b = ArgumentFloat(command, "b") / scale;
        }
        eventSet->a = 1.0f;
        break;
    }

    case EVENT_SCRIPT_COMMAND_DELAY:
        // The closing form restores kDefaultLetterDelay, which is 1, while an opening form without
        // a usable value sets 0.
        eventSet->lLetterDelay = isClosing ? kDefaultLetterDelay : ArgumentInt(command, "value");
        break;

    case EVENT_SCRIPT_COMMAND_ENTER: InsertLine(eventSet); break;

    case EVENT_SCRIPT_COMMAND_WAIT:
        // The y offset goes back to the top along with the wait. ProcessEventSet then refuses
        // further commands until isWaitFlag is cleared.
        eventSet->iyLocal = 0;
        eventSet->isWaitFlag = true;
        break;

    case EVENT_SCRIPT_COMMAND_CLEAR:
    case EVENT_SCRIPT_COMMAND_CLEAR_TEXT: ClearLine(eventSet); break;

    // Each argument is one answer; the names are ignored and only the values are shown. The
    // handler first learns the number of answers, then receives each with its position counted
    // from 0 in script order.
    case EVENT_SCRIPT_COMMAND_QUESTION: {
        if (command.arguments.empty())
            break;
        Call(handler, "MakeQuestion", [&] { return Py_BuildValue("(i)", int(command.arguments.size())); });
        int position = 0;
        for (const TEventScriptArgument& argument : command.arguments)
        {
            Call(eventSet->poEventHandler, "AppendQuestion",
                 [&] { return Py_BuildValue("(Ni)", Text(argument.value), position); });
            ++position;
        }
        break;
    }

    case EVENT_SCRIPT_COMMAND_NEXT:
        // The room for the button row is added before the call because the callback may clear the
        // set. DONE does the same and then also sends DoneEvent, after the button has been made.
        eventSet->iyLocal += kButtonRowHeight;
        eventSet->iAdjustLine += 2;
        Call(handler, "MakeNextButton", [&] { return Py_BuildValue("(i)", int(BUTTON_TYPE_NEXT)); });
        break;

    case EVENT_SCRIPT_COMMAND_DONE:
        eventSet->iyLocal += kButtonRowHeight;
        eventSet->iAdjustLine += 2;
        Call(handler, "MakeNextButton", [&] { return Py_BuildValue("(i)", int(BUTTON_TYPE_DONE)); });
        Call(eventSet->poEventHandler, "DoneEvent", [&] { return Py_BuildValue("()"); });
        break;

    case EVENT_SCRIPT_COMMAND_LEFTIMAGE:
        Call(handler, "OnLeftImage", [&] { return Py_BuildValue("(N)", Text(GetArgument(command, "src"))); });
        break;
    case EVENT_SCRIPT_COMMAND_TOPIMAGE:
        Call(handler, "OnTopImage", [&] { return Py_BuildValue("(N)", Text(GetArgument(command, "src"))); });
        break;
    case EVENT_SCRIPT_COMMAND_BGIMAGE:
        Call(handler, "OnBackgroundImage", [&] { return Py_BuildValue("(N)", Text(GetArgument(command, "src"))); });
        break;
    case EVENT_SCRIPT_COMMAND_TITLE_IMAGE:
        Call(handler, "OnTitleImage", [&] { return Py_BuildValue("(N)", Text(GetArgument(command, "src"))); });
        break;
    case EVENT_SCRIPT_COMMAND_IMAGE:
        Call(handler, "OnImage", [&] {
            return Py_BuildValue("(iiN)", ArgumentInt(command, "x"), ArgumentInt(command, "y"),
                                 Text(GetArgument(command, "src")));
        });
        break;

    case EVENT_SCRIPT_COMMAND_ADDMAPSIGNAL:
        if (CPythonMiniMap* miniMap = CPythonMiniMap::InstancePtr())
        {
            // The point is added before the atlas opens. Signal coordinates keep their fractions,
            // while the atlas centre set by SETCMAPPOS is read as whole numbers. Without a minimap
            // instance the map commands do nothing.
            miniMap->AddSignalPoint(ArgumentFloat(command, "x"), ArgumentFloat(command, "y"));
            miniMap->OpenAtlasWindow();
        }
        break;
    case EVENT_SCRIPT_COMMAND_CLEARMAPSIGNAL:
        if (CPythonMiniMap* miniMap = CPythonMiniMap::InstancePtr())
            miniMap->ClearAllSignalPoint();
        break;
    case EVENT_SCRIPT_COMMAND_SETCMAPPOS:
        if (CPythonMiniMap* miniMap = CPythonMiniMap::InstancePtr())
            miniMap->SetAtlasCenterPosition(ArgumentInt(command, "x"), ArgumentInt(command, "y"));
        break;
    // These words are accepted without any effect here, so a script using them is not reported as
    // having a strange command.
    case EVENT_SCRIPT_COMMAND_SETMSGPOS:
    case EVENT_SCRIPT_COMMAND_ADJMSGPOS:
    case EVENT_SCRIPT_COMMAND_RUN_CINEMA: break;

    case EVENT_SCRIPT_COMMAND_QUESTBUTTON: RunQuestButton(command); break;

    case EVENT_SCRIPT_COMMAND_QUESTBUTTON_CLOSE:
        Call(m_interfaceWindow, "BINARY_ClearQuest", [&] { return Py_BuildValue("(i)", ArgumentInt(command, "idx")); });
        break;

    case EVENT_SCRIPT_COMMAND_SLEEP: eventSet->lDelay = ArgumentInt(command, "value"); break;

    case EVENT_SCRIPT_COMMAND_SET_CAMERA: RunCameraCommand(command, false); break;
    case EVENT_SCRIPT_COMMAND_BLEND_CAMERA: RunCameraCommand(command, true); break;
    case EVENT_SCRIPT_COMMAND_RESTORE_CAMERA:
        if (IAbstractApplication* application = IAbstractApplication::GetSingletonPtr())
            application->SetDefaultCamera();
        break;

    case EVENT_SCRIPT_COMMAND_FADE_OUT:
    case EVENT_SCRIPT_COMMAND_FADE_IN:
    case EVENT_SCRIPT_COMMAND_WHITE_OUT:
    case EVENT_SCRIPT_COMMAND_WHITE_IN: {
        const char* method = commandNumber == EVENT_SCRIPT_COMMAND_FADE_OUT    ? "FadeOut"
                             : commandNumber == EVENT_SCRIPT_COMMAND_FADE_IN   ? "FadeIn"
                             : commandNumber == EVENT_SCRIPT_COMMAND_WHITE_OUT ? "WhiteOut"
                                                                               : "WhiteIn";
        // Locked before the handler is called, so that whatever the callback does to the lock is
        // not overwritten afterwards.
        eventSet->isLock = true;
        Call(handler, method, [&] { return Py_BuildValue("(f)", double(ArgumentFloat(command, "speed"))); });
        break;
    }

    case EVENT_SCRIPT_COMMAND_TEXT_HORIZONTAL_ALIGN_CENTER:
        // The flag is kept for lines made later; the line already in progress has to be changed by
        // hand. A centred text is placed by its middle, so x becomes the middle of the area: with
        // ix 100 and iWidth 300 it is 250.
        eventSet->isTextCenterMode = true;
        if (eventSet->pCurrentTextLine)
        {
            eventSet->pCurrentTextLine->SetHorizontalAlign(CGraphicTextInstance::HORIZONTAL_ALIGN_CENTER);
            eventSet->pCurrentTextLine->SetPosition(float(eventSet->ix + eventSet->iWidth / 2),
                                                    float(eventSet->iy + eventSet->iyLocal), 0.0f);
        }
        break;

    case EVENT_SCRIPT_COMMAND_DUNGEON_RESULT:
        // The nine values are passed by position, so their order must match the parameters of the
        // window's ShowDungeonResult. A value absent from the script arrives as 0.
        Call(m_interfaceWindow, "ShowDungeonResult", [&] {
            return Py_BuildValue("(iiiiiiiii)", ArgumentInt(command, "killstone_count"),
                                 ArgumentInt(command, "killmob_count"), ArgumentInt(command, "find_hidden"),
                                 ArgumentInt(command, "hidden_total"), ArgumentInt(command, "use_potion"),
                                 ArgumentInt(command, "is_revived"), ArgumentInt(command, "killallmob"),
                                 ArgumentInt(command, "total_time"), ArgumentInt(command, "bonus_exp"));
        });
        break;

    case EVENT_SCRIPT_COMMAND_ITEM: {
        CItemManager* items = CItemManager::InstancePtr();
        CItemData* item = nullptr;
        if (!items || !items->GetItemDataPointer(static_cast<uint32_t>(ArgumentInt(command, "value")), &item) || !item)
            break;
        // The item name is drawn in red by changing the set's colour around AppendToLine. The
        // script's own colour is put back afterwards, or the letters that follow would turn red
        // too. An unknown item leaves the line before any colour is touched.
        const float r = eventSet->r, g = eventSet->g, b = eventSet->b;
        eventSet->r = 1.0f;
        eventSet->g = eventSet->b = 0.2f;
        AppendToLine(eventSet, item->GetName());
        eventSet->r = r;
        eventSet->g = g;
        eventSet->b = b;
        break;
    }

    case EVENT_SCRIPT_COMMAND_MOB: {
        CPythonNonPlayer* mobs = CPythonNonPlayer::InstancePtr();
        std::string name;
        if (!mobs || !mobs->GetName(static_cast<uint32_t>(ArgumentInt(command, "value")), name))
            break;
        // Unlike an item name, a mob name takes the colour currently in force. An unknown number
        // adds nothing.
        AppendToLine(eventSet, name);
        break;
    }

    case EVENT_SCRIPT_COMMAND_WINDOW_SIZE:
        Call(handler, "OnSize",
             [&] { return Py_BuildValue("(ii)", ArgumentInt(command, "width"), ArgumentInt(command, "height")); });
        break;

    case EVENT_SCRIPT_COMMAND_INPUT:
        // The line in progress is finished before the handler is told to open its input.
        InsertLine(eventSet);
        Call(handler, "OnInput", [&] { return Py_BuildValue("()"); });
        break;

    case EVENT_SCRIPT_COMMAND_CONFIRM_WAIT: RunConfirmWait(eventSet, command); break;

    case EVENT_SCRIPT_COMMAND_END_CONFIRM_WAIT: EndConfirmWait(); break;

    case EVENT_SCRIPT_COMMAND_INSERT_IMAGE: RunInsertImage(eventSet, command); break;

    case EVENT_SCRIPT_COMMAND_SELECT_ITEM:
        Call(m_interfaceWindow, "BINARY_OpenSelectItemWindow", [&] { return Py_BuildValue("()"); });
        break;

    default: break;
    }
}

void CPythonEventManager::RunCameraCommand(const TEventScriptCommand& command, bool isBlend)
{
    IAbstractApplication* application = IAbstractApplication::GetSingletonPtr();
    if (!application)
        return;
    const SCameraSetting setting = ReadCameraSetting(command);
    if (isBlend)
        application->BlendCameraSetting(setting, float(ArgumentInt(command, "blendtime")));
    else
        application->SetCameraSetting(setting);
}

// Chooses between three calls. The highlighted name is tested first and wins even if the script
// gives an icon; with no icon_name the shorter RecvQuest is used; otherwise the icon's type and
// name go along. The name is compared byte for byte, so it must still be in the script's code page
// at this point.
void CPythonEventManager::RunQuestButton(const TEventScriptCommand& command)
{
    const int index = ArgumentInt(command, "idx");
    const std::string& name = GetArgument(command, "name");
    const std::string& iconName = GetArgument(command, "icon_name");
    if (name == kHighlightedQuestName)
        Call(m_interfaceWindow, "BINARY_RecvQuest",
             [&] { return Py_BuildValue("(iNNN)", index, Text(name), Text("highlight"), Text("")); });
    else if (iconName.empty())
        Call(m_interfaceWindow, "RecvQuest", [&] { return Py_BuildValue("(iN)", index, Text(name)); });
    else
        Call(m_interfaceWindow, "BINARY_RecvQuest", [&] {
            return Py_BuildValue("(iNNN)", index, Text(name), Text(GetArgument(command, "icon_type")), Text(iconName));
        });
}

void CPythonEventManager::RunConfirmWait(SEventSet* eventSet, const TEventScriptCommand& command)
{
    eventSet->isConfirmWait = true;
    // The countdown line has to be remembered before InsertLine, which finishes the current line.
    eventSet->pConfirmTimeTextLine = eventSet->pCurrentTextLine;
    // Kept in whole seconds, not milliseconds: with the clock at 12500 and a timeout of 30 the end
    // is 12 + 30 = 42. Whatever compares against it must divide the clock by 1000 as well.
    eventSet->iConfirmEndTime = m_wallClock() / 1000 + static_cast<uint32_t>(ArgumentInt(command, "timeout"));
    InsertLine(eventSet, true);
    eventSet->iyLocal += kButtonRowHeight;
    Call(eventSet->poEventHandler, "MakeNextButton", [&] { return Py_BuildValue("(i)", int(BUTTON_TYPE_CANCEL)); });
}

// Ends the wait of every set that has one, not just of the set whose script held the command.
void CPythonEventManager::EndConfirmWait()
{
    // By index: a dialog closing itself may clear sets or register new ones.
    for (size_t i = 0; i < m_eventSets.size(); ++i)
    {
        SEventSet* eventSet = m_eventSets[i];
        if (!eventSet || !eventSet->isConfirmWait)
            continue;
        // The wait is cleared before CloseSelf is called. The callback may clear the set, and if
        // it leads back into this method, this set is skipped and not closed a second time.
        eventSet->isConfirmWait = false;
        eventSet->pConfirmTimeTextLine = nullptr;
        eventSet->iConfirmEndTime = 0;
        Call(eventSet->poEventHandler, "CloseSelf", [&] { return Py_BuildValue("()"); });
    }
}

// Whether image_name is given decides the call: without it the handler gets an item icon described
// by image_type and idx, with it a picture. The two extra lines are counted before either call.
void CPythonEventManager::RunInsertImage(SEventSet* eventSet, const TEventScriptCommand& command)
{
    const std::string& imageName = GetArgument(command, "image_name");
    const std::string& title = GetArgument(command, "title");
    const std::string& description = GetArgument(command, "desc");
    const int index = ArgumentInt(command, "index");
    const int total = ArgumentInt(command, "total");
    eventSet->iAdjustLine += 2;
    if (imageName.empty())
        Call(eventSet->poEventHandler, "OnInsertItemIcon", [&] {
            // idx and index are separate script arguments: idx goes with image_type, while index
            // is passed next to total at the end.
            return Py_BuildValue("(NiNNii)", Text(GetArgument(command, "image_type")), ArgumentInt(command, "idx"),
                                 Text(title), Text(description), index, total);
        });
    else
        Call(eventSet->poEventHandler, "OnInsertImage", [&] {
            return Py_BuildValue("(NNNNii)", Text(imageName), Text(title), Text(title), Text(description), index,
                                 total);
        });
}
