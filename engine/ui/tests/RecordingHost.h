#pragma once

// A window host for tests: script owners are plain C++ objects that record every method call
// and answer as told; an action can run inside a call, as a script callback would.

#include "ui/WindowHost.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace test
{
struct SCall
{
    std::string owner;
    std::string method;
    std::vector<long> args;

    bool operator==(const SCall&) const = default;
};

class CRecordingHost;

class CRecordingOwner
{
public:
    CRecordingOwner(CRecordingHost& host, std::string name) : m_host(host), m_name(std::move(name)) {}

    PyObject* Handler() { return reinterpret_cast<PyObject*>(this); }

    // The method exists and answers with a number.
    void Answer(const std::string& method, long number)
    {
        m_numbers[method] = number;
        m_methods[method] = true;
    }
    // The method exists and returns None.
    void AnswerNone(const std::string& method)
    {
        m_numbers.erase(method);
        m_methods[method] = true;
    }
    // The method is missing.
    void Lack(const std::string& method) { m_methods[method] = false; }
    // Runs inside the named method's call.
    void OnCall(const std::string& method, std::function<void()> action) { m_actions[method] = std::move(action); }

    const std::string& Name() const { return m_name; }

private:
    friend class CRecordingHost;
    CRecordingHost& m_host;
    std::string m_name;
    std::map<std::string, long> m_numbers;
    std::map<std::string, bool> m_methods;
    std::map<std::string, std::function<void()>> m_actions;
};

class CRecordingHost : public UI::IWindowHost
{
public:
    CRecordingHost() { UI::SetWindowHost(this); }
    ~CRecordingHost() override { UI::SetWindowHost(nullptr); }

    bool CallMethod(PyObject* handler, const char* method, std::span<const long> args,
                    UI::SScriptAnswer* answer) override
    {
        if (!handler)
            return false;
        CRecordingOwner* owner = reinterpret_cast<CRecordingOwner*>(handler);
        const auto exists = owner->m_methods.find(method);
        if (exists != owner->m_methods.end() && !exists->second)
            return false;
        calls.push_back({owner->m_name, method, std::vector<long>(args.begin(), args.end())});
        if (const auto action = owner->m_actions.find(method); action != owner->m_actions.end())
        {
            const std::function<void()> run = action->second;
            run();
        }
        const auto number = owner->m_numbers.find(method);
        if (number != owner->m_numbers.end())
        {
            answer->hasNumber = true;
            answer->number = number->second;
            answer->truth = number->second != 0;
        }
        return true;
    }

    void Retain(PyObject* object) override { ++references[object]; }
    void Release(PyObject* object) override { --references[object]; }
    bool IsAnimatedWindows() const override { return animated; }
    bool IsChangingMap() const override { return changingMap; }

    // The calls of one method, in order, as "owner" names.
    std::vector<std::string> Owners(const std::string& method) const
    {
        std::vector<std::string> out;
        for (const SCall& call : calls)
            if (call.method == method)
                out.push_back(call.owner);
        return out;
    }
    // Method names received by one owner, in order.
    std::vector<std::string> Methods(const std::string& owner) const
    {
        std::vector<std::string> out;
        for (const SCall& call : calls)
            if (call.owner == owner)
                out.push_back(call.method);
        return out;
    }

    std::vector<SCall> calls;
    std::map<PyObject*, int> references;
    bool animated = false;
    bool changingMap = false;
};
} // namespace test
