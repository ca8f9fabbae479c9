#pragma once

#include "platform/gfx/D3DX.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class CTextFileLoader;

// A colour packed as alpha << 24 | red << 16 | green << 8 | blue.
using DWORDCOLOR = uint32_t;

// One key of a value that changes over an element's life: the value at a time in seconds (or
// at a normalised age, for particle tables). Tables are kept in file order, which the file's
// author sorts by time.
template <typename T>
struct CTimeEvent
{
    float m_fTime = 0.0f;
    T m_Value{};
};

using TTimeEventTypeFloat = CTimeEvent<float>;
using TTimeEventTableFloat = std::vector<TTimeEventTypeFloat>;
using TTimeEventTypeColor = CTimeEvent<DWORDCOLOR>;
using TTimeEventTableColor = std::vector<TTimeEventTypeColor>;

// One point of an element's moving path.
struct TEffectPosition
{
    enum EMovingType
    {
        MOVING_TYPE_DIRECT = 0,
        MOVING_TYPE_BEZIER_CURVE = 1,
    };

    float m_fTime = 0.0f;
    D3DXVECTOR3 m_vecPosition;
    int32_t m_iMovingType = MOVING_TYPE_DIRECT;
    D3DXVECTOR3 m_vecControlPoint;
};

using TTimeEventTablePosition = std::vector<TEffectPosition>;

// Reads the key's tokens in pairs (time, value) into the table. False (table untouched) when
// the key is absent. A dangling last token is logged and dropped.
bool GetTokenTimeEventFloat(const CTextFileLoader& loader, const char* key, TTimeEventTableFloat* table);

// The table's value at time t: 0 for an empty table, the first value before the first key,
// the last after the last key, the first of equal keys at a key's time, otherwise linear
// between the two keys around t.
template <typename T>
void GetTimeEventBlendValue(float t, const std::vector<CTimeEvent<T>>& table, T* out)
{
    if (table.empty())
    {
        *out = T{};
        return;
    }
    if (table.size() == 1 || t < table.front().m_fTime)
    {
        *out = table.front().m_Value;
        return;
    }
    if (t > table.back().m_fTime)
    {
        *out = table.back().m_Value;
        return;
    }
    const auto byTime = [](const CTimeEvent<T>& event, float time) { return event.m_fTime < time; };
    const auto equal = std::lower_bound(table.begin(), table.end(), t, byTime);
    if (equal != table.end() && equal->m_fTime == t)
    {
        *out = equal->m_Value;
        return;
    }
    const auto upper = std::upper_bound(table.begin(), table.end(), t,
                                        [](float time, const CTimeEvent<T>& event) { return time < event.m_fTime; });
    if (upper == table.begin() || upper == table.end())
    {
        *out = upper == table.end() ? table.back().m_Value : table.front().m_Value;
        return;
    }
    const CTimeEvent<T>& a = *(upper - 1);
    const CTimeEvent<T>& b = *upper;
    *out = T((b.m_fTime - t) / (b.m_fTime - a.m_fTime) * (a.m_Value - b.m_Value) + b.m_Value);
}
