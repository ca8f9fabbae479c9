// The candidate list and the reading of the input editor (CIME): filled from the input
// method's notifications and read by the ime module.
#include "app/IME.h"

#include "app/IMEEventSink.h"
#include "base/Charset.h"
#include "graphics/CodePageConversion.h"
#include "platform/ime/ImeMessages.h"
#include "platform/text/WideConversion.h"

#include <algorithm>
#include <cstdio>

namespace ime = platform::ime;

namespace
{
constexpr uint16_t kLanguageSimplifiedChinese = 0x0804;
constexpr uint16_t kLanguageTraditionalChinese = 0x0404;
// The low byte of a language id, so it is compared after masking with 0xFF.
constexpr uint16_t kLanguageKorean = 0x12;
// A Simplified Chinese page holds candidates while their lengths plus one add up to this.
constexpr uint32_t kSimplifiedChinesePageUnits = 36;
constexpr uint32_t kPageCandidates = 9;
constexpr int kCandidateTextBytes = 1024;
constexpr char kUtf8Tag[] = "@9999";
} // namespace

// Keeps the candidate slots in step with the input method. While capture is on, an update follows
// whatever the notification, even an unknown one.
intptr_t CIME::HandleNotify(HWND window, uintptr_t wParam, intptr_t)
{
    if (!m_captureInput)
        return 0;
    intptr_t result = 0;
    const bool fromNotifications = !m_uiLessMode || m_pinyinIME;
    switch (wParam)
    {
    case ime::kNotifyChangeCandidate:
    case ime::kNotifyOpenCandidate: {
        if (!fromNotifications)
            break;
        const ime::HIMC context = ime::GetContext(window);
        if (!context)
            break;
        // The slots are filled before the sink is told, so that it can read the new page at once.
        ReadCandidateList(context);
        // With the system's candidate window the list is left to the input method to draw.
        if (!m_useSystemCandidateWindow && m_sink)
            m_sink->OnOpenCandidateList();
        ime::ReleaseContext(window, context);
        break;
    }
    case ime::kNotifyCloseCandidate:
        if (fromNotifications && !m_useSystemCandidateWindow)
            CloseCandidateList();
        break;
    case ime::kNotifySetConversionMode:
    case ime::kNotifySetOpenStatus:
        if (!m_uiLessMode)
            TrackKeyboardLayout();
        break;
    case ime::kNotifyPrivate:
        // Only the old Chinese input methods (a non-zero id) report their reading privately;
        // none of them exists on this platform, so there is nothing to read or to swallow.
        break;
    default: break;
    }
    SendUpdate();
    return result;
}

void CIME::ReadCandidateList(ime::HIMC context)
{
    ime::CandidateList list;
    if (ime::GetCandidateList(context, list))
        SetCandidatePage(list);
}

// Finds the page around the selection, copies its entries into the slots and makes the selection
// relative to the page. Simplified Chinese pages are divided by text length, those of other
// languages by entry count.
void CIME::SetCandidatePage(const ime::CandidateList& list)
{
    const auto total = static_cast<uint32_t>(list.candidates.size());
    uint32_t pageStart = 0;
    uint32_t pageCount = 0;
    int selection = static_cast<int>(list.selection);
    const uint16_t language = LayoutLanguage();
    if (language == kLanguageSimplifiedChinese)
    {
        uint32_t stop = total;
        uint32_t units = 0;
        // With candidates of 5 units, each costs 6 and six of them fill the 36. Selection 2 stops
        // the loop at k = 6 with page 0 to 5. Selection 8 moves the page start to 6 and goes on
        // until k = 12, which gives page 6 to 11.
        for (uint32_t k = 0; k < total; ++k)
        {
            const auto length = static_cast<uint32_t>(list.candidates[k].size()) + 1;
            units += length;
            if (units <= kSimplifiedChinesePageUnits)
                continue;
            if (list.selection < k)
            {
                stop = k;
                break;
            }
            // The candidate that overflowed opens the next page, so the count restarts with its
            // length, not with zero.
            pageStart = k;
            units = length;
        }
        pageCount = stop - pageStart;
        selection = GetIMEId(0) != 0 ? static_cast<int>(list.selection - pageStart) : -1;
    }
    else
    {
        pageCount = std::min<uint32_t>(list.pageSize, kCandidateSlots);
        // Selection 13 gives 13 / 9 * 9 = 9, so the page begins at entry 9 and the selection
        // within it is 4.
        pageStart = m_uiLessMode ? list.pageStart : (list.selection / kPageCandidates) * kPageCandidates;
        selection = static_cast<int>(list.selection) - static_cast<int>(pageStart);
    }

    // The last page can be shorter than the page size: with 12 entries and a start of 9 the copy
    // fills three slots, and the others must not keep text from the page before.
    for (std::u16string& slot : m_candidates)
        slot.clear();
    const uint32_t wanted = std::min<uint32_t>(pageCount, kCandidateSlots);
    // One unit of the slot's 256 is left for the terminating zero.
    for (uint32_t copied = 0, index = pageStart; copied < wanted && index < total; ++copied, ++index)
        m_candidates[copied] = list.candidates[index].substr(0, kCandidateCapacity - 1);

    // Korean, and Traditional Chinese with a zero id, report -1 in place of the position computed
    // above.
    if ((language & 0xFF) == kLanguageKorean || (language == kLanguageTraditionalChinese && GetIMEId(0) == 0))
        selection = -1;
    m_pageCount = static_cast<int>(pageCount);
    m_selection = selection;
    m_total = static_cast<int>(total);
}

