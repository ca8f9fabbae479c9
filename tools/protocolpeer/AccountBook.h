#pragma once

#include "ServerRecords.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace protocolpeer
{
// The accounts the peer knows while it runs, by login id: the empire chosen and up to four
// characters. A login id never seen before opens a new account with no empire and no character;
// the sample account "hero" starts in empire 1 with the character "Hero" in slot 0. Character
// names are unique over all accounts (and the peer's own characters' names are taken). Nothing
// is kept on disk: a new run of the peer starts again from the sample account.
class AccountBook
{
public:
    static constexpr std::size_t kSlots = 4;
    static constexpr const char* kSampleLogin = "hero";

    // Refusals of a creation, as the client's creation window reads them.
    static constexpr uint8_t kNameTaken = 1;
    static constexpr uint8_t kCreateRefused = 0;

    struct Account
    {
        uint8_t empire = 0;
        std::array<std::optional<records::Character>, kSlots> slots;
    };

    static constexpr const char* kDefaultPrivateCode = "1234567";

    AccountBook();
    // The code a deletion must bring (every account has the same one).
    void SetPrivateCode(std::string code) { m_privateCode = std::move(code); }

    // The account of the login id, opened empty when it is new.
    Account& Open(const std::string& login);

    // Creates the character in the account's slot with its class's start stats; the refusal type
    // when it cannot be made. A name has 2 to 12 letters and digits; the slot must lie below
    // four and be free.
    std::optional<uint8_t> Create(Account& account, std::size_t slot, const std::string& name, uint8_t race);
    // Gives the slot's character a new name under the same rules; the refusal type otherwise.
    std::optional<uint8_t> Rename(Account& account, std::size_t slot, const std::string& name);
    // Deletes the slot's character when the code is the private code and the slot holds one.
    bool Delete(Account& account, std::size_t slot, const std::string& code);

    static bool IsValidName(const std::string& name);

private:
    bool IsTaken(const std::string& name) const;

    std::string m_privateCode = kDefaultPrivateCode;
    std::map<std::string, Account> m_accounts;
    uint32_t m_nextPlayerId = 1;
};
} // namespace protocolpeer
