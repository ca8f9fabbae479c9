/*
 * Drives the messenger from both sides: the C++ calls on m_messenger stand for notices from the
 * engine, and Python lines call the messenger module as a script window would. A recording handler
 * collects the calls the messenger makes back into Python, so each test can compare them as one
 * printed list. Lists and handler live in the same messenger, which is why the tests also cover a
 * handler that fails, is dropped by the script, or changes the lists during its own call. Every
 * handler registered by a test has to be released before the fixture is torn down.
 */
#include "ScriptModuleTest.h"

#include "gamedata/PythonMessenger.h"

namespace
{
// The messenger lists with a script handler that records every call it gets.
class MessengerModuleTest : public CScriptModuleTest
{
protected:
    void SetUp() override
    {
        CScriptModuleTest::SetUp();
        ImportModule("messenger");
        Run("class _Recorder:\n"
            "    def __init__(self):\n"
            "        self.calls = []\n"
            "    def OnLogin(self, group, name):\n"
            "        self.calls.append(('OnLogin', group, name))\n"
            "    def OnLogout(self, group, name):\n"
            "        self.calls.append(('OnLogout', group, name))\n"
            "    def OnRemoveList(self, group, name):\n"
            "        self.calls.append(('OnRemoveList', group, name))\n"
            "    def OnRemoveAllList(self, *args):\n"
            "        self.calls.append(('OnRemoveAllList',) + args)\n"
            "_handler = _Recorder()\n"
            "messenger.SetMessengerHandler(_handler)");
    }

    void TearDown() override
    {
        // The messenger is a member, so it is destroyed only after TearDown has returned. Its
        // reference to the Python handler is therefore given up here, ahead of the base teardown.
        m_messenger.ReleaseScriptObjects();
        Run("_handler = None");
        CScriptModuleTest::TearDown();
    }

    // The calls so far, then forgotten.
    std::string Calls()
    {
        // The list is printed before it is replaced, so an expectation sees only what was recorded
        // since the previous Calls().
        const std::string calls = Repr("_handler.calls");
        Run("_handler.calls = []");
        return calls;
    }

    CPythonMessenger m_messenger;
};
} // namespace

TEST_F(MessengerModuleTest, FriendsAreKeptOnceAndEveryNoticeIsPassedOn)
{
    m_messenger.OnFriendLogin("Kara");
    m_messenger.OnFriendLogin("Kara");
    m_messenger.OnFriendLogout("Bora");
    // Friends are reported as group 0; the tests below show guild members as 1 and blocked names
    // as 2. The second login of Kara is reported again although she is already listed.
    EXPECT_EQ(Calls(), "[('OnLogin', 0, 'Kara'), ('OnLogin', 0, 'Kara'), ('OnLogout', 0, 'Bora')]");
    EXPECT_EQ(Repr("messenger.IsFriendByName('Kara'), messenger.IsFriendByName('Ayla')"), "(1, 0)");

    Run("messenger.RemoveFriend('Kara')");
    Run("messenger.RemoveFriend('Ayla')");
    // Ayla was never a friend, yet her removal is reported too: the notice does not depend on the
    // name being found.
    EXPECT_EQ(Calls(), "[('OnRemoveList', 0, 'Kara'), ('OnRemoveList', 0, 'Ayla')]");
    EXPECT_EQ(Repr("messenger.IsFriendByName('Kara')"), "0");
}

TEST_F(MessengerModuleTest, BlockedNames)
{
    m_messenger.OnBlockLogin("Troll");
    m_messenger.OnBlockLogout("Spam");
    // Spam was only ever reported as logged out, and that alone is enough to put the name on the
    // block list.
    EXPECT_EQ(Repr("messenger.IsBlockByName('Troll'), messenger.IsBlockByName('Spam')"), "(1, 1)");
    Run("messenger.RemoveBlock('Troll')");
    EXPECT_EQ(Calls(), "[('OnLogin', 2, 'Troll'), ('OnLogout', 2, 'Spam'), ('OnRemoveList', 2, 'Troll')]");
    EXPECT_EQ(Repr("messenger.IsBlockByName('Troll')"), "0");
}

