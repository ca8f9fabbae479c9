#pragma once

#include "gamedata/PlayerGameWindow.h"
#include "script/ScriptObjectHolder.h"

// The game window's script object behind the player state's game-window interface: the player
// module registers the object, and the player state's calls become calls of its methods by
// name. The object is kept referenced until it is replaced or released. Main thread only.
class CPlayerScriptGameWindow : public IPlayerGameWindow
{
public:
    void Set(PyObject* object) { m_object.Set(object); }
    // Before the interpreter ends; later calls do nothing.
    void Release() { m_object.Clear(); }
    PyObject* Get() const { return m_object.Get(); }

    void Call(const char* method, std::span<const TArg> args) override;

private:
    CScriptObjectHolder m_object;
};
