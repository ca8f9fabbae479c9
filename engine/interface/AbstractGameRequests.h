#pragma once

#include "base/PlayerSlotRecords.h"
#include "base/ShopRecords.h"
#include "base/SwitchbotRecords.h"
#include "interface/AbstractSingleton.h"

#include <array>
#include <cstdint>
#include <vector>

// The 15 item positions of a dragon-soul refine request; cells of 65535 name no item.
using TDragonSoulRefineGrid = std::array<TItemPos, 15>;
struct TPixelPosition;

// The requests the game state and its script modules send to the game server: the state sits
// below the network and reaches the game connection only through this. One implementation (the
// game's network stream); main thread only. Each answers false when nothing was sent.
class IAbstractGameRequests : public TAbstractSingleton<IAbstractGameRequests>
{
public:
    ~IAbstractGameRequests() override = default;

    virtual bool SendBuildPrivateShopPacket(const char* sign, const std::vector<TShopItemTable>& items) = 0;
    virtual bool SendSwitchbotStartPacket(uint8_t slot, const std::vector<TSwitchbotAttributeAlternative>& alternatives,
                                          bool force) = 0;
    virtual bool SendSwitchbotStopPacket(uint8_t slot) = 0;
    virtual bool SendChangeLookAddPacket(TItemPos pos, uint8_t slot) = 0;
    virtual bool SendChangeLookRemovePacket(uint8_t slot) = 0;
    virtual bool SendChangeLookClosePacket() = 0;
    virtual bool SendChangeLookRefinePacket() = 0;
    virtual bool SendScriptAnswerPacket(int answer) = 0;
    virtual bool SendScriptButtonPacket(unsigned int questIndex) = 0;
    virtual bool SendAcceAddPacket(TItemPos pos, uint8_t slot) = 0;
    virtual bool SendAcceRemovePacket(uint8_t slot) = 0;
    virtual bool SendAcceClosePacket() = 0;
    virtual bool SendAcceRefinePacket() = 0;
    virtual bool CubeRenewalMakeItem(int recipeIndex, int count) = 0;
    virtual bool CubeRenewalClose() = 0;
    virtual bool SendDragonSoulRefinePacket(uint8_t subheader, const TDragonSoulRefineGrid& grid) = 0;

    // --- The main character's control: movement, combat, targeting, skills, pick-up, quick
    // slots, fishing and clicks. Positions are local map positions (y south, as the map keeps
    // them); the connection turns them into global ones. ---
    struct SSyncPositionElement
    {
        uint32_t vid = 0;
        float x = 0.0f;
        float y = 0.0f;
    };
    virtual bool SendCharacterStatePacket(float x, float y, float rotation, uint32_t func, uint32_t arg) = 0;
    virtual bool SendAttackPacket(uint32_t type, uint32_t victimVid) = 0;
    virtual bool SendTargetPacket(uint32_t vid) = 0;
    virtual bool SendUseSkillPacket(uint32_t skillIndex, uint32_t targetVid) = 0;
    virtual bool SendGuildUseSkillPacket(uint32_t skillIndex, uint32_t targetVid) = 0;
    virtual bool SendFlyTargetingPacket(uint32_t targetVid, const TPixelPosition& target) = 0;
    virtual bool SendAddFlyTargetingPacket(uint32_t targetVid, const TPixelPosition& target) = 0;
    virtual bool SendShootPacket(uint8_t type) = 0;
    // One position-sync request (header, length, then one element per pushed victim); nothing
    // for an empty list.
    virtual bool SendSyncPositionPacket(const std::vector<SSyncPositionElement>& elements) = 0;
    virtual bool SendItemPickUpPacket(uint32_t vid) = 0;
    virtual bool SendItemUsePacket(TItemPos pos) = 0;
    virtual bool SendQuickSlotAddPacket(uint8_t index, uint8_t type, uint8_t position) = 0;
    virtual bool SendQuickSlotDelPacket(uint8_t index) = 0;
    virtual bool SendQuickSlotSwapPacket(uint8_t index, uint8_t otherIndex) = 0;
    virtual bool SendFishingPacket(int rotation) = 0;
    virtual bool SendOnClickPacket(uint32_t vid) = 0;
    virtual bool SendChatPacket(const char* text, uint8_t type) = 0;
    virtual void SendOfflineshopOpenShopVID(uint32_t vid) = 0;
};
