#pragma once

#include "graphics/CharacterInfo.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

// The glyph records of one font atlas, found by code page and character in constant time: each
// code page has a flat table of 256 blocks indexed by the character's high byte, a block of 256
// records made when its first glyph is stored. Layout asks once per character, so the last
// code page asked for is looked at first. Records never move while the table holds them.
class CGlyphTable
{
public:
    // The stored record, or null.
    TCharacterInfo* Find(uint16_t codePage, char16_t ch)
    {
        TPage* page = FindPage(codePage);
        if (!page)
            return nullptr;
        TBlock* block = page->blocks[ch >> 8].get();
        const unsigned low = ch & 0xFFu;
        return block && block->stored[low] ? &block->records[low] : nullptr;
    }
    // The record for the character, stored (zeroed) when it was not yet.
    TCharacterInfo& Store(uint16_t codePage, char16_t ch);
    void Clear();
    size_t GetCount() const { return m_count; }

private:
    struct TBlock
    {
        std::array<TCharacterInfo, 256> records{};
        std::bitset<256> stored;
    };
    struct TPage
    {
        uint16_t codePage = 0;
        std::array<std::unique_ptr<TBlock>, 256> blocks;
    };

    TPage* FindPage(uint16_t codePage)
    {
        if (m_lastPage && m_lastPage->codePage == codePage)
            return m_lastPage;
        for (const std::unique_ptr<TPage>& page : m_pages)
            if (page->codePage == codePage)
                return m_lastPage = page.get();
        return nullptr;
    }

    std::vector<std::unique_ptr<TPage>> m_pages;
    TPage* m_lastPage = nullptr;
    size_t m_count = 0;
};
