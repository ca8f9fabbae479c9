/*
 * Turns the flat token list of a script key into a table of timed float values, kept in file
 * order.
 */
#include "model/EffectTimeEvent.h"

#include "base/LogFile.h"
#include "resource/TextFileLoader.h"

#include <cstdlib>

bool GetTokenTimeEventFloat(const CTextFileLoader& loader, const char* key, TTimeEventTableFloat* table)
{
    const TTokenVector* tokens = nullptr;
    if (!loader.GetTokenVector(key, &tokens))
        return false;

    table->clear();
    // Integer division leaves out an odd token: 5 tokens give 2 pairs.
    const std::size_t pairs = tokens->size() / 2;
    table->reserve(pairs);
    for (std::size_t i = 0; i < pairs; ++i)
    {
        TTimeEventTypeFloat event;
        // atof gives 0 for text that is not a number, so such a token does not fail the read.
        event.m_fTime = float(std::atof((*tokens)[i * 2].c_str()));
        event.m_Value = float(std::atof((*tokens)[i * 2 + 1].c_str()));
        table->push_back(event);
    }
    if (tokens->size() % 2 != 0)
        TraceError("GetTokenTimeEventFloat(%s, %s) - odd token count %u, the last token is ignored",
                   loader.GetFileName().c_str(), key, unsigned(tokens->size()));
    return true;
}
