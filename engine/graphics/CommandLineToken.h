#pragma once

#include <string>
#include <string_view>

// The launcher passes the third part of a "-cs" command line scrambled: Base64 (standard
// alphabet; "=" ends a group; other characters are skipped), each decoded byte then XORed
// with its index plus an offset both programs share.
constexpr unsigned kDefaultCommandLineTokenOffset = 0x17;

std::string DecodeCommandLineToken(std::string_view token, unsigned offset = kDefaultCommandLineTokenOffset);
// The launcher's side, for tools and tests.
std::string EncodeCommandLineToken(std::string_view plain, unsigned offset = kDefaultCommandLineTokenOffset);

// The start-up code's name for the decoder.
inline std::string DecodeScrambledArgument(std::string_view token)
{
    return DecodeCommandLineToken(token);
}
