#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace protocolpeer
{
// The character's money: it starts with a sum of its own when a character is selected, pays
// for what the shopkeeper sells and what the player gives in a trade, and takes what the
// shopkeeper pays for the player's items. Every change comes as the point change of the money
// (17, point 11: the change and the new sum); a payment beyond the sum is refused.
class Purse
{
public:
    using Record = std::vector<uint8_t>;

    static constexpr int64_t kStartMoney = 20000;
    static constexpr uint8_t kMoneyPoint = 11;

    explicit Purse(uint32_t heroVid) : m_heroVid(heroVid) {}

    void Reset() { m_money = kStartMoney; }
    int64_t Money() const { return m_money; }
    bool CanPay(int64_t amount) const { return amount >= 0 && amount <= m_money; }
    // The change record, or nothing when the sum does not reach.
    std::optional<Record> Pay(int64_t amount);
    Record Receive(int64_t amount);

private:
    uint32_t m_heroVid;
    int64_t m_money = kStartMoney;
};
} // namespace protocolpeer
