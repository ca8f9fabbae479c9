/*
 * Holds the two sides of a trade as two records of the same layout, one for the player and one for
 * the partner. The public setters for names, items, sockets and attributes pick a record and
 * forward to a static helper that takes the side, so both sides obey the same bounds checks.
 * Writes outside the tables are dropped and reads outside them give 0, which lets callers pass on
 * indexes without checking them first.
 */
#include "gamedata/PythonExchange.h"

#include <cstring>

namespace
{
// The limit is cast to int to keep the comparison signed, so negative indexes need the separate
// lower check.
bool IsValidSocket(int socket)
{
    return socket >= 0 && socket < int(VAREK_SOCKET_MAX_NUM);
}

bool IsValidAttribute(int attr)
{
    return attr >= 0 && attr < int(ATTRIBUTE_SLOT_MAX_NUM);
}
} // namespace

CPythonExchange::CPythonExchange()
{
    Clear();
}

// Assigning value-initialised records also clears the name buffers, so both names read as empty
// strings afterwards.
void CPythonExchange::Clear()
{
    m_self = SExchangeData{};
    m_target = SExchangeData{};
}

// The buffer has 25 bytes and at most 24 are copied, so the last byte stays 0 and the name is
// always terminated; a name of 30 characters keeps its first 24. Zeroing first also removes the
// tail of a longer earlier name, and a null name leaves the field empty.
void CPythonExchange::SetName(SExchangeData& side, const char* name)
{
    std::memset(side.name, 0, sizeof(side.name));
    if (name)
        std::memcpy(side.name, name, strnlen(name, EXCHANGE_NAME_MAX_LEN));
}

void CPythonExchange::SetSelfName(const char* name)
{
    SetName(m_self, name);
}

void CPythonExchange::SetTargetName(const char* name)
{
    SetName(m_target, name);
}

// Writes vnum and count only; sockets, attributes and the change-look vnum arrive through their
// own setters.
void CPythonExchange::SetItem(SExchangeData& side, uint32_t pos, uint32_t vnum, uint32_t count)
{
    if (!IsValidPos(pos))
        return;
    side.item_vnum[pos] = vnum;
    side.item_count[pos] = count;
}

void CPythonExchange::SetItemToSelf(uint32_t pos, uint32_t vnum, uint32_t count)
{
    SetItem(m_self, pos, vnum, count);
}

void CPythonExchange::SetItemToTarget(uint32_t pos, uint32_t vnum, uint32_t count)
{
    SetItem(m_target, pos, vnum, count);
}

void CPythonExchange::SetSocket(SExchangeData& side, int pos, int socket, int32_t value)
{
    // The cast lets one comparison catch both ends: -1 becomes 4294967295, which is not below 24.
    if (!IsValidPos(static_cast<uint32_t>(pos)) || !IsValidSocket(socket))
        return;
    side.item_sockets[pos][socket] = value;
}

void CPythonExchange::SetItemVarekSocketToSelf(int pos, int socket, int32_t value)
{
    SetSocket(m_self, pos, socket, value);
}

void CPythonExchange::SetItemVarekSocketToTarget(int pos, int socket, int32_t value)
{
    SetSocket(m_target, pos, socket, value);
}

void CPythonExchange::SetAttribute(SExchangeData& side, int pos, int attr, uint8_t type, int16_t value)
{
    if (!IsValidPos(static_cast<uint32_t>(pos)) || !IsValidAttribute(attr))
        return;
    side.item_attr[pos][attr].bType = type;
    side.item_attr[pos][attr].sValue = value;
}

void CPythonExchange::SetItemAttributeToSelf(int pos, int attr, uint8_t type, int16_t value)
{
    SetAttribute(m_self, pos, attr, type, value);
}

void CPythonExchange::SetItemAttributeToTarget(int pos, int attr, uint8_t type, int16_t value)
{
    SetAttribute(m_target, pos, attr, type, value);
}

void CPythonExchange::SetItemTransmutation(int pos, uint32_t vnum, bool self)
{
    if (!IsValidPos(static_cast<uint32_t>(pos)))
        return;
    (self ? m_self : m_target).item_transmutation[pos] = vnum;
}

// Positions 0 to 23 are emptied; 24 to 255 fall through without effect.
void CPythonExchange::DelItem(SExchangeData& side, uint8_t pos)
{
    if (!IsValidPos(pos))
        return;
    side.item_vnum[pos] = 0;
    side.item_count[pos] = 0;
}

void CPythonExchange::DelItemOfSelf(uint8_t pos)
{
    DelItem(m_self, pos);
}

void CPythonExchange::DelItemOfTarget(uint8_t pos)
{
    DelItem(m_target, pos);
}

// A result of 0 can mean an emptied slot or a position outside the table; the caller cannot tell
// which.
uint32_t CPythonExchange::GetItemVnumFromSelf(uint8_t pos) const
{
    return IsValidPos(pos) ? m_self.item_vnum[pos] : 0;
}

uint32_t CPythonExchange::GetItemVnumFromTarget(uint8_t pos) const
{
    return IsValidPos(pos) ? m_target.item_vnum[pos] : 0;
}

uint32_t CPythonExchange::GetItemCountFromSelf(uint8_t pos) const
{
    return IsValidPos(pos) ? m_self.item_count[pos] : 0;
}

uint32_t CPythonExchange::GetItemCountFromTarget(uint8_t pos) const
{
    return IsValidPos(pos) ? m_target.item_count[pos] : 0;
}

int32_t CPythonExchange::GetSocket(const SExchangeData& side, uint8_t pos, int socket)
{
    if (!IsValidPos(pos) || !IsValidSocket(socket))
        return 0;
    return side.item_sockets[pos][socket];
}

int32_t CPythonExchange::GetItemVarekSocketFromSelf(uint8_t pos, int socket) const
{
    return GetSocket(m_self, pos, socket);
}

int32_t CPythonExchange::GetItemVarekSocketFromTarget(uint8_t pos, int socket) const
{
    return GetSocket(m_target, pos, socket);
}

// Both outputs are zeroed before the check, so the early return still leaves defined values. They
// are written without a null test, so callers must pass two valid pointers.
void CPythonExchange::GetAttribute(const SExchangeData& side, uint8_t pos, int attr, uint8_t* type, int16_t* value)
{
    *type = 0;
    *value = 0;
    if (!IsValidPos(pos) || !IsValidAttribute(attr))
        return;
    *type = side.item_attr[pos][attr].bType;
    *value = side.item_attr[pos][attr].sValue;
}

void CPythonExchange::GetItemAttributeFromSelf(uint8_t pos, int attr, uint8_t* type, int16_t* value) const
{
    GetAttribute(m_self, pos, attr, type, value);
}

void CPythonExchange::GetItemAttributeFromTarget(uint8_t pos, int attr, uint8_t* type, int16_t* value) const
{
    GetAttribute(m_target, pos, attr, type, value);
}

// The position stays a full int here, so 256 is rejected and gives 0, where the byte-sized getters
// would already have received it as 0.
uint32_t CPythonExchange::GetItemTransmutation(int pos, bool self) const
{
    if (!IsValidPos(static_cast<uint32_t>(pos)))
        return 0;
    return (self ? m_self : m_target).item_transmutation[pos];
}
