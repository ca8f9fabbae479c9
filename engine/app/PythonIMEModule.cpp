// The ime script module: scripts configure the input editor and read its text, cursor,
// candidates and reading. Events come back to the focused script window through the
// application (CPythonIME).
#include "app/PythonApplication.h"
#include "script/ScriptArguments.h"
#include "app/PythonIME.h"
#include "app/ScriptHostModules.h"

#include <string>

namespace
{
constexpr uintptr_t kBackspace = 8;
constexpr uintptr_t kReturn = 13;

CPythonIME* Editor()
{
    return scriptbind::Require<CPythonIME>("the input editor");
}

// A module function on the editor: its arguments are read first (a bad one gives None), then
// the editor is found.
template <auto Fn>
constexpr PyCFunction On = scriptbind::BindOrNone<Fn, &Editor>;

template <auto Call>
void Run(CPythonIME& editor)
{
    (editor.*Call)();
}

template <auto Call>
void RunWithInteger(CPythonIME& editor, int value)
{
    (editor.*Call)(value);
}

template <auto Get>
int GetInteger(CPythonIME& editor)
{
    return static_cast<int>((editor.*Get)());
}

void Enable(CPythonIME& editor)
{
    const CPythonApplication* application = CPythonApplication::InstancePtr();
    editor.Initialize(application ? application->GetWindowHandle() : nullptr);
}

void AddExceptKey(CPythonIME& editor, int key)
{
    editor.AddExceptKey(static_cast<char16_t>(key & 0xFFFF));
}

void EnablePaste(CPythonIME& editor, int enable)
{
    editor.EnablePaste(enable != 0);
}

void SetText(CPythonIME& editor, std::string text)
{
    editor.SetText(text.data(), static_cast<int>(text.size()));
}

std::string GetText(CPythonIME& editor)
{
    std::string text;
    editor.GetText(text);
    return text;
}

PyObject* GetCandidate(CPythonIME& editor, int index)
{
    std::string text;
    const int length = editor.GetCandidate(index, text);
    PyObject* candidate = Py_BuildText(text);
    if (!candidate)
        return nullptr;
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
    editor.HandleChar(nullptr, Character, 0);
}

PyMethodDef s_methods[] = {
    {"Enable", On<&Enable>, METH_VARARGS, nullptr},
    {"Disable", On<&Run<&CIME::Uninitialize>>, METH_VARARGS, nullptr},
    {"EnableCaptureInput", On<&Run<&CIME::EnableCaptureInput>>, METH_VARARGS, nullptr},
    {"DisableCaptureInput", On<&Run<&CIME::DisableCaptureInput>>, METH_VARARGS, nullptr},
    {"EnableIME", On<&Run<&CIME::EnableIME>>, METH_VARARGS, nullptr},
    {"DisableIME", On<&Run<&CIME::DisableIME>>, METH_VARARGS, nullptr},
    {"SetMax", On<&RunWithInteger<&CIME::SetMax>>, METH_VARARGS, nullptr},
    {"SetUserMax", On<&RunWithInteger<&CIME::SetUserMax>>, METH_VARARGS, nullptr},
    {"SetNumberMode", On<&Run<&CIME::SetNumberMode>>, METH_VARARGS, nullptr},
    {"SetStringMode", On<&Run<&CIME::SetStringMode>>, METH_VARARGS, nullptr},
    {"AddExceptKey", On<&AddExceptKey>, METH_VARARGS, nullptr},
    {"ClearExceptKey", On<&Run<&CIME::ClearExceptKey>>, METH_VARARGS, nullptr},
    {"EnablePaste", On<&EnablePaste>, METH_VARARGS, nullptr},
    {"SetText", On<&SetText>, METH_VARARGS, nullptr},
    {"GetText", On<&GetText>, METH_VARARGS, nullptr},
    {"GetCodePage", On<&GetInteger<&CIME::GetCodePage>>, METH_VARARGS, nullptr},
    {"GetInputMode", On<&GetInteger<&CIME::GetInputMode>>, METH_VARARGS, nullptr},
    {"SetInputMode", On<&RunWithInteger<&CIME::SetInputMode>>, METH_VARARGS, nullptr},
    {"GetCandidateCount", On<&GetInteger<&CIME::GetCandidateCount>>, METH_VARARGS, nullptr},
    {"GetCandidate", On<&GetCandidate>, METH_VARARGS, nullptr},
    {"GetCandidateSelection", On<&GetInteger<&CIME::GetCandidateSelection>>, METH_VARARGS, nullptr},
    {"GetReading", On<&GetReading>, METH_VARARGS, nullptr},
    {"GetReadingError", On<&GetInteger<&CIME::GetReadingError>>, METH_VARARGS, nullptr},
    {"MoveLeft", On<&Run<&CIME::MoveLeft>>, METH_VARARGS, nullptr},
    {"MoveRight", On<&Run<&CIME::MoveRight>>, METH_VARARGS, nullptr},
    {"MoveHome", On<&Run<&CIME::MoveHome>>, METH_VARARGS, nullptr},
    {"MoveEnd", On<&Run<&CIME::MoveEnd>>, METH_VARARGS, nullptr},
    {"SetCursorPosition", On<&RunWithInteger<&CIME::SetCursorPosition>>, METH_VARARGS, nullptr},
    {"Delete", On<&Run<&CIME::Delete>>, METH_VARARGS, nullptr},
    {"PasteString", On<&PasteString>, METH_VARARGS, nullptr},
    {"PasteBackspace", On<&PasteCharacter<kBackspace>>, METH_VARARGS, nullptr},
    {"PasteReturn", On<&PasteCharacter<kReturn>>, METH_VARARGS, nullptr},
    {"PasteTextFromClipBoard", On<&Run<&CIME::PasteTextFromClipBoard>>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "ime", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* initime()
{
    return PyModule_Create(&s_module);
}
