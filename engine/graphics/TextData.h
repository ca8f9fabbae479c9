#pragma once

#include "base/TokenVector.h"

#include <cstdio>
#include <map>
#include <string>

// Key/value data files of effects, race and map settings: each line "key token token ...",
// or a block "start key" ... "end" whose lines' tokens together are the value. Keys are
// lower-cased; the first value of a key wins.
using TTokenVectorMap = std::map<std::string, TTokenVector>;

// Reads the file through the pack manager; false (without a message) when it is missing.
bool LoadMultipleTextData(const char* fileName, TTokenVectorMap& map);
bool LoadMultipleTextDataFromMemory(const void* data, int size, TTokenVectorMap& map);

// Lines of exactly two tokens, key and value, both lower-cased; a later line replaces an
// earlier one. A line with another number of tokens stops the load with false.
bool LoadTextData(const char* fileName, std::map<std::string, std::string>& map);
bool LoadTextDataFromMemory(const void* data, int size, std::map<std::string, std::string>& map);

// Four tokens read as r, g, b, a; otherwise opaque white.
void GetColorFromTokens(const TTokenVector& tokens, float* r, float* g, float* b, float* a);
// Three tokens read as x, y, z; otherwise zero.
void GetVectorFromTokens(const TTokenVector& tokens, float* x, float* y, float* z);

// Writes depth times four spaces, then the formatted text (at most 1023 bytes).
void PrintIndented(FILE* file, int depth, const char* format, ...) __attribute__((format(printf, 3, 4)));
