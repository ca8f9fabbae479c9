/*
 * Overrides an environment variable for the object's lifetime.
 */
#include "ScopedEnvironmentVariable.h"

#include <cstdlib>
#include <utility>

ScopedEnvironmentVariable::ScopedEnvironmentVariable(std::string name, const std::string& value)
    : m_name(std::move(name))
{
    // Copied before setenv, which may invalidate getenv's pointer; a variable set to an empty
    // string still counts as present.
    if (const char* previous = std::getenv(m_name.c_str()))
        m_previous = previous;
    setenv(m_name.c_str(), value.c_str(), 1);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable()
{
    if (m_previous)
        setenv(m_name.c_str(), m_previous->c_str(), 1);
    else
        unsetenv(m_name.c_str());
}
