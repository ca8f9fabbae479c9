#pragma once

#include "base/DynamicPool.h"
#include "graphics/GraphicTextInstance.h"

#include <cstddef>
#include <cstdint>
#include <deque>

// One private conversation: its lines, each wrapped to the width of the whisper dialog's text
// box and drawn bottom-up inside it. Whispers and their lines come from pools; the chat state
// owns the whispers by partner name. Main thread only.
class CWhisper
{
public:
    enum EWhisperType
    {
        WHISPER_TYPE_CHAT = 0,
        WHISPER_TYPE_GM = 5,
        WHISPER_TYPE_SYSTEM = 255,
    };

    static constexpr float kLineStep = 15.0f;
    static constexpr float kBoxWidth = 300.0f;
    static constexpr float kBoxHeight = 120.0f;

    struct SChatLine
    {
        CGraphicTextInstance Instance;
    };

    // A whisper with the initial values, from the pool.
    static CWhisper* New();
    // Releases the whisper's lines and returns it to the pool.
    static void Delete(CWhisper* whisper);
    // Deletes every whisper and whisper line the pools ever made (those in use included).
    static void DestroySystem();

    // The colour of a line of that whisper type.
    static uint32_t GetTypeColor(int type);

    CWhisper() = default;
    ~CWhisper() = default;
    CWhisper(const CWhisper&) = delete;
    CWhisper& operator=(const CWhisper&) = delete;

    // Adds a line and lays every line out again; without a default font the line is not added.
    void AppendChat(int type, const char* text);
    // Draws the lines inside the box whose top-left is (x, y), newest at the bottom.
    void Render(float x, float y);
    // The lines re-wrap at their next layout.
    void SetBoxSize(float width, float height);
    // Scroll position 0..1 (1 shows the newest lines); lays every line out again.
    void SetPosition(float position);
    void UpdateLines();
    // The rectangle Render clips to for the box at (x, y); under the Arabic code page the box
    // grows to the left of x.
    RECT GetRenderClip(float x, float y) const;
    // Releases every line to its pool.
    void Destroy();

    float GetLineStep() const { return m_lineStep; }
    float GetBoxWidth() const { return m_width; }
    float GetBoxHeight() const { return m_height; }
    float GetPosition() const { return m_position; }
    std::size_t GetLineCount() const { return m_lines.size(); }
    const CGraphicTextInstance& GetLineInstance(std::size_t index) const { return m_lines[index]->Instance; }

private:
    void Reset();
    // The line Render starts from (the newest one shown), -1 when none is.
    int GetStartIndex() const;

    float m_lineStep = kLineStep;
    float m_width = kBoxWidth;
    float m_height = kBoxHeight;
    float m_position = 1.0f;
    std::deque<SChatLine*> m_lines;
};
