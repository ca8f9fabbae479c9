#pragma once

#include "ByteWriter.h"

#include <cstdint>
#include <string>
#include <vector>

// Game server records of the world around the player: warp, clock, channel, minimap and atlas
// marks, compass and the guild mark upload values.
namespace protocolpeer::records
{
std::vector<uint8_t> Warp(int32_t x, int32_t y, uint32_t addressNetOrder, uint16_t port); // header 65
std::vector<uint8_t> Time(uint32_t serverTime);                                           // header 106
// Header 110: type 1 carries a position; other types end after the type.
std::vector<uint8_t> Compass(uint8_t type, uint32_t x = 0, uint32_t y = 0);
struct NPCPosition
{
    uint8_t type = 0;
    std::string name;
    int32_t x = 0, y = 0;
};
// Header 115; the count may be given beyond the marks written.
std::vector<uint8_t> NPCPositions(const std::vector<NPCPosition>& marks, int count = -1);
std::vector<uint8_t> CurrentChannel(uint8_t channel);
std::vector<uint8_t> TargetUpdate(uint32_t id, int32_t x, int32_t y);
std::vector<uint8_t> TargetDelete(uint32_t id);
std::vector<uint8_t> TargetCreate(uint32_t id, const std::string& name, uint32_t vid, uint8_t type);
std::vector<uint8_t> MarkUploadValues(uint32_t low, uint32_t high);
} // namespace protocolpeer::records
