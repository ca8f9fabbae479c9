#pragma once

// Base of every engine object that exists once per process. Constructing a T publishes it as
// the instance (an earlier one is overwritten without a check); destroying that object clears
// it. Owners construct instances themselves; Instance() never creates one.
template <typename T>
class CSingleton
{
public:
    // The base pointer is kept: the derived object is not complete while this runs.
    CSingleton() { ms_singleton = this; }
    virtual ~CSingleton()
    {
        if (ms_singleton == this)
            ms_singleton = nullptr;
    }

    CSingleton(const CSingleton&) = delete;
    CSingleton& operator=(const CSingleton&) = delete;

    static T& Instance() { return *InstancePtr(); }
    static T* InstancePtr() { return static_cast<T*>(ms_singleton); }

private:
    static inline CSingleton* ms_singleton = nullptr;
};
