#pragma once

#include "resource/TextFileLoader.h"

#include <cstdint>

// Enters a child group of a text group loader and returns to the enclosing group when it goes
// out of scope, so that a reader failing inside a nested group leaves the cursor where it
// found it.
class CChildGroup
{
public:
    CChildGroup(CTextFileLoader& loader, const char* prefix, uint32_t index)
        : m_loader(loader), m_entered(loader.SetChildNodeIndexed(prefix, index))
    {
    }
    CChildGroup(CTextFileLoader& loader, uint32_t position)
        : m_loader(loader), m_entered(loader.SetChildNodeByIndex(position))
    {
    }
    ~CChildGroup()
    {
        if (m_entered)
            m_loader.SetParentNode();
    }

    CChildGroup(const CChildGroup&) = delete;
    CChildGroup& operator=(const CChildGroup&) = delete;

    bool IsEntered() const { return m_entered; }

private:
    CTextFileLoader& m_loader;
    bool m_entered;
};
