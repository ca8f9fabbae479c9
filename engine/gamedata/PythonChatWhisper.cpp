/*
 * Keeps the lines of a private conversation as text instances wrapped to the box width and draws
 * them from the bottom of the box upward. AppendChat takes a line from a shared pool and lays it
 * out. Render asks GetStartIndex where to begin, then walks toward older lines until the box is
 * full. Whispers and lines live in two separate pools, so Delete hands a whisper's lines back
 * before the whisper itself.
 */
#include "gamedata/PythonChatWhisper.h"

#include "base/Charset.h"
#include "base/LogFile.h"
#include "graphics/DefaultFont.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr uint32_t kCodePageArabic = 1256;
// Right-to-left text: the box grows to the left of x and is shifted by a few pixels.
constexpr int kArabicClipShift = 5;

CDynamicPool<CWhisper>& WhisperPool()
{
    static CDynamicPool<CWhisper> pool;
    return pool;
}

CDynamicPool<CWhisper::SChatLine>& LinePool()
{
    static CDynamicPool<CWhisper::SChatLine> pool;
    return pool;
}

// Truncation toward zero that a script's out-of-range or NaN float cannot turn into undefined
// behaviour: NaN gives 0 and the result stays within int.
int TruncToInt(float value)
{
    // std::clamp hands NaN through unchanged, so it has to be caught before the cast.
    if (std::isnan(value))
        return 0;
    constexpr float kLimit = 2147483520.0f; // the largest float below 2^31
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}
} // namespace

CWhisper* CWhisper::New()
{
    CWhisper* whisper = WhisperPool().Alloc();
    whisper->Reset();
    return whisper;
}

void CWhisper::Delete(CWhisper* whisper)
{
    whisper->Destroy();
    WhisperPool().Free(whisper);
}

void CWhisper::DestroySystem()
{
    WhisperPool().Destroy();
    LinePool().Destroy();
}

uint32_t CWhisper::GetTypeColor(int type)
{
    switch (type)
    {
    case WHISPER_TYPE_GM: return 0xFFFFA100;
    case WHISPER_TYPE_SYSTEM: return 0xFFFFC8C8;
    default: return 0xFFFFFFFF;
    }
}

void CWhisper::Reset()
{
    Destroy();
    m_lineStep = kLineStep;
    m_width = kBoxWidth;
    m_height = kBoxHeight;
    m_position = 1.0f;
}

void CWhisper::AppendChat(int type, const char* text)
{
    CGraphicText* font = GetDefaultFontResource();
    if (!font)
    {
        TraceError("CWhisper::AppendChat - CANNOT_FIND_DEFAULT_FONT");
        return;
    }
    SChatLine* line = LinePool().Alloc();
    line->Instance.SetText(text);
    line->Instance.SetFont(font);
    line->Instance.SetLimitWidth(m_width);
    line->Instance.SetMultiLine(true);
    line->Instance.SetColor(GetTypeColor(type));
    m_lines.push_back(line);
    UpdateLines();
}

int CWhisper::GetStartIndex() const
{
    const int count = static_cast<int>(m_lines.size());
    // With the default sizes this is 120 / 15 - 1 = 7 lines. For 20 lines, position 1 gives 13 - 1
    // + 7 = 19, the newest, and position 0 gives -1 + 7 = 6, so the seven oldest are shown.
    const int visible = TruncToInt(m_height / m_lineStep) - 1;
    int start = count - 1;
    if (count > visible)
        start = TruncToInt(float(count - visible) * m_position) - 1 + visible;
    // The scroll bar keeps the position within 0..1; a position beyond it must not reach past
    // the newest line.
    return std::min(start, count - 1);
}

RECT CWhisper::GetRenderClip(float x, float y) const
{
    RECT clip{TruncToInt(x), TruncToInt(y), TruncToInt(x + m_width), TruncToInt(y + m_height)};
    if (GetDefaultCodePage() == kCodePageArabic)
    {
        // For x = 400 and a width of 300 the clip runs from 105 to 405.
        clip.left = TruncToInt(x - m_width) + kArabicClipShift;
        clip.right = TruncToInt(x) + kArabicClipShift;
    }
    return clip;
}

void CWhisper::Render(float x, float y)
{
    const RECT clip = GetRenderClip(x, y);
    float cursor = y + m_height;
    for (int i = GetStartIndex(); i >= 0; --i)
    {
        CGraphicTextInstance& instance = m_lines[static_cast<std::size_t>(i)]->Instance;
        // The cursor moves up by all wrapped rows before drawing, as it marks the top of the line:
        // in a box at y = 0, a newest line of three rows starts at 120 - 45 = 75.
        cursor -= float(instance.GetLineCount()) * m_lineStep;
        instance.SetPosition(x, cursor, 0.0f);
        instance.Render(&clip);
        // A line that crosses the top edge is still drawn, cut by the clip; older ones would lie
        // wholly above the box.
        if (y > cursor)
            break;
    }
}

void CWhisper::SetBoxSize(float width, float height)
{
    m_width = width;
    m_height = height;
    for (SChatLine* line : m_lines)
        line->Instance.SetLimitWidth(width);
}

void CWhisper::SetPosition(float position)
{
    m_position = position;
    UpdateLines();
}

void CWhisper::UpdateLines()
{
    for (SChatLine* line : m_lines)
        line->Instance.Update();
}

void CWhisper::Destroy()
{
    for (SChatLine* line : m_lines)
    {
        line->Instance.Destroy();
        LinePool().Free(line);
    }
    m_lines.clear();
}
