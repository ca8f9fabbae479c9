#pragma once

#include <string>

// Inline tags of displayed text (UTF-16): "||" an escaped "|", "|cAARRGGBB" a colour,
// "|r" back to the text colour, "|H" hidden link text "|h" visible link text "|h", and
// "|E" emoticon name "|e". A "|" that starts no tag is an ordinary character.
enum ETextTag
{
    TEXT_TAG_PLAIN = 0,
    TEXT_TAG_TAG = 1, // "||"
    TEXT_TAG_COLOR = 2,
    TEXT_TAG_HYPERLINK_START = 3,
    TEXT_TAG_HYPERLINK_END = 4,
    TEXT_TAG_RESTORE_COLOR = 5,
    TEXT_TAG_EMOTICON_START = 6,
    TEXT_TAG_EMOTICON_END = 7,
};

// Classifies the tag at the start of `text` (length > 0). `tagLength` receives the number of
// units it covers; for a colour tag `extra` receives its eight digits (not checked here).
int TextTag_Classify(const char16_t* text, int length, int* tagLength, std::u16string* extra = nullptr);

// Visible characters are plain characters and "||" outside hidden link text and emoticon names.
int TextTag_CountVisible(const char16_t* text, int length);
std::u16string TextTag_StripTags(const char16_t* text, int length);

// Position in the tagged text of the visible character `index`; inside a colour span the
// position of its "|c". Past the visible characters the last position found (0 for none).
int TextTag_VisibleIndexToPosition(const char16_t* text, int length, int index);

// Cursor steps of the edit line: how many units to skip forward over the colour span (under
// code page 1256 the link) or the "||" that starts at `text` (`remaining` units left), and
// backward over the one that ends at `text[cursor]`. The code page is the default one.
int TextTag_GetSkipLength(const char16_t* text, int remaining, unsigned codePage);
int TextTag_GetSkipLengthBackward(const char16_t* text, int cursor, unsigned codePage);
// The same under the default code page.
int TextTag_GetSkipLength(const char16_t* text, int remaining);
int TextTag_GetSkipLengthBackward(const char16_t* text, int cursor);

// The names the input editor knows these by.
inline int TextTag_GetVisibleCount(const char16_t* text, int length)
{
    return TextTag_CountVisible(text, length);
}
inline int TextTag_GetTextIndexOfVisible(const char16_t* text, int length, int index)
{
    return TextTag_VisibleIndexToPosition(text, length, index);
}
