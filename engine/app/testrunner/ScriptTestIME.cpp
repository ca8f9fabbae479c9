/*
 * Lets a Python test drive the application's text input and watch what the input editor sends
 * back. A module function turns its arguments into an event, which Route hands to the
 * application's window procedure. Editor events come back through the CScriptTestIME object as UI
 * event target, and its overrides call the method of that name on the script's handler. The module
 * functions are plain C callbacks, so they share the handler, the clipboard window and the target
 * object through file statics.
 */
#include "ScriptTestIME.h"

#include "app/PythonApplication.h"
#include "app/PythonLauncher.h"
#include "platform/gfx/RenderWindow.h"
#include "platform/ime/ImeMessages.h"
#include "platform/ime/InputContext.h"
#include "platform/ime/TextInputEvents.h"
#include "script/PythonUtils.h"

#include <string>

namespace ime = platform::ime;

namespace
{
// An owned reference, or null while no script object listens; events are then dropped.
PyObject* s_handler = nullptr;
HWND s_clipboardWindow = nullptr;
CScriptTestIME* s_target = nullptr;

// The window the text events come from (the layer only uses it as a key).
HWND TestWindow()
{
    // Static, so that each event carries the same address; the byte itself is not read.
    static char window;
    return reinterpret_cast<HWND>(&window);
}

// The application's window procedure, as the window would call it.
intptr_t Route(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return CPythonApplication::Instance().WindowProcedure(window, message, wParam, lParam);
}

// Script text as UTF-8 (the way the system's text events carry it).
bool ReadUtf8(PyObject* args, int pos, std::string* utf8)
{
    PyObject* text = nullptr;
    if (!PyTuple_GetObject(args, pos, &text) || !PyUnicode_Check(text))
        return false;
    Py_ssize_t size = 0;
    const char* bytes = PyUnicode_AsUTF8AndSize(text, &size);
    if (!bytes)
    {
        PyErr_Clear();
        return false;
    }
    utf8->assign(bytes, static_cast<size_t>(size));
    return true;
}

void CallHandler(const char* method)
{
    if (s_handler)
        PyCallObjectMethodVoid(s_handler, method, nullptr);
}

// True only if a handler is set, the call succeeds and the script's answer is true.
bool CallHandlerBool(const char* method)
{
    bool result = false;
    return s_handler && PyCallObjectMethodBool(s_handler, method, nullptr, &result) && result;
}

PyObject* SetHandler(PyObject*, PyObject* args)
{
    PyObject* handler = nullptr;
    if (!PyTuple_GetObject(args, 0, &handler))
        return Py_BadArgument();
    Py_XDECREF(s_handler);
    s_handler = handler == Py_None ? nullptr : handler;
    // The argument tuple lends its object only for this call, so a reference is taken to keep the
    // handler afterwards.
    Py_XINCREF(s_handler);
    CPythonApplication::Instance().SetUIEventTarget(s_handler ? s_target : nullptr);
    Py_RETURN_NONE;
}

PyObject* Type(PyObject*, PyObject* args)
{
    std::string utf8;
    if (!ReadUtf8(args, 0, &utf8))
        return Py_BadArgument();
    ime::DispatchTextInput(TestWindow(), utf8, Route);
    Py_RETURN_NONE;
}

PyObject* Compose(PyObject*, PyObject* args)
{
    std::string utf8;
    int start = 0, length = 0;
    if (!ReadUtf8(args, 0, &utf8) || !PyTuple_GetInteger(args, 1, &start) || !PyTuple_GetInteger(args, 2, &length))
        return Py_BadArgument();
    ime::DispatchTextEditing(TestWindow(), utf8, start, length, Route);
    Py_RETURN_NONE;
}

PyObject* Key(PyObject*, PyObject* args)
{
    int code = 0;
    if (!PyTuple_GetInteger(args, 0, &code))
        return Py_BadArgument();
    // Only the low eight bits of the code are kept: 13 stays Return, and 269 would become 13 too.
    ime::DispatchKeyChar(TestWindow(), static_cast<uint8_t>(code), false, Route);
    Py_RETURN_NONE;
}

PyObject* SwitchKeymap(PyObject*, PyObject*)
{
    ime::DispatchKeymapChanged(TestWindow(), Route);
    Py_RETURN_NONE;
}

PyObject* Notify(PyObject*, PyObject* args)
{
    int code = 0;
    if (!PyTuple_GetInteger(args, 0, &code))
        return Py_BadArgument();
    // Goes straight to the window procedure, without an ime::Dispatch step, with the code as
    // wParam.
    Route(TestWindow(), WM_IME_NOTIFY, static_cast<uintptr_t>(code), 0);
    Py_RETURN_NONE;
}

PyObject* SetClipboard(PyObject*, PyObject* args)
{
    std::string utf8;
    if (!ReadUtf8(args, 0, &utf8))
        return Py_BadArgument();
    // The clipboard belongs to the display: a hidden window opens it.
    if (!s_clipboardWindow)
        s_clipboardWindow = platform::CreateRenderWindow("imetest", 16, 16, false);
    // Without a window the answer is False and the clipboard is not touched; the next call tries
    // to create the window again.
    return PyBool_FromLong(s_clipboardWindow && ime::SetClipboardText(utf8));
}

PyMethodDef s_methods[] = {
    {"SetHandler", SetHandler, METH_VARARGS, nullptr},     {"Type", Type, METH_VARARGS, nullptr},
    {"Compose", Compose, METH_VARARGS, nullptr},           {"Key", Key, METH_VARARGS, nullptr},
    {"SwitchKeymap", SwitchKeymap, METH_VARARGS, nullptr}, {"Notify", Notify, METH_VARARGS, nullptr},
    {"SetClipboard", SetClipboard, METH_VARARGS, nullptr}, {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "imetest", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};

PyObject* initimetest()
{
    return PyModule_Create(&s_module);
}
} // namespace

CScriptTestIME::CScriptTestIME()
{
    s_target = this;
    CPythonLauncher::AppendModule("imetest", initimetest);
}

// Leaves s_handler alone: in the runner the interpreter is already finalised by now, so
// ReleaseHandler must have dropped it.
CScriptTestIME::~CScriptTestIME()
{
    if (s_clipboardWindow)
        platform::DestroyRenderWindow(s_clipboardWindow);
    s_clipboardWindow = nullptr;
    s_target = nullptr;
}

void CScriptTestIME::ReleaseHandler()
{
    // The application is detached first, so it sends no event here while the handler goes away. A
    // second call finds null and does nothing.
    if (s_handler && CPythonApplication::InstancePtr())
        CPythonApplication::Instance().SetUIEventTarget(nullptr);
    Py_CLEAR(s_handler);
}

void CScriptTestIME::SendIMEUpdate()
{
    CallHandler("OnIMEUpdate");
}

bool CScriptTestIME::SendIMETab()
{
    return CallHandlerBool("OnIMETab");
}

bool CScriptTestIME::SendIMEReturn()
{
    return CallHandlerBool("OnIMEReturn");
}

void CScriptTestIME::SendIMEChangeCodePage()
{
    CallHandler("OnIMEChangeCodePage");
}

void CScriptTestIME::SendIMEOpenCandidateList()
{
    CallHandler("OnIMEOpenCandidateList");
}

void CScriptTestIME::SendIMECloseCandidateList()
{
    CallHandler("OnIMECloseCandidateList");
}

void CScriptTestIME::SendIMEOpenReadingWnd()
{
    CallHandler("OnIMEOpenReadingWnd");
}

void CScriptTestIME::SendIMECloseReadingWnd()
{
    CallHandler("OnIMECloseReadingWnd");
}
