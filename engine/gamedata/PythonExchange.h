#pragma once

#include "base/PlayerSlotRecords.h"
#include "base/Singleton.h"

#include <array>
#include <cstdint>

// What the trade window shows while two players trade: for the player ("self") and the partner
// ("target") the name, level, up to 24 offered items, the offered elk and whether that side has
// accepted. The trade packet receiver fills it; the trade window reads it through the exchange
// module. One instance, owned by the application object; main thread only.
//
// Item positions are one byte in the getters and the delete operations (an int is cut to its
// low byte) and unsigned in the setters; a position of 24 or more is ignored by the setters and
// reads as 0. Socket indexes outside 0-3 and attribute indexes outside 0-6 are treated the same.
class CPythonExchange : public CSingleton<CPythonExchange>
{
public:
    enum
    {
        EXCHANGE_ITEM_MAX_NUM = 24,
        EXCHANGE_NAME_MAX_LEN = 24,
    };

#pragma pack(push, 1)
    struct SExchangeData
    {
        char name[EXCHANGE_NAME_MAX_LEN + 1];
        uint32_t level;
        uint32_t item_vnum[EXCHANGE_ITEM_MAX_NUM];
        uint32_t item_count[EXCHANGE_ITEM_MAX_NUM];
        int32_t item_sockets[EXCHANGE_ITEM_MAX_NUM][VAREK_SOCKET_MAX_NUM];
        TItemAttribute item_attr[EXCHANGE_ITEM_MAX_NUM][ATTRIBUTE_SLOT_MAX_NUM];
        uint32_t item_transmutation[EXCHANGE_ITEM_MAX_NUM];
        uint8_t accept;
        int64_t elk;
    };
#pragma pack(pop)

    CPythonExchange();
    ~CPythonExchange() override = default;

    // Zeroes both sides; the trading flag and the elk mode stay.
    void Clear();
    void Start()
    {
        m_isTrading = true;
    }
    // Only the flag: the sides keep the last trade's data.
    void End()
    {
        m_isTrading = false;
    }
    bool IsTrading() const
    {
        return m_isTrading;
    }

    void SetSelfName(const char* name);
    void SetTargetName(const char* name);
    const char* GetNameFromSelf() const
    {
        return m_self.name;
    }
    const char* GetNameFromTarget() const
    {
        return m_target.name;
    }
    void SetSelfLevel(uint32_t level)
    {
        m_self.level = level;
    }
    void SetTargetLevel(uint32_t level)
    {
        m_target.level = level;
    }
    uint32_t GetLevelFromSelf() const
    {
        return m_self.level;
    }
    uint32_t GetLevelFromTarget() const
    {
        return m_target.level;
    }

    void SetItemToSelf(uint32_t pos, uint32_t vnum, uint32_t count);
    void SetItemToTarget(uint32_t pos, uint32_t vnum, uint32_t count);
    void SetItemVarekSocketToSelf(int pos, int socket, int32_t value);
    void SetItemVarekSocketToTarget(int pos, int socket, int32_t value);
    void SetItemAttributeToSelf(int pos, int attr, uint8_t type, int16_t value);
    void SetItemAttributeToTarget(int pos, int attr, uint8_t type, int16_t value);
    void SetItemTransmutation(int pos, uint32_t vnum, bool self);
    // Vnum and count 0; sockets, attributes and the change-look vnum stay until overwritten.
    void DelItemOfSelf(uint8_t pos);
    void DelItemOfTarget(uint8_t pos);

    void SetAcceptToSelf(bool accept)
    {
        m_self.accept = accept ? 1 : 0;
    }
    void SetAcceptToTarget(bool accept)
    {
        m_target.accept = accept ? 1 : 0;
    }
    bool GetAcceptFromSelf() const
    {
        return m_self.accept != 0;
    }
    bool GetAcceptFromTarget() const
    {
        return m_target.accept != 0;
    }
    void SetElkToSelf(int64_t elk)
    {
        m_self.elk = elk;
    }
    void SetElkToTarget(int64_t elk)
    {
        m_target.elk = elk;
    }
    int64_t GetElkFromSelf() const
    {
        return m_self.elk;
    }
    int64_t GetElkFromTarget() const
    {
        return m_target.elk;
    }

    uint32_t GetItemVnumFromSelf(uint8_t pos) const;
    uint32_t GetItemVnumFromTarget(uint8_t pos) const;
    uint32_t GetItemCountFromSelf(uint8_t pos) const;
    uint32_t GetItemCountFromTarget(uint8_t pos) const;
    int32_t GetItemVarekSocketFromSelf(uint8_t pos, int socket) const;
    int32_t GetItemVarekSocketFromTarget(uint8_t pos, int socket) const;
    // Type and value 0 for a bad position or attribute index.
    void GetItemAttributeFromSelf(uint8_t pos, int attr, uint8_t* type, int16_t* value) const;
    void GetItemAttributeFromTarget(uint8_t pos, int attr, uint8_t* type, int16_t* value) const;
    uint32_t GetItemTransmutation(int pos, bool self) const;

    uint8_t GetElkMode() const
    {
        return m_elkMode;
    }
    void SetElkMode(uint8_t mode)
    {
        m_elkMode = mode;
    }

private:
    static bool IsValidPos(uint32_t pos)
    {
        return pos < EXCHANGE_ITEM_MAX_NUM;
    }
    static void SetName(SExchangeData& side, const char* name);
    static void SetItem(SExchangeData& side, uint32_t pos, uint32_t vnum, uint32_t count);
    static void SetSocket(SExchangeData& side, int pos, int socket, int32_t value);
    static void SetAttribute(SExchangeData& side, int pos, int attr, uint8_t type, int16_t value);
    static void DelItem(SExchangeData& side, uint8_t pos);
    static int32_t GetSocket(const SExchangeData& side, uint8_t pos, int socket);
    static void GetAttribute(const SExchangeData& side, uint8_t pos, int attr, uint8_t* type, int16_t* value);

    bool m_isTrading = false;
    uint8_t m_elkMode = 0;
    SExchangeData m_self{};
    SExchangeData m_target{};
};
