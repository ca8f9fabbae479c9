#pragma once

#include "base/Singleton.h"
#include "script/PythonUtils.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

// The three name lists of the messenger window: friends, the members of the player's guild with
// their online state, and blocked names. The network receivers change them as the server
// reports; every change is passed on at once to the registered messenger handler (the
// messenger window), which keeps its own display lists. One instance, owned by the
// application; main thread only.
//
// The handler is held with a reference, so that a window collected while registered cannot
// leave a dangling pointer; it is released when another handler (or None) is registered and by
// ReleaseScriptObjects before the interpreter ends.
class CPythonMessenger : public CSingleton<CPythonMessenger>
{
public:
    enum EMessengerGroupIndex
    {
        MESSENGER_GROUP_INDEX_FRIEND,
        MESSENGER_GROUP_INDEX_GUILD,
        MESSENGER_GROUP_INDEX_BLOCK,
    };

    CPythonMessenger() = default;
    ~CPythonMessenger() override;

    void OnFriendLogin(const char* name);
    void OnFriendLogout(const char* name);
    // The handler hears of the removal even when the name was no friend.
    void RemoveFriend(const char* name);
    void OnBlockLogin(const char* name);
    void OnBlockLogout(const char* name);
    void RemoveBlock(const char* name);

    void LoginGuildMember(const char* name);
    void LogoutGuildMember(const char* name);
    // A name that is not listed yet joins as offline; a listed one is left as it is.
    void AppendGuildMember(const char* name);
    void RemoveGuildMember(const char* name);
    void RemoveAllGuildMember();
    // Tells the handler every guild member's state again, in name order.
    void RefreshGuildMember();

    // Empties the three lists without telling the handler; the handler stays registered.
    void Destroy();

    bool IsFriendByName(const char* name) const;
    bool IsBlockByName(const char* name) const;
    bool IsGuildMemberOnline(const char* name) const;

    // None or null unregisters.
    void SetMessengerHandler(PyObject* handler);
    PyObject* GetMessengerHandler() const { return m_handler; }
    void ReleaseScriptObjects();

private:
    void CallHandler(const char* method, int group, const char* name);
    void CallHandler(const char* method, PyObject* args);

    std::set<std::string> m_friends;
    std::map<std::string, uint8_t> m_guildMembers;
    std::set<std::string> m_blocks;
    PyObject* m_handler = nullptr;
};
