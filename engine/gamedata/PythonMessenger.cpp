/*
 * Keeps name sets for friends and blocked names and a name-to-online map for guild members, and
 * mirrors each single change to a script handler. The methods that report a change first update
 * the container and then go through CallHandler, so a handler that queries back sees the new
 * state. Without a handler the containers are still kept, and the call is dropped. Script errors
 * while building arguments are cleared here and do not reach the caller.
 */
#include "gamedata/PythonMessenger.h"

#include <utility>
#include <vector>

namespace
{
std::string Name(const char* name)
{
    // A std::string must not be built from a null pointer, so null is treated as the empty name.
    return name ? name : "";
}
} // namespace

CPythonMessenger::~CPythonMessenger()
{
    ReleaseScriptObjects();
}

// Takes over the reference to args: with no handler it is released here, otherwise it goes on to
// PyCallObjectMethodVoid. Callers must not use args afterwards.
void CPythonMessenger::CallHandler(const char* method, PyObject* args)
{
    if (!m_handler)
    {
        Py_XDECREF(args);
        return;
    }
    // The handler may unregister itself while it is called: it is kept alive for the call.
    PyObject* handler = m_handler;
    Py_INCREF(handler);
    PyCallObjectMethodVoid(handler, method, args);
    Py_DECREF(handler);
}

void CPythonMessenger::CallHandler(const char* method, int group, const char* name)
{
    if (!m_handler)
        return;
    PyObject* text = Py_BuildText(Name(name));
    // The N format hands the reference to text over to the tuple, so text is not released
    // separately.
    PyObject* args = text ? Py_BuildValue("(iN)", group, text) : nullptr;
    if (!args)
    {
        // The message is dropped, and the pending error is cleared so that it does not surface in
        // a later, unrelated Python call.
        PyErr_Clear();
        return;
    }
    CallHandler(method, args);
}

void CPythonMessenger::OnFriendLogin(const char* name)
{
    m_friends.insert(Name(name));
    CallHandler("OnLogin", MESSENGER_GROUP_INDEX_FRIEND, name);
}

void CPythonMessenger::OnFriendLogout(const char* name)
{
    // An offline friend is still a friend: the set records membership only, so logout inserts the
    // name just as login does.
    m_friends.insert(Name(name));
    CallHandler("OnLogout", MESSENGER_GROUP_INDEX_FRIEND, name);
}

void CPythonMessenger::RemoveFriend(const char* name)
{
    m_friends.erase(Name(name));
    CallHandler("OnRemoveList", MESSENGER_GROUP_INDEX_FRIEND, name);
}

void CPythonMessenger::OnBlockLogin(const char* name)
{
    m_blocks.insert(Name(name));
    CallHandler("OnLogin", MESSENGER_GROUP_INDEX_BLOCK, name);
}

void CPythonMessenger::OnBlockLogout(const char* name)
{
    m_blocks.insert(Name(name));
    CallHandler("OnLogout", MESSENGER_GROUP_INDEX_BLOCK, name);
}

void CPythonMessenger::RemoveBlock(const char* name)
{
    m_blocks.erase(Name(name));
    CallHandler("OnRemoveList", MESSENGER_GROUP_INDEX_BLOCK, name);
}

void CPythonMessenger::LoginGuildMember(const char* name)
{
    m_guildMembers[Name(name)] = 1;
    CallHandler("OnLogin", MESSENGER_GROUP_INDEX_GUILD, name);
}

void CPythonMessenger::LogoutGuildMember(const char* name)
{
    // The value is 1 for online and 0 for offline; an offline member keeps its entry.
    m_guildMembers[Name(name)] = 0;
    CallHandler("OnLogout", MESSENGER_GROUP_INDEX_GUILD, name);
}

void CPythonMessenger::AppendGuildMember(const char* name)
{
    if (m_guildMembers.count(Name(name)) == 0)
        LogoutGuildMember(name);
}

void CPythonMessenger::RemoveGuildMember(const char* name)
{
    m_guildMembers.erase(Name(name));
    CallHandler("OnRemoveList", MESSENGER_GROUP_INDEX_GUILD, name);
}

void CPythonMessenger::RemoveAllGuildMember()
{
    m_guildMembers.clear();
    if (!m_handler)
        return;
    PyObject* args = Py_BuildValue("(i)", int(MESSENGER_GROUP_INDEX_GUILD));
    if (!args)
    {
        PyErr_Clear();
        return;
    }
    CallHandler("OnRemoveAllList", args);
}

void CPythonMessenger::RefreshGuildMember()
{
    // The handler may change the lists while it is called: the members are taken first.
    const std::vector<std::pair<std::string, uint8_t>> members(m_guildMembers.begin(), m_guildMembers.end());
    for (const auto& [name, online] : members)
        CallHandler(online == 1 ? "OnLogin" : "OnLogout", MESSENGER_GROUP_INDEX_GUILD, name.c_str());
}

void CPythonMessenger::Destroy()
{
    m_friends.clear();
    m_guildMembers.clear();
    m_blocks.clear();
}

bool CPythonMessenger::IsFriendByName(const char* name) const
{
    return m_friends.count(Name(name)) != 0;
}

bool CPythonMessenger::IsBlockByName(const char* name) const
{
    return m_blocks.count(Name(name)) != 0;
}

bool CPythonMessenger::IsGuildMemberOnline(const char* name) const
{
    const auto found = m_guildMembers.find(Name(name));
    return found != m_guildMembers.end() && found->second == 1;
}

void CPythonMessenger::SetMessengerHandler(PyObject* handler)
{
    if (handler == Py_None)
        handler = nullptr;
    // The new reference is taken before the old one is dropped, so registering the same handler
    // again cannot destroy it. The member is switched before the release, because that release may
    // run Python code that comes back here.
    Py_XINCREF(handler);
    PyObject* previous = std::exchange(m_handler, handler);
    Py_XDECREF(previous);
}

void CPythonMessenger::ReleaseScriptObjects()
{
    PyObject* previous = std::exchange(m_handler, nullptr);
    // Once the interpreter has ended, its objects went with it.
    if (previous && Py_IsInitialized())
        Py_DECREF(previous);
}
