/*
 * Keeps the progress of one board in a few counters and answers each request from them. A reveal
 * must come before the claims, and a full set of claims before the round reward; a request out of
 * turn gets an empty answer and changes nothing. Claim does the bookkeeping of a claim, while the
 * record builders only read the state. Gold and keys are not refilled here, so they run down
 * across boards.
 */
#include "TreasureHuntEvent.h"

#include "ByteWriter.h"
#include "GameRecordsFeatureWindows.h"

#include <array>

namespace protocolpeer
{
namespace
{
enum : uint8_t
{
    kRequestInfo = 0,
    kLeaveDungeon = 1,
    kRewardSetting = 3,
    kRewardReset = 4,
    kClaim = 5,
    kRequestAccumulatedInfo = 6,
    kGetAccumulatedReward = 7,
};

// Numbered apart from the requests: 3 asks for a reveal in a request but marks the round list in
// an answer.
enum : uint8_t
{
    kUiInfo = 1,
    kDungeonState = 2,
    kRoundList = 3,
    kClaimSuccess = 5,
};

constexpr int kBoardCells = 25;
constexpr int kRounds = 10;
constexpr int kRoundEntries = 15;
// The cells the normal reward list opens, in the order the claims take them.
constexpr std::array<uint8_t, 9> kNormalCells = {0, 1, 2, 5, 6, 7, 10, 11, 12};
} // namespace

std::vector<TreasureHuntEvent::Record> TreasureHuntEvent::Answer(const Record& request)
{
    if (request.size() < 2)
        return {};
    switch (request[1])
    {
    case kRequestInfo: return {UiInfo()};
    case kRewardSetting:
        // The starting gold of 200 pays for two reveals, going to 110 and then 20; a third is
        // refused.
        if (m_revealed || m_gold < kRevealCost)
            return {};
        m_revealed = true;
        m_gold -= kRevealCost;
        return {UiInfo()};
    case kClaim:
        if (!Claim())
            return {};
        // Claim has already counted this reward, so its cell is one back.
        return {ClaimSuccess(kNormalCells[m_claims - 1])};
    case kRewardReset:
        if (!m_revealed || m_claims == 0)
            return {};
        m_revealed = false;
        m_claims = 0;
        m_claimedMask = 0;
        return {UiInfo()};
    case kRequestAccumulatedInfo: return {RoundList()};
    case kGetAccumulatedReward:
        if (m_claims < kClaimsPerRound)
            return {};
        ++m_rounds;
        m_revealed = false;
        m_claims = 0;
        m_claimedMask = 0;
        return {UiInfo()};
    case kLeaveDungeon: return {LeftDungeon()};
    default: return {};
    }
}

// A full board takes eight keys, which leaves one of the starting nine. After four claims bits 0,
// 1, 2 and 5 are set, a mask of 39.
bool TreasureHuntEvent::Claim()
{
    if (!m_revealed || m_claims >= kClaimsPerRound)
        return false;
    // The first reward of a board is free; every later one takes a key.
    if (m_claims > 0)
    {
        if (m_keys == 0)
            return false;
        --m_keys;
    }
    m_claimedMask |= 1u << kNormalCells[m_claims];
    ++m_claims;
    return true;
}

TreasureHuntEvent::Record TreasureHuntEvent::UiInfo() const
{
    const bool roundDone = m_claims >= kClaimsPerRound;
    ByteWriter body;
    body.U8(1)
        .I32(m_gold)
        .I32(m_rounds)
        .U8(m_keys)
        .U8(m_claims)
        .U8(0)
        .U8(m_revealed ? 1 : 0)
        .U8(m_revealed && !roundDone ? 1 : 0)
        .U8(roundDone ? 1 : 0)
        .I32(static_cast<int32_t>(m_claimedMask));
    for (int cell = 0; cell < kBoardCells; ++cell)
    {
        // The first three columns and rows of a board five wide, which must match kNormalCells:
        // cell 12 is in column 2 and open, cell 13 in column 3 and shut.
        const bool open = cell % 5 < 3 && cell / 5 < 3;
        body.I32(open ? static_cast<int32_t>(kRewardVnum) : 0)
            .U16(open ? 1 : 0)
            .U8((m_claimedMask >> cell) & 1)
            .U8(open ? 1 : 0);
    }
    return records::TreasureHunt(kUiInfo, body.Bytes());
}

TreasureHuntEvent::Record TreasureHuntEvent::ClaimSuccess(uint8_t slot) const
{
    return records::TreasureHunt(
        kClaimSuccess, ByteWriter().U8(slot).I32(static_cast<int32_t>(kRewardVnum)).U16(1).U8(m_keys).Bytes());
}

TreasureHuntEvent::Record TreasureHuntEvent::RoundList() const
{
    ByteWriter body;
    // The round index stops at 9, the last in the list, however many rounds are done.
    body.U8(static_cast<uint8_t>(m_rounds < kRounds ? m_rounds : kRounds - 1)).U8(m_claims >= kClaimsPerRound ? 1 : 0);
    for (int round = 0; round < kRounds; ++round)
    {
        // Every round offers one reward: a potion stack that grows with the round.
        body.U8(1).U8(static_cast<uint8_t>(round + 1));
        body.I32(static_cast<int32_t>(kRewardVnum)).U16(static_cast<uint32_t>(round + 1)).U8(0).U8(0).I32(0);
        // An entry takes 12 bytes, as the line above writes it, so the 14 unused ones fill 168 and
        // the rounds keep one length.
        body.Zeros(12 * (kRoundEntries - 1));
    }
    return records::TreasureHunt(kRoundList, body.Bytes());
}

TreasureHuntEvent::Record TreasureHuntEvent::LeftDungeon()
{
    // The event goes on; the player is out of the dungeon.
    return records::TreasureHunt(kDungeonState, ByteWriter().U8(1).U8(0).U8(0).Zeros(3).Zeros(20).Bytes());
}
} // namespace protocolpeer
