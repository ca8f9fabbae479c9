#pragma once

#include "platform/window/WindowMessages.h"

#include <cstdint>

// The flags and codes that travel with the input-method messages of WindowMessages.h
// (WM_CHAR, WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION, WM_IME_ENDCOMPOSITION, WM_IME_NOTIFY,
// WM_INPUTLANGCHANGE); the platform's text events are turned into those messages (see
// TextInputEvents.h).
namespace platform::ime
{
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
constexpr uint32_t kNotifyCloseCandidate = 4;    // IMN_CLOSECANDIDATE
constexpr uint32_t kNotifyChangeCandidate = 3;   // IMN_CHANGECANDIDATE
constexpr uint32_t kNotifyOpenCandidate = 5;     // IMN_OPENCANDIDATE
constexpr uint32_t kNotifySetConversionMode = 6; // IMN_SETCONVERSIONMODE
constexpr uint32_t kNotifySetOpenStatus = 8;     // IMN_SETOPENSTATUS
constexpr uint32_t kNotifyPrivate = 14;          // IMN_PRIVATE
} // namespace platform::ime
