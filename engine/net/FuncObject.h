#pragma once

// A member function of T (no arguments) bound to an object: the process and leave functions
// of the connection phases.
template <typename T>
class CFuncObject
{
public:
    using Function = void (T::*)();

    virtual ~CFuncObject() = default;

    void Set(T* object, Function function)
    {
        m_object = object;
        m_function = function;
    }
    void Clear()
    {
        m_object = nullptr;
        m_function = nullptr;
    }
    void Run()
    {
        if (m_object && m_function)
            (m_object->*m_function)();
    }
    bool IsSet() const { return m_object && m_function; }

private:
    T* m_object = nullptr;
    Function m_function = nullptr;
};
