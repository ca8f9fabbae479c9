// Requests of the main character: movement, attacks, aimed shots and position syncs, the trade
// requests and the battle-pass action. Those that need a character able to act pass the gate
// first; a dropped request answers true.
#include "net/PythonNetworkStream.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "base/LogFile.h"
#include "base/Timer.h"
#include "script/PythonUtils.h"
#include "world/PythonBackground.h"

#include <cmath>
#include <cstdlib>

namespace
{
enum : uint32_t
{
    // These values are compared with the func argument of SendCharacterStatePacket. The duplicate
    // test there takes in the codes below FUNC_COMBO, so 0, 1 and 2.
    FUNC_WAIT = 0,
    FUNC_COMBO = 3,
};

constexpr uint32_t kMaxComboArgument = 21;
// The limit works on a fixed window: eight requests pass in it, and a ninth within 500 ms of the
// window's start is dropped.
constexpr uint32_t kMoveWindowMs = 500;
constexpr uint32_t kMovesPerWindow = 8;
constexpr uint32_t kDuplicateMoveMs = 1000;
constexpr uint32_t kWaitRepeatMs = 10;

struct SGlobalPosition
{
    int32_t x;
    int32_t y;
};

// A local position as the server reads it: truncated and moved onto the map's base.
SGlobalPosition ToGlobal(float x, float y)
{
    // The casts cut toward zero, so 12.9 becomes 12 and -3.7 becomes -3. Without a background the
    // truncated local position is returned as it is.
    SGlobalPosition global{static_cast<int32_t>(x), static_cast<int32_t>(y)};
    if (CPythonBackground* background = CPythonBackground::InstancePtr())
        background->LocalPositionToGlobalPosition(global.x, global.y);
    return global;
}

// Adds one turn to a negative angle and takes a larger one modulo 360: -90 gives 270 and 725 gives
// 5. Exactly 360 passes unchanged.
float NormalizeRotation(float rotation)
{
    if (rotation < 0.0f)
        rotation += 360.0f;
    if (rotation > 360.0f)
        rotation = std::fmod(rotation, 360.0f);
    return rotation;
}
} // namespace

// The gate for requests that need an acting character. No manager or no main instance counts as
// unable to act. Callers answer true on a closed gate, so false stays reserved for requests that
// could not be sent.
bool CPythonNetworkStream::CanActMainInstance()
{
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    CInstanceBase* main = characters ? characters->GetMainInstancePtr() : nullptr;
    return main && main->CanAct();
}

// Static, so the limits belong to the class and not to one stream object. SendCharacterStatePacket
// reads and updates them on its way through the checks.
CPythonNetworkStream::SMoveLimits CPythonNetworkStream::ms_moveLimits;

// Puts back the default values of the struct, which forgets the window, the last position and the
// last function together.
void CPythonNetworkStream::ResetMoveLimits()
{
    ms_moveLimits = SMoveLimits{};
}

// The flag is cleared along with the time, so a stored time of 0 can be told from one that was
// set.
void CPythonNetworkStream::ResetRefreshTime()
{
    ms_nextRefreshTimeSet = false;
    ms_nextRefreshTime = 0;
}

// --- Movement and combat ------------------------------------------------------------------------

