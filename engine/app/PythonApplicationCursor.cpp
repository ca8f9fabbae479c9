/*
 * Loads the cursor images, chooses the one to show and hides or shows the system cursor. The
 * application runs in one of two modes: the system draws the cursor, or the Python mouse handler
 * does while the system cursor is hidden. SetCursorShape tracks the number in both modes and tells
 * the handler, and the window procedure reads m_currentCursor and the visibility flag when the
 * system asks for a cursor.
 */
#include "app/PythonApplication.h"

namespace
{
// The cursor resource of each cursor number.
constexpr int kCursorResources[CPythonApplication::CURSOR_COUNT] = {102, 104, 104, 109, 107, 108, 106, 105,
                                                                    105, 110, 111, 139, 140, 141, 142};

// Shapes in these two ranges may be returned to later; a shape outside them counts as passing.
bool IsRestorableCursor(int number)
{
    return (number >= CPythonApplication::CURSOR_SHAPE_NORMAL && number <= CPythonApplication::CURSOR_SHAPE_TARGET) ||
           (number >= CPythonApplication::CURSOR_SHAPE_MAGIC && number <= CPythonApplication::CURSOR_SHAPE_SELL);
}
} // namespace

bool CPythonApplication::CreateCursors()
{
    // Frees an earlier set first, so the call can be repeated. When a load fails, the cursors
    // already loaded stay in the map until DestroyCursors runs.
    DestroyCursors();
    m_isCursorVisible = true;
    m_isLiarCursorOn = false;
    for (int number = 0; number < CURSOR_COUNT; ++number)
    {
        platform::HCURSOR cursor = platform::LoadCursorResource(kCursorResources[number]);
        if (!cursor)
            return false;
        m_cursors[number] = cursor;
    }
    return true;
}

void CPythonApplication::DestroyCursors()
{
    if (m_currentCursor)
    {
        // The cursor is taken out of use before its handle is destroyed.
        platform::SetCursor(nullptr);
        m_currentCursor = nullptr;
    }
    for (auto& [number, cursor] : m_cursors)
        platform::DestroyCursor(cursor);
    m_cursors.clear();
}

// Mode 1 is the software cursor and 0 the system one; other values change nothing.
void CPythonApplication::SetCursorMode(int mode)
{
    if (mode == 1)
    {
        m_isSoftwareCursor = true;
        platform::SetCursor(nullptr);
        platform::ShowCursor(false);
    }
    else if (mode == 0)
    {
        m_isSoftwareCursor = false;
        platform::ShowCursor(true);
    }
}

// Asking for the normal shape while a passing one is shown brings back the last restorable shape.
// If shape A is restorable and B is not, going from A to B saves A, and a request for normal then
// yields A. An unknown number fails before m_cursorNumber changes.
bool CPythonApplication::SetCursorShape(int number)
{
    if (number != CURSOR_SHAPE_NORMAL && IsRestorableCursor(m_cursorNumber))
        m_savedCursorNumber = m_cursorNumber;
    else if (number == CURSOR_SHAPE_NORMAL && !IsRestorableCursor(m_cursorNumber))
        number = m_savedCursorNumber;

    if (!m_isSoftwareCursor)
    {
        const auto found = m_cursors.find(number);
        if (found == m_cursors.end())
            return false;
        platform::SetCursor(found->second);
        m_currentCursor = found->second;
    }
    m_cursorNumber = number;
    if (m_mouseHandler)
        PyCallObjectMethodVoid(m_mouseHandler, "ChangeCursor", Py_BuildValue("(i)", number));
    return true;
}

void CPythonApplication::SetCursorVisible(bool visible, bool liar)
{
    m_isCursorVisible = visible;
    m_isLiarCursorOn = liar;
    if (m_isSoftwareCursor)
        return;
    if (visible)
    {
        // ShowCursor moves a counter and the cursor shows from 0 up, so one call may not be enough
        // after several hides.
        while (platform::ShowCursor(true) < 0)
        {
        }
        return;
    }
    while (platform::ShowCursor(false) >= 0)
    {
    }
}
