#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Game-server records of chat lines, whispers and bulk whispers (the text is sent as given,
// without a terminator).
namespace protocolpeer::records
{
std::vector<uint8_t> Chat(uint8_t type, uint32_t vid, const std::string& text);                  // header 4
std::vector<uint8_t> Whisper(uint8_t type, const std::string& from, const std::string& message); // 34
std::vector<uint8_t> BulkWhisper(const std::string& text);                                       // 139
} // namespace protocolpeer::records
