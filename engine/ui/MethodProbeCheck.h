#pragma once

// The test of a method probe, inline because the walks make it for every window every frame.
// Apart from the window toolkit's host interface, as it needs the interpreter's own structures.

#include "script/PythonUtils.h"
#include "ui/WindowHost.h"

namespace UI
{
// True while the probe a host filled still holds for the handler: the interpreter runs, the
// handler's class keeps the version the host read and its attribute dictionary, where the probe
// says, keeps its version too. The class version is checked first: only with it equal is the
// dictionary where the probe says. A dictionary version is never handed out twice, so an equal
// one is the same dictionary, unwritten. A probe never filled (every host but the script host's)
// holds for none.
inline bool IsProbeHeld(PyObject* handler, const SMethodProbe& probe)
{
    if (!probe.dictVersion || !handler || !Py_IsInitialized())
        return false;
    PyTypeObject* type = Py_TYPE(handler);
    if (!PyType_HasFeature(type, Py_TPFLAGS_VALID_VERSION_TAG) || type->tp_version_tag != probe.typeVersion)
        return false;
    const char* slot = reinterpret_cast<const char*>(handler) + probe.dictOffset;
    const PyObject* dict = *reinterpret_cast<PyObject* const*>(slot);
    return dict && reinterpret_cast<const PyDictObject*>(dict)->ma_version_tag == probe.dictVersion;
}
} // namespace UI
