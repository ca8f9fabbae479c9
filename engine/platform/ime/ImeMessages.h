#pragma once

#include <cstdint>

// The window messages and flags through which the input editor hears from the input method.
// The numbers are the ones the editor's message handlers are written against; the platform's
// text events are turned into them (see TextInputEvents.h).
namespace platform::ime
{
// Messages.
constexpr uint32_t kMessageInputLanguageChange = 0x0051; // WM_INPUTLANGCHANGE
constexpr uint32_t kMessageChar = 0x0102;                // WM_CHAR, wParam = one byte in the input code page
constexpr uint32_t kMessageStartComposition = 0x010D;    // WM_IME_STARTCOMPOSITION
constexpr uint32_t kMessageEndComposition = 0x010E;      // WM_IME_ENDCOMPOSITION
constexpr uint32_t kMessageComposition = 0x010F;         // WM_IME_COMPOSITION, lParam = GCS_* flags
constexpr uint32_t kMessageSetContext = 0x0281;          // WM_IME_SETCONTEXT
constexpr uint32_t kMessageNotify = 0x0282;              // WM_IME_NOTIFY, wParam = IMN_*

// Parts of a composition (lParam of the composition message).
constexpr uint32_t kCompositionReadString = 0x0001; // GCS_COMPREADSTR
constexpr uint32_t kCompositionString = 0x0008;     // GCS_COMPSTR
constexpr uint32_t kCompositionAttributes = 0x0010; // GCS_COMPATTR
constexpr uint32_t kCompositionCursor = 0x0080;     // GCS_CURSORPOS
constexpr uint32_t kResultString = 0x0800;          // GCS_RESULTSTR

// Composition attributes, one per composition code unit.
constexpr uint8_t kAttributeInput = 0;              // ATTR_INPUT
constexpr uint8_t kAttributeTargetConverted = 1;    // ATTR_TARGET_CONVERTED
constexpr uint8_t kAttributeConverted = 2;          // ATTR_CONVERTED
constexpr uint8_t kAttributeTargetNotConverted = 3; // ATTR_TARGET_NOTCONVERTED

// Notifications (wParam of the notify message).
constexpr uint32_t kNotifyCloseCandidate = 4;     // IMN_CLOSECANDIDATE
constexpr uint32_t kNotifyChangeCandidate = 3;    // IMN_CHANGECANDIDATE
constexpr uint32_t kNotifyOpenCandidate = 5;      // IMN_OPENCANDIDATE
constexpr uint32_t kNotifySetConversionMode = 6;  // IMN_SETCONVERSIONMODE
constexpr uint32_t kNotifySetOpenStatus = 8;      // IMN_SETOPENSTATUS
constexpr uint32_t kNotifyPrivate = 14;           // IMN_PRIVATE
} // namespace platform::ime
