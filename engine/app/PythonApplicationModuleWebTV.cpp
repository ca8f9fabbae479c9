#include "app/PythonApplicationModuleWebTV.h"

#include "app/MovieMan.h"
#include "app/WebPageMode.h"
#include "app/WorldTV.h"
#include "platform/shell/ShellOpen.h"
#include "script/ScriptArguments.h"

#include <array>
#include <string>

namespace
{
using namespace scriptbind;

// (left, top, right, bottom).
using TRect = TTupleOf<int, 4>;

RECT ToRect(const TRect& rect)
{
    return RECT{rect.values[0], rect.values[1], rect.values[2], rect.values[3]};
}

void ShowWebPage(const std::string& address, const TRect& rect)
{
    if (CWebPageMode* mode = CWebPageMode::InstancePtr())
        mode->ShowWebPage(address.c_str(), ToRect(rect));
}

void MoveWebPage(const TRect& rect)
{
    if (CWebPageMode* mode = CWebPageMode::InstancePtr())
        mode->MoveWebPage(ToRect(rect));
}

void HideWebPage()
{
    if (CWebPageMode* mode = CWebPageMode::InstancePtr())
        mode->HideWebPage();
}

bool IsWebPageMode()
{
    const CWebPageMode* mode = CWebPageMode::InstancePtr();
    return mode && mode->IsWebPageMode();
}

// Hands an address to the user's web browser outside the game; false when the platform refuses
// the address or cannot start the browser. An embedded zero would cut the address short.
bool OpenWebAddress(const std::string& address)
{
    return address.find('\0') == std::string::npos && platform::OpenInSystemBrowser(address);
}

PyObject* OpenWorldTV(const std::string& source, float x, float y, float z, float yaw)
{
    // A source with an embedded zero would be cut short: refused like any bad address.
    const bool opened = source.find('\0') == std::string::npos && SorelWorldTV::Open(source.c_str(), x, -y, z, yaw);
    return PyBool_FromLong(opened ? 1 : 0);
}

void CloseWorldTV()
{
    SorelWorldTV::Close();
}

void SetWorldTVControls(float yaw, float pitch, float volume)
{
    SorelWorldTV::SetControls(yaw, pitch, volume);
}

int GetWorldTVStatus()
{
    return SorelWorldTV::GetStatus();
}

PyObject* GetWorldTVLinks()
{
    // The links are JSON in UTF-8 whatever the code page, so they are decoded as such.
    const std::string links = SorelWorldTV::GetLinks();
    return PyUnicode_DecodeUTF8(links.data(), Py_ssize_t(links.size()), "replace");
}

void SelectWorldTVLink(TStrictInt index)
{
    SorelWorldTV::SelectLink(index.value);
}

void SetWorldTVAsset(const std::string& name, const TBytes& content)
{
    if (name.find('\0') == std::string::npos && !content.value.empty())
        SorelWorldTV::SetAsset(name.c_str(), content.value.data(), content.value.size());
}

int OnLogoOpen(const std::string& file)
{
    // Blocks until the movie has ended; a movie that cannot be played is skipped.
    if (CMovieMan* movies = CMovieMan::InstancePtr(); movies && file.find('\0') == std::string::npos)
        movies->PlayLogo(file.c_str());
    return 1;
}

int OnLogoUpdate()
{
    return 0;
}

void OnLogoRender() {}

void OnLogoClose() {}

const PyMethodDef kMethods[] = {
    {"ShowWebPage", BindOrNone<ShowWebPage>, METH_VARARGS, nullptr},
    {"MoveWebPage", BindOrNone<MoveWebPage>, METH_VARARGS, nullptr},
    {"HideWebPage", BindOrNone<HideWebPage>, METH_VARARGS, nullptr},
    {"IsWebPageMode", BindOrNone<IsWebPageMode>, METH_VARARGS, nullptr},
    // The address and world-TV functions answer a missing, extra or unusable argument with a
    // TypeError, as the runtime's own functions do.
    {"OpenWebAddress", BindExact<Py_BadArgument, OpenWebAddress>, METH_VARARGS, nullptr},
    {"OpenWorldTV", BindExact<Py_BadArgument, OpenWorldTV>, METH_VARARGS, nullptr},
    {"CloseWorldTV", BindExact<Py_BadArgument, CloseWorldTV>, METH_VARARGS, nullptr},
    {"SetWorldTVControls", BindExact<Py_BadArgument, SetWorldTVControls>, METH_VARARGS, nullptr},
    {"GetWorldTVStatus", BindExact<Py_BadArgument, GetWorldTVStatus>, METH_VARARGS, nullptr},
    {"GetWorldTVLinks", BindExact<Py_BadArgument, GetWorldTVLinks>, METH_VARARGS, nullptr},
    {"SelectWorldTVLink", BindExact<Py_BadArgument, SelectWorldTVLink>, METH_VARARGS, nullptr},
    {"SetWorldTVAsset", BindExact<Py_BadArgument, SetWorldTVAsset>, METH_VARARGS, nullptr},
    {"OnLogoOpen", BindOrNone<OnLogoOpen>, METH_VARARGS, nullptr},
    {"OnLogoUpdate", BindOrNone<OnLogoUpdate>, METH_VARARGS, nullptr},
    {"OnLogoRender", BindOrNone<OnLogoRender>, METH_VARARGS, nullptr},
    {"OnLogoClose", BindOrNone<OnLogoClose>, METH_VARARGS, nullptr},
};
} // namespace

std::span<const PyMethodDef> AppModuleWebAndTVMethods()
{
    return kMethods;
}
