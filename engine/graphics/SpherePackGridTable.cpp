#include "graphics/SpherePackGridTable.h"

#include <algorithm>

void SpherePackGridTable::SCell::Append(const SEntry& entry)
{
    if (IsSpilled())
        spill->push_back(entry);
    else if (count < kInlineEntries)
        inlineEntries[count] = entry;
    else
    {
        spill = std::make_unique<std::vector<SEntry>>(inlineEntries, inlineEntries + count);
        spill->push_back(entry);
    }
    ++count;
}

void SpherePackGridTable::SCell::Remove(const SpherePack* group)
{
    const bool wasSpilled = IsSpilled();
    const std::span<SEntry> entries = Entries();
    const auto kept =
        std::remove_if(entries.begin(), entries.end(), [group](const SEntry& entry) { return entry.group == group; });
    count = uint32_t(kept - entries.begin());
    if (!wasSpilled)
        return;
    spill->resize(count);
    if (IsSpilled())
        return;
    std::copy(spill->begin(), spill->end(), inlineEntries);
    spill.reset();
}

uint32_t SpherePackGridTable::SlotOf(uint64_t key) const
{
    const uint32_t mask = uint32_t(m_slots.size() - 1);
    const uint32_t hash = Hash(key);
    uint32_t slot = hash & mask;
    for (; m_slots[slot].cell != kNoCell; slot = (slot + 1) & mask)
        if (m_slots[slot].hash == hash && m_cells[m_slots[slot].cell].key == key)
            break;
    return slot;
}

std::span<const SpherePackGridTable::SEntry> SpherePackGridTable::Find(uint64_t key) const
{
    if (m_cells.empty())
        return {};
    const SSlot& slot = m_slots[SlotOf(key)];
    if (slot.cell == kNoCell)
        return {};
    return m_cells[slot.cell].Entries();
}

SpherePackGridTable::SEntry* SpherePackGridTable::FindEntry(uint64_t key, const SpherePack* group)
{
    if (m_cells.empty())
        return nullptr;
    const SSlot& slot = m_slots[SlotOf(key)];
    if (slot.cell == kNoCell)
        return nullptr;
    for (SEntry& entry : m_cells[slot.cell].Entries())
        if (entry.group == group)
            return &entry;
    return nullptr;
}

void SpherePackGridTable::Insert(uint64_t key, const SEntry& entry)
{
    if ((m_cells.size() + 1) * 10 > m_slots.size() * 7)
        Grow();
    SSlot& slot = m_slots[SlotOf(key)];
    if (slot.cell == kNoCell)
    {
        slot.hash = Hash(key);
        slot.cell = uint32_t(m_cells.size());
        m_cells.emplace_back().key = key;
    }
    m_cells[slot.cell].Append(entry);
}

void SpherePackGridTable::Erase(uint64_t key, const SpherePack* group)
{
    if (m_cells.empty())
        return;
    const uint32_t slot = SlotOf(key);
    const uint32_t index = m_slots[slot].cell;
    if (index == kNoCell)
        return;
    m_cells[index].Remove(group);
    if (m_cells[index].count > 0)
        return;
    RemoveSlot(slot);
    // The last square takes the freed place, so the squares stay dense.
    const uint32_t last = uint32_t(m_cells.size() - 1);
    if (index != last)
    {
        m_slots[SlotOf(m_cells[last].key)].cell = index;
        m_cells[index] = std::move(m_cells[last]);
    }
    m_cells.pop_back();
}

void SpherePackGridTable::Grow()
{
    m_slots.assign(std::max<size_t>(16, m_slots.size() * 2), SSlot());
    for (uint32_t i = 0; i < m_cells.size(); ++i)
    {
        SSlot& slot = m_slots[SlotOf(m_cells[i].key)];
        slot.hash = Hash(m_cells[i].key);
        slot.cell = i;
    }
}

// Linear probing without markers for removed keys: the keys after the freed slot, up to the
// next empty one, move back when the freed slot lies on their probe path.
void SpherePackGridTable::RemoveSlot(uint32_t slot)
{
    const uint32_t mask = uint32_t(m_slots.size() - 1);
    uint32_t hole = slot;
    for (uint32_t next = (hole + 1) & mask; m_slots[next].cell != kNoCell; next = (next + 1) & mask)
    {
        const uint32_t home = m_slots[next].hash & mask;
        // Distances along the probe path: the key may move into the hole when its home lies
        // no later than the hole on the way to where it sits.
        if (((next - home) & mask) >= ((next - hole) & mask))
        {
            m_slots[hole] = m_slots[next];
            hole = next;
        }
    }
    m_slots[hole] = SSlot();
}
