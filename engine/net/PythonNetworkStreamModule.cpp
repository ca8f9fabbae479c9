// The net script module: the scripts' door to the game connection and the account connector.
// Every function is a small typed function bound with the shared binder: its arguments are read
// first (wrong arguments give None with nothing done), then the connection or connector it
// works on is found (a missing one raises RuntimeError).
#include "net/PythonNetworkStream.h"
#include "base/LogFile.h"
#include "gamedata/PythonGuild.h"
#include "net/AccountConnector.h"
#include "net/NetModules.h"
#include "net/RequestPacket.h"
#include "script/ScriptArguments.h"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace
{
using scriptbind::BindExact;
using scriptbind::BindOrNone;
using scriptbind::NoneOnBadArgument;
using scriptbind::TArgs;
using scriptbind::TObject;
using NetStream = CPythonNetworkStream;

// Commands wait here in the order they were preserved. The queue belongs to the module and not to
// a connection, so scripts can fill and read it while no connection object exists.
std::deque<std::string> g_preservedServerCommands;
// One text shared by all scripts: SetServerInfo replaces it whole, and GetServerInfo gives an
// empty text until the first set.
std::string g_serverInfo;

// The table passes this function to the binder as the finder of the NetStream parameter. The bound
// functions therefore take a reference and make no null check of their own.
NetStream* Net()
{
    return scriptbind::Require<NetStream>("the game connection");
}

// The same kind of finder for the account connector. A function that needs both objects, such as
// SetLoginInfo, lists Net and Account in the order of its parameters.
CAccountConnector* Account()
{
    return scriptbind::Require<CAccountConnector>("the account connector");
}

// A login text read from the script; wiped when the call is done, whatever happened.
struct TSecret
{
    // Declaring the copy members below keeps the compiler from adding move members, so even a
    // temporary is copied. A move would usually leave the source with length zero, and the fill in
    // the destructor covers only the current length of the text.
    std::string text;
    TSecret() = default;
    TSecret(const TSecret&) = default;
    TSecret& operator=(const TSecret&) = default;
    ~TSecret() { std::fill(text.begin(), text.end(), '\0'); }
};

// This overload makes TSecret usable as a parameter type of a bound function, as in SetLoginInfo
// and SendLoginPacket. The text is read straight into the member that the destructor overwrites,
// so no ordinary string holds it on the way. A false result means the argument could not be read
// as a string.
bool ReadArgument(PyObject* args, int pos, TSecret* out)
{
    return PyTuple_GetString(args, pos, &out->text);
}

// A getter of the game connection returning an unsigned 32-bit value.
template <uint32_t (NetStream::*Get)() const>
uint32_t GetUnsigned(NetStream& net)
{
    // The getter is a template argument and not a runtime value, so each getter yields its own
    // plain function, which the binder can in turn take as a template argument. The sender
    // templates below work the same way.
    return (net.*Get)();
}

// A sender taking one integer; what it answers is not the script's.
template <typename T, bool (NetStream::*Send)(T)>
void SendInteger(NetStream& net, int value)
{
    (net.*Send)(static_cast<T>(value));
}

// A sender taking no argument.
template <bool (NetStream::*Send)()>
void SendNothing(NetStream& net)
{
    (net.*Send)();
}

// A chat command sent as plain chat.
template <const char* Command>
void SendChatCommand(NetStream& net)
{
    // Type 0 is also what SendChatPacket uses when a script leaves out the type, so these commands
    // go out just like text sent with that default.
    net.SendChatPacket(Command, 0);
}

// The commands are named arrays because a string literal cannot be a template argument;
// SendChatCommand needs an object with a fixed address.
constexpr char kLogOutCommand[] = "/logout";
// The script function ExitGame sends this command, while ExitApplication sends /quit and
// LogOutGame sends /logout. Go by the table, since the script names do not match the command
// texts.
constexpr char kPhaseSelectCommand[] = "/phase_select";
constexpr char kQuitCommand[] = "/quit";

// Accepted for the scripts that call them; the server has no use for them.
void Ignore() {}

int GetBettingGuildWarValue(NetStream& net, const std::string& key)
{
    // The pointer from c_str() is valid only as long as the key argument lives, that is, for the
    // length of this call. The same holds for the other text arguments passed on in this way.
    return net.GetBettingGuildWarValue(key.c_str());
}

void EnableChatInsultFilter(NetStream& net, int flag)
{
    // Scripts pass an integer and not a bool: 0 turns the filter off and every other value,
    // negative ones included, turns it on.
    net.EnableChatInsultFilter(flag != 0);
}

void SetServerInfo(const std::string& text)
{
    g_serverInfo = text;
}

// Returns a copy, so a later SetServerInfo does not change a text that a script has already
// received.
std::string GetServerInfo()
{
    return g_serverInfo;
}

void PreserveServerCommand(const std::string& text)
{
    // Added at the back, while GetPreservedServerCommand takes from the front, so commands come
    // out oldest first. Equal commands are kept as separate entries, and nothing here limits the
    // number waiting.
    g_preservedServerCommands.push_back(text);
}

std::string GetPreservedServerCommand()
{
    // An empty queue answers with an empty text and raises no error, so a script can read in a
    // loop until it gets one. A preserved empty command looks just the same to that loop.
    if (g_preservedServerCommands.empty())
        return "";
    // The copy must be made before pop_front, which destroys the front element; a reference to it
    // would then dangle. Each read removes its command, so two scripts reading the queue share the
    // commands between them.
    const std::string command = g_preservedServerCommands.front();
    g_preservedServerCommands.pop_front();
    return command;
}

void StartGame(NetStream& net)
{
    net.StartGame();
}

int IsTest()
{
    // A fixed answer that needs no connection, so it works before the connection object exists.
    return 0;
}

void SetMarkServer(NetStream& net, const std::string& host, int port)
{
    net.SetMarkServer(host.c_str(), port);
}

bool IsChatInsultIn(NetStream& net, const std::string& text)
{
    // This check obeys the switch set by EnableChatInsultFilter: while the filter is off, the
    // answer is false whatever the text holds.
    return net.IsChatInsultIn(text.c_str());
}

bool IsInsultIn(NetStream& net, const std::string& text)
{
    // This check ignores the chat filter switch and asks the insult checker every time. Use it for
    // texts that must be checked even when the player has turned off chat filtering.
    return net.IsInsultIn(text.c_str());
}

bool LoadInsultList(NetStream& net, const std::string& fileName)
{
    return net.LoadInsultList(fileName.c_str());
}

int UploadMark(NetStream& net, const std::string& fileName)
{
    // The result is a number for the scripts to compare with the module's ERROR_ constants. 0
    // means that the upload went through and the mark manager already has a mark id for the guild;
    // 7 means that the upload went through but the id was not found. The plain value 1, for
    // unknown failures, has no constant of its own.
    return net.UploadMark(fileName.c_str());
}

int UploadSymbol(NetStream& net, const std::string& fileName)
{
    // Uses the same numbers as UploadMark, but only 0 to 5 can occur: the two reconnect codes come
    // from the guild and mark checks, which belong to the mark upload alone.
    return net.UploadSymbol(fileName.c_str());
}

int64_t GetAccountCharacterSlotDataInteger(NetStream& net, int slot, int field)
{
    // Slot and field go on as the script gave them. The result is 64 bits wide, so a value above
    // the 32-bit range reaches the script whole.
    return net.GetAccountCharacterSlotDataInteger(slot, field);
}

std::string GetAccountCharacterSlotDataString(NetStream& net, int slot, int field)
{
    // The text counterpart of GetAccountCharacterSlotDataInteger. The caller has to know which of
    // the two fits a field, since nothing at this level chooses between them.
    return net.GetAccountCharacterSlotDataString(slot, field);
}

std::string GetFieldMusicFileName(NetStream& net)
{
    return net.GetFieldMusicFileName();
}

float GetFieldMusicVolume(NetStream& net)
{
    return net.GetFieldMusicVolume();
}

void ToggleGameDebugInfo(NetStream& net)
{
    // While no game window is registered the pointer is null and the call does nothing. The method
    // is looked up by name on the script object, so renaming ToggleDebugInfo in the scripts breaks
    // this call without a build error.
    if (PyObject* window = net.GetPhaseWindow(NetStream::PHASE_WINDOW_GAME))
        PyCallObjectMethodVoid(window, "ToggleDebugInfo", Py_BuildValue("()"));
}

void SendDungeonDropInfoLoad(NetStream& net, int value)
{
    // The test has to come before the cast: -1 would turn into 4294967295 and be sent as a real
    // value. Zero is dropped as well, and the script gets None in either case.
    if (value > 0)
        net.SendDungeonDropInfoLoad(static_cast<uint32_t>(value));
}

void SendSkillChooseInfo(NetStream& net, scriptbind::TStrictInt choice)
{
    // Zero is a valid choice here, unlike in SendDungeonDropInfoLoad. A negative integer is
    // dropped silently, whereas an argument of the wrong type raises an error through the
    // Py_BadArgument binding.
    if (choice.value >= 0)
        net.SendSkillChooseInfo(static_cast<uint32_t>(choice.value));
}

void SetLoginInfo(NetStream& net, CAccountConnector& account, const std::string& id, const TSecret& password,
                  const TSecret& text3, const TSecret& text4)
{
    // The connection and the connector receive the same four texts, so the two cannot end up with
    // different login values. Both objects are found before this body runs, so if one is missing
    // neither is changed. The pointers refer to arguments that are destroyed after the call.
    net.SetLoginInfo(id.c_str(), password.text.c_str(), text3.text.c_str(), text4.text.c_str());
    account.SetLoginInfo(id.c_str(), password.text.c_str(), text3.text.c_str(), text4.text.c_str());
}

void SetPhaseWindow(NetStream& net, int index, TObject window)
{
    // The index is meant to be one of the module's PHASE_WINDOW_ constants. ToggleGameDebugInfo
    // later fetches the window registered under PHASE_WINDOW_GAME, so it depends on this call.
    net.SetPhaseWindow(index, window.object);
}

void ClearPhaseWindow(NetStream& net, int index, TObject window)
{
    // The caller names the window as well as the index, so a script must still hold the object it
    // wants to clear.
    net.ClearPhaseWindow(index, window.object);
}

void SetServerCommandParserWindow(NetStream& net, TObject window)
{
    net.SetServerCommandParserWindow(window.object);
}

void SetAccountConnectorHandler(CAccountConnector& account, TObject handler)
{
    account.SetHandler(handler.object);
}

void SetHandler(NetStream& net, TObject handler)
{
    net.SetHandler(handler.object);
}

void SetTCPRecvBufferSize(NetStream& net, int size)
{
    // Smaller sizes, zero and negative ones included, are raised to the minimum, so a script can
    // enlarge the receive buffer but not shrink it below that. The explicit int makes both sides
    // of the comparison the same type.
    net.SetRecvBufferSize(std::max<int>(size, NetStream::RECV_BUFFER_MIN_SIZE));
}

void SetTCPSendBufferSize(NetStream& net, int size)
{
    // The send size is passed on as given; unlike the receive size, it has no lower limit at this
    // level.
    net.SetSendBufferSize(size);
}

void DirectEnter(NetStream& net, int slot)
{
    net.DirectEnter(slot);
}

void ConnectTCP(NetStream& net, const std::string& host, int port)
{
    net.ConnectToServer(host.c_str(), port);
}

void ConnectToAccountServer(CAccountConnector& account, const std::string& host, int port,
                            const std::string& accountHost, int accountPort)
{
    // Two address and port pairs go on in the order the script gave them. Their types match, so
    // swapping the pairs would still compile; keep the order in step with
    // CAccountConnector::Connect.
    account.Connect(host.c_str(), port, accountHost.c_str(), accountPort);
}

void SendLoginPacket(NetStream& net, const std::string& id, const TSecret& password)
{
    // Only the password is a TSecret, which overwrites its characters when the call ends. The id
    // is an ordinary string.
    net.SendLoginPacket(id.c_str(), password.text.c_str());
}

void SendChangeNamePacket(NetStream& net, int slot, const std::string& name)
{
    net.SendChangeNamePacket(static_cast<uint32_t>(slot), name.c_str());
}

void SendCreateCharacterPacket(NetStream& net, int slot, const std::string& name, int race, int shape, int value1,
                               int value2, int value3, int value4)
{
    // Apart from the name, all of these are plain integers, so the compiler cannot catch a changed
    // order. The script's arguments, this list and the connection's method have to agree.
    net.SendCreateCharacterPacket(slot, name.c_str(), race, shape, value1, value2, value3, value4);
}

void SendDestroyCharacterPacket(NetStream& net, int slot, const std::string& code)
{
    net.SendDestroyCharacterPacket(static_cast<uint32_t>(slot), code.c_str());
}

// (vid, cell, count) or (vid, window, cell, count).
void SendGiveItemPacket(NetStream& net, int vid, int second, int third, std::optional<int> fourth)
{
    // In the three-argument form window_type is never assigned and keeps the default that TItemPos
    // gives it.
    TItemPos item;
    int cell = second;
    int count = third;
    // The fourth argument shifts the meaning of the two before it. (vid, 5, 10) gives 10 pieces
    // from cell 5, while (vid, 1, 5, 10) gives 10 pieces from cell 5 of window type 1.
    if (fourth)
    {
        item.window_type = static_cast<uint8_t>(second);
        cell = third;
        count = *fourth;
    }
    // Set after the branch because only then is it known which argument holds the cell. The field
    // is 16 bits wide, so cells from 0 to 65535 keep their value.
    item.cell = static_cast<uint16_t>(cell);
    net.SendGiveItemPacket(static_cast<uint32_t>(vid), item, static_cast<uint32_t>(count));
}

void SetOfflinePhase(NetStream& net)
{
    // Changes the phase only and does not ask for the connection to be closed. Disconnect makes
    // this same call and then closes.
    net.SetOffLinePhase();
}

void Disconnect(NetStream& net)
{
    // The offline phase is set first, so the stream is already in it when Disconnect runs.
    net.SetOffLinePhase();
    net.Disconnect();
}

bool IsConnect(NetStream& net)
{
    return net.IsOnline();
}

void SendChatPacket(NetStream& net, const std::string& text, std::optional<int> type)
{
    // A missing type becomes 0, the same type the built-in chat commands use. The type is sent as
    // one byte, so only 0 to 255 keep their value.
    net.SendChatPacket(text.c_str(), static_cast<uint8_t>(type.value_or(0)));
}

void SendEmoticon(NetStream& net, int index)
{
    net.SendEmoticon(index);
}

void SendWhisperPacket(NetStream& net, const std::string& name, const std::string& text)
{
    net.SendWhisperPacket(name.c_str(), text.c_str());
}

// Removing an item from a trade is never sent; the position is still checked.
void SendExchangeItemDelPacket(int) {}

void SendExchangeItemAddPacket(NetStream& net, int window, int cell, int displayPos)
{
    TItemPos item;
    // The script must name the window here; there is no short form that assumes the inventory. The
    // window type is cut to one byte and the cell to two, while displayPos goes on as a full
    // integer.
    item.window_type = static_cast<uint8_t>(window);
    item.cell = static_cast<uint16_t>(cell);
    net.SendExchangeItemAddPacket(item, displayPos);
}

void SendExchangeElkAddPacket(NetStream& net, long long amount)
{
    // The amount is read as a 64-bit integer, so sums beyond the 32-bit range, such as 5000000000,
    // arrive whole.
    net.SendExchangeElkAddPacket(static_cast<uint64_t>(amount));
}

void RegisterEmoticonString(NetStream& net, const std::string& text)
{
    net.RegisterEmoticonString(text.c_str());
}

// Safebox money requests: the amount is checked and nothing is sent.
void ReadOneIntegerAndIgnore(long long) {}

void SendRefinePacket(NetStream& net, int cell, int type, std::optional<int> third)
{
    // Each of the three values travels as one byte, so only 0 to 255 keep their value. Leaving out
    // the last argument sends 0, the same as passing 0.
    net.SendRefinePacket(static_cast<uint8_t>(cell), static_cast<uint8_t>(type),
                         static_cast<uint8_t>(third.value_or(0)));
}

void SetEmpireLanguageMode(NetStream& net, int flag)
{
    // As with the chat filter, 0 means off and any other integer means on.
    net.SetEmpireLanguageMode(flag != 0);
}

void SendBulkWhisperPacket(NetStream& net, const std::string& text)
{
    net.SendBulkWhisperPacket(text.c_str());
}

// --- Item, safebox, mall and shop requests ------------------------------------------------------

// The integers of an argument tuple of count (a listed) size; false for another size or a
// non-integer.
bool ReadIntegers(TArgs args, std::initializer_list<int> sizes, std::vector<int>* values)
{
    // The functions that take TArgs get the raw tuple and check it here, in their own body. By
    // then the connection has already been found, so a missing connection is noticed before a
    // wrong argument, the reverse of the typed functions.
    const Py_ssize_t count = PyTuple_Size(args.tuple);
    // The size is checked before any element is read, and the callers rely on it when they index
    // the vector. No caller lists 0 as a size, so v[0] exists after a true result.
    if (std::find(sizes.begin(), sizes.end(), static_cast<int>(count)) == sizes.end())
        return false;
    // Sizing the vector first gives each element an address that PyTuple_GetInteger can write to.
    values->assign(static_cast<std::size_t>(count), 0);
    // Stops at the first element that is not an integer. The vector then holds a mix of read
    // values and zeros, so callers must not use it after a false result.
    for (Py_ssize_t i = 0; i < count; ++i)
        if (!PyTuple_GetInteger(args.tuple, static_cast<int>(i), &(*values)[static_cast<std::size_t>(i)]))
            return false;
    return true;
}

TItemPos Position(int window, int cell)
{
    // The window comes first and the cell second, cut to 8 and 16 bits. Position(1, 70000)
    // therefore gives cell 4464, which is 70000 less 65536.
    return TItemPos{static_cast<uint8_t>(window), static_cast<uint16_t>(cell)};
}

// (cell) or (window type, cell).
std::optional<TItemPos> OnePosition(TArgs args)
{
    std::vector<int> v;
    if (!ReadIntegers(args, {1, 2}, &v))
        return std::nullopt;
    // The number of arguments decides what the first one means: (7) is cell 7 of the inventory,
    // while (3, 7) is cell 7 of window type 3.
    return v.size() == 1 ? Position(INVENTORY, v[0]) : Position(v[0], v[1]);
}

void SendItemUsePacket(NetStream& net, TArgs args)
{
    // An empty result means a wrong argument count or type. Nothing is sent then, and since the
    // function returns nothing, the script cannot tell this from a request that was sent.
    if (const std::optional<TItemPos> pos = OnePosition(args))
        net.SendItemUsePacket(*pos);
}

void SendInstantChestOpenPacket(NetStream& net, TArgs args)
{
    // Takes the same two argument forms as SendItemUsePacket, because both read them through
    // OnePosition.
    if (const std::optional<TItemPos> pos = OnePosition(args))
        net.SendInstantChestOpenPacket(*pos);
}

// (cell, cell) or (window type, cell, window type, cell).
void SendItemUseToItemPacket(NetStream& net, TArgs args)
{
    std::vector<int> v;
    if (!ReadIntegers(args, {2, 4}, &v))
        return;
    // The item used comes first and the item it is used on second. (3, 8) uses inventory cell 3 on
    // inventory cell 8; (1, 3, 2, 8) uses cell 3 of window type 1 on cell 8 of window type 2. A
    // form with only one window type does not exist, and three arguments are refused.
    if (v.size() == 2)
        net.SendItemUseToItemPacket(Position(INVENTORY, v[0]), Position(INVENTORY, v[1]));
    else
        net.SendItemUseToItemPacket(Position(v[0], v[1]), Position(v[2], v[3]));
}

// (cell, cell, count) or (window type, cell, window type, cell, count).
void SendItemMovePacket(NetStream& net, TArgs args)
{
    std::vector<int> v;
    if (!ReadIntegers(args, {3, 5}, &v))
        return;
    // Source, target and count keep this order in both forms, with the count last. (3, 8, 5) moves
    // 5 pieces from inventory cell 3 to cell 8; (1, 3, 2, 8, 5) does so from window type 1 to
    // window type 2.
    if (v.size() == 3)
        net.SendItemMovePacket(Position(INVENTORY, v[0]), Position(INVENTORY, v[1]), static_cast<uint32_t>(v[2]));
    else
        net.SendItemMovePacket(Position(v[0], v[1]), Position(v[2], v[3]), static_cast<uint32_t>(v[4]));
}

void SendItemPickUpPacket(NetStream& net, int vid)
{
    net.SendItemPickUpPacket(static_cast<uint32_t>(vid));
}

// (cell[, window type]).
void SendItemDestroyPacket(NetStream& net, int cell, std::optional<int> window)
{
    // The cell comes first and the optional window second, the reverse of the (window type, cell)
    // order read by OnePosition. Position takes the window first, so the two are swapped here.
    net.SendItemDestroyPacket(Position(window.value_or(INVENTORY), cell));
}

void SendItemSellPacket(NetStream& net, int cell, std::optional<int> window)
{
    // Uses the same cell-first order as SendItemDestroyPacket, and the inventory when no window is
    // given.
    net.SendItemSellPacket(Position(window.value_or(INVENTORY), cell));
}

void SendShopEndPacket(NetStream& net)
{
    net.SendShopEndPacket();
}

void SendShopBuyPacket(NetStream& net, int slot)
{
    // The shop slot travels as one byte, so only 0 to 255 keep their value.
    net.SendShopBuyPacket(static_cast<uint8_t>(slot));
}

void SendShopSellPacket(NetStream& net, int cell)
{
    // The cell is one byte here, not the 16 bits of a TItemPos, so this request reaches only cells
    // 0 to 255. It carries neither a window nor a count; SendShopSellPacketNew has both.
    net.SendShopSellPacket(static_cast<uint8_t>(cell));
}

// (window type, cell, count): the window type and the cell go as one byte each, the count as four.
void SendShopSellPacketNew(NetStream& net, int window, int cell, int count)
{
    // Although the window is named separately, the cell still has just one byte, so the range of 0
    // to 255 applies in this form as well.
    net.SendShopSellPacketNew(static_cast<uint8_t>(window), static_cast<uint8_t>(cell), static_cast<uint32_t>(count));
}

// (cell), (cell, safebox slot) or (window type, cell, safebox slot). The third byte is 1 in the
// one-argument form and for safebox slot -1 in the three-argument form.
void SendSafeboxCheckinPacket(NetStream& net, TArgs args)
{
    std::vector<int> v;
    if (!ReadIntegers(args, {1, 2, 3}, &v))
        return;
    // (12) sends inventory cell 12 with slot 0 and third byte 1. (12, 4) sends the same cell with
    // slot 4 and third byte 0. (1, 12, -1) sends cell 12 of window type 1 with third byte 1, and
    // its slot goes out as 255, which is -1 cut to one byte.
    if (v.size() == 1)
        net.SendSafeboxCheckinPacket(Position(INVENTORY, v[0]), 0, 1);
    else if (v.size() == 2)
        net.SendSafeboxCheckinPacket(Position(INVENTORY, v[0]), static_cast<uint8_t>(v[1]), 0);
    else
        net.SendSafeboxCheckinPacket(Position(v[0], v[1]), static_cast<uint8_t>(v[2]), v[2] == -1 ? 1 : 0);
}

// (slot), (slot, cell) or (slot, window type, cell); the one-argument form takes the default
// item position and the third byte 1.
template <bool (NetStream::*Send)(uint8_t, TItemPos, uint8_t)>
void SendCheckout(NetStream& net, TArgs args)
{
    std::vector<int> v;
    if (!ReadIntegers(args, {1, 2, 3}, &v))
        return;
    // The safebox or mall slot is the first argument in all three forms, whereas
    // SendSafeboxCheckinPacket takes its slot last.
    const auto slot = static_cast<uint8_t>(v[0]);
    // (4) leaves the target open: default position, third byte 1. (4, 12) names inventory cell 12,
    // and (4, 1, 12) names cell 12 of window type 1, both with third byte 0. The safebox and the
    // mall share this code and differ only in the Send method given to the template.
    if (v.size() == 1)
        (net.*Send)(slot, TItemPos{}, 1);
    else if (v.size() == 2)
        (net.*Send)(slot, Position(INVENTORY, v[1]), 0);
    else
        (net.*Send)(slot, Position(v[1], v[2]), 0);
}

void SendSafeboxItemMovePacket(NetStream& net, int source, int target, int count)
{
    // Source and target are bare 16-bit numbers and not TItemPos values, so no window type is
    // involved. The count is 32 bits wide, like that of SendItemMovePacket.
    net.SendSafeboxItemMovePacket(static_cast<uint16_t>(source), static_cast<uint16_t>(target),
                                  static_cast<uint32_t>(count));
}

// --- Guild, friend list, party, quest, ranking and treasure-hunt requests ------------------------

void SendAnswerMakeGuildPacket(NetStream& net, const std::string& name)
{
    net.SendAnswerMakeGuildPacket(name.c_str());
}

void SendGuildRemoveMemberPacket(NetStream& net, const std::string& name)
{
    // Filled in by the guild's lookup; starting at null lets the check below tell whether a record
    // was really delivered.
    const CPythonGuild::SGuildMemberData* member = nullptr;
    CPythonGuild* guild = CPythonGuild::InstancePtr();
    // The order of the tests matters: the guild must exist before it is asked, and the lookup must
    // have run before member is tested. Any of the three failing means that no packet is sent.
    if (!guild || !guild->GetMemberDataPtrByName(name.c_str(), &member) || !member)
    {
        // The log line is the only sign of the failure, because the script gets None here just as
        // it does after a sent request.
        TraceError("netSendGuildRemoveMemberPacket(szKey=%s) - Can't Find Guild Member\n", name.c_str());
        return;
    }
    // The name serves only to find the member; the request itself carries the dwPID from the
    // member's record. The record therefore has to be in the guild data before a script can remove
    // someone by name.
    net.SendGuildRemoveMemberPacket(member->dwPID);
}

void SendGuildChangeGradeNamePacket(NetStream& net, int grade, const std::string& name)
{
    // The grade is sent as one byte, so it keeps its value only from 0 to 255.
    net.SendGuildChangeGradeNamePacket(static_cast<uint8_t>(grade), name.c_str());
}

void SendGuildPostCommentPacket(NetStream& net, const std::string& text)
{
    net.SendGuildPostCommentPacket(text.c_str());
}

// A sender of two integers, each cast to what its field takes.
template <typename A, typename B, bool (NetStream::*Send)(A, B)>
void SendTwoIntegers(NetStream& net, int first, int second)
{
    (net.*Send)(static_cast<A>(first), static_cast<B>(second));
}

// A sender of one 64-bit amount.
template <bool (NetStream::*Send)(int64_t)>
void SendAmount(NetStream& net, long long amount)
{
    (net.*Send)(static_cast<int64_t>(amount));
}

// A sender of one name.
template <bool (NetStream::*Send)(const char*)>
void SendName(NetStream& net, const std::string& name)
{
    (net.*Send)(name.c_str());
}

// A removal by name that then refreshes the target board of the second name.
template <bool (NetStream::*Send)(const char*, const char*)>
void SendNameAndRefresh(NetStream& net, const std::string& name, const std::string& refreshName)
{
    (net.*Send)(name.c_str(), refreshName.c_str());
}

void SendPartySetStatePacket(NetStream& net, int pid, int role, int flag)
{
    // The pid keeps 32 bits while role and flag are cut to one byte each. With three values of
    // different widths, this request does not fit the SendTwoIntegers template and has a function
    // of its own.
    net.SendPartySetStatePacket(static_cast<uint32_t>(pid), static_cast<uint8_t>(role), static_cast<uint8_t>(flag));
}

// Each treasure-hunt request differs only in its subheader, which is fixed when the table row is
// compiled. Scripts pass no values, so another request of this kind needs just a subheader
// constant and a row in s_methods.
template <uint8_t Subheader>
void SendTreasureHunt(NetStream& net)
{
    net.SendTreasureHuntPacket(Subheader);
}

void Warp(NetStream& net, int x, int y)
{
    net.Warp(x, y);
}

void SetSkillGroupFake(NetStream& net, int group)
{
    net.SetSkillGroupFake(static_cast<uint32_t>(group));
}

// The whole table, in the order the scripts' tools list it; SendPartyRemovePacket and
// SendPartyRemovePacketPID are one function.
PyMethodDef s_methods[] = {
    {"GetBettingGuildWarValue", BindOrNone<GetBettingGuildWarValue, Net>, METH_VARARGS, nullptr},
    {"EnableChatInsultFilter", BindOrNone<EnableChatInsultFilter, Net>, METH_VARARGS, nullptr},
    {"SetServerInfo", BindOrNone<SetServerInfo>, METH_VARARGS, nullptr},
    {"GetServerInfo", BindOrNone<GetServerInfo>, METH_VARARGS, nullptr},
    {"PreserveServerCommand", BindOrNone<PreserveServerCommand>, METH_VARARGS, nullptr},
    {"GetPreservedServerCommand", BindOrNone<GetPreservedServerCommand>, METH_VARARGS, nullptr},
    {"StartGame", BindOrNone<StartGame, Net>, METH_VARARGS, nullptr},
    {"Warp", BindOrNone<Warp, Net>, METH_VARARGS, nullptr},
    {"IsTest", BindOrNone<IsTest>, METH_VARARGS, nullptr},
    {"SetMarkServer", BindOrNone<SetMarkServer, Net>, METH_VARARGS, nullptr},
    {"IsChatInsultIn", BindOrNone<IsChatInsultIn, Net>, METH_VARARGS, nullptr},
    {"IsInsultIn", BindOrNone<IsInsultIn, Net>, METH_VARARGS, nullptr},
    {"LoadInsultList", BindOrNone<LoadInsultList, Net>, METH_VARARGS, nullptr},
    {"UploadMark", BindOrNone<UploadMark, Net>, METH_VARARGS, nullptr},
    {"UploadSymbol", BindOrNone<UploadSymbol, Net>, METH_VARARGS, nullptr},
    {"GetGuildID", BindOrNone<GetUnsigned<&NetStream::GetGuildID>, Net>, METH_VARARGS, nullptr},
    {"GetEmpireID", BindOrNone<GetUnsigned<&NetStream::GetEmpireID>, Net>, METH_VARARGS, nullptr},
    {"GetMainActorVID", BindOrNone<GetUnsigned<&NetStream::GetMainActorVID>, Net>, METH_VARARGS, nullptr},
    {"GetMainActorRace", BindOrNone<GetUnsigned<&NetStream::GetMainActorRace>, Net>, METH_VARARGS, nullptr},
    {"GetMainActorEmpire", BindOrNone<GetUnsigned<&NetStream::GetMainActorEmpire>, Net>, METH_VARARGS, nullptr},
    {"GetMainActorSkillGroup", BindOrNone<GetUnsigned<&NetStream::GetMainActorSkillGroup>, Net>, METH_VARARGS, nullptr},
    {"GetAccountCharacterSlotDataInteger", BindOrNone<GetAccountCharacterSlotDataInteger, Net>, METH_VARARGS, nullptr},
    {"GetAccountCharacterSlotDataString", BindOrNone<GetAccountCharacterSlotDataString, Net>, METH_VARARGS, nullptr},
    {"GetFieldMusicFileName", BindOrNone<GetFieldMusicFileName, Net>, METH_VARARGS, nullptr},
    {"GetFieldMusicVolume", BindOrNone<GetFieldMusicVolume, Net>, METH_VARARGS, nullptr},
    {"ToggleGameDebugInfo", BindOrNone<ToggleGameDebugInfo, Net>, METH_VARARGS, nullptr},
    {"SendTargetInfoLoad", BindOrNone<SendInteger<uint32_t, &NetStream::SendTargetInfoLoad>, Net>, METH_VARARGS,
     nullptr},
    {"SendDungeonDropInfoLoad", BindOrNone<SendDungeonDropInfoLoad, Net>, METH_VARARGS, nullptr},
    {"SetLoginInfo", BindOrNone<SetLoginInfo, Net, Account>, METH_VARARGS, nullptr},
    {"SetPhaseWindow", BindOrNone<SetPhaseWindow, Net>, METH_VARARGS, nullptr},
    {"ClearPhaseWindow", BindOrNone<ClearPhaseWindow, Net>, METH_VARARGS, nullptr},
    {"SetServerCommandParserWindow", BindOrNone<SetServerCommandParserWindow, Net>, METH_VARARGS, nullptr},
    {"SetAccountConnectorHandler", BindOrNone<SetAccountConnectorHandler, Account>, METH_VARARGS, nullptr},
    {"SetHandler", BindOrNone<SetHandler, Net>, METH_VARARGS, nullptr},
    {"SetTCPRecvBufferSize", BindOrNone<SetTCPRecvBufferSize, Net>, METH_VARARGS, nullptr},
    {"SetTCPSendBufferSize", BindOrNone<SetTCPSendBufferSize, Net>, METH_VARARGS, nullptr},
    {"DirectEnter", BindOrNone<DirectEnter, Net>, METH_VARARGS, nullptr},
    {"LogOutGame", BindOrNone<SendChatCommand<kLogOutCommand>, Net>, METH_VARARGS, nullptr},
    {"ExitGame", BindOrNone<SendChatCommand<kPhaseSelectCommand>, Net>, METH_VARARGS, nullptr},
    {"ExitApplication", BindOrNone<SendChatCommand<kQuitCommand>, Net>, METH_VARARGS, nullptr},
    {"ConnectTCP", BindOrNone<ConnectTCP, Net>, METH_VARARGS, nullptr},
    {"ConnectToAccountServer", BindOrNone<ConnectToAccountServer, Account>, METH_VARARGS, nullptr},
    {"SendLoginPacket", BindOrNone<SendLoginPacket, Net>, METH_VARARGS, nullptr},
    {"SendSelectEmpirePacket", BindOrNone<SendInteger<uint32_t, &NetStream::SendSelectEmpirePacket>, Net>, METH_VARARGS,
     nullptr},
    {"SendSelectCharacterPacket", BindOrNone<SendInteger<uint32_t, &NetStream::SendSelectCharacterPacket>, Net>,
     METH_VARARGS, nullptr},
    {"SendChangeNamePacket", BindOrNone<SendChangeNamePacket, Net>, METH_VARARGS, nullptr},
    {"SendCreateCharacterPacket", BindOrNone<SendCreateCharacterPacket, Net>, METH_VARARGS, nullptr},
    {"SendDestroyCharacterPacket", BindOrNone<SendDestroyCharacterPacket, Net>, METH_VARARGS, nullptr},
    {"SendEnterGamePacket", BindOrNone<SendNothing<&NetStream::SendEnterGamePacket>, Net>, METH_VARARGS, nullptr},
    {"SendItemUsePacket", BindOrNone<SendItemUsePacket, Net>, METH_VARARGS, nullptr},
    {"SendInstantChestOpenPacket", BindOrNone<SendInstantChestOpenPacket, Net>, METH_VARARGS, nullptr},
    {"SendItemUseToItemPacket", BindOrNone<SendItemUseToItemPacket, Net>, METH_VARARGS, nullptr},
    {"SendItemDropPacket", BindOrNone<Ignore>, METH_VARARGS, nullptr},
    {"SendItemDropPacketNew", BindOrNone<Ignore>, METH_VARARGS, nullptr},
    {"SendElkDropPacket", BindOrNone<Ignore>, METH_VARARGS, nullptr},
    {"SendGoldDropPacketNew", BindOrNone<Ignore>, METH_VARARGS, nullptr},
    {"SendItemMovePacket", BindOrNone<SendItemMovePacket, Net>, METH_VARARGS, nullptr},
    {"SendItemPickUpPacket", BindOrNone<SendItemPickUpPacket, Net>, METH_VARARGS, nullptr},
    {"SendGiveItemPacket", BindExact<NoneOnBadArgument, SendGiveItemPacket, Net>, METH_VARARGS, nullptr},
    {"SetOfflinePhase", BindOrNone<SetOfflinePhase, Net>, METH_VARARGS, nullptr},
    {"Disconnect", BindOrNone<Disconnect, Net>, METH_VARARGS, nullptr},
    {"IsConnect", BindOrNone<IsConnect, Net>, METH_VARARGS, nullptr},
    {"SendChatPacket", BindOrNone<SendChatPacket, Net>, METH_VARARGS, nullptr},
    {"SendEmoticon", BindOrNone<SendEmoticon, Net>, METH_VARARGS, nullptr},
    {"SendWhisperPacket", BindOrNone<SendWhisperPacket, Net>, METH_VARARGS, nullptr},
    {"SendMobileMessagePacket", BindOrNone<Ignore>, METH_VARARGS, nullptr},
    {"SendCharacterPositionPacket", BindOrNone<SendInteger<uint8_t, &NetStream::SendCharacterPositionPacket>, Net>,
     METH_VARARGS, nullptr},
    {"SendShopEndPacket", BindOrNone<SendShopEndPacket, Net>, METH_VARARGS, nullptr},
    {"SendShopBuyPacket", BindOrNone<SendShopBuyPacket, Net>, METH_VARARGS, nullptr},
    {"SendShopSellPacket", BindOrNone<SendShopSellPacket, Net>, METH_VARARGS, nullptr},
    {"SendShopSellPacketNew", BindOrNone<SendShopSellPacketNew, Net>, METH_VARARGS, nullptr},
    {"SendExchangeStartPacket", BindOrNone<SendInteger<uint32_t, &NetStream::SendExchangeStartPacket>, Net>,
     METH_VARARGS, nullptr},
    {"SendExchangeItemAddPacket", BindOrNone<SendExchangeItemAddPacket, Net>, METH_VARARGS, nullptr},
    {"SendExchangeItemDelPacket", BindOrNone<SendExchangeItemDelPacket>, METH_VARARGS, nullptr},
    {"SendExchangeElkAddPacket", BindOrNone<SendExchangeElkAddPacket, Net>, METH_VARARGS, nullptr},
    {"SendExchangeAcceptPacket", BindOrNone<SendNothing<&NetStream::SendExchangeAcceptPacket>, Net>, METH_VARARGS,
     nullptr},
    {"SendExchangeExitPacket", BindOrNone<SendNothing<&NetStream::SendExchangeExitPacket>, Net>, METH_VARARGS, nullptr},
    {"SendOnClickPacket", BindOrNone<SendInteger<uint32_t, &NetStream::SendOnClickPacket>, Net>, METH_VARARGS, nullptr},
    {"RegisterEmoticonString", BindOrNone<RegisterEmoticonString, Net>, METH_VARARGS, nullptr},
    {"SendMessengerAddByVIDPacket", BindOrNone<SendInteger<uint32_t, &NetStream::SendMessengerAddByVIDPacket>, Net>,
     METH_VARARGS, nullptr},
    {"SendMessengerAddByNamePacket", BindOrNone<SendName<&NetStream::SendMessengerAddByNamePacket>, Net>, METH_VARARGS,
     nullptr},
    {"SendMessengerRemovePacket", BindOrNone<SendNameAndRefresh<&NetStream::SendMessengerRemovePacket>, Net>,
     METH_VARARGS, nullptr},
    {"SendPartyInvitePacket", BindOrNone<SendInteger<uint32_t, &NetStream::SendPartyInvitePacket>, Net>, METH_VARARGS,
     nullptr},
    {"SendPartyInviteAnswerPacket",
     BindOrNone<SendTwoIntegers<uint32_t, uint8_t, &NetStream::SendPartyInviteAnswerPacket>, Net>, METH_VARARGS,
     nullptr},
    {"SendPartyExitPacket", BindOrNone<SendNothing<&NetStream::SendPartyExitPacket>, Net>, METH_VARARGS, nullptr},
    {"SendPartyRemovePacket", BindOrNone<SendInteger<uint32_t, &NetStream::SendPartyRemovePacket>, Net>, METH_VARARGS,
     nullptr},
    {"SendPartyRemovePacketPID", BindOrNone<SendInteger<uint32_t, &NetStream::SendPartyRemovePacket>, Net>,
     METH_VARARGS, nullptr},
    {"SendPartyRemovePacketVID", BindOrNone<SendInteger<uint32_t, &NetStream::SendPartyRemovePacketVID>, Net>,
     METH_VARARGS, nullptr},
    {"SendPartySetStatePacket", BindOrNone<SendPartySetStatePacket, Net>, METH_VARARGS, nullptr},
    {"SendPartyUseSkillPacket",
     BindOrNone<SendTwoIntegers<uint8_t, uint32_t, &NetStream::SendPartyUseSkillPacket>, Net>, METH_VARARGS, nullptr},
    {"SendPartyParameterPacket", BindOrNone<SendInteger<uint8_t, &NetStream::SendPartyParameterPacket>, Net>,
     METH_VARARGS, nullptr},
    {"SendSafeboxSaveMoneyPacket", BindOrNone<ReadOneIntegerAndIgnore>, METH_VARARGS, nullptr},
    {"SendSafeboxWithdrawMoneyPacket", BindOrNone<ReadOneIntegerAndIgnore>, METH_VARARGS, nullptr},
    {"SendSafeboxCheckinPacket", BindOrNone<SendSafeboxCheckinPacket, Net>, METH_VARARGS, nullptr},
    {"SendSafeboxCheckoutPacket", BindOrNone<SendCheckout<&NetStream::SendSafeboxCheckoutPacket>, Net>, METH_VARARGS,
     nullptr},
    {"SendSafeboxItemMovePacket", BindOrNone<SendSafeboxItemMovePacket, Net>, METH_VARARGS, nullptr},
    {"SendMallCheckoutPacket", BindOrNone<SendCheckout<&NetStream::SendMallCheckoutPacket>, Net>, METH_VARARGS,
     nullptr},
    {"SendAnswerMakeGuildPacket", BindOrNone<SendAnswerMakeGuildPacket, Net>, METH_VARARGS, nullptr},
    {"SendQuestInputStringPacket", BindOrNone<SendName<&NetStream::SendQuestInputStringPacket>, Net>, METH_VARARGS,
     nullptr},
    {"SendQuestConfirmPacket", BindOrNone<SendTwoIntegers<uint8_t, uint32_t, &NetStream::SendQuestConfirmPacket>, Net>,
     METH_VARARGS, nullptr},
    {"SendGuildAddMemberPacket", BindOrNone<SendInteger<uint32_t, &NetStream::SendGuildAddMemberPacket>, Net>,
     METH_VARARGS, nullptr},
    {"SendGuildRemoveMemberPacket", BindOrNone<SendGuildRemoveMemberPacket, Net>, METH_VARARGS, nullptr},
    {"SendGuildChangeGradeNamePacket", BindOrNone<SendGuildChangeGradeNamePacket, Net>, METH_VARARGS, nullptr},
    {"SendGuildChangeGradeAuthorityPacket",
     BindOrNone<SendTwoIntegers<uint8_t, uint8_t, &NetStream::SendGuildChangeGradeAuthorityPacket>, Net>, METH_VARARGS,
     nullptr},
    {"SendGuildOfferPacket", BindOrNone<SendInteger<uint32_t, &NetStream::SendGuildOfferPacket>, Net>, METH_VARARGS,
     nullptr},
    {"SendGuildPostCommentPacket", BindOrNone<SendGuildPostCommentPacket, Net>, METH_VARARGS, nullptr},
    {"SendGuildDeleteCommentPacket", BindOrNone<SendInteger<uint32_t, &NetStream::SendGuildDeleteCommentPacket>, Net>,
     METH_VARARGS, nullptr},
    {"SendGuildRefreshCommentsPacket",
     BindOrNone<SendInteger<uint32_t, &NetStream::SendGuildRefreshCommentsPacket>, Net>, METH_VARARGS, nullptr},
    {"SendGuildChangeMemberGradePacket",
     BindOrNone<SendTwoIntegers<uint32_t, uint8_t, &NetStream::SendGuildChangeMemberGradePacket>, Net>, METH_VARARGS,
     nullptr},
    {"SendGuildUseSkillPacket",
     BindOrNone<SendTwoIntegers<uint32_t, uint32_t, &NetStream::SendGuildUseSkillPacket>, Net>, METH_VARARGS, nullptr},
    {"SendGuildChangeMemberGeneralPacket",
     BindOrNone<SendTwoIntegers<uint32_t, uint8_t, &NetStream::SendGuildChangeMemberGeneralPacket>, Net>, METH_VARARGS,
     nullptr},
    {"SendGuildInviteAnswerPacket",
     BindOrNone<SendTwoIntegers<uint32_t, uint8_t, &NetStream::SendGuildInviteAnswerPacket>, Net>, METH_VARARGS,
     nullptr},
    {"SendGuildChargeGSPPacket", BindOrNone<SendAmount<&NetStream::SendGuildChargeGSPPacket>, Net>, METH_VARARGS,
     nullptr},
    {"SendGuildDepositMoneyPacket", BindOrNone<SendAmount<&NetStream::SendGuildDepositMoneyPacket>, Net>, METH_VARARGS,
     nullptr},
    {"SendGuildWithdrawMoneyPacket", BindOrNone<SendAmount<&NetStream::SendGuildWithdrawMoneyPacket>, Net>,
     METH_VARARGS, nullptr},
    {"SendRequestRefineInfoPacket", BindOrNone<Ignore>, METH_VARARGS, nullptr},
    {"SendRefinePacket", BindOrNone<SendRefinePacket, Net>, METH_VARARGS, nullptr},
    {"SendSelectItemPacket", BindOrNone<SendInteger<uint32_t, &NetStream::SendSelectItemPacket>, Net>, METH_VARARGS,
     nullptr},
    {"SendItemDestroyPacket", BindExact<NoneOnBadArgument, SendItemDestroyPacket, Net>, METH_VARARGS, nullptr},
    {"SendItemSellPacket", BindExact<NoneOnBadArgument, SendItemSellPacket, Net>, METH_VARARGS, nullptr},
    {"SetPacketSequenceMode", BindOrNone<Ignore>, METH_VARARGS, nullptr},
    {"SetEmpireLanguageMode", BindOrNone<SetEmpireLanguageMode, Net>, METH_VARARGS, nullptr},
    {"SetSkillGroupFake", BindOrNone<SetSkillGroupFake, Net>, METH_VARARGS, nullptr},
    {"RegisterErrorLog", BindOrNone<Ignore>, METH_VARARGS, nullptr},
    {"SendBulkWhisperPacket", BindOrNone<SendBulkWhisperPacket, Net>, METH_VARARGS, nullptr},
    {"SendMessengerAddBlockByVIDPacket",
     BindOrNone<SendInteger<uint32_t, &NetStream::SendMessengerAddBlockByVIDPacket>, Net>, METH_VARARGS, nullptr},
    {"SendMessengerAddBlockByNamePacket", BindOrNone<SendName<&NetStream::SendMessengerAddBlockByNamePacket>, Net>,
     METH_VARARGS, nullptr},
    {"SendMessengerRemoveBlockPacket", BindOrNone<SendNameAndRefresh<&NetStream::SendMessengerRemoveBlockPacket>, Net>,
     METH_VARARGS, nullptr},
    // Unlike the others, a wrong argument raises the bad-argument error here.
    {"SendSkillChooseInfo", BindExact<Py_BadArgument, SendSkillChooseInfo, Net>, METH_VARARGS, nullptr},
    {"SendExtBattlePassAction", BindOrNone<SendInteger<uint8_t, &NetStream::SendExtBattlePassAction>, Net>,
     METH_VARARGS, nullptr},
    {"SendLoadRankingPacket", BindOrNone<SendInteger<uint8_t, &NetStream::SendLoadRankingPacket>, Net>, METH_VARARGS,
     nullptr},
    {"SendRankingRewardPacket", BindOrNone<SendInteger<uint8_t, &NetStream::SendRankingRewardPacket>, Net>,
     METH_VARARGS, nullptr},
    {"SendTreasureHuntRequestInfo", BindOrNone<SendTreasureHunt<TREASURE_HUNT_SUBHEADER_CG_REQUEST_INFO>, Net>,
     METH_VARARGS, nullptr},
    {"SendTreasureHuntLeaveDungeon", BindOrNone<SendTreasureHunt<TREASURE_HUNT_SUBHEADER_CG_LEAVE_DUNGEON>, Net>,
     METH_VARARGS, nullptr},
    {"SendTreasureHuntRewardSetting", BindOrNone<SendTreasureHunt<TREASURE_HUNT_SUBHEADER_CG_REWARD_SETTING>, Net>,
     METH_VARARGS, nullptr},
    {"SendTreasureHuntRewardReset", BindOrNone<SendTreasureHunt<TREASURE_HUNT_SUBHEADER_CG_REWARD_RESET>, Net>,
     METH_VARARGS, nullptr},
    {"SendTreasureHuntClaim", BindOrNone<SendTreasureHunt<TREASURE_HUNT_SUBHEADER_CG_CLAIM>, Net>, METH_VARARGS,
     nullptr},
    {"SendTreasureHuntRequestAccumulatedInfo",
     BindOrNone<SendTreasureHunt<TREASURE_HUNT_SUBHEADER_CG_REQUEST_ACCUMULATED_INFO>, Net>, METH_VARARGS, nullptr},
    {"SendTreasureHuntGetAccumulatedReward",
     BindOrNone<SendTreasureHunt<TREASURE_HUNT_SUBHEADER_CG_GET_ACCUMULATED_REWARD>, Net>, METH_VARARGS, nullptr},
    {"SendTreasureHuntGoblinArrived", BindOrNone<SendTreasureHunt<TREASURE_HUNT_SUBHEADER_CG_GOBLIN_ARRIVED>, Net>,
     METH_VARARGS, nullptr},
    {"SendTreasureHuntRequestRanking", BindOrNone<SendTreasureHunt<TREASURE_HUNT_SUBHEADER_CG_REQUEST_RANKING>, Net>,
     METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// The PHASE_WINDOW_ and ACCOUNT_CHARACTER_SLOT_ values come from CPythonNetworkStream and follow
// any change there. The others are plain numbers that must be kept in step by hand; the ERROR_
// ones have to match what UploadMark and UploadSymbol return.
constexpr scriptbind::SConstant kConstants[] = {
    {"ERROR_NONE", 0},
    {"ERROR_CONNECT_MARK_SERVER", 2},
    {"ERROR_LOAD_MARK", 3},
    {"ERROR_MARK_WIDTH", 4},
    {"ERROR_MARK_HEIGHT", 5},
    {"ERROR_MARK_UPLOAD_NEED_RECONNECT", 6},
    {"ERROR_MARK_CHECK_NEED_RECONNECT", 7},
    {"PHASE_WINDOW_LOGO", CPythonNetworkStream::PHASE_WINDOW_LOGO},
    {"PHASE_WINDOW_LOGIN", CPythonNetworkStream::PHASE_WINDOW_LOGIN},
    {"PHASE_WINDOW_SELECT", CPythonNetworkStream::PHASE_WINDOW_SELECT},
    {"PHASE_WINDOW_CREATE", CPythonNetworkStream::PHASE_WINDOW_CREATE},
    {"PHASE_WINDOW_LOAD", CPythonNetworkStream::PHASE_WINDOW_LOAD},
    {"PHASE_WINDOW_GAME", CPythonNetworkStream::PHASE_WINDOW_GAME},
    {"PHASE_WINDOW_EMPIRE", CPythonNetworkStream::PHASE_WINDOW_EMPIRE},
    {"SERVER_COMMAND_LOG_OUT", 0},
    {"SERVER_COMMAND_RETURN_TO_SELECT_CHARACTER", 1},
    {"SERVER_COMMAND_QUIT", 2},
    {"EMPIRE_A", 1},
    {"EMPIRE_B", 2},
    {"EMPIRE_C", 3},
    {"ACCOUNT_CHARACTER_SLOT_ID", CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_ID},
    {"ACCOUNT_CHARACTER_SLOT_NAME", CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_NAME},
    {"ACCOUNT_CHARACTER_SLOT_RACE", CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_RACE},
    {"ACCOUNT_CHARACTER_SLOT_LEVEL", CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_LEVEL},
    {"ACCOUNT_CHARACTER_SLOT_STR", CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_STR},
    {"ACCOUNT_CHARACTER_SLOT_DEX", CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_DEX},
    {"ACCOUNT_CHARACTER_SLOT_HTH", CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_HTH},
    {"ACCOUNT_CHARACTER_SLOT_INT", CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_INT},
    {"ACCOUNT_CHARACTER_SLOT_PLAYTIME", CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_PLAYTIME},
    {"ACCOUNT_CHARACTER_SLOT_FORM", CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_FORM},
    {"ACCOUNT_CHARACTER_SLOT_ADDR", CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_ADDR},
    {"ACCOUNT_CHARACTER_SLOT_PORT", CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_PORT},
    {"ACCOUNT_CHARACTER_SLOT_GUILD_ID", CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_GUILD_ID},
    {"ACCOUNT_CHARACTER_SLOT_GUILD_NAME", CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_GUILD_NAME},
    {"ACCOUNT_CHARACTER_SLOT_CHANGE_NAME_FLAG", CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_CHANGE_NAME_FLAG},
    {"ACCOUNT_CHARACTER_SLOT_HAIR", CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_HAIR},
    {"ACCOUNT_CHARACTER_SLOT_ACCE", CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_ACCE},
    {"ACCOUNT_CHARACTER_SLOT_WING", CPythonNetworkStream::ACCOUNT_CHARACTER_SLOT_WING},
    {"DS_SUB_HEADER_REFINE_FAIL", 5},
    {"DS_SUB_HEADER_REFINE_FAIL_MAX_REFINE", 6},
    {"DS_SUB_HEADER_REFINE_FAIL_INVALID_MATERIAL", 7},
    {"DS_SUB_HEADER_REFINE_FAIL_NOT_ENOUGH_MONEY", 8},
    {"DS_SUB_HEADER_REFINE_FAIL_NOT_ENOUGH_MATERIAL", 9},
    {"DS_SUB_HEADER_REFINE_FAIL_TOO_MUCH_MATERIAL", 10},
    {"DS_SUB_HEADER_REFINE_SUCCEED", 11},
};

// The -1 tells Python that the module keeps its state in globals, as it does with the preserved
// commands and the server info, and so does not support sub-interpreters. The method table must
// end with its all-null row, which is how Python finds the end.
PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "net", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

// Builds the module from the static definition and the constant table. Both are static because
// Python goes on using the definition and its method table after this call returns.
PyObject* initnet()
{
    return scriptbind::CreateModuleWithConstants(s_module, kConstants);
}
