#pragma once

#include "base/Singleton.h"
#include "script/ScriptObjectHolder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#pragma pack(push, 1)
// One crafting recipe exactly as the server sends it (little-endian).
struct TCubeRenewalDate
{
    static constexpr int kMaterialCount = 10;
    static constexpr int kCategoryLength = 100;

    uint8_t reserved[8];
    int64_t vnum_reward;
    uint32_t count_reward;
    uint8_t item_reward_stackable;
    struct
    {
        int64_t vnum;
        uint32_t count;
    } materials[kMaterialCount];
    int64_t gold;
    int64_t percent;
    char category[kCategoryLength];
};
#pragma pack(pop)
static_assert(sizeof(TCubeRenewalDate) == 257);

// The crafting cube window's recipe list, filled by the cube packet receiver when the window
// opens, and the script object that hears when the list is complete. Main thread only.
class CPythonCubeRenewal : public CSingleton<CPythonCubeRenewal>
{
public:
    CPythonCubeRenewal() = default;
    ~CPythonCubeRenewal() override = default;

    void ClearDates() { m_dates.clear(); }
    void AppendDate(const TCubeRenewalDate& date) { m_dates.push_back(date); }
    // Tells the handler (when one is registered) that the list is complete.
    void NotifyLoading();
    size_t CountDates() const { return m_dates.size(); }
    const std::vector<TCubeRenewalDate>& GetDates() const { return m_dates; }

    void SetCubeRenewalHandler(PyObject* handler) { m_handler.Set(handler); }
    // Drops the handler (before the interpreter ends).
    void ReleaseScriptObjects() { m_handler.Clear(); }

private:
    std::vector<TCubeRenewalDate> m_dates;
    CScriptObjectHolder m_handler;
};
