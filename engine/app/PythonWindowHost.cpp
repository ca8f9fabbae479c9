#include "app/PythonWindowHost.h"

#include <cstring>

#include "base/FrameTimeShares.h"
#include "config/PythonSystem.h"
#include "script/PythonUtils.h"
#include "ui/MethodProbeCheck.h"
#include "ui/WindowManager.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace
{
// The answer of a method that returned: numbers as the window events read them (low 32 bits,
// floats truncated), truth false only for a number equal to 0.
void ReadAnswer(PyObject* result, UI::SScriptAnswer* answer)
{
    if (PyLong_Check(result))
    {
        const unsigned long long bits = PyLong_AsUnsignedLongLongMask(result);
        if (bits == static_cast<unsigned long long>(-1) && PyErr_Occurred())
        {
            PyErr_Clear();
            return;
        }
        answer->hasNumber = true;
        answer->number = static_cast<int32_t>(static_cast<uint32_t>(bits));
        answer->truth = PyObject_IsTrue(result) == 1;
        return;
    }
    if (PyFloat_Check(result))
    {
        const double value = std::trunc(PyFloat_AS_DOUBLE(result));
        answer->truth = PyFloat_AS_DOUBLE(result) != 0.0;
        if (!std::isfinite(value) || value < -2147483648.0 || value > 4294967295.0)
            return;
        answer->hasNumber = true;
        answer->number = static_cast<int32_t>(static_cast<int64_t>(value));
    }
}

// A missing method stays missing while the handler's class keeps its version and its attribute
// dictionary keeps its version. The interpreter gives a class a new version whenever it or a
// base changes and a dictionary a new one at every write; neither is ever handed out twice, so
// equal versions name the same class and the same dictionary, unchanged. That bookkeeping is
// this interpreter's own, so probes are used with it alone.
#if PY_VERSION_HEX >= 0x030B0000 && PY_VERSION_HEX < 0x030C0000
constexpr bool kProbesWork = true;
#else
constexpr bool kProbesWork = false;
#endif

// The plain attribute lookup finds only what the class chain holds and the instance dictionary;
// a class with its own lookup (__getattr__, __getattribute__) or holding the name at all (a
// property may answer "missing" one frame and a method the next) is asked in full every time.
bool IsProbeable(PyObject* handler, PyObject* name)
{
    PyTypeObject* type = Py_TYPE(handler);
    return kProbesWork && type->tp_getattro == PyObject_GenericGetAttr && !_PyType_Lookup(type, name);
}

// False unless the handler's class has a version and the handler an attribute dictionary at a
// place fixed by its class (without one, attributes may be kept where no version tells of a
// write).
bool ReadProbeState(PyObject* handler, UI::SMethodProbe* state)
{
    PyTypeObject* type = Py_TYPE(handler);
    if (!PyType_HasFeature(type, Py_TPFLAGS_VALID_VERSION_TAG))
        return false;
    if (!PyType_HasFeature(type, Py_TPFLAGS_MANAGED_DICT) && type->tp_dictoffset <= 0)
        return false;
    // Also turns attributes kept inline into a dictionary, whose version then tells every write.
    PyObject** slot = _PyObject_GetDictPtr(handler);
    if (!slot || !*slot || !PyDict_CheckExact(*slot))
        return false;
    const ptrdiff_t offset = reinterpret_cast<char*>(slot) - reinterpret_cast<char*>(handler);
    if (offset < INT32_MIN || offset > INT32_MAX)
        return false;
    state->dictVersion = reinterpret_cast<PyDictObject*>(*slot)->ma_version_tag;
    state->typeVersion = type->tp_version_tag;
    state->dictOffset = static_cast<int32_t>(offset);
    return true;
}

bool IsSameState(const UI::SMethodProbe& a, const UI::SMethodProbe& b)
{
    return a.dictVersion == b.dictVersion && a.typeVersion == b.typeVersion && a.dictOffset == b.dictOffset;
}

} // namespace

CPythonWindowHost::CPythonWindowHost()
{
    UI::SetWindowHost(this);
}

CPythonWindowHost::~CPythonWindowHost()
{
    if (UI::GetWindowHost() == this)
        UI::SetWindowHost(nullptr);
    if (Py_IsInitialized())
        ReleaseScriptObjects();
}

void CPythonWindowHost::ReleaseScriptObjects()
{
    for (auto& entry : m_names)
        Py_XDECREF(entry.second);
    m_names.clear();
    m_recentNames.fill({});
}

