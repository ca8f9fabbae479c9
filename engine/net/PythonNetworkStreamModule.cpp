// The net script module: the scripts' door to the game connection and the account connector.
// Every function reads its arguments with the shared helpers and calls one operation; wrong
// arguments give None with nothing done.
#include "app/PythonUtils.h"
#include "net/AccountConnector.h"
#include "net/NetModules.h"
#include "net/PythonNetworkStream.h"

#include <deque>
#include <string>

namespace
{
std::deque<std::string> g_preservedServerCommands;
std::string g_serverInfo;

CPythonNetworkStream* Net()
{
    CPythonNetworkStream* net = CPythonNetworkStream::InstancePtr();
    if (!net)
        PyErr_SetString(PyExc_RuntimeError, "the game connection does not exist");
    return net;
}

CAccountConnector* Account()
{
    CAccountConnector* account = CAccountConnector::InstancePtr();
    if (!account)
        PyErr_SetString(PyExc_RuntimeError, "the account connector does not exist");
    return account;
}

PyObject* None()
{
    return Py_BuildNone();
}

PyObject* BadArgs()
{
    return Py_RaiseRuntimeError(nullptr);
}

// A getter of the game connection returning an unsigned 32-bit value.
template <uint32_t (CPythonNetworkStream::*Get)() const>
PyObject* GetUnsigned(PyObject*, PyObject*)
{
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    return PyLong_FromUnsignedLong((net->*Get)());
}

// A sender taking one integer.
template <typename T, bool (CPythonNetworkStream::*Send)(T)>
PyObject* SendInteger(PyObject*, PyObject* args)
{
    int value = 0;
    if (!PyTuple_GetInteger(args, 0, &value))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    (net->*Send)(static_cast<T>(value));
    return None();
}

// A sender taking no argument.
template <bool (CPythonNetworkStream::*Send)()>
PyObject* SendNothing(PyObject*, PyObject*)
{
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    (net->*Send)();
    return None();
}

PyObject* Ignored(PyObject*, PyObject*)
{
    return None();
}

PyObject* netGetBettingGuildWarValue(PyObject*, PyObject* args)
{
    std::string key;
    if (!PyTuple_GetString(args, 0, &key))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    return net ? PyLong_FromLong(net->GetBettingGuildWarValue(key.c_str())) : nullptr;
}

PyObject* netEnableChatInsultFilter(PyObject*, PyObject* args)
{
    int flag = 0;
    if (!PyTuple_GetInteger(args, 0, &flag))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->EnableChatInsultFilter(flag != 0);
    return None();
}

PyObject* netSetServerInfo(PyObject*, PyObject* args)
{
    std::string text;
    if (!PyTuple_GetString(args, 0, &text))
        return BadArgs();
    g_serverInfo = text;
    return None();
}

PyObject* netGetServerInfo(PyObject*, PyObject*)
{
    return Py_BuildText(g_serverInfo);
}

PyObject* netPreserveServerCommand(PyObject*, PyObject* args)
{
    std::string text;
    if (!PyTuple_GetString(args, 0, &text))
        return BadArgs();
    g_preservedServerCommands.push_back(text);
    return None();
}

PyObject* netGetPreservedServerCommand(PyObject*, PyObject*)
{
    if (g_preservedServerCommands.empty())
        return Py_BuildText("");
    const std::string command = g_preservedServerCommands.front();
    g_preservedServerCommands.pop_front();
    return Py_BuildText(command);
}

PyObject* netStartGame(PyObject*, PyObject*)
{
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->StartGame();
    return None();
}

PyObject* netIsTest(PyObject*, PyObject*)
{
    return PyLong_FromLong(0);
}

PyObject* netSetMarkServer(PyObject*, PyObject* args)
{
    std::string host;
    int port = 0;
    if (!PyTuple_GetString(args, 0, &host) || !PyTuple_GetInteger(args, 1, &port))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->SetMarkServer(host.c_str(), port);
    return None();
}

PyObject* netGetAccountCharacterSlotDataInteger(PyObject*, PyObject* args)
{
    int slot = 0;
    int field = 0;
    if (!PyTuple_GetInteger(args, 0, &slot) || !PyTuple_GetInteger(args, 1, &field))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    return net ? PyLong_FromLongLong(net->GetAccountCharacterSlotDataInteger(slot, field)) : nullptr;
}

PyObject* netGetAccountCharacterSlotDataString(PyObject*, PyObject* args)
{
    int slot = 0;
    int field = 0;
    if (!PyTuple_GetInteger(args, 0, &slot) || !PyTuple_GetInteger(args, 1, &field))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    return net ? Py_BuildText(net->GetAccountCharacterSlotDataString(slot, field)) : nullptr;
}

PyObject* netGetFieldMusicFileName(PyObject*, PyObject*)
{
    return Py_BuildText(CPythonNetworkStream::GetFieldMusicFileName());
}

PyObject* netGetFieldMusicVolume(PyObject*, PyObject*)
{
    return PyFloat_FromDouble(CPythonNetworkStream::GetFieldMusicVolume());
}

PyObject* netToggleGameDebugInfo(PyObject*, PyObject*)
{
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    if (PyObject* window = net->GetPhaseWindow(CPythonNetworkStream::PHASE_WINDOW_GAME))
        PyCallObjectMethodVoid(window, "ToggleDebugInfo", Py_BuildValue("()"));
    return None();
}

PyObject* netSendDungeonDropInfoLoad(PyObject*, PyObject* args)
{
    int value = 0;
    if (!PyTuple_GetInteger(args, 0, &value))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    if (value > 0)
        net->SendDungeonDropInfoLoad(static_cast<uint32_t>(value));
    return None();
}

PyObject* netSendSkillChooseInfo(PyObject*, PyObject* args)
{
    int choice = 0;
    if (!PyArg_ParseTuple(args, "i", &choice))
    {
        PyErr_Clear();
        return Py_BadArgument();
    }
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    if (choice >= 0)
        net->SendSkillChooseInfo(static_cast<uint32_t>(choice));
    return None();
}

PyObject* netSetLoginInfo(PyObject*, PyObject* args)
{
    std::string id, password, text3, text4;
    if (!PyTuple_GetString(args, 0, &id) || !PyTuple_GetString(args, 1, &password) ||
        !PyTuple_GetString(args, 2, &text3) || !PyTuple_GetString(args, 3, &text4))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    CAccountConnector* account = net ? Account() : nullptr;
    if (account)
    {
        net->SetLoginInfo(id.c_str(), password.c_str(), text3.c_str(), text4.c_str());
        account->SetLoginInfo(id.c_str(), password.c_str(), text3.c_str(), text4.c_str());
    }
    for (std::string* secret : {&password, &text3, &text4})
        std::fill(secret->begin(), secret->end(), '\0');
    return account ? None() : nullptr;
}

PyObject* netSetPhaseWindow(PyObject*, PyObject* args)
{
    int index = 0;
    PyObject* window = nullptr;
    if (!PyTuple_GetInteger(args, 0, &index) || !PyTuple_GetObject(args, 1, &window))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->SetPhaseWindow(index, window);
    return None();
}

PyObject* netClearPhaseWindow(PyObject*, PyObject* args)
{
    int index = 0;
    PyObject* window = nullptr;
    if (!PyTuple_GetInteger(args, 0, &index) || !PyTuple_GetObject(args, 1, &window))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->ClearPhaseWindow(index, window);
    return None();
}

PyObject* netSetServerCommandParserWindow(PyObject*, PyObject* args)
{
    PyObject* window = nullptr;
    if (!PyTuple_GetObject(args, 0, &window))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->SetServerCommandParserWindow(window);
    return None();
}

PyObject* netSetAccountConnectorHandler(PyObject*, PyObject* args)
{
    PyObject* handler = nullptr;
    if (!PyTuple_GetObject(args, 0, &handler))
        return BadArgs();
    CAccountConnector* account = Account();
    if (!account)
        return nullptr;
    account->SetHandler(handler);
    return None();
}

PyObject* netSetHandler(PyObject*, PyObject* args)
{
    PyObject* handler = nullptr;
    if (!PyTuple_GetObject(args, 0, &handler))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->SetHandler(handler);
    return None();
}

PyObject* netSetTCPRecvBufferSize(PyObject*, PyObject* args)
{
    int size = 0;
    if (!PyTuple_GetInteger(args, 0, &size))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->SetRecvBufferSize(std::max<int>(size, CPythonNetworkStream::RECV_BUFFER_MIN_SIZE));
    return None();
}

PyObject* netSetTCPSendBufferSize(PyObject*, PyObject* args)
{
    int size = 0;
    if (!PyTuple_GetInteger(args, 0, &size))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->SetSendBufferSize(size);
    return None();
}

PyObject* netDirectEnter(PyObject*, PyObject* args)
{
    int slot = 0;
    if (!PyTuple_GetInteger(args, 0, &slot))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->DirectEnter(slot);
    return None();
}

PyObject* SendChatCommand(const char* command)
{
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->SendChatPacket(command, 0);
    return None();
}

PyObject* netLogOutGame(PyObject*, PyObject*)
{
    return SendChatCommand("/logout");
}

PyObject* netExitGame(PyObject*, PyObject*)
{
    return SendChatCommand("/phase_select");
}

PyObject* netExitApplication(PyObject*, PyObject*)
{
    return SendChatCommand("/quit");
}

PyObject* netConnectTCP(PyObject*, PyObject* args)
{
    std::string host;
    int port = 0;
    if (!PyTuple_GetString(args, 0, &host) || !PyTuple_GetInteger(args, 1, &port))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->Connect(host.c_str(), port);
    return None();
}

PyObject* netConnectToAccountServer(PyObject*, PyObject* args)
{
    std::string host, accountHost;
    int port = 0;
    int accountPort = 0;
    if (!PyTuple_GetString(args, 0, &host) || !PyTuple_GetInteger(args, 1, &port) ||
        !PyTuple_GetString(args, 2, &accountHost) || !PyTuple_GetInteger(args, 3, &accountPort))
        return BadArgs();
    CAccountConnector* account = Account();
    if (!account)
        return nullptr;
    account->Connect(host.c_str(), port, accountHost.c_str(), accountPort);
    return None();
}

PyObject* netSendLoginPacket(PyObject*, PyObject* args)
{
    std::string id, password;
    if (!PyTuple_GetString(args, 0, &id) || !PyTuple_GetString(args, 1, &password))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    if (net)
        net->SendLoginPacket(id.c_str(), password.c_str());
    std::fill(password.begin(), password.end(), '\0');
    return net ? None() : nullptr;
}

PyObject* netSendChangeNamePacket(PyObject*, PyObject* args)
{
    int slot = 0;
    std::string name;
    if (!PyTuple_GetInteger(args, 0, &slot) || !PyTuple_GetString(args, 1, &name))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->SendChangeNamePacket(static_cast<uint32_t>(slot), name.c_str());
    return None();
}

PyObject* netSendCreateCharacterPacket(PyObject*, PyObject* args)
{
    int slot = 0;
    std::string name;
    int values[6] = {};
    if (!PyTuple_GetInteger(args, 0, &slot) || !PyTuple_GetString(args, 1, &name))
        return BadArgs();
    for (int i = 0; i < 6; ++i)
        if (!PyTuple_GetInteger(args, 2 + i, &values[i]))
            return BadArgs();
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->SendCreateCharacterPacket(slot, name.c_str(), values[0], values[1], values[2], values[3], values[4], values[5]);
    return None();
}

PyObject* netSendDestroyCharacterPacket(PyObject*, PyObject* args)
{
    int slot = 0;
    std::string code;
    if (!PyTuple_GetInteger(args, 0, &slot) || !PyTuple_GetString(args, 1, &code))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->SendDestroyCharacterPacket(static_cast<uint32_t>(slot), code.c_str());
    return None();
}

PyObject* netSendGiveItemPacket(PyObject*, PyObject* args)
{
    int vid = 0;
    TItemPos item;
    int cell = 0;
    int count = 0;
    const Py_ssize_t size = PyTuple_Size(args);
    if (size == 3)
    {
        if (!PyTuple_GetInteger(args, 0, &vid) || !PyTuple_GetInteger(args, 1, &cell) ||
            !PyTuple_GetInteger(args, 2, &count))
            return BadArgs();
    }
    else if (size == 4)
    {
        int window = 0;
        if (!PyTuple_GetInteger(args, 0, &vid) || !PyTuple_GetInteger(args, 1, &window) ||
            !PyTuple_GetInteger(args, 2, &cell) || !PyTuple_GetInteger(args, 3, &count))
            return BadArgs();
        item.window_type = static_cast<uint8_t>(window);
    }
    else
    {
        return BadArgs();
    }
    item.cell = static_cast<uint16_t>(cell);
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->SendGiveItemPacket(static_cast<uint32_t>(vid), item, static_cast<uint32_t>(count));
    return None();
}

PyObject* netSetOfflinePhase(PyObject*, PyObject*)
{
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->SetOffLinePhase();
    return None();
}

PyObject* netDisconnect(PyObject*, PyObject*)
{
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->SetOffLinePhase();
    net->Disconnect();
    return None();
}

PyObject* netIsConnect(PyObject*, PyObject*)
{
    CPythonNetworkStream* net = Net();
    return net ? PyLong_FromLong(net->IsOnline() ? 1 : 0) : nullptr;
}

PyObject* netSendChatPacket(PyObject*, PyObject* args)
{
    std::string text;
    int type = 0;
    if (!PyTuple_GetString(args, 0, &text))
        return BadArgs();
    if (PyTuple_Size(args) > 1 && !PyTuple_GetInteger(args, 1, &type))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->SendChatPacket(text.c_str(), static_cast<uint8_t>(type));
    return None();
}

PyObject* netSendEmoticon(PyObject*, PyObject* args)
{
    int index = 0;
    if (!PyTuple_GetInteger(args, 0, &index))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->SendEmoticon(index);
    return None();
}

PyObject* netSendWhisperPacket(PyObject*, PyObject* args)
{
    std::string name, text;
    if (!PyTuple_GetString(args, 0, &name) || !PyTuple_GetString(args, 1, &text))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->SendWhisperPacket(name.c_str(), text.c_str());
    return None();
}

PyObject* netSendExchangeItemDelPacket(PyObject*, PyObject* args)
{
    int position = 0;
    if (!PyTuple_GetInteger(args, 0, &position))
        return BadArgs();
    return None(); // removing an item from a trade is never sent
}

PyObject* netRegisterEmoticonString(PyObject*, PyObject* args)
{
    std::string text;
    if (!PyTuple_GetString(args, 0, &text))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->RegisterEmoticonString(text.c_str());
    return None();
}

PyObject* netReadOneIntegerAndIgnore(PyObject*, PyObject* args)
{
    long long amount = 0;
    if (!PyTuple_GetLongLong(args, 0, &amount))
        return BadArgs();
    return None();
}

PyObject* netSendRefinePacket(PyObject*, PyObject* args)
{
    int cell = 0;
    int type = 0;
    int third = 0;
    if (!PyTuple_GetInteger(args, 0, &cell) || !PyTuple_GetInteger(args, 1, &type))
        return BadArgs();
    if (PyTuple_Size(args) > 2 && !PyTuple_GetInteger(args, 2, &third))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->SendRefinePacket(static_cast<uint8_t>(cell), static_cast<uint8_t>(type), static_cast<uint8_t>(third));
    return None();
}

PyObject* netSetPacketSequenceMode(PyObject*, PyObject*)
{
    return None();
}

PyObject* netSetEmpireLanguageMode(PyObject*, PyObject* args)
{
    int flag = 0;
    if (!PyTuple_GetInteger(args, 0, &flag))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->SetEmpireLanguageMode(flag != 0);
    return None();
}

PyObject* netSendBulkWhisperPacket(PyObject*, PyObject* args)
{
    std::string text;
    if (!PyTuple_GetString(args, 0, &text))
        return BadArgs();
    CPythonNetworkStream* net = Net();
    if (!net)
        return nullptr;
    net->SendBulkWhisperPacket(text.c_str());
    return None();
}

#define FN(name, fn) {name, fn, METH_VARARGS, nullptr}

// Functions whose senders are built. The rest of the module's table (guild, messenger,
// party, quest, ranking, treasure hunt, items, shops, safebox, exchange, marks, insults,
// warp) is added with the requests it forwards to.
PyMethodDef s_methods[] = {
    FN("GetBettingGuildWarValue", netGetBettingGuildWarValue),
    FN("EnableChatInsultFilter", netEnableChatInsultFilter),
    FN("SetServerInfo", netSetServerInfo),
    FN("GetServerInfo", netGetServerInfo),
    FN("PreserveServerCommand", netPreserveServerCommand),
    FN("GetPreservedServerCommand", netGetPreservedServerCommand),
    FN("StartGame", netStartGame),
    FN("IsTest", netIsTest),
    FN("SetMarkServer", netSetMarkServer),
    FN("GetGuildID", (GetUnsigned<&CPythonNetworkStream::GetGuildID>)),
    FN("GetEmpireID", (GetUnsigned<&CPythonNetworkStream::GetEmpireID>)),
    FN("GetMainActorVID", (GetUnsigned<&CPythonNetworkStream::GetMainActorVID>)),
    FN("GetMainActorRace", (GetUnsigned<&CPythonNetworkStream::GetMainActorRace>)),
    FN("GetMainActorEmpire", (GetUnsigned<&CPythonNetworkStream::GetMainActorEmpire>)),
    FN("GetMainActorSkillGroup", (GetUnsigned<&CPythonNetworkStream::GetMainActorSkillGroup>)),
    FN("GetAccountCharacterSlotDataInteger", netGetAccountCharacterSlotDataInteger),
    FN("GetAccountCharacterSlotDataString", netGetAccountCharacterSlotDataString),
    FN("GetFieldMusicFileName", netGetFieldMusicFileName),
    FN("GetFieldMusicVolume", netGetFieldMusicVolume),
    FN("ToggleGameDebugInfo", netToggleGameDebugInfo),
    FN("SendTargetInfoLoad", (SendInteger<uint32_t, &CPythonNetworkStream::SendTargetInfoLoad>)),
    FN("SendDungeonDropInfoLoad", netSendDungeonDropInfoLoad),
    FN("SetLoginInfo", netSetLoginInfo),
    FN("SetPhaseWindow", netSetPhaseWindow),
    FN("ClearPhaseWindow", netClearPhaseWindow),
    FN("SetServerCommandParserWindow", netSetServerCommandParserWindow),
    FN("SetAccountConnectorHandler", netSetAccountConnectorHandler),
    FN("SetHandler", netSetHandler),
    FN("SetTCPRecvBufferSize", netSetTCPRecvBufferSize),
    FN("SetTCPSendBufferSize", netSetTCPSendBufferSize),
    FN("DirectEnter", netDirectEnter),
    FN("LogOutGame", netLogOutGame),
    FN("ExitGame", netExitGame),
    FN("ExitApplication", netExitApplication),
    FN("ConnectTCP", netConnectTCP),
    FN("ConnectToAccountServer", netConnectToAccountServer),
    FN("SendLoginPacket", netSendLoginPacket),
    FN("SendSelectEmpirePacket", (SendInteger<uint32_t, &CPythonNetworkStream::SendSelectEmpirePacket>)),
    FN("SendSelectCharacterPacket", (SendInteger<uint32_t, &CPythonNetworkStream::SendSelectCharacterPacket>)),
    FN("SendChangeNamePacket", netSendChangeNamePacket),
    FN("SendCreateCharacterPacket", netSendCreateCharacterPacket),
    FN("SendDestroyCharacterPacket", netSendDestroyCharacterPacket),
    FN("SendEnterGamePacket", (SendNothing<&CPythonNetworkStream::SendEnterGamePacket>)),
    FN("SendItemDropPacket", Ignored),
    FN("SendItemDropPacketNew", Ignored),
    FN("SendElkDropPacket", Ignored),
    FN("SendGoldDropPacketNew", Ignored),
    FN("SendGiveItemPacket", netSendGiveItemPacket),
    FN("SetOfflinePhase", netSetOfflinePhase),
    FN("Disconnect", netDisconnect),
    FN("IsConnect", netIsConnect),
    FN("SendChatPacket", netSendChatPacket),
    FN("SendEmoticon", netSendEmoticon),
    FN("SendWhisperPacket", netSendWhisperPacket),
    FN("SendMobileMessagePacket", Ignored),
    FN("SendCharacterPositionPacket", (SendInteger<uint8_t, &CPythonNetworkStream::SendCharacterPositionPacket>)),
    FN("SendExchangeItemDelPacket", netSendExchangeItemDelPacket),
    FN("SendOnClickPacket", (SendInteger<uint32_t, &CPythonNetworkStream::SendOnClickPacket>)),
    FN("RegisterEmoticonString", netRegisterEmoticonString),
    FN("SendSafeboxSaveMoneyPacket", netReadOneIntegerAndIgnore),
    FN("SendSafeboxWithdrawMoneyPacket", netReadOneIntegerAndIgnore),
    FN("SendRequestRefineInfoPacket", Ignored),
    FN("SendRefinePacket", netSendRefinePacket),
    FN("SendSelectItemPacket", (SendInteger<uint32_t, &CPythonNetworkStream::SendSelectItemPacket>)),
    FN("SetPacketSequenceMode", netSetPacketSequenceMode),
    FN("SetEmpireLanguageMode", netSetEmpireLanguageMode),
    FN("RegisterErrorLog", Ignored),
    FN("SendBulkWhisperPacket", netSendBulkWhisperPacket),
    FN("SendSkillChooseInfo", netSendSkillChooseInfo),
    {nullptr, nullptr, 0, nullptr},
};

struct Constant
{
    const char* name;
    int value;
};

constexpr Constant kConstants[] = {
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

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "net", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* initnet()
{
    PyObject* module = PyModule_Create(&s_module);
    if (!module)
        return nullptr;
    for (const Constant& constant : kConstants)
    {
        if (PyModule_AddIntConstant(module, constant.name, constant.value) != 0)
        {
            Py_DECREF(module);
            return nullptr;
        }
    }
    return module;
}