bool CPythonNetworkStream::SendCharacterStatePacket(float x, float y, float rotation, uint32_t func, uint32_t arg)
{
    // The gate comes first: a request stopped here uses up nothing of the move window, and the
    // main instance fetched further down is known to exist.
    if (!CanActMainInstance())
        return true;

    rotation = NormalizeRotation(rotation);
    if (func == FUNC_COMBO && arg > kMaxComboArgument)
        return true;

    const uint32_t now = TimerGetMSec();
    // Unsigned subtraction gives the right age even after the millisecond timer wraps. An age of
    // exactly 500 still belongs to the old window.
    if (now - ms_moveLimits.windowStart > kMoveWindowMs)
    {
        ms_moveLimits.windowStart = now;
        ms_moveLimits.windowCount = 0;
    }
    // The count rises before the later checks, so a request dropped below as a duplicate has still
    // used one of the eight places.
    if (++ms_moveLimits.windowCount > kMovesPerWindow)
        return true;

    CInstanceBase* main = CPythonCharacterManager::Instance().GetMainInstancePtr();
    // The checks and the record use where the actor stands now, not the x and y passed in. The
    // qualified call picks the base class's GetPosition.
    const D3DXVECTOR3& position = main->GetGraphicThingInstanceRef().CGraphicObjectInstance::GetPosition();
    // The same function code from the same spot within a second adds nothing and is dropped. Codes
    // from FUNC_COMBO up skip this test, so repeated blows from one place get through.
    if (position.x == ms_moveLimits.lastX && position.y == ms_moveLimits.lastY &&
        now - ms_moveLimits.lastTime < kDuplicateMoveMs && func == ms_moveLimits.lastFunc && func < FUNC_COMBO)
        return true;
    ms_moveLimits.lastX = position.x;
    ms_moveLimits.lastY = position.y;
    // Two waits less than 10 ms apart collapse into one even when the actor has moved in between.
    // The position is stored by then, but lastTime is not, so the gap is measured from the last
    // request that passed all checks.
    if (ms_moveLimits.lastFunc == FUNC_WAIT && func == FUNC_WAIT && now - ms_moveLimits.lastTime < kWaitRepeatMs)
        return true;
    ms_moveLimits.lastFunc = func;
    ms_moveLimits.lastTime = now;

    // An actor standing exactly at the origin has not been placed yet: the destination goes.
    float sentX = position.x;
    // The sign of y is dropped here, so a position of -1500 is sent as 1500 before the map's base
    // is applied.
    float sentY = std::fabs(position.y);
    if (position.x == 0.0f && position.y == 0.0f)
    {
        sentX = x;
        sentY = y;
    }

    TPacketCGMove record{};
    record.header = HEADER_CG_MOVE;
    record.bFunc = static_cast<uint8_t>(func);
    record.bArg = static_cast<uint8_t>(arg);
    // The angle travels in steps of five degrees so that it fits one byte: 270 becomes 54, and 273
    // becomes 54 as well.
    record.bRot = static_cast<uint8_t>(static_cast<int>(rotation) / 5);
    record.dwTime = TimerGetServerMSec();
    const SGlobalPosition global = ToGlobal(sentX, sentY);
    record.lX = global.x;
    record.lY = global.y;
    if (!Send(sizeof(record), &record))
    {
        Tracenf("CPythonNetworkStream::SendCharacterStatePacket(dwCmdTime=%u, fDstPos=(%f, %f), fDstRot=%f, eFunc=%d "
                "uArg=%d) - "
                "PACKET SEND ERROR",
                record.dwTime, x, y, rotation, static_cast<int>(func), static_cast<int>(arg));
        return false;
    }
    return SendSequence();
}

// The window's RegisterStroke is called before the record is sent, so the script learns of the
// stroke even when the send then fails. A closed gate stops both.
bool CPythonNetworkStream::SendAttackPacket(uint32_t type, uint32_t victimVid)
{
    if (!CanActMainInstance())
        return true;
    if (PyObject* window = GetPhaseWindow(PHASE_WINDOW_GAME))
        PyCallObjectMethodVoid(window, "RegisterStroke", Py_BuildValue("(I)", victimVid));
    TPacketCGAttack record{};
    record.header = HEADER_CG_ATTACK;
    record.bType = static_cast<uint8_t>(type);
    record.dwVictimVID = victimVid;
    return SendRecord(sizeof(record), &record, "Send Battle Attack Packet Error");
}

// Has no gate of its own, so it is sent whether or not the main character can act. The target
// point goes through ToGlobal, as a move does.
bool CPythonNetworkStream::SendFlyTargetingPacket(uint32_t targetVid, const TPixelPosition& target)
{
    TPacketCGFlyTargeting record{};
    record.bHeader = HEADER_CG_FLY_TARGETING;
    record.dwTargetVID = targetVid;
    const SGlobalPosition global = ToGlobal(target.x, target.y);
    record.lX = global.x;
    record.lY = global.y;
    return SendRecord(sizeof(record), &record, "Send FlyTargeting Packet Error");
}

