/*
 * Packs values about fights and characters into single records, a header byte first and then the
 * fields in a fixed order. The functions share no state and do not call one another. DuelStart is
 * the only one whose size varies, so it alone carries a length; in the others a field added,
 * dropped or resized shifts what the reader expects.
 */
#include "GameRecordsCombat.h"

#include "ByteWriter.h"

namespace protocolpeer::records
{
// The caller picks the header because more than one record consists of just a vid.
std::vector<uint8_t> VidRecord(uint8_t header, uint32_t vid)
{
    return ByteWriter().U8(header).U32(vid).Bytes();
}

std::vector<uint8_t> Speed(uint32_t vid)
{
    return ByteWriter().U8(18).U32(vid).Zeros(2).Bytes();
}

std::vector<uint8_t> VidPair(uint32_t vid, uint32_t other)
{
    return ByteWriter().U8(36).U32(vid).U32(other).Zeros(2).Bytes();
}

std::vector<uint8_t> DuelStart(const std::vector<uint32_t>& vids)
{
    ByteWriter w;
    // No count is written, so the number of vids has to follow from the record's length: two vids
    // make 3 + 8 = 11 bytes, and an empty list leaves only the first 3.
    w.U8(40).U16(0);
    for (uint32_t vid : vids)
        w.U32(vid);
    return w.PatchLength16().Bytes();
}

std::vector<uint8_t> PVP(uint32_t a, uint32_t b, uint8_t mode)
{
    return ByteWriter().U8(41).U32(a).U32(b).U8(mode).Bytes();
}

std::vector<uint8_t> VidNotice(uint32_t vid)
{
    return ByteWriter().U8(43).U32(vid).U8(0).Bytes();
}

std::vector<uint8_t> Mount(uint32_t vid)
{
    // The 13 zero bytes keep the record at its full 18 bytes although only the vid is set.
    return ByteWriter().U8(61).U32(vid).Zeros(13).Bytes();
}

std::vector<uint8_t> Target(uint32_t vid, uint8_t percent, int64_t hp, int64_t maxHp, const std::string& costume)
{
    // The percentage is sent as given and not worked out from hp and maxHp, so the caller has to
    // keep the three consistent.
    return ByteWriter().U8(63).U32(vid).U8(percent).I64(hp).I64(maxHp).Text(costume, 256).Bytes();
}

std::vector<uint8_t> FlyTargeting(uint8_t header, uint32_t shooter, uint32_t target, int32_t x, int32_t y)
{
    return ByteWriter().U8(header).U32(shooter).U32(target).I32(x).I32(y).Bytes();
}

std::vector<uint8_t> CreateFly(uint8_t type, uint32_t start, uint32_t end)
{
    return ByteWriter().U8(70).U8(type).U32(start).U32(end).Bytes();
}

std::vector<uint8_t> WalkMode(uint32_t vid, uint8_t mode)
{
    return ByteWriter().U8(111).U32(vid).U8(mode).Bytes();
}

std::vector<uint8_t> DigMotion(uint32_t vid, uint32_t target, uint8_t count)
{
    return ByteWriter().U8(134).U32(vid).U32(target).U8(count).Bytes();
}

std::vector<uint8_t> DamageInfo(uint32_t vid, uint8_t flag, int64_t damage)
{
    return ByteWriter().U8(135).U32(vid).U8(flag).I64(damage).Bytes();
}

std::vector<uint8_t> TargetDropInfo(uint32_t vid, int32_t a, int32_t b, int32_t c)
{
    return ByteWriter().U8(160).U32(vid).I32(a).I32(b).I32(c).Bytes();
}
} // namespace protocolpeer::records
