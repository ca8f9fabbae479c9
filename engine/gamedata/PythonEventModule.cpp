// The event script module: the quest and event dialogs drive their text scripts. A bad argument
// list does nothing and answers None, except SetInterfaceWindow, which raises the bad-argument
// error. Handles that name no script are the interpreter's to ignore.
#include "gamedata/GameDataModules.h"

#include "gamedata/PythonEventManager.h"
#include "interface/AbstractGameRequests.h"
#include "script/ScriptArguments.h"

#include <algorithm>
#include <cmath>

namespace
{
using namespace scriptbind;
using scriptbind::TArgs;
using scriptbind::TObject;

// Named as the second template argument in the method table below, so the functions here receive
// the interpreter as a parameter and this module keeps no pointer of its own.
CPythonEventManager* Events()
{
    return Require<CPythonEventManager>("event: the quest text interpreter");
}

// Serves QuestButtonClick alone; the other entries of the table work on the interpreter.
IAbstractGameRequests* Stream()
{
    return Require<IAbstractGameRequests>("event: the game connection");
}

// The answer is the handle that scripts pass back as "set" in the other calls, so they have to
// keep it.
int RegisterEventSet(CPythonEventManager& events, std::string fileName)
{
    // The pointer from c_str() is good only while this by-value string lives, that is until the
    // wrapper returns.
    return events.RegisterEventSet(fileName.c_str());
}

// Takes the script text itself where RegisterEventSet takes a file name; the handle it answers is
// used in the same way.
int RegisterEventSetFromString(CPythonEventManager& events, std::string script)
{
    return events.RegisterEventSetFromString(script);
}

void ClearEventSet(CPythonEventManager& events, int set)
{
    events.ClearEventSet(set);
}

void SetRestrictedCount(CPythonEventManager& events, int set, int count)
{
    events.SetRestrictedCount(set, count);
}

int GetEventSetLocalYPosition(CPythonEventManager& events, int set)
{
    return events.GetEventSetLocalYPosition(set);
}

void AddEventSetLocalYPosition(CPythonEventManager& events, int set, int pixels)
{
    events.AddEventSetLocalYPosition(set, pixels);
}

// The same interpreter call as InsertTextInline, with the horizontal offset fixed at 0.
void InsertText(CPythonEventManager& events, int set, std::string text)
{
    events.InsertText(set, text.c_str(), 0);
}

void InsertTextInline(CPythonEventManager& events, int set, std::string text, int xOffset)
{
    events.InsertText(set, text.c_str(), xOffset);
}

// The dialogs give y with the screen's sign; the interpreter keeps it negated.
void UpdateEventSet(CPythonEventManager& events, int set, int x, int y)
{
    // A y of 120 goes in as -120. The negation is done in 64 bits because the lowest int has no
    // positive counterpart in 32 bits, and negating it there would be undefined.
    events.UpdateEventSet(set, x, static_cast<int>(-static_cast<int64_t>(y)));
}

void RenderEventSet(CPythonEventManager& events, int set)
{
    events.RenderEventSet(set);
}

void SetEventSetWidth(CPythonEventManager& events, int set, int width)
{
    events.SetEventSetWidth(set, width);
}

void Skip(CPythonEventManager& events, int set)
{
    events.Skip(set);
}

bool IsWait(CPythonEventManager& events, int set)
{
    return events.IsWait(set);
}

void EndEventProcess(CPythonEventManager& events, int set)
{
    events.EndEventProcess(set);
}

void SelectAnswer(CPythonEventManager& events, int set, int answer)
{
    events.SelectAnswer(set, answer);
}

int GetLineCount(CPythonEventManager& events, int set)
{
    return events.GetLineCount(set);
}

void SetVisibleStartLine(CPythonEventManager& events, int set, int line)
{
    events.SetVisibleStartLine(set, line);
}

int GetVisibleStartLine(CPythonEventManager& events, int set)
{
    return events.GetVisibleStartLine(set);
}

// Passes the raw object pointer on; this wrapper neither takes nor drops a reference to the
// handler.
void SetEventHandler(CPythonEventManager& events, int set, TObject handler)
{
    events.SetEventHandler(set, handler.object);
}

// Takes no set: the window is given to the interpreter as a whole, whereas SetEventHandler names
// one script.
void SetInterfaceWindow(CPythonEventManager& events, TObject window)
{
    events.SetInterfaceWindow(window.object);
}

void SetLeftTimeString(CPythonEventManager& events, std::string format)
{
    events.SetLeftTimeString(format.c_str());
}

// Goes to the game connection and leaves the interpreter alone. The index is not range-checked
// here, and the cast turns a negative one into a large unsigned number: -1 becomes 4294967295.
void QuestButtonClick(IAbstractGameRequests& stream, int questIndex)
{
    stream.SendScriptButtonPacket(static_cast<unsigned int>(questIndex));
}

void Destroy(CPythonEventManager& events)
{
    events.Destroy();
}

void SetVisibleLineCount(CPythonEventManager& events, int set, int count)
{
    events.SetVisibleLineCount(set, count);
}

int GetLineHeight(CPythonEventManager& events, int set)
{
    return events.GetLineHeight(set);
}

// Unlike UpdateEventSet, this hands y over with its sign unchanged.
void SetYPosition(CPythonEventManager& events, int set, int y)
{
    events.SetYPosition(set, y);
}

int GetProcessedLineCount(CPythonEventManager& events, int set)
{
    return events.GetProcessedLineCount(set);
}

void AllProcessEventSet(CPythonEventManager& events, int set)
{
    events.AllProcessEventSet(set);
}

int GetTotalLineCount(CPythonEventManager& events, int set)
{
    return events.GetTotalLineCount(set);
}

// A colour component 0..1 as a byte, cut toward zero (held inside 0..255).
uint32_t ComponentByte(float value)
{
    // NaN would pass through std::clamp unchanged, and converting it to an integer is undefined.
    // Infinities end here too, so positive infinity gives 0 and not 255.
    if (!std::isfinite(value))
        return 0;
    // The clamp has to come before the cast, since a negative or too large float has no defined
    // unsigned value. 0.5 gives 127.5 and so 127, 2.0 gives 510 and is held at 255, and -1.0 gives
    // 0.
    return static_cast<uint32_t>(std::clamp(value * 255.0f, 0.0f, 255.0f));
}

// (set, 0xAARRGGBB) or (set, red, green, blue); the set's total line count.
PyObject* SetFontColor(CPythonEventManager& events, TArgs args)
{
    // Reads the raw tuple itself because the call has two shapes, which one fixed parameter list
    // could not express.
    int set = 0;
    uint32_t color = 0;
    // The number of arguments alone picks the form; a count other than 2 or 4 is answered as a bad
    // argument list.
    const Py_ssize_t count = PyTuple_Size(args.tuple);
    if (count == 2)
    {
        unsigned int value = 0;
        // The packed colour is used as it comes, so in this form the caller must supply the alpha
        // byte as well.
        if (!PyTuple_GetInteger(args.tuple, 0, &set) || !PyTuple_GetUnsignedInteger(args.tuple, 1, &value))
            return scriptbind::NoneOnBadArgument();
        color = value;
    }
    else if (count == 4)
    {
        float r = 0.0f, g = 0.0f, b = 0.0f;
        // The checks stop at the first argument that does not convert, and the function leaves
        // before the interpreter is touched, so a half-read colour is never applied.
        if (!PyTuple_GetInteger(args.tuple, 0, &set) || !PyTuple_GetFloat(args.tuple, 1, &r) ||
            !PyTuple_GetFloat(args.tuple, 2, &g) || !PyTuple_GetFloat(args.tuple, 3, &b))
            return scriptbind::NoneOnBadArgument();
        // This form carries no alpha, so the top byte is set to fully opaque. Red 1.0, green 0.5
        // and blue 0.0 become 0xFFFF7F00.
        color = 0xFF000000u | (ComponentByte(r) << 16) | (ComponentByte(g) << 8) | ComponentByte(b);
    }
    else
        return scriptbind::NoneOnBadArgument();
    // Reached only with a complete argument list. The line count is read after the colour is set,
    // so the answer describes the script in its new state.
    events.SetFontColor(set, color);
    return PyLong_FromLong(events.GetTotalLineCount(set));
}

// Each row joins a script-visible name to a wrapper built from the function and the lookup of its
// object. SetInterfaceWindow is the one row with BindOrRaise. The row of nulls must stay last,
// because Python reads the table up to it.
PyMethodDef s_methods[] = {
    {"RegisterEventSet", BindOrNone<RegisterEventSet, Events>, METH_VARARGS, nullptr},
    {"RegisterEventSetFromString", BindOrNone<RegisterEventSetFromString, Events>, METH_VARARGS, nullptr},
    {"ClearEventSet", BindOrNone<ClearEventSet, Events>, METH_VARARGS, nullptr},
    {"SetRestrictedCount", BindOrNone<SetRestrictedCount, Events>, METH_VARARGS, nullptr},
    {"GetEventSetLocalYPosition", BindOrNone<GetEventSetLocalYPosition, Events>, METH_VARARGS, nullptr},
    {"AddEventSetLocalYPosition", BindOrNone<AddEventSetLocalYPosition, Events>, METH_VARARGS, nullptr},
    {"InsertText", BindOrNone<InsertText, Events>, METH_VARARGS, nullptr},
    {"InsertTextInline", BindOrNone<InsertTextInline, Events>, METH_VARARGS, nullptr},
    {"UpdateEventSet", BindOrNone<UpdateEventSet, Events>, METH_VARARGS, nullptr},
    {"RenderEventSet", BindOrNone<RenderEventSet, Events>, METH_VARARGS, nullptr},
    {"SetEventSetWidth", BindOrNone<SetEventSetWidth, Events>, METH_VARARGS, nullptr},
    {"Skip", BindOrNone<Skip, Events>, METH_VARARGS, nullptr},
    {"IsWait", BindOrNone<IsWait, Events>, METH_VARARGS, nullptr},
    {"EndEventProcess", BindOrNone<EndEventProcess, Events>, METH_VARARGS, nullptr},
    {"SelectAnswer", BindOrNone<SelectAnswer, Events>, METH_VARARGS, nullptr},
    {"GetLineCount", BindOrNone<GetLineCount, Events>, METH_VARARGS, nullptr},
    {"SetVisibleStartLine", BindOrNone<SetVisibleStartLine, Events>, METH_VARARGS, nullptr},
    {"GetVisibleStartLine", BindOrNone<GetVisibleStartLine, Events>, METH_VARARGS, nullptr},
    {"SetEventHandler", BindOrNone<SetEventHandler, Events>, METH_VARARGS, nullptr},
    {"SetInterfaceWindow", BindOrRaise<SetInterfaceWindow, Events>, METH_VARARGS, nullptr},
    {"SetLeftTimeString", BindOrNone<SetLeftTimeString, Events>, METH_VARARGS, nullptr},
    {"QuestButtonClick", BindOrNone<QuestButtonClick, Stream>, METH_VARARGS, nullptr},
    {"Destroy", BindOrNone<Destroy, Events>, METH_VARARGS, nullptr},
    {"SetVisibleLineCount", BindOrNone<SetVisibleLineCount, Events>, METH_VARARGS, nullptr},
    {"GetLineHeight", BindOrNone<GetLineHeight, Events>, METH_VARARGS, nullptr},
    {"SetYPosition", BindOrNone<SetYPosition, Events>, METH_VARARGS, nullptr},
    {"GetProcessedLineCount", BindOrNone<GetProcessedLineCount, Events>, METH_VARARGS, nullptr},
    {"AllProcessEventSet", BindOrNone<AllProcessEventSet, Events>, METH_VARARGS, nullptr},
    {"GetTotalLineCount", BindOrNone<GetTotalLineCount, Events>, METH_VARARGS, nullptr},
    {"SetFontColor", BindOrNone<SetFontColor, Events>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// The -1 tells Python that the module keeps its state in globals and so cannot be set up
// separately for sub-interpreters. Python goes on using this definition and the method table after
// creation, so both need static lifetime.
PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "event", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};

using scriptbind::SConstant;

// Taken from the interpreter class and not written out as numbers, so scripts and C++ cannot drift
// apart.
constexpr SConstant kConstants[] = {
    {"BOX_VISIBLE_LINE_COUNT", CPythonEventManager::BOX_VISIBLE_LINE_COUNT},
    {"BUTTON_TYPE_NEXT", CPythonEventManager::BUTTON_TYPE_NEXT},
    {"BUTTON_TYPE_DONE", CPythonEventManager::BUTTON_TYPE_DONE},
    {"BUTTON_TYPE_CANCEL", CPythonEventManager::BUTTON_TYPE_CANCEL},
};
} // namespace

// Stands outside the unnamed namespace so that other source files can link to it.
PyObject* initevent()
{
    return scriptbind::CreateModuleWithConstants(s_module, kConstants);
}
