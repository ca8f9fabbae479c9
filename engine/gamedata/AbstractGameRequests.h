#pragma once

#include "base/AbstractSingleton.h"
#include "base/PlayerSlotRecords.h"
#include "gamedata/ShopRecords.h"
#include "gamedata/SwitchbotRecords.h"

#include <array>
#include <cstdint>
#include <vector>

// The 15 item positions of a dragon-soul refine request; cells of 65535 name no item.
using TDragonSoulRefineGrid = std::array<TItemPos, 15>;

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
};