bool CPythonNetworkStream::SendSyncPositionElementPacket(uint32_t vid, float x, float y)
{
    TPacketCGSyncPositionElement record{};
    record.dwVID = vid;
    const SGlobalPosition global = ToGlobal(x, y);
    record.lX = global.x;
    record.lY = global.y;
    return SendRecord(sizeof(record), &record, "CPythonNetworkStream::SendSyncPositionElementPacket - ERROR");
}

// --- Trade ----------------------------------------------------------------------------------------

bool CPythonNetworkStream::SendExchangeRecord(uint8_t subheader, uint64_t argument, uint8_t displayPos, TItemPos item,
                                              uint8_t autoPos, const char* errorText)
{
    // Shared by the trade requests: each fills the fields its subheader uses and passes zeros or
    // an empty position for the rest, so the record keeps one size.
    TPacketCGExchange record{};
    record.header = HEADER_CG_EXCHANGE;
    record.subheader = subheader;
    record.arg1 = argument;
    record.arg2 = displayPos;
    record.Pos = item;
    record.autoPos = autoPos;
    if (!Send(sizeof(record), &record))
    {
        Tracef("%s", errorText);
        return false;
    }
    return SendSequence();
}

bool CPythonNetworkStream::SendExchangeStartPacket(uint32_t vid)
{
    if (!CanActMainInstance())
        return true;
    if (!SendExchangeRecord(EXCHANGE_SUBHEADER_CG_START, vid, 0, TItemPos{}, 0, "send_trade_start_packet Error\n"))
        return false;
    Tracef("send_trade_start_packet   vid %d \n", static_cast<int>(vid));
    return true;
}

bool CPythonNetworkStream::SendExchangeItemAddPacket(TItemPos item, int displayPos)
{
    if (!CanActMainInstance())
        return true;
    // A displayPos of -1 asks for automatic placement: autoPos becomes 1 and the position byte
    // holds 255. With a displayPos of 4 the byte is 4 and autoPos is 0.
    return SendExchangeRecord(EXCHANGE_SUBHEADER_CG_ITEM_ADD, 0, static_cast<uint8_t>(displayPos), item,
                              displayPos == -1 ? 1 : 0, "send_trade_item_add_packet Error\n");
}

bool CPythonNetworkStream::SendExchangeElkAddPacket(uint64_t amount)
{
    if (!CanActMainInstance())
        return true;
    // The amount goes in the 64-bit argument, the same field that carries the partner's vid when a
    // trade starts.
    return SendExchangeRecord(EXCHANGE_SUBHEADER_CG_ELK_ADD, amount, 0, TItemPos{}, 0,
                              "send_trade_elk_add_packet Error\n");
}

bool CPythonNetworkStream::SendExchangeAcceptPacket()
{
    if (!CanActMainInstance())
        return true;
    return SendExchangeRecord(EXCHANGE_SUBHEADER_CG_ACCEPT, 0, 0, TItemPos{}, 0, "send_trade_accept_packet Error\n");
}

bool CPythonNetworkStream::SendExchangeExitPacket()
{
    if (!CanActMainInstance())
        return true;
    return SendExchangeRecord(EXCHANGE_SUBHEADER_CG_CANCEL, 0, 0, TItemPos{}, 0, "send_trade_exit_packet Error\n");
}

// --- Battle pass ----------------------------------------------------------------------------------

bool CPythonNetworkStream::SendExtBattlePassAction(uint8_t action)
{
    if (!CanActMainInstance())
        return true;
    const TPacketCGByte record{HEADER_CG_EXT_BATTLE_PASS_ACTION, action};
    if (!Send(sizeof(record), &record))
    {
        Tracef("SendExtBattlePassAction Send Packet Error\n");
        return false;
    }
    return SendSequence();
}