TEST_F(MessengerModuleTest, GuildMembers)
{
    m_messenger.LoginGuildMember("b");
    m_messenger.AppendGuildMember("a");
    m_messenger.AppendGuildMember("b");
    // Appending the unknown "a" lists it as logged out, while appending "b" neither reports nor
    // changes its logged-in state.
    EXPECT_EQ(Calls(), "[('OnLogin', 1, 'b'), ('OnLogout', 1, 'a')]") << "an append of a listed member is silent";

    Run("messenger.RefreshGuildMember()");
    // A refresh replays the whole list with the state held for each name. Here "a" comes first
    // although "b" was entered first, so the order is not the order of entry.
    EXPECT_EQ(Calls(), "[('OnLogout', 1, 'a'), ('OnLogin', 1, 'b')]");

    m_messenger.RemoveGuildMember("a");
    m_messenger.RemoveGuildMember("z");
    m_messenger.RemoveAllGuildMember();
    // Removing all members makes one call that carries only the group, not one call for each name.
    EXPECT_EQ(Calls(), "[('OnRemoveList', 1, 'a'), ('OnRemoveList', 1, 'z'), ('OnRemoveAllList', 1)]");
    Run("messenger.RefreshGuildMember()");
    EXPECT_EQ(Calls(), "[]");
}

TEST_F(MessengerModuleTest, DestroyEmptiesTheListsSilently)
{
    m_messenger.OnFriendLogin("Kara");
    // Throws away the record of Kara's login, so the empty list expected below speaks for
    // Destroy() alone.
    Calls();
    Run("messenger.Destroy()");
    EXPECT_EQ(Repr("messenger.IsFriendByName('Kara')"), "0");
    EXPECT_EQ(Calls(), "[]");
    m_messenger.OnFriendLogin("Bora");
    EXPECT_EQ(Calls(), "[('OnLogin', 0, 'Bora')]") << "the handler stays registered";
}

TEST_F(MessengerModuleTest, HandlersMissingMethodsOrRaisingAreSkipped)
{
    // This handler has no OnLogin at all, and its OnLogout raises, so the two notices below fail
    // in different ways.
    Run("class _Partial:\n"
        "    def __init__(self):\n"
        "        self.calls = []\n"
        "    def OnLogout(self, group, name):\n"
        "        raise ValueError('broken window')\n"
        "_partial = _Partial()\n"
        "messenger.SetMessengerHandler(_partial)");
    m_messenger.OnFriendLogin("Kara");
    m_messenger.OnFriendLogout("Bora");
    // Both names are listed all the same: a failing handler does not stop the messenger from
    // keeping its own state.
    EXPECT_EQ(Repr("messenger.IsFriendByName('Kara'), messenger.IsFriendByName('Bora')"), "(1, 1)");
    EXPECT_EQ(Repr("_partial.calls"), "[]");
}

TEST_F(MessengerModuleTest, TheHandlerIsHeldAndNoneUnregistersIt)
{
    // The window is dropped by the script while registered: the messenger still reaches it.
    Run("messenger.SetMessengerHandler(_Recorder())");
    m_messenger.OnFriendLogin("Kara");
    // Wrapping the call in type() shows that it answers Python's None while it takes the handler
    // away.
    EXPECT_EQ(Repr("type(messenger.SetMessengerHandler(None))"), "<class 'NoneType'>");
    m_messenger.OnFriendLogin("Bora");
    EXPECT_EQ(m_messenger.GetMessengerHandler(), nullptr);
    EXPECT_EQ(Repr("messenger.IsFriendByName('Bora')"), "1");
}

TEST_F(MessengerModuleTest, AHandlerMayUnregisterOrEmptyTheListsWhileCalled)
{
    // The handler empties the lists and unregisters itself from inside OnLogin, so the messenger
    // loses its reference while the handler's method is still running.
    Run("class _Leaver:\n"
        "    def OnLogin(self, group, name):\n"
        "        messenger.Destroy()\n"
        "        messenger.SetMessengerHandler(None)\n"
        "messenger.SetMessengerHandler(_Leaver())");
    m_messenger.LoginGuildMember("a");
    Run("messenger.SetMessengerHandler(_Leaver())");
    m_messenger.LoginGuildMember("a");
    // The handler went away during the login of "a", so "b" is entered without one and stays
    // listed for the refresh below.
    m_messenger.LoginGuildMember("b");
    Run("messenger.SetMessengerHandler(_Leaver())");
    // The refresh reports "b", and the handler empties the list while the refresh is still at work
    // on it. The null handler expected below shows that the call did take place.
    Run("messenger.RefreshGuildMember()");
    EXPECT_EQ(m_messenger.GetMessengerHandler(), nullptr);
}

TEST_F(MessengerModuleTest, BadArgumentsAnswerNone)
{
    // Wrong types and missing arguments are answered with None instead of an exception; a raised
    // error would make Repr give "<error>".
    EXPECT_EQ(Repr("messenger.IsFriendByName(3), messenger.RemoveFriend(), messenger.SetMessengerHandler(), "
                   "messenger.IsBlockByName(None)"),
              "(None, None, None, None)");
}
