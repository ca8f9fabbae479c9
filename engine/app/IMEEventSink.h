#pragma once

#include <cstdint>

// Receives the input editor's events (CIME). The editor holds one sink, installed by the sink
// itself; it calls these on the main thread while handling window messages or script calls.
class IIMEEventSink
{
public:
    virtual ~IIMEEventSink() = default;

    // Every typed character except backspace, before the editor looks at it: true when the
    // sink consumed it (the editor then neither inserts it nor reports an update).
    virtual bool OnKeyChar(uintptr_t key, intptr_t keyData) = 0;
    // The text, the cursor or the composition changed.
    virtual void OnUpdate() = 0;
    // The keyboard's input language changed (the editor's code page may have followed it).
    virtual void OnChangeCodePage() = 0;
    virtual void OnOpenCandidateList() = 0;
    virtual void OnCloseCandidateList() = 0;
    virtual void OnOpenReadingWnd() = 0;
    virtual void OnCloseReadingWnd() = 0;
};
