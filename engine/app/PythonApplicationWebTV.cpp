/*
 * Gives scripts access to the in-game web page, the world TV and the logo movies. Each function
 * unpacks its argument tuple, makes at most one forwarding call and turns the outcome into a
 * Python object. Argument errors take two routes: the web page and logo functions raise through
 * Py_RaiseRuntimeError, while the world TV functions return null after PyArg_ParseTuple has set
 * its own exception. The web page and movie objects may be absent, and their functions then still
 * answer normally. The functions reach the interpreter only through the method table at the end.
 */
#include "app/PythonApplicationWebTV.h"

#include "app/MovieMan.h"
#include "script/PythonUtils.h"
#include "app/WebPageMode.h"
#include "app/WorldTV.h"

#include <array>
#include <string>

namespace
{
// A (left, top, right, bottom) tuple of integers.
bool GetRect(PyObject* args, int pos, RECT* out)
{
    PyObject* rect = nullptr;
    // The tuple check has to come before PyTuple_Size, which sets an error for an object that is
    // no tuple.
    if (!PyTuple_GetObject(args, pos, &rect) || !PyTuple_Check(rect) || PyTuple_Size(rect) != 4)
        return false;
    // All four numbers are gathered before out is written, so a rectangle that fails at its third
    // number leaves the caller's RECT as it was.
    int values[4] = {};
    for (int i = 0; i < 4; ++i)
        if (!PyTuple_GetInteger(rect, i, &values[i]))
            return false;
    *out = RECT{values[0], values[1], values[2], values[3]};
    return true;
}

// Takes (address, (left, top, right, bottom)). Bad arguments raise, but a missing web page mode
// does not: the script gets None either way and cannot tell whether a page was shown.
PyObject* appShowWebPage(PyObject*, PyObject* args)
{
    std::string address;
    RECT rect{};
    if (!PyTuple_GetString(args, 0, &address) || !GetRect(args, 1, &rect))
        return Py_RaiseRuntimeError(nullptr);
    if (CWebPageMode* mode = CWebPageMode::InstancePtr())
        mode->ShowWebPage(address.c_str(), rect);
    return Py_BuildNone();
}

// The rectangle is argument 0 here, not 1 as in appShowWebPage, because no address precedes it.
PyObject* appMoveWebPage(PyObject*, PyObject* args)
{
    RECT rect{};
    if (!GetRect(args, 0, &rect))
        return Py_RaiseRuntimeError(nullptr);
    if (CWebPageMode* mode = CWebPageMode::InstancePtr())
        mode->MoveWebPage(rect);
    return Py_BuildNone();
}

PyObject* appHideWebPage(PyObject*, PyObject*)
{
    if (CWebPageMode* mode = CWebPageMode::InstancePtr())
        mode->HideWebPage();
    return Py_BuildNone();
}

// Answers the integer 1 or 0; without a web page mode the answer is 0, since the null test comes
// before the call.
PyObject* appIsWebPageMode(PyObject*, PyObject*)
{
    const CWebPageMode* mode = CWebPageMode::InstancePtr();
    return PyLong_FromLong(mode && mode->IsWebPageMode() ? 1 : 0);
}

// The world-TV functions raise the runtime's usual argument errors.
PyObject* appOpenWorldTV(PyObject*, PyObject* args)
{
    PyObject* source = nullptr;
    float x = 0.0f, y = 0.0f, z = 0.0f, yaw = 0.0f;
    // "U" accepts only a str and hands back a borrowed reference, so source is not released here.
    // The name after the colon appears in the error text. Scripts count y the other way round: a
    // position of (10, 20, 5) reaches Open as (10, -20, 5).
    if (!PyArg_ParseTuple(args, "Uffff:OpenWorldTV", &source, &x, &y, &z, &yaw))
        return nullptr;
    std::string bytes;
    if (!Py_TextToBytes(source, &bytes))
        return Py_BadArgument();
    // A source with an embedded zero would be cut short: refused like any bad address.
    const bool opened = bytes.find('\0') == std::string::npos && SorelWorldTV::Open(bytes.c_str(), x, -y, z, yaw);
    // A refused source and a failed Open both come back as False with no exception; only wrong
    // arguments raise.
    return PyBool_FromLong(opened ? 1 : 0);
}

PyObject* appCloseWorldTV(PyObject*, PyObject* args)
{
    // A format with nothing before the colon means no arguments are allowed, so passing one raises
    // a TypeError.
    if (!PyArg_ParseTuple(args, ":CloseWorldTV"))
        return nullptr;
    SorelWorldTV::Close();
    return Py_BuildNone();
}

PyObject* appSetWorldTVControls(PyObject*, PyObject* args)
{
    float yaw = 0.0f, pitch = 0.0f, volume = 0.0f;
    if (!PyArg_ParseTuple(args, "fff:SetWorldTVControls", &yaw, &pitch, &volume))
        return nullptr;
    SorelWorldTV::SetControls(yaw, pitch, volume);
    return Py_BuildNone();
}

PyObject* appGetWorldTVStatus(PyObject*, PyObject* args)
{
    if (!PyArg_ParseTuple(args, ":GetWorldTVStatus"))
        return nullptr;
    return PyLong_FromLong(SorelWorldTV::GetStatus());
}

PyObject* appGetWorldTVLinks(PyObject*, PyObject* args)
{
    if (!PyArg_ParseTuple(args, ":GetWorldTVLinks"))
        return nullptr;
    // The links are JSON in UTF-8 whatever the code page, so they are decoded as such.
    const std::string links = SorelWorldTV::GetLinks();
    // The length is passed explicitly, so a zero byte does not end the text, and "replace" turns
    // malformed bytes into U+FFFD instead of raising.
    return PyUnicode_DecodeUTF8(links.data(), Py_ssize_t(links.size()), "replace");
}

// Answers None whatever the index was, so a script cannot learn from this call whether the
// selection took effect.
PyObject* appSelectWorldTVLink(PyObject*, PyObject* args)
{
    int index = 0;
    if (!PyArg_ParseTuple(args, "i:SelectWorldTVLink", &index))
        return nullptr;
    SorelWorldTV::SelectLink(index);
    return Py_BuildNone();
}

PyObject* appSetWorldTVAsset(PyObject*, PyObject* args)
{
    PyObject* name = nullptr;
    const char* bytes = nullptr;
    Py_ssize_t count = 0;
    // "y#" takes a bytes-like object and yields a pointer into its buffer plus its length. The
    // buffer belongs to the argument and is only sure to live as long as this call.
    if (!PyArg_ParseTuple(args, "Uy#:SetWorldTVAsset", &name, &bytes, &count))
        return nullptr;
    std::string nameBytes;
    if (!Py_TextToBytes(name, &nameBytes))
        return Py_BadArgument();
    // Empty data or a name with a zero byte is skipped silently and the script still gets None.
    // Testing count first also keeps the conversion to size_t from seeing a negative number.
    if (nameBytes.find('\0') == std::string::npos && count > 0)
        SorelWorldTV::SetAsset(nameBytes.c_str(), bytes, size_t(count));
    return Py_BuildNone();
}

// Answers 1 whether the movie was played or skipped, so the calling script carries on the same way
// in both cases.
PyObject* appOnLogoOpen(PyObject*, PyObject* args)
{
    std::string file;
    if (!PyTuple_GetString(args, 0, &file))
        return Py_RaiseRuntimeError(nullptr);
    // Blocks until the movie has ended; a movie that cannot be played is skipped.
    if (CMovieMan* movies = CMovieMan::InstancePtr(); movies && file.find('\0') == std::string::npos)
        movies->PlayLogo(file.c_str());
    return PyLong_FromLong(1);
}

// By the time OnLogoOpen returns the movie is over, so there is nothing to advance and the answer
// is 0 at once.
PyObject* appOnLogoUpdate(PyObject*, PyObject*) { return PyLong_FromLong(0); }

// Draws nothing, for the same reason.
PyObject* appOnLogoRender(PyObject*, PyObject*) { return Py_BuildNone(); }

PyObject* appOnLogoClose(PyObject*, PyObject*) { return Py_BuildNone(); }

// The array's size and element type are deduced from the entries, which is why each one spells out
// PyMethodDef. There is no closing null entry, so the table must be walked by its length; a method
// table built from it for CPython needs its own terminator.
const std::array kMethods = {
    PyMethodDef{"ShowWebPage", appShowWebPage, METH_VARARGS, nullptr},
    PyMethodDef{"MoveWebPage", appMoveWebPage, METH_VARARGS, nullptr},
    PyMethodDef{"HideWebPage", appHideWebPage, METH_VARARGS, nullptr},
    PyMethodDef{"IsWebPageMode", appIsWebPageMode, METH_VARARGS, nullptr},
    PyMethodDef{"OpenWorldTV", appOpenWorldTV, METH_VARARGS, nullptr},
    PyMethodDef{"CloseWorldTV", appCloseWorldTV, METH_VARARGS, nullptr},
    PyMethodDef{"SetWorldTVControls", appSetWorldTVControls, METH_VARARGS, nullptr},
    PyMethodDef{"GetWorldTVStatus", appGetWorldTVStatus, METH_VARARGS, nullptr},
    PyMethodDef{"GetWorldTVLinks", appGetWorldTVLinks, METH_VARARGS, nullptr},
    PyMethodDef{"SelectWorldTVLink", appSelectWorldTVLink, METH_VARARGS, nullptr},
    PyMethodDef{"SetWorldTVAsset", appSetWorldTVAsset, METH_VARARGS, nullptr},
    PyMethodDef{"OnLogoOpen", appOnLogoOpen, METH_VARARGS, nullptr},
    PyMethodDef{"OnLogoUpdate", appOnLogoUpdate, METH_VARARGS, nullptr},
    PyMethodDef{"OnLogoRender", appOnLogoRender, METH_VARARGS, nullptr},
    PyMethodDef{"OnLogoClose", appOnLogoClose, METH_VARARGS, nullptr},
};
} // namespace

// The span points into a constant with static storage, so it stays valid after the call and needs
// no release.
std::span<const PyMethodDef> AppModuleWebAndTVMethods() { return kMethods; }
