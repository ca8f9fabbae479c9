#pragma once

#include "interface/AbstractSingleton.h"
#include "platform/gfx/D3DTypes.h"

#include <cstdint>

// The name tails as the character layer sees them: a character registers its tail, colours it
// and attaches its title, level and rank lines. One implementation (the name-tail manager, above
// the characters); main thread only. Calls for a VID without a tail do nothing.
class IAbstractTextTail : public TAbstractSingleton<IAbstractTextTail>
{
public:
    ~IAbstractTextTail() override = default;

    // Nothing without a character instance for the VID; a VID with a tail keeps it.
    virtual void RegisterCharacterTextTail(uint32_t guildID, uint32_t vid, const D3DCOLORVALUE& color,
                                           float height) = 0;
    // Also deletes the VID's chat bubble.
    virtual void DeleteCharacterTextTail(uint32_t vid) = 0;
    virtual bool IsChatTextTail(uint32_t vid) const = 0;

    virtual void SetCharacterTextTailColor(uint32_t vid, const D3DCOLORVALUE& color) = 0;
    virtual void AttachTitle(uint32_t vid, const char* name, const D3DCOLORVALUE& color) = 0;
    virtual void DetachTitle(uint32_t vid) = 0;
    virtual void AttachLevel(uint32_t vid, const char* text, const D3DCOLORVALUE& color) = 0;
    virtual void DetachLevel(uint32_t vid) = 0;
    virtual void AttachRankTitle(uint32_t vid, const char* text) = 0;
    virtual void DetachRankTitle(uint32_t vid) = 0;
};
