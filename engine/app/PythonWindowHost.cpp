#include "app/PythonWindowHost.h"

#include <cstring>

#include "config/PythonSystem.h"
#include "script/PythonUtils.h"

#include <cmath>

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
    Py_CLEAR(m_emptyTuple);
}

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

    // Looks the attribute up without building an AttributeError when it is missing.
    PyObject* callable = nullptr;
    const int found = _PyObject_LookupAttr(handler, name, &callable);
    if (found < 0)
    {
        PyReportPendingException();
        return false;
    }
    if (found == 0)
        return false;
    if (!PyCallable_Check(callable))
    {
        Py_DECREF(callable);
        return false;
    }

    PyObject* tuple = nullptr;
    if (args.empty())
    {
        if (!m_emptyTuple)
            m_emptyTuple = PyTuple_New(0);
        tuple = m_emptyTuple;
        Py_XINCREF(tuple);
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

    PyObject* result = PyObject_Call(callable, tuple, nullptr);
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
