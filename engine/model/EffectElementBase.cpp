/*
 * Reads the start time and moving path shared by the effect elements and evaluates that path at a
 * given time. LoadScript takes the start time, has LoadPositionTable split a flat token list into
 * timed points, and then lets the derived class read its own keys. GetPosition later finds the two
 * points around a time and blends them along a line or a curve. It relies on the points being in
 * ascending time, and the loader keeps them in script order.
 */
#include "model/EffectElementBase.h"

#include "base/LogFile.h"
#include "resource/TextFileLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{
// Text that does not start with a number reads as 0. Callers check the index against the token
// count first.
float TokenFloat(const TTokenVector& tokens, std::size_t index)
{
    return float(std::atof(tokens[index].c_str()));
}
} // namespace

void CEffectElementBase::Clear()
{
    m_fStartTime = 0.0f;
    m_TimeEventTablePosition.clear();
    OnClear();
}

bool CEffectElementBase::LoadScript(CTextFileLoader& loader)
{
    if (!loader.GetTokenFloat("starttime", &m_fStartTime))
        m_fStartTime = 0.0f;
    if (!LoadPositionTable(loader))
        return false;
    return OnLoadScript(loader);
}

// A record is a time, a type name and then three numbers for a direct move or six for a curve, so
// it takes 5 or 8 tokens. Each length is checked before its tokens are read. On failure the
// complete records before the bad one stay in the table.
bool CEffectElementBase::LoadPositionTable(const CTextFileLoader& loader)
{
    const TTokenVector* tokens = nullptr;
    // An element without a path is valid; GetPosition then answers the origin.
    if (!loader.GetTokenVector("timeeventposition", &tokens))
        return true;

    m_TimeEventTablePosition.clear();
    std::size_t i = 0;
    while (i < tokens->size())
    {
        if (i + 2 > tokens->size())
        {
            TraceError("CEffectElementBase::LoadScript(%s) - moving path ends inside a record",
                       loader.GetFileName().c_str());
            return false;
        }
        TEffectPosition point;
        point.m_fTime = TokenFloat(*tokens, i);
        const std::string& type = (*tokens)[i + 1];
        i += 2;
        if (type == "MOVING_TYPE_BEZIER_CURVE")
        {
            if (i + 6 > tokens->size())
            {
                TraceError("CEffectElementBase::LoadScript(%s) - moving path ends inside a record",
                           loader.GetFileName().c_str());
                return false;
            }
            point.m_iMovingType = TEffectPosition::MOVING_TYPE_BEZIER_CURVE;
            point.m_vecPosition = {TokenFloat(*tokens, i), TokenFloat(*tokens, i + 1), TokenFloat(*tokens, i + 2)};
            point.m_vecControlPoint = {TokenFloat(*tokens, i + 3), TokenFloat(*tokens, i + 4),
                                       TokenFloat(*tokens, i + 5)};
            i += 6;
        }
        else if (type == "MOVING_TYPE_DIRECT")
        {
            if (i + 3 > tokens->size())
            {
                TraceError("CEffectElementBase::LoadScript(%s) - moving path ends inside a record",
                           loader.GetFileName().c_str());
                return false;
            }
            point.m_iMovingType = TEffectPosition::MOVING_TYPE_DIRECT;
            point.m_vecPosition = {TokenFloat(*tokens, i), TokenFloat(*tokens, i + 1), TokenFloat(*tokens, i + 2)};
            i += 3;
        }
        else
        {
            // The length of an unknown record is not known either, so the tokens after it cannot
            // be split.
            return false;
        }
        m_TimeEventTablePosition.push_back(point);
    }
    return true;
}

void CEffectElementBase::GetPosition(float time, D3DXVECTOR3& position) const
{
    const TTimeEventTablePosition& table = m_TimeEventTablePosition;
    if (table.empty())
    {
        position = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
        return;
    }
    // Outside its time range the path holds still at its first or last point.
    if (table.size() == 1 || time < table.front().m_fTime)
    {
        position = table.front().m_vecPosition;
        return;
    }
    if (time > table.back().m_fTime)
    {
        position = table.back().m_vecPosition;
        return;
    }

    // Finds the first point at or after the time. A time equal to the first point's lands on
    // begin, which has no point before it to blend from.
    const auto next = std::lower_bound(table.begin(), table.end(), time,
                                       [](const TEffectPosition& point, float t) { return point.m_fTime < t; });
    if (next == table.begin() || next == table.end())
    {
        position = next == table.end() ? table.back().m_vecPosition : next->m_vecPosition;
        return;
    }

    // Here a's time is below the requested time and b's is not, so the divisions below have a
    // non-zero divisor. The type of the earlier point decides how the whole segment is travelled.
    const TEffectPosition& a = *(next - 1);
    const TEffectPosition& b = *next;
    if (a.m_iMovingType == TEffectPosition::MOVING_TYPE_BEZIER_CURVE)
    {
        // The control point is an offset from a's position, not a place of its own. With a at time
        // 1, b at 3 and a requested time of 1.5, m is 0.25 and the weights of a, the control place
        // and b are 0.5625, 0.375 and 0.0625.
        const float m = (time - a.m_fTime) / (b.m_fTime - a.m_fTime);
        const float o = 1.0f - m;
        position =
            a.m_vecPosition * o * o + (a.m_vecPosition + a.m_vecControlPoint) * 2.0f * o * m + b.m_vecPosition * m * m;
        return;
    }
    // g is the share of the earlier point: with the same times it is 1.5 / 2 = 0.75, leaving 0.25
    // for b.
    const float g = std::fabs(b.m_fTime - time) / std::fabs(b.m_fTime - a.m_fTime);
    position = a.m_vecPosition * g + b.m_vecPosition * (1.0f - g);
}