namespace
{
// The attribute, without building an AttributeError when it is missing: 1 found, 0 missing,
// -1 after the script's error is reported.
int LookUpMethod(PyObject* handler, PyObject* name, PyObject** callable)
{
    const int found = _PyObject_LookupAttr(handler, name, callable);
    if (found < 0)
        PyReportPendingException();
    return found;
}
} // namespace

PyObject* CPythonWindowHost::InternedName(const char* method)
{
    SRecentName& recent = m_recentNames[(reinterpret_cast<uintptr_t>(method) >> 3) % m_recentNames.size()];
    if (recent.pointer == method && std::strcmp(recent.text, method) == 0)
        return recent.name;
    auto it = m_names.find(std::string_view(method));
    if (it == m_names.end())
    {
        PyObject* name = PyUnicode_InternFromString(method);
        if (!name)
        {
            PyErr_Clear();
            return nullptr;
        }
        it = m_names.emplace(method, name).first;
    }
    recent = {method, it->first.c_str(), it->second};
    return it->second;
}

bool CPythonWindowHost::CallMethod(PyObject* handler, const char* method, std::span<const long> args,
                                   UI::SScriptAnswer* answer)
{
    if (!handler || !method || !Py_IsInitialized())
        return false;
    PyObject* name = InternedName(method);
    if (!name)
        return false;

    PyObject* callable = nullptr;
    if (LookUpMethod(handler, name, &callable) <= 0)
        return false;
    return CallFound(callable, args, answer);
}

bool CPythonWindowHost::CallFrameMethod(PyObject* handler, const char* method, UI::SMethodProbe& probe,
                                        UI::SScriptAnswer* answer)
{
    if (!handler || !method || !Py_IsInitialized())
        return false;
    if (UI::IsProbeHeld(handler, probe))
        return false;
    return LookUpFrameMethod(handler, method, probe, answer);
}

bool CPythonWindowHost::LookUpFrameMethod(PyObject* handler, const char* method, UI::SMethodProbe& probe,
                                          UI::SScriptAnswer* answer)
{
    probe = {};
    PyObject* name = InternedName(method);
    if (!name)
        return false;

    UI::SMethodProbe before;
    const bool probing = IsProbeable(handler, name) && ReadProbeState(handler, &before);
    PyObject* callable = nullptr;
    const int found = LookUpMethod(handler, name, &callable);
    if (found < 0)
        return false;
    if (found == 0)
    {
        // Kept only when the lookup ran no script code that changed what it rests on.
        UI::SMethodProbe after;
        if (probing && ReadProbeState(handler, &after) && IsSameState(before, after))
            probe = after;
        return false;
    }
    return CallFound(callable, {}, answer);
}

bool CPythonWindowHost::CallFound(PyObject* callable, std::span<const long> args, UI::SScriptAnswer* answer)
{
    if (!PyCallable_Check(callable))
    {
        Py_DECREF(callable);
        return false;
    }

    PyObject* tuple = nullptr;
    if (args.empty())
    {
        // Every event without arguments shares the window manager's empty tuple.
        UI::CWindowManager* manager = UI::CWindowManager::InstancePtr();
        tuple = manager ? manager->GetEmptyTuple() : PyTuple_New(0);
    }
    else
    {
        tuple = PyTuple_New(static_cast<Py_ssize_t>(args.size()));
        for (size_t i = 0; tuple && i < args.size(); ++i)
        {
            PyObject* item = PyLong_FromLong(args[i]);
            if (!item)
                Py_CLEAR(tuple);
            else
                PyTuple_SET_ITEM(tuple, static_cast<Py_ssize_t>(i), item);
        }
    }
    if (!tuple)
    {
        Py_DECREF(callable);
        PyReportPendingException();
        return false;
    }

    PyObject* result = nullptr;
    {
        const CFrameTimeShares::CScope scriptTime(CFrameTimeShares::EShare::Script);
        result = PyObject_Call(callable, tuple, nullptr);
    }
    Py_DECREF(tuple);
    Py_DECREF(callable);
    if (!result)
    {
        PyReportPendingException();
        return false;
    }
    ReadAnswer(result, answer);
    Py_DECREF(result);
    return true;
}

void CPythonWindowHost::Retain(PyObject* object)
{
    Py_XINCREF(object);
}

void CPythonWindowHost::Release(PyObject* object)
{
    if (Py_IsInitialized())
        Py_XDECREF(object);
}

bool CPythonWindowHost::IsAnimatedWindows() const
{
    const CPythonSystem* system = CPythonSystem::InstancePtr();
    return system && system->GetAnimatedWnd();
}
