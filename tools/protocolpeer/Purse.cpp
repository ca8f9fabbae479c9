/*
 * Changes the sum and builds the record that reports it; a refused payment leaves the sum
 * untouched.
 */
#include "Purse.h"

#include "GameRecordsPoints.h"

namespace protocolpeer
{
std::optional<Purse::Record> Purse::Pay(int64_t amount)
{
    if (!CanPay(amount))
        return std::nullopt;
    m_money -= amount;
    // Paying 500 from 20000 reports -500 and 19500.
    return records::PointChange(m_heroVid, kMoneyPoint, -amount, m_money);
}

Purse::Record Purse::Receive(int64_t amount)
{
    m_money += amount;
    return records::PointChange(m_heroVid, kMoneyPoint, amount, m_money);
}
} // namespace protocolpeer
