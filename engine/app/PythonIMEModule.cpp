// The ime script module: scripts configure the input editor and read its text, cursor,
// candidates and reading. Events come back to the focused script window through the
// application (CPythonIME).
#include "app/PythonApplication.h"
#include "app/PythonIME.h"
#include "app/ScriptHostModules.h"

#include <string>

namespace
{
constexpr uintptr_t kBackspace = 8;
constexpr uintptr_t kReturn = 13;

CPythonIME* Editor()
{
    CPythonIME* editor = CPythonIME::InstancePtr();
    if (!editor)
        PyErr_SetString(PyExc_RuntimeError, "the input editor does not exist");
    return editor;
}

// A call without arguments on the editor.
template <auto Call>
PyObject* Run(PyObject*, PyObject*)
{
    CPythonIME* editor = Editor();
    if (!editor)
        return nullptr;
    (editor->*Call)();
    return Py_BuildNone();
}

// A call with one integer argument.
template <auto Call>
PyObject* RunWithInteger(PyObject*, PyObject* args)
{
    int value = 0;
    if (!PyTuple_GetInteger(args, 0, &value))
        return Py_RaiseRuntimeError(nullptr);
    CPythonIME* editor = Editor();
    if (!editor)
        return nullptr;
    (editor->*Call)(value);
    return Py_BuildNone();
}

// A query answering an integer.
template <auto Get>
PyObject* GetInteger(PyObject*, PyObject*)
{
    CPythonIME* editor = Editor();
    if (!editor)
        return nullptr;
    return PyLong_FromLong(static_cast<long>((editor->*Get)()));
}

PyObject* imeEnable(PyObject*, PyObject*)
{
    CPythonIME* editor = Editor();
    if (!editor)
        return nullptr;
    const CPythonApplication* application = CPythonApplication::InstancePtr();
    editor->Initialize(application ? application->GetWindowHandle() : nullptr);
    return Py_BuildNone();
}

PyObject* imeAddExceptKey(PyObject*, PyObject* args)
{
    int key = 0;
    if (!PyTuple_GetInteger(args, 0, &key))
        return Py_RaiseRuntimeError(nullptr);
    CPythonIME* editor = Editor();
    if (!editor)
        return nullptr;
    editor->AddExceptKey(static_cast<char16_t>(key & 0xFFFF));
    return Py_BuildNone();
}

PyObject* imeEnablePaste(PyObject*, PyObject* args)
{
    int enable = 0;
    if (!PyTuple_GetInteger(args, 0, &enable))
        return Py_RaiseRuntimeError(nullptr);
    CPythonIME* editor = Editor();
    if (!editor)
        return nullptr;
    editor->EnablePaste(enable != 0);
    return Py_BuildNone();
}

PyObject* imeSetText(PyObject*, PyObject* args)
{
    std::string text;
    if (!PyTuple_GetString(args, 0, &text))
        return Py_RaiseRuntimeError(nullptr);
    CPythonIME* editor = Editor();
    if (!editor)
        return nullptr;
    editor->SetText(text.data(), static_cast<int>(text.size()));
    return Py_BuildNone();
}

PyObject* imeGetText(PyObject*, PyObject*)
{
    CPythonIME* editor = Editor();
    if (!editor)
        return nullptr;
    std::string text;
    editor->GetText(text);
    return Py_BuildText(text);
}

PyObject* imeGetCandidate(PyObject*, PyObject* args)
{
    int index = 0;
    if (!PyTuple_GetInteger(args, 0, &index))
        return Py_RaiseRuntimeError(nullptr);
    CPythonIME* editor = Editor();
    if (!editor)
        return nullptr;
    std::string text;
    const int length = editor->GetCandidate(index, text);
    PyObject* candidate = Py_BuildText(text);
    if (!candidate)
        return nullptr;
    return Py_BuildValue("(Ni)", candidate, length);
}

PyObject* imeGetReading(PyObject*, PyObject*)
{
    CPythonIME* editor = Editor();
    if (!editor)
        return nullptr;
    std::string reading;
    editor->GetReading(reading);
    return Py_BuildText(reading);
}

PyObject* imePasteString(PyObject*, PyObject* args)
{
    std::string text;
    if (!PyTuple_GetString(args, 0, &text))
        return Py_RaiseRuntimeError(nullptr);
    CPythonIME* editor = Editor();
    if (!editor)
        return nullptr;
    editor->PasteString(text);
    return Py_BuildNone();
}

// The editor's handling of a typed character, as if the window had received it.
template <uintptr_t Character>
PyObject* PasteCharacter(PyObject*, PyObject*)
{
    CPythonIME* editor = Editor();
    if (!editor)
        return nullptr;
    editor->HandleChar(nullptr, Character, 0);
    return Py_BuildNone();
}

PyMethodDef s_methods[] = {
    {"Enable", imeEnable, METH_VARARGS, nullptr},
    {"Disable", Run<&CIME::Uninitialize>, METH_VARARGS, nullptr},
    {"EnableCaptureInput", Run<&CIME::EnableCaptureInput>, METH_VARARGS, nullptr},
    {"DisableCaptureInput", Run<&CIME::DisableCaptureInput>, METH_VARARGS, nullptr},
    {"EnableIME", Run<&CIME::EnableIME>, METH_VARARGS, nullptr},
    {"DisableIME", Run<&CIME::DisableIME>, METH_VARARGS, nullptr},
    {"SetMax", RunWithInteger<&CIME::SetMax>, METH_VARARGS, nullptr},
    {"SetUserMax", RunWithInteger<&CIME::SetUserMax>, METH_VARARGS, nullptr},
    {"SetNumberMode", Run<&CIME::SetNumberMode>, METH_VARARGS, nullptr},
    {"SetStringMode", Run<&CIME::SetStringMode>, METH_VARARGS, nullptr},
    {"AddExceptKey", imeAddExceptKey, METH_VARARGS, nullptr},
    {"ClearExceptKey", Run<&CIME::ClearExceptKey>, METH_VARARGS, nullptr},
    {"EnablePaste", imeEnablePaste, METH_VARARGS, nullptr},
    {"SetText", imeSetText, METH_VARARGS, nullptr},
    {"GetText", imeGetText, METH_VARARGS, nullptr},
    {"GetCodePage", GetInteger<&CIME::GetCodePage>, METH_VARARGS, nullptr},
    {"GetInputMode", GetInteger<&CIME::GetInputMode>, METH_VARARGS, nullptr},
    {"SetInputMode", RunWithInteger<&CIME::SetInputMode>, METH_VARARGS, nullptr},
    {"GetCandidateCount", GetInteger<&CIME::GetCandidateCount>, METH_VARARGS, nullptr},
    {"GetCandidate", imeGetCandidate, METH_VARARGS, nullptr},
    {"GetCandidateSelection", GetInteger<&CIME::GetCandidateSelection>, METH_VARARGS, nullptr},
    {"GetReading", imeGetReading, METH_VARARGS, nullptr},
    {"GetReadingError", GetInteger<&CIME::GetReadingError>, METH_VARARGS, nullptr},
    {"MoveLeft", Run<&CIME::MoveLeft>, METH_VARARGS, nullptr},
    {"MoveRight", Run<&CIME::MoveRight>, METH_VARARGS, nullptr},
    {"MoveHome", Run<&CIME::MoveHome>, METH_VARARGS, nullptr},
    {"MoveEnd", Run<&CIME::MoveEnd>, METH_VARARGS, nullptr},
    {"SetCursorPosition", RunWithInteger<&CIME::SetCursorPosition>, METH_VARARGS, nullptr},
    {"Delete", Run<&CIME::Delete>, METH_VARARGS, nullptr},
    {"PasteString", imePasteString, METH_VARARGS, nullptr},
    {"PasteBackspace", PasteCharacter<kBackspace>, METH_VARARGS, nullptr},
    {"PasteReturn", PasteCharacter<kReturn>, METH_VARARGS, nullptr},
    {"PasteTextFromClipBoard", Run<&CIME::PasteTextFromClipBoard>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "ime", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* initime()
{
    return PyModule_Create(&s_module);
}
