#pragma once

// One implementation per interface type I: the implementing object publishes itself as the
// interface on construction and withdraws on destruction. Lower engine layers reach the
// application (and other upper objects) through such interfaces without knowing them.
template <typename I>
class TAbstractSingleton
{
public:
    // The base pointer is kept: the interface is not complete while this runs.
    TAbstractSingleton() { ms_instance = this; }
    virtual ~TAbstractSingleton()
    {
        if (ms_instance == this)
            ms_instance = nullptr;
    }
    TAbstractSingleton(const TAbstractSingleton&) = delete;
    TAbstractSingleton& operator=(const TAbstractSingleton&) = delete;

    static I& GetSingleton() { return *GetSingletonPtr(); }
    static I* GetSingletonPtr() { return static_cast<I*>(ms_instance); }

private:
    static inline TAbstractSingleton* ms_instance = nullptr;
};
