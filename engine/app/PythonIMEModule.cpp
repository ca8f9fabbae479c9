// The ime script module: scripts configure the input editor and read its text, cursor,
// candidates and reading. Events come back to the focused script window through the
// application (CPythonIME).
#include "app/PythonIME.h"
#include "app/PythonApplication.h"
#include "app/ScriptHostModules.h"
#include "script/ScriptArguments.h"

#include <string>

namespace
{
// These are uintptr_t because they serve as template arguments of PasteCharacter.
constexpr uintptr_t kBackspace = 8;
constexpr uintptr_t kReturn = 13;

// Supplies the CPythonIME reference that the functions below take as their first parameter. The
// table names it as the second template argument of BindOrNone, so the scripts do not pass an
// editor themselves.
CPythonIME* Editor()
{
    return scriptbind::Require<CPythonIME>("the input editor");
}

using scriptbind::BindOrNone;

// Turns a member function without arguments into a plain function whose address the table can use.
// The method is a template argument, so each one gets its own function: Run<&CIME::MoveLeft> calls
// editor.MoveLeft().
template <auto Call>
void Run(CPythonIME& editor)
{
    (editor.*Call)();
}

// The same adapter for methods that take one integer, which is handed on unchanged.
template <auto Call>
void RunWithInteger(CPythonIME& editor, int value)
{
    (editor.*Call)(value);
}

// The adapter for getters; the cast lets getters with different result types share one integer
// answer for the scripts.
template <auto Get>
int GetInteger(CPythonIME& editor)
{
    return static_cast<int>((editor.*Get)());
}

// Without an application the editor is still initialized, with a null window handle.
void Enable(CPythonIME& editor)
{
    const CPythonApplication* application = CPythonApplication::InstancePtr();
    editor.Initialize(application ? application->GetWindowHandle() : nullptr);
}

void AddExceptKey(CPythonIME& editor, int key)
{
    // Keeps the low 16 bits, one UTF-16 unit: 65 stays 65, while 65537 (0x10001) becomes 1.
    editor.AddExceptKey(static_cast<char16_t>(key & 0xFFFF));
}

void EnablePaste(CPythonIME& editor, int enable)
{
    // Any nonzero number turns pasting on, so 2 and -1 act like 1.
    editor.EnablePaste(enable != 0);
}

// The string is taken by value, which gives the editor a writable buffer of its own through
// data(). The length passed on counts bytes, not characters.
void SetText(CPythonIME& editor, std::string text)
{
    editor.SetText(text.data(), static_cast<int>(text.size()));
}

// The editor fills the string through a reference, and this wrapper turns that into a return value
// the binding can hand to the script.
std::string GetText(CPythonIME& editor)
{
    std::string text;
    editor.GetText(text);
    return text;
}

// Answers a (text, length) pair. The length is the number the editor returned, not the size of the
// text, so the two need not agree.
PyObject* GetCandidate(CPythonIME& editor, int index)
{
    std::string text;
    const int length = editor.GetCandidate(index, text);
    // Checked before the tuple is built, so a text that cannot be converted ends the call with
    // null.
    PyObject* candidate = Py_BuildText(text);
    if (!candidate)
        return nullptr;
    // "N" hands the reference to the tuple, so candidate must not be released afterwards; with "O"
    // one reference would leak on every call.
    return Py_BuildValue("(Ni)", candidate, length);
}

std::string GetReading(CPythonIME& editor)
{
    std::string reading;
    editor.GetReading(reading);
    return reading;
}

void PasteString(CPythonIME& editor, std::string text)
{
    editor.PasteString(text);
}

// The editor's handling of a typed character, as if the window had received it.
template <uintptr_t Character>
void PasteCharacter(CPythonIME& editor)
{
    // No window message lies behind the call, so the first argument is null and the last is 0;
    // only the character code varies.
    editor.HandleChar(nullptr, Character, 0);
}

// Script names and editor methods do not always match: Enable and Disable lead to Initialize and
// Uninitialize, and are separate from EnableIME and DisableIME. The wrappers are made at compile
// time, so a method whose signature no longer fits its adapter stops the build. The closing null
// entry must stay last.
PyMethodDef s_methods[] = {
    {"Enable", BindOrNone<&Enable, &Editor>, METH_VARARGS, nullptr},
    {"Disable", BindOrNone<&Run<&CIME::Uninitialize>, &Editor>, METH_VARARGS, nullptr},
    {"EnableCaptureInput", BindOrNone<&Run<&CIME::EnableCaptureInput>, &Editor>, METH_VARARGS, nullptr},
    {"DisableCaptureInput", BindOrNone<&Run<&CIME::DisableCaptureInput>, &Editor>, METH_VARARGS, nullptr},
    {"EnableIME", BindOrNone<&Run<&CIME::EnableIME>, &Editor>, METH_VARARGS, nullptr},
    {"DisableIME", BindOrNone<&Run<&CIME::DisableIME>, &Editor>, METH_VARARGS, nullptr},
    {"SetMax", BindOrNone<&RunWithInteger<&CIME::SetMax>, &Editor>, METH_VARARGS, nullptr},
    {"SetUserMax", BindOrNone<&RunWithInteger<&CIME::SetUserMax>, &Editor>, METH_VARARGS, nullptr},
    {"SetNumberMode", BindOrNone<&Run<&CIME::SetNumberMode>, &Editor>, METH_VARARGS, nullptr},
    {"SetStringMode", BindOrNone<&Run<&CIME::SetStringMode>, &Editor>, METH_VARARGS, nullptr},
    {"AddExceptKey", BindOrNone<&AddExceptKey, &Editor>, METH_VARARGS, nullptr},
    {"ClearExceptKey", BindOrNone<&Run<&CIME::ClearExceptKey>, &Editor>, METH_VARARGS, nullptr},
    {"EnablePaste", BindOrNone<&EnablePaste, &Editor>, METH_VARARGS, nullptr},
    {"SetText", BindOrNone<&SetText, &Editor>, METH_VARARGS, nullptr},
    {"GetText", BindOrNone<&GetText, &Editor>, METH_VARARGS, nullptr},
    {"GetCodePage", BindOrNone<&GetInteger<&CIME::GetCodePage>, &Editor>, METH_VARARGS, nullptr},
    {"GetInputMode", BindOrNone<&GetInteger<&CIME::GetInputMode>, &Editor>, METH_VARARGS, nullptr},
    {"SetInputMode", BindOrNone<&RunWithInteger<&CIME::SetInputMode>, &Editor>, METH_VARARGS, nullptr},
    {"GetCandidateCount", BindOrNone<&GetInteger<&CIME::GetCandidateCount>, &Editor>, METH_VARARGS, nullptr},
    {"GetCandidate", BindOrNone<&GetCandidate, &Editor>, METH_VARARGS, nullptr},
    {"GetCandidateSelection", BindOrNone<&GetInteger<&CIME::GetCandidateSelection>, &Editor>, METH_VARARGS, nullptr},
    {"GetReading", BindOrNone<&GetReading, &Editor>, METH_VARARGS, nullptr},
    {"GetReadingError", BindOrNone<&GetInteger<&CIME::GetReadingError>, &Editor>, METH_VARARGS, nullptr},
    {"MoveLeft", BindOrNone<&Run<&CIME::MoveLeft>, &Editor>, METH_VARARGS, nullptr},
    {"MoveRight", BindOrNone<&Run<&CIME::MoveRight>, &Editor>, METH_VARARGS, nullptr},
    {"MoveHome", BindOrNone<&Run<&CIME::MoveHome>, &Editor>, METH_VARARGS, nullptr},
    {"MoveEnd", BindOrNone<&Run<&CIME::MoveEnd>, &Editor>, METH_VARARGS, nullptr},
    {"SetCursorPosition", BindOrNone<&RunWithInteger<&CIME::SetCursorPosition>, &Editor>, METH_VARARGS, nullptr},
    {"Delete", BindOrNone<&Run<&CIME::Delete>, &Editor>, METH_VARARGS, nullptr},
    {"PasteString", BindOrNone<&PasteString, &Editor>, METH_VARARGS, nullptr},
    {"PasteBackspace", BindOrNone<&PasteCharacter<kBackspace>, &Editor>, METH_VARARGS, nullptr},
    {"PasteReturn", BindOrNone<&PasteCharacter<kReturn>, &Editor>, METH_VARARGS, nullptr},
    {"PasteTextFromClipBoard", BindOrNone<&Run<&CIME::PasteTextFromClipBoard>, &Editor>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// Must have static storage, because the created module keeps pointing at this definition and its
// method table.
PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "ime", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

// Creating the module does not need the editor; it is looked up through Editor when a function is
// called, so the module can be imported first.
PyObject* initime()
{
    return PyModule_Create(&s_module);
}
