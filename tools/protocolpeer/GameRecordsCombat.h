/*
 * Declares builders that each return the finished bytes of one record and keep nothing between
 * calls, so they can be used in any order. The numbers beside the declarations are the header
 * bytes the builders write themselves; VidRecord and FlyTargeting take theirs from the caller and
 * do not check it.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Game-server records of fights, duels, projectiles, the target board and character states.
namespace protocolpeer::records
{
// Headers 13 and 14.
std::vector<uint8_t> VidRecord(uint8_t header, uint32_t vid);
std::vector<uint8_t> Speed(uint32_t vid);                          // 18
std::vector<uint8_t> VidPair(uint32_t vid, uint32_t other);        // 36
// Takes any number of vids, as the record carries its own length.
std::vector<uint8_t> DuelStart(const std::vector<uint32_t>& vids); // 40
std::vector<uint8_t> PVP(uint32_t a, uint32_t b, uint8_t mode);    // 41
std::vector<uint8_t> VidNotice(uint32_t vid);                      // 43
std::vector<uint8_t> Mount(uint32_t vid);                          // 61
// Both health values are signed 64-bit on the wire, while the percentage is a single byte.
std::vector<uint8_t> Target(uint32_t vid, uint8_t percent, int64_t hp, int64_t maxHp,
                            const std::string& costume); // 63
// Headers 69 (add) and 71 (set).
std::vector<uint8_t> FlyTargeting(uint8_t header, uint32_t shooter, uint32_t target, int32_t x, int32_t y);
std::vector<uint8_t> CreateFly(uint8_t type, uint32_t start, uint32_t end);         // 70
std::vector<uint8_t> WalkMode(uint32_t vid, uint8_t mode);                          // 111
std::vector<uint8_t> DigMotion(uint32_t vid, uint32_t target, uint8_t count);       // 134
std::vector<uint8_t> DamageInfo(uint32_t vid, uint8_t flag, int64_t damage);        // 135
std::vector<uint8_t> TargetDropInfo(uint32_t vid, int32_t a, int32_t b, int32_t c); // 160
} // namespace protocolpeer::records
