#pragma once

#include "app/IME.h"
#include "app/IMEEventSink.h"
#include "base/Singleton.h"

// The input editor as the scripts know it: the editor's event sink, which hands every editor
// event to the application (IAbstractApplication), and from there to the window toolkit and
// the focused script window as an OnIME... event; and the object behind the ime module. One
// exists, a member of the application object. Main thread only.
class CPythonIME : public IIMEEventSink, public CIME, public CSingleton<CPythonIME>
{
public:
    CPythonIME();
    ~CPythonIME() override;

    // Tab (with capture on), Return (always) and Escape (with capture on) are consumed here and
    // become OnTab, OnReturn and OnEscape; every other key goes on to the editor.
    bool OnKeyChar(uintptr_t key, intptr_t keyData) override;
    void OnUpdate() override;
    void OnChangeCodePage() override;
    void OnOpenCandidateList() override;
    void OnCloseCandidateList() override;
    void OnOpenReadingWnd() override;
    void OnCloseReadingWnd() override;

    virtual void OnTab();
    virtual void OnReturn();
    virtual void OnEscape();
};
