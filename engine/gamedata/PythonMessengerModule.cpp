// The messenger script module: the messenger window registers itself as the handler of the
// messenger lists, asks them and removes entries locally (telling the server is a separate net
// call). A bad argument list does nothing and answers None.
#include "gamedata/GameDataModules.h"

#include "gamedata/PythonMessenger.h"
#include "script/ScriptArguments.h"

namespace
{
using namespace scriptbind;
using scriptbind::TObject;

CPythonMessenger* Messenger()
{
    return Require<CPythonMessenger>("messenger: the messenger lists");
}

void RemoveFriend(CPythonMessenger& messenger, const std::string& name)
{
    messenger.RemoveFriend(name.c_str());
}

bool IsFriendByName(CPythonMessenger& messenger, const std::string& name)
{
    return messenger.IsFriendByName(name.c_str());
}

void Destroy(CPythonMessenger& messenger)
{
    messenger.Destroy();
}

void RefreshGuildMember(CPythonMessenger& messenger)
{
    messenger.RefreshGuildMember();
}

void SetMessengerHandler(CPythonMessenger& messenger, TObject handler)
{
    messenger.SetMessengerHandler(handler.object);
}

bool IsBlockByName(CPythonMessenger& messenger, const std::string& name)
{
    return messenger.IsBlockByName(name.c_str());
}

void RemoveBlock(CPythonMessenger& messenger, const std::string& name)
{
    messenger.RemoveBlock(name.c_str());
}

PyMethodDef s_methods[] = {
    {"RemoveFriend", BindOrNone<RemoveFriend, Messenger>, METH_VARARGS, nullptr},
    {"IsFriendByName", BindOrNone<IsFriendByName, Messenger>, METH_VARARGS, nullptr},
    {"Destroy", BindOrNone<Destroy, Messenger>, METH_VARARGS, nullptr},
    {"RefreshGuildMember", BindOrNone<RefreshGuildMember, Messenger>, METH_VARARGS, nullptr},
    {"SetMessengerHandler", BindOrNone<SetMessengerHandler, Messenger>, METH_VARARGS, nullptr},
    {"IsBlockByName", BindOrNone<IsBlockByName, Messenger>, METH_VARARGS, nullptr},
    {"RemoveBlock", BindOrNone<RemoveBlock, Messenger>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "messenger", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* initmessenger()
{
    return PyModule_Create(&s_module);
}
