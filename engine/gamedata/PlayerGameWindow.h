#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

// The game window's script object as the player state sees it. The player state calls the
// window's methods by name; the script side (which owns the object and the interpreter) fills
// this in, so that the game data library does not depend on the interpreter. A call of a
// method the object lacks does nothing. Main thread only.
class IPlayerGameWindow
{
public:
    // Integers, texts and (for times such as a skill's cool time) real numbers.
    using TArg = std::variant<int64_t, std::string, double>;

    virtual ~IPlayerGameWindow() = default;

    virtual void Call(const char* method, std::span<const TArg> args) = 0;
};
