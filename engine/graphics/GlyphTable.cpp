/*
 * Creates glyph records on demand, adding the page and block when they are missing, and empties
 * the table again.
 */
#include "graphics/GlyphTable.h"

TCharacterInfo& CGlyphTable::Store(uint16_t codePage, char16_t ch)
{
    TPage* page = FindPage(codePage);
    if (!page)
    {
        m_pages.push_back(std::make_unique<TPage>());
        page = m_lastPage = m_pages.back().get();
        page->codePage = codePage;
    }
    std::unique_ptr<TBlock>& block = page->blocks[ch >> 8];
    if (!block)
        block = std::make_unique<TBlock>();
    const unsigned low = ch & 0xFFu;
    if (!block->stored[low])
    {
        block->stored.set(low);
        block->records[low] = TCharacterInfo();
        ++m_count;
    }
    return block->records[low];
}

void CGlyphTable::Clear()
{
    m_pages.clear();
    // FindPage dereferences this pointer before it searches, so it must not outlive the pages.
    m_lastPage = nullptr;
    m_count = 0;
}
