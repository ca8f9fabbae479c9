#pragma once

// Arabic text (code page 1256) is stored in its plain letters; drawing needs each letter in
// the presentation form its neighbours call for, and the text laid out right to left.

// Writes `length` characters of `text`, every Arabic letter replaced by its joining form and
// lam followed by alef by their ligature, to `out` (room for `length` characters); returns the
// number written (smaller than `length` when ligatures consumed an alef).
int ArabicShape(const char16_t* text, int length, char16_t* out);

// The mirrored partner of "(", ")", "<", ">", "[", "]", "{" and "}"; any other character as it is.
char16_t MirrorBracket(char16_t ch);

bool Arabic_IsLetter(char16_t ch);
// Marks that do not take part in joining (the vowel signs and Quranic marks).
bool Arabic_IsTransparent(char16_t ch);
// Characters drawn right to left: the presentation forms and the backspace character 8.
bool Arabic_IsRightToLeft(char16_t ch);
// ASCII punctuation and the space, which take the direction of their surroundings.
bool Arabic_IsNeutralPunctuation(char16_t ch);
bool Arabic_IsBlank(char16_t ch);
