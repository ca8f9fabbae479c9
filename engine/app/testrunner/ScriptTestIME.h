#pragma once

#include "app/UIEventTarget.h"

// The input editor in the script test host. The application object of the host owns the
// editor; this gives the tests what the window and the window toolkit would:
//
//   imetest.SetHandler(object or None)   the application's window toolkit becomes a stand-in
//                                        that hands the editor's events to the object by the
//                                        window-event names ("OnIMEUpdate", "OnIMETab", ...),
//                                        as the toolkit hands them to the focused window
//   imetest.Type(str)                    text typed (a text-input event of the window)
//   imetest.Compose(str, start, length)  the input method's composition ("" ends it)
//   imetest.Key(code)                    Backspace 8, Tab 9, Return 13, Escape 27
//   imetest.SwitchKeymap()               the user changed keyboard maps
//   imetest.Notify(code)                 an input-method notification
//   imetest.SetClipboard(str) -> bool    the clipboard's text (needs a display)
//
// Each event goes through the platform's text-event translation into the application's window
// procedure. Construct before the interpreter starts; ReleaseHandler before it is finalised.
class CScriptTestIME : public IUIEventTarget
{
public:
    CScriptTestIME();
    ~CScriptTestIME() override;

    void ReleaseHandler();

    void RunIMEKeyDown(int) override {}
    void RunKeyDown(int) override {}
    void RunKeyUp(int) override {}
    void RunPressEscapeKey() override {}
    void RunPressExitKey() override {}
    void SetResolution(int, int) override {}
    void RunMouseMove(int, int) override {}
    void GetMousePosition(int32_t& x, int32_t& y) override { x = y = 0; }
    void RunMouseLeftButtonDown(int, int) override {}
    void RunMouseLeftButtonUp(int, int) override {}
    void RunMouseLeftButtonDoubleClick(int, int) override {}
    void RunMouseRightButtonDown(int, int) override {}
    void RunMouseRightButtonUp(int, int) override {}
    void RunMouseMiddleButtonDown(int, int) override {}
    void RunMouseMiddleButtonUp(int, int) override {}
    bool RunMouseWheel(int) override { return false; }
    bool RunMouseWheelUp() override { return false; }
    bool RunMouseWheelDown() override { return false; }
    void Update() override {}
    void Render() override {}
    float GetAspect() override { return 1.0f; }

    void SendIMEUpdate() override;
    bool SendIMETab() override;
    bool SendIMEReturn() override;
    void SendIMEChangeCodePage() override;
    void SendIMEOpenCandidateList() override;
    void SendIMECloseCandidateList() override;
    void SendIMEOpenReadingWnd() override;
    void SendIMECloseReadingWnd() override;
};
