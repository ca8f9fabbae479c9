/*
 * Builds chat records that open with a header byte and a 16-bit length, written as zero and filled
 * in by PatchLength16 once the text, whose size varies, has been appended.
 */
#include "GameRecordsChat.h"

#include "ByteWriter.h"

namespace protocolpeer::records
{
std::vector<uint8_t> Chat(uint8_t type, uint32_t vid, const std::string& text)
{
    return ByteWriter().U8(4).U16(0).U8(type).U32(vid).U8(0).Raw(text).PatchLength16().Bytes();
}

std::vector<uint8_t> Whisper(uint8_t type, const std::string& from, const std::string& message)
{
    return ByteWriter().U8(34).U16(0).U8(type).Text(from, 25).Raw(message).PatchLength16().Bytes();
}

std::vector<uint8_t> BulkWhisper(const std::string& text)
{
    return ByteWriter().U8(139).U16(0).Raw(text).PatchLength16().Bytes();
}
} // namespace protocolpeer::records
