#pragma once

// The window toolkit's host over the embedded interpreter: window events become calls of the
// owning script object's methods, and the toolkit reads the window-animation setting here.
// Constructing it installs it for the toolkit; destroying it uninstalls it. Main thread only,
// with the interpreter running while windows call.

#include "ui/WindowHost.h"

#include <array>
#include <string>
#include <unordered_map>

class CPythonWindowHost : public UI::IWindowHost
{
public:
    CPythonWindowHost();
    ~CPythonWindowHost() override;

    CPythonWindowHost(const CPythonWindowHost&) = delete;
    CPythonWindowHost& operator=(const CPythonWindowHost&) = delete;

    // A missing method is looked up without raising (windows ask every frame); a raised
    // exception is reported like every engine-to-script call and never left pending.
    bool CallMethod(PyObject* handler, const char* method, std::span<const long> args,
                    UI::SScriptAnswer* answer) override;
    // A handler found lacking the method is asked again without a lookup until its class (or a
    // base) or its instance attributes change; a class with its own attribute lookup is always
    // asked in full.
    bool CallFrameMethod(PyObject* handler, const char* method, UI::SMethodProbe& probe,
                         UI::SScriptAnswer* answer) override;
    void Retain(PyObject* object) override;
    void Release(PyObject* object) override;
    bool IsAnimatedWindows() const override;
    bool IsChangingMap() const override { return m_changingMap; }

    // Set by the network layer while the client changes map.
    void SetChangingMap(bool on) { m_changingMap = on; }
    // Drops the interned names; call before the interpreter is finalised.
    void ReleaseScriptObjects();

private:
    PyObject* InternedName(const char* method);
    // CallFrameMethod past its probe: the full lookup, and the probe kept when missing.
    bool LookUpFrameMethod(PyObject* handler, const char* method, UI::SMethodProbe& probe, UI::SScriptAnswer* answer);
    // Calls the callable found for a method (the reference is taken over).
    bool CallFound(PyObject* callable, std::span<const long> args, UI::SScriptAnswer* answer);

    struct SHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    // The names come as the same few literals frame after frame: a slot per recent pointer
    // answers without hashing. The text is still compared, as a pointer may be reused.
    struct SRecentName
    {
        const char* pointer = nullptr;
        const char* text = nullptr;
        PyObject* name = nullptr;
    };

    std::unordered_map<std::string, PyObject*, SHash, std::equal_to<>> m_names;
    std::array<SRecentName, 64> m_recentNames{};
    bool m_changingMap = false;
};
