/*
 * Keeps the accounts in a map in memory and makes, renames and deletes the characters in their
 * slots. A caller gets an account from Open and passes it back to the other methods; the reference
 * stays good while further accounts open, since a std::map does not move its elements. Each change
 * checks everything first, so a refusal leaves the account as it was.
 */
#include "AccountBook.h"

#include "TradePartner.h"

#include <algorithm>
#include <cctype>

namespace protocolpeer
{
namespace
{
constexpr std::size_t kShortestName = 2;
// The creation window's name field takes 12 characters.
constexpr std::size_t kLongestName = 12;
constexpr uint8_t kSampleEmpire = 1;

// The start stats of each class (race mod 4: warrior, assassin, sura, shaman), as the creation
// window shows them: vitality, intelligence, strength, dexterity.
struct StartStats
{
    uint8_t ht, iq, st, dx;
};
constexpr StartStats kStartStats[4] = {{4, 3, 6, 3}, {3, 3, 4, 6}, {3, 5, 5, 3}, {4, 6, 3, 3}};

// Lower-case form for comparing names. The lambda takes unsigned char because std::tolower is
// undefined for negative values.
std::string Folded(const std::string& name)
{
    std::string folded = name;
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folded;
}
} // namespace

AccountBook::AccountBook()
{
    Account& sample = m_accounts[kSampleLogin];
    sample.empire = kSampleEmpire;
    // The book is still empty here, so the sample character gets player id 1.
    Create(sample, 0, "Hero", 0);
}

AccountBook::Account& AccountBook::Open(const std::string& login)
{
    return m_accounts[login];
}

bool AccountBook::IsValidName(const std::string& name)
{
    return name.size() >= kShortestName && name.size() <= kLongestName &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

// Compares without regard to case: once "Hero" exists, "HERO" is taken. A character's own present
// name counts as well.
bool AccountBook::IsTaken(const std::string& name) const
{
    const std::string folded = Folded(name);
    // The peer's own characters are in no account, so their names are checked apart.
    if (folded == Folded(TradePartner::kName) || folded == "shopkeeper")
        return true;
    for (const auto& [login, account] : m_accounts)
        for (const auto& slot : account.slots)
            if (slot && Folded(slot->name) == folded)
                return true;
    return false;
}

std::optional<uint8_t> AccountBook::Create(Account& account, std::size_t slot, const std::string& name, uint8_t race)
{
    if (slot >= kSlots || account.slots[slot] || !IsValidName(name))
        return kCreateRefused;
    if (IsTaken(name))
        return kNameTaken;
    records::Character character;
    // Reached only after all checks, so a refused creation uses up no id.
    character.id = m_nextPlayerId++;
    character.name = name;
    character.race = race;
    character.level = 1;
    // Race 5, for example, gives 5 % 4 = 1, the assassin's stats.
    const StartStats& stats = kStartStats[race % 4];
    character.ht = stats.ht;
    character.iq = stats.iq;
    character.st = stats.st;
    character.dx = stats.dx;
    account.slots[slot] = character;
    return std::nullopt;
}

std::optional<uint8_t> AccountBook::Rename(Account& account, std::size_t slot, const std::string& name)
{
    if (slot >= kSlots || !account.slots[slot] || !IsValidName(name))
        return kCreateRefused;
    if (IsTaken(name))
        return kNameTaken;
    account.slots[slot]->name = name;
    account.slots[slot]->changeName = 0;
    return std::nullopt;
}

bool AccountBook::Delete(Account& account, std::size_t slot, const std::string& code)
{
    if (slot >= kSlots || !account.slots[slot] || code != m_privateCode)
        return false;
    // Emptying the slot also frees the name, as IsTaken looks only at filled slots; the id is not
    // given out again.
    account.slots[slot].reset();
    return true;
}
} // namespace protocolpeer
