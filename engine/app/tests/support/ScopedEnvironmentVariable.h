#pragma once

#include <optional>
#include <string>

// Sets one environment variable for a test's scope and puts back what was there (or unsets it), so
// a test program running its tests in one process does not hand a test's folders or display to the
// tests and child processes after it.
class ScopedEnvironmentVariable
{
public:
    ScopedEnvironmentVariable(std::string name, const std::string& value);
    ~ScopedEnvironmentVariable();
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_previous;
};
