/*
 * Keeps two maps, handle to entry and window to handle, which Add fills and Forget empties
 * together. Find checks every lookup against the current window manager. A window is destroyed
 * either by Destroy or by the weak-reference callback once its owner is freed, and both paths run
 * Forget first and pass its result to the manager.
 */
#include "ui/script/WindowScriptHandles.h"

#include "base/LogFile.h"
#include "script/ScriptWeakReference.h"
#include "ui/WindowManager.h"

#include <limits>
#include <unordered_map>

namespace
{
struct SEntry
{
    UI::CWindow* window = nullptr;
    // IsLive compares this with the current manager and refuses the entry when they differ.
    const UI::CWindowManager* manager = nullptr;
    // A weak reference to the owner, or the owner itself when it cannot be weakly referenced.
    PyObject* reference = nullptr;
};

std::unordered_map<int32_t, SEntry>& Entries()
{
    static std::unordered_map<int32_t, SEntry> entries;
    return entries;
}

std::unordered_map<const UI::CWindow*, int32_t>& Handles()
{
    static std::unordered_map<const UI::CWindow*, int32_t> handles;
    return handles;
}

int32_t s_nextHandle = 1;

bool IsLive(const SEntry& entry)
{
    const UI::CWindowManager* manager = UI::CWindowManager::InstancePtr();
    // The short circuit asks IsDestroyed only about a window the manager still owns.
    return manager && manager == entry.manager && manager->IsOwned(entry.window) && !manager->IsDestroyed(entry.window);
}

// Forgets the handle; the window is returned when it is still live, for the caller to destroy.
UI::CWindow* Forget(int32_t handle)
{
    auto& entries = Entries();
    const auto it = entries.find(handle);
    if (it == entries.end())
        return nullptr;
    // Copied because the erase destroys the map's element. Both maps are updated before the
    // reference is dropped, since freeing an owner can run Python code that comes back into this
    // table.
    const SEntry entry = it->second;
    entries.erase(it);
    Handles().erase(entry.window);
    Py_XDECREF(entry.reference);
    // Tested after the release, which may itself have led to the window being destroyed.
    return IsLive(entry) ? entry.window : nullptr;
}

void DestroyWindow(UI::CWindow* window)
{
    if (UI::CWindowManager* manager = UI::CWindowManager::InstancePtr(); manager && window)
        manager->DestroyWindow(window);
}

// Called once the owner is freed.
void OnOwnerGone(long handle)
{
    DestroyWindow(Forget(int32_t(handle)));
}

PyObject* WatchOwner(PyObject* owner, int32_t handle)
{
    if (PyObject* weak = scriptbind::NewWeakReference<OnOwnerGone>(owner, handle))
        return weak;
    Py_INCREF(owner);
    return owner;
}
} // namespace

int32_t CWindowScriptHandles::Add(UI::CWindow* window, PyObject* owner)
{
    if (!window || s_nextHandle == std::numeric_limits<int32_t>::max())
        return 0;
    const int32_t handle = s_nextHandle++;
    SEntry entry;
    entry.window = window;
    entry.manager = UI::CWindowManager::InstancePtr();
    if (owner && owner != Py_None)
        entry.reference = WatchOwner(owner, handle);
    Entries().emplace(handle, entry);
    Handles()[window] = handle;
    return handle;
}

UI::CWindow* CWindowScriptHandles::Find(int32_t handle)
{
    const auto& entries = Entries();
    const auto it = entries.find(handle);
    if (it == entries.end() || !IsLive(it->second))
    {
        TraceError("wndMgr: %d is not a live window handle", handle);
        return nullptr;
    }
    return it->second.window;
}

int32_t CWindowScriptHandles::HandleOf(const UI::CWindow* window)
{
    const auto it = Handles().find(window);
    return it == Handles().end() ? 0 : it->second;
}

void CWindowScriptHandles::Destroy(int32_t handle)
{
    DestroyWindow(Forget(handle));
}

void CWindowScriptHandles::Clear()
{
    auto& entries = Entries();
    // begin() is taken anew each round: Forget erases the entry, and releasing an owner may change
    // the map further.
    while (!entries.empty())
        Forget(entries.begin()->first);
}

size_t CWindowScriptHandles::Size()
{
    return Entries().size();
}
