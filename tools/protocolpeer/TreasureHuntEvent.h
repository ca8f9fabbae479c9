#pragma once

#include <cstdint>
#include <vector>

namespace protocolpeer
{
// The treasure-hunt event as the playable session runs it: one board of the normal reward list
// (nine cells, each a red potion), Leyla gold that pays for revealing it, keys for the claims
// after the first free one, and the round reward that nine claims earn. It answers the client's
// two-byte requests (header 233, request code) with the treasure-hunt records (header 247);
// the result of a reveal or a reset comes back as the event state, since the client drops the
// records of those two results.
class TreasureHuntEvent
{
public:
    using Record = std::vector<uint8_t>;
    static constexpr int32_t kStartGold = 200;
    static constexpr int32_t kRevealCost = 90;
    static constexpr uint8_t kStartKeys = 9;
    static constexpr uint8_t kClaimsPerRound = 9;
    static constexpr uint32_t kRewardVnum = 27001;

    // The answer to one request record; nothing for an unknown or refused request.
    std::vector<Record> Answer(const Record& request);

private:
    Record UiInfo() const;
    Record ClaimSuccess(uint8_t slot) const;
    Record RoundList() const;
    static Record LeftDungeon();
    bool Claim();

    int32_t m_gold = kStartGold;
    int32_t m_rounds = 0;
    uint8_t m_keys = kStartKeys;
    uint8_t m_claims = 0;
    bool m_revealed = false;
    uint32_t m_claimedMask = 0;
};
} // namespace protocolpeer
