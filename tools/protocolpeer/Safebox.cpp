/*
 * Answers the safebox commands and requests of a session, keeping the stored items in a map by
 * position beside its own inventory view. AnswerCommand sets the open flag, and Answer checks size
 * and flag before it passes a request to CheckIn, CheckOut or Move. Those change the map, and for
 * check-in and check-out the inventory too, then return the matching records. Closing leaves the
 * map as it is, so the next opening lists the same items.
 */
#include "Safebox.h"

#include <cstdio>
#include <utility>

namespace protocolpeer
{
namespace
{
constexpr uint8_t kCheckIn = 70;
constexpr uint8_t kCheckOut = 71;
constexpr uint8_t kMove = 77;
constexpr std::size_t kCheckSize = 6; // header, position, window, cell (2), flag
constexpr std::size_t kMoveSize = 11; // header, window, cell (2), window, cell (2), count (4)
constexpr uint8_t kSafeboxWindow = 3;
constexpr uint8_t kSafeboxSet = 85;
constexpr uint8_t kSafeboxDel = 86;
constexpr uint8_t kSafeboxSize = 88;
constexpr const char* kOpenCommand = "/safebox_password ";
constexpr const char* kCloseCommand = "/safebox_close";

// Little-endian: the bytes 2c 01 give 300. The caller must have checked that at + 1 lies inside
// the record.
uint16_t ReadU16(const std::vector<uint8_t>& record, std::size_t at)
{
    return uint16_t(record[at] | record[at + 1] << 8);
}
} // namespace

Safebox::Safebox(InventoryView inventory) : m_inventory(std::move(inventory)) {}

bool Safebox::Handles(const std::string& command)
{
    // rfind with start 0 can match at the beginning only, so this is a prefix test; the close
    // command must match whole.
    return command.rfind(kOpenCommand, 0) == 0 || command == kCloseCommand;
}

std::vector<Safebox::Record> Safebox::AnswerCommand(const std::string& command)
{
    if (command == kCloseCommand)
    {
        m_open = false;
        return {};
    }
    m_open = true;
    std::vector<Record> out{records::ByteRecord(kSafeboxSize, kRows)};
    for (const auto& stored : m_items)
        out.push_back(records::ItemSetNew(stored.second, kSafeboxSet));
    return out;
}

std::vector<Safebox::Record> Safebox::Answer(const Record& request)
{
    if (request.empty())
        return {};
    // Headers other than a move are held to the 6 bytes of a check, even those the switch then
    // ignores.
    const std::size_t size = request[0] == kMove ? kMoveSize : kCheckSize;
    if (request.size() < size)
    {
        std::fprintf(stderr, "protocolpeer: a safebox request of %zu bytes is refused\n", request.size());
        return {};
    }
    if (!m_open)
        return {};
    switch (request[0])
    {
    case kCheckIn: return CheckIn(request[1], request[2], ReadU16(request, 3));
    case kCheckOut: return CheckOut(request[1]);
    case kMove: return Move(ReadU16(request, 2), ReadU16(request, 5));
    default: return {};
    }
}

std::vector<Safebox::Record> Safebox::CheckIn(uint8_t position, uint8_t window, uint16_t cell)
{
    std::optional<records::Item> item = m_inventory.find(window, cell);
    if (!item || !IsFree(position))
        return {};
    // item is a copy, so the inventory's own cell stays intact until take below.
    item->window = kSafeboxWindow;
    item->cell = position;
    m_items[position] = *item;
    return {m_inventory.take(window, cell), records::ItemSetNew(*item, kSafeboxSet)};
}

std::vector<Safebox::Record> Safebox::CheckOut(uint8_t position)
{
    const auto stored = m_items.find(position);
    if (stored == m_items.end())
        return {};
    // Copied first, because erase invalidates the iterator.
    const records::Item item = stored->second;
    m_items.erase(stored);
    return {records::ByteRecord(kSafeboxDel, position), records::ItemSetNew(m_inventory.place(item.vnum, item.count))};
}

std::vector<Safebox::Record> Safebox::Move(uint16_t from, uint16_t to)
{
    // The cast can alias, 256 becoming 0, so the range test on the uncast value must stay. A move
    // onto its own position is refused, since that position is still taken.
    const auto stored = m_items.find(uint8_t(from));
    if (from >= kPositions || stored == m_items.end() || !IsFree(to))
        return {};
    records::Item item = stored->second;
    m_items.erase(stored);
    item.cell = to;
    m_items[uint8_t(to)] = item;
    return {records::ByteRecord(kSafeboxDel, uint8_t(from)), records::ItemSetNew(item, kSafeboxSet)};
}

bool Safebox::IsFree(uint16_t position) const
{
    return position < kPositions && !m_items.count(uint8_t(position));
}
} // namespace protocolpeer
