#pragma once

#include "interface/AbstractSingleton.h"

// The chat as the lower engine layers see it: the network receivers and the player layer add
// chat lines through it without knowing the chat state. Main thread only.
class IAbstractChat : public TAbstractSingleton<IAbstractChat>
{
public:
    ~IAbstractChat() override = default;

    // Adds one line of the chat type to every chat view.
    virtual void AppendChat(int type, const char* text) = 0;
};
