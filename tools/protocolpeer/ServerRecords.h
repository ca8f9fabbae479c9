#pragma once

#include "ByteWriter.h"

#include <cstdint>
#include <string>
#include <vector>

// Server records of the account, game and channel-state servers, built from the protocol's
// layouts (header byte first, little-endian, fixed text fields zero-padded).
namespace protocolpeer::records
{
struct Character
{
    uint32_t id = 0;
    std::string name;
    uint8_t race = 0;
    uint8_t level = 0;
    uint32_t playMinutes = 0;
    uint8_t st = 0, ht = 0, dx = 0, iq = 0;
    uint32_t mainPart = 0;
    uint8_t changeName = 0;
    uint32_t hairPart = 0, accePart = 0, wingPart = 0;
    uint32_t addressNetOrder = 0; // as stored: first byte of the dotted text first
    uint16_t port = 0;
};

// A character around the player, as the add records carry it (global position).
struct Actor
{
    uint32_t vid = 0;
    std::string name;
    float angle = 0.0f;
    int32_t x = 0, y = 0;
    uint8_t type = 0;
    uint32_t race = 0;
    uint32_t armor = 0, weapon = 0, hair = 0, acce = 0, wing = 0;
    uint16_t movingSpeed = 100, attackSpeed = 100;
    uint8_t stateFlags = 0;
    uint32_t affects[3] = {0, 0, 0};
    uint8_t empire = 0;
    uint32_t guild = 0;
    uint32_t level = 0;
    uint32_t mount = 0;
    uint8_t pkMode = 0; // the fight mode (the update record carries it)
};

std::vector<uint8_t> CharacterAdd(const Actor& actor);                                   // header 1
std::vector<uint8_t> CharacterAdd2(const Actor& actor);                                  // header 120
std::vector<uint8_t> CharacterAdditionalInfo(const Actor& actor, bool longForm = false); // 136 or 241
std::vector<uint8_t> CharacterDelete(uint32_t vid);
std::vector<uint8_t> CharacterMove(uint32_t vid, uint8_t func, uint8_t arg, uint8_t rotation, int32_t x, int32_t y,
                                   uint32_t time, uint32_t duration);
// Header 5: the size field is given (the elements are written as they come).
std::vector<uint8_t> MoveActors(uint16_t size, const std::vector<std::vector<int32_t>>& elements);
std::vector<uint8_t> ActorPosition(uint32_t vid, uint32_t value);
std::vector<uint8_t> CharacterUpdate(const Actor& actor);

std::vector<uint8_t> Phase(uint8_t phase);
std::vector<uint8_t> Ping();
std::vector<uint8_t> Handshake(uint32_t handshake, uint32_t time, int32_t delta);
std::vector<uint8_t> HandshakeOK();
std::vector<uint8_t> Empire(uint8_t empire);
std::vector<uint8_t> LoginKey(uint32_t key);
std::vector<uint8_t> LoginFailure(const std::string& status);
// Header 32 with five slots or header 6 with three.
std::vector<uint8_t> LoginSuccess(const std::vector<Character>& characters, bool fiveSlots,
                                  const std::vector<uint32_t>& guildIds = {},
                                  const std::vector<std::string>& guildNames = {}, uint32_t handle = 0,
                                  uint32_t randomKey = 0);
std::vector<uint8_t> SimplePlayer(const Character& character);
std::vector<uint8_t> PlayerCreateSuccess(uint8_t slot, const Character& character);
std::vector<uint8_t> CreateFailure(uint8_t type);
std::vector<uint8_t> DeleteSuccess(uint8_t slot);
std::vector<uint8_t> DeleteFailure();
std::vector<uint8_t> ChangeName(uint32_t playerId, const std::string& name);
std::vector<uint8_t> MainCharacter4(uint32_t vid, uint32_t race, const std::string& name, const std::string& music,
                                    float volume, int32_t x, int32_t y, int32_t z, uint8_t empire, uint8_t skillGroup);
std::vector<uint8_t> MainCharacter(uint32_t vid, uint32_t race, const std::string& name, int32_t x, int32_t y,
                                   int32_t z, uint8_t skillGroup);
std::vector<uint8_t> Points(const std::vector<int64_t>& values);
std::vector<uint8_t> HybridCrypt(uint8_t header, const std::vector<uint8_t>& data);

// Authentication server.
std::vector<uint8_t> AuthSuccess(uint32_t loginKey, uint8_t result);
std::vector<uint8_t> PanamaPack(const std::string& name, const std::vector<uint8_t>& key32);

// Channel-state server: (port, state) elements.
std::vector<uint8_t> ChannelStatus(const std::vector<std::pair<uint16_t, uint8_t>>& channels);
// Guild-mark server.
struct MarkBlock
{
    uint8_t blockIndex = 0;
    std::vector<uint8_t> compressed;
};
// Mark index: (guild id, mark id) pairs.
std::vector<uint8_t> MarkIndex(const std::vector<std::pair<uint16_t, uint16_t>>& marks);
std::vector<uint8_t> MarkBlocks(uint8_t imageIndex, const std::vector<MarkBlock>& blocks);
std::vector<uint8_t> GuildSymbol(uint32_t guildId, const std::vector<uint8_t>& file);
} // namespace protocolpeer::records
