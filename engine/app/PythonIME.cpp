/*
 * Connects the input editor to the application: the object registers itself as the editor's event
 * sink, and the events it receives go on as NotifyIME... calls. Without an application they are
 * dropped. Key presses are sorted first, and the result tells the caller whether the key was
 * consumed.
 */
#include "app/PythonIME.h"

#include "app/PythonApplication.h"
#include "base/LogFile.h"

namespace
{
constexpr uint8_t kTab = 9;
constexpr uint8_t kReturn = 13;
constexpr uint8_t kEscape = 27;

// The application, when one exists (the editor also serves tests without one).
CPythonApplication* Application()
{
    return CPythonApplication::InstancePtr();
}
} // namespace

CPythonIME::CPythonIME()
{
    SetEventSink(this);
}

CPythonIME::~CPythonIME()
{
    Tracen("PythonIME Clear");
    // Done while the base classes still exist, so the editor is not left pointing at a sink that
    // is being destroyed.
    SetEventSink(nullptr);
}

bool CPythonIME::OnKeyChar(uintptr_t key, intptr_t)
{
    // Only the low byte is compared, so a key value of 0x10D also counts as Return (0x0D, 13).
    switch (static_cast<uint8_t>(key & 0xFF))
    {
    case kTab:
        if (!IsCaptureInput())
            return false;
        OnTab();
        return true;
    case kReturn: OnReturn(); return true;
    case kEscape:
        if (!IsCaptureInput())
            return false;
        OnEscape();
        return true;
    default: return false;
    }
}

void CPythonIME::OnUpdate()
{
    if (CPythonApplication* application = Application())
        application->NotifyIMEUpdate();
}

void CPythonIME::OnTab()
{
    if (CPythonApplication* application = Application())
        application->NotifyIMETab();
}

void CPythonIME::OnReturn()
{
    if (CPythonApplication* application = Application())
        application->NotifyIMEReturn();
}

// Escape is consumed under capture but notifies nobody; a derived class can override this.
void CPythonIME::OnEscape() {}

void CPythonIME::OnChangeCodePage()
{
    if (CPythonApplication* application = Application())
        application->NotifyIMEChangeCodePage();
}

void CPythonIME::OnOpenCandidateList()
{
    if (CPythonApplication* application = Application())
        application->NotifyIMEOpenCandidateList();
}

void CPythonIME::OnCloseCandidateList()
{
    if (CPythonApplication* application = Application())
        application->NotifyIMECloseCandidateList();
}

void CPythonIME::OnOpenReadingWnd()
{
    if (CPythonApplication* application = Application())
        application->NotifyIMEOpenReadingWnd();
}

void CPythonIME::OnCloseReadingWnd()
{
    if (CPythonApplication* application = Application())
        application->NotifyIMECloseReadingWnd();
}