// Also runs when a composition is cancelled. The slots are emptied before the sink hears of it, so
// it finds no old candidates.
void CIME::CloseCandidateList()
{
    m_total = 0;
    for (std::u16string& slot : m_candidates)
        slot.clear();
    if (m_sink)
        m_sink->OnCloseCandidateList();
}

void CIME::CloseReadingWnd()
{
    if (m_sink)
        m_sink->OnCloseReadingWnd();
}

int CIME::GetCandidate(int index, std::string& out) const
{
    out.clear();
    if (index < 0 || index >= kCandidateSlots || m_candidates[index].empty())
        return 0;
    const std::u16string& slot = m_candidates[index];
    const int size =
        ConvertToNarrow(platform::kCodePageUtf8, 0, slot.data(), static_cast<int>(slot.size()), nullptr, 0);
    out = kUtf8Tag;
    // The limit counts the five tag bytes too, which leaves 1019 for the text. A slot of 255 units
    // needs at most 765 bytes in UTF-8.
    if (size > 0 && size + static_cast<int>(out.size()) <= kCandidateTextBytes)
    {
        std::string text(static_cast<size_t>(size), '\0');
        ConvertToNarrow(platform::kCodePageUtf8, 0, slot.data(), static_cast<int>(slot.size()), text.data(), size);
        out += text;
    }
    return static_cast<int>(slot.size());
}

void CIME::GetReading(std::string& out) const
{
    out.clear();
    if (m_reading.empty())
        return;
    const auto codePage = static_cast<unsigned>(m_codePage);
    const int count = static_cast<int>(m_reading.size());
    const int size = ConvertToNarrow(codePage, 0, m_reading.data(), count, nullptr, 0);
    if (size <= 0)
        return;
    std::string text(static_cast<size_t>(size), '\0');
    ConvertToNarrow(codePage, 0, m_reading.data(), count, text.data(), size);
    // The cut comes before the tag is added, so the tag does not use up the 128 bytes.
    text.resize(std::min<size_t>(text.size(), kReadingBytes));
    if (codePage != GetDefaultCodePage())
    {
        char tag[16];
        // The leading zero keeps four digits behind the sign: 949 becomes @0949.
        std::snprintf(tag, sizeof(tag), "@%04d", m_codePage);
        out = tag;
    }
    out += text;
}

uint32_t CIME::GetIMEId(int index) const
{
    if (index < 0 || index > 1)
        return 0;
    return m_imeId[static_cast<size_t>(index)];
}

void CIME::LoadReadingEntryPoints()
{
    // Reading entry points live in the old input methods' own files; the system input method
    // has none, so only the state that depends on them is reset.
    m_pinyinIME = false;
    // With a zero id, SetCandidatePage reports the selection as -1 for both Chinese languages.
    m_imeId = {};
}
