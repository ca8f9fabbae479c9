#pragma once

#include <string>

// Collects the text of script exceptions (the scripts append it through
// dbg.RegisterExceptionString while the exception is printed) and hands it on. One sender is
// registered for the whole run; the call helpers clear it before printing an exception and
// send it afterwards. Main thread only.
class IPythonExceptionSender
{
public:
    virtual ~IPythonExceptionSender();

    virtual void Send() = 0;

    void Clear() { m_exceptionText.clear(); }
    void RegisterExceptionString(const char* text) { m_exceptionText += text; }
    const std::string& GetExceptionText() const { return m_exceptionText; }

protected:
    std::string m_exceptionText;
};

// The client's sender. It keeps the text and reports nothing anywhere.
class CPythonExceptionSender : public IPythonExceptionSender
{
public:
    void Send() override {}
};

// The registered sender, or null. A sender that is destroyed unregisters itself.
void SetExceptionSender(IPythonExceptionSender* sender);
IPythonExceptionSender* GetExceptionSender();
