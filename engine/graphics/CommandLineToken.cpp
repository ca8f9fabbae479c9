/*
 * Converts between scrambled command line tokens and plain bytes. Decoding first gathers Base64
 * characters into bytes and then removes the position-dependent mask; encoding applies the mask
 * first and Base64 second. XOR undoes itself, so both directions share Mask and must be given the
 * same offset.
 */
#include "graphics/CommandLineToken.h"

#include <algorithm>

namespace
{
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char ch)
{
    if (ch >= 'A' && ch <= 'Z')
        return ch - 'A';
    if (ch >= 'a' && ch <= 'z')
        return ch - 'a' + 26;
    if (ch >= '0' && ch <= '9')
        return ch - '0' + 52;
    if (ch == '+')
        return 62;
    if (ch == '/')
        return 63;
    return -1;
}

char Mask(size_t index, unsigned offset)
{
    return static_cast<char>((index + offset) & 0xFF);
}
} // namespace

std::string DecodeCommandLineToken(std::string_view token, unsigned offset)
{
    std::string decoded;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char ch : token)
    {
        if (ch == '=')
        {
            // Padding ends the group: its leftover bits are dropped.
            bits = 0;
            bitCount = 0;
            continue;
        }
        const int sextet = SextetOf(ch);
        if (sextet < 0)
            continue;
        bits = (bits << 6) | static_cast<unsigned>(sextet);
        bitCount += 6;
        if (bitCount >= 8)
        {
            // Emits the oldest eight pending bits and keeps the rest for the next character. For
            // "QU" the values 16 and 20 make 1044 in 12 bits; 1044 >> 4 is 65, 'A', and four bits
            // stay pending.
            bitCount -= 8;
            decoded.push_back(static_cast<char>((bits >> bitCount) & 0xFF));
        }
    }
    for (size_t i = 0; i < decoded.size(); ++i)
        decoded[i] = static_cast<char>(decoded[i] ^ Mask(i, offset));
    return decoded;
}

std::string EncodeCommandLineToken(std::string_view plain, unsigned offset)
{
    std::string masked(plain);
    for (size_t i = 0; i < masked.size(); ++i)
        masked[i] = static_cast<char>(masked[i] ^ Mask(i, offset));
    std::string encoded;
    for (size_t i = 0; i < masked.size(); i += 3)
    {
        const size_t n = std::min<size_t>(3, masked.size() - i);
        unsigned group = 0;
        for (size_t k = 0; k < 3; ++k)
            group = (group << 8) | (k < n ? static_cast<unsigned char>(masked[i + k]) : 0u);
        // A group of n bytes needs n + 1 characters, and '=' fills the rest: one byte gives two
        // characters and "==".
        for (size_t k = 0; k < 4; ++k)
            encoded.push_back(k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : '=');
    }
    return encoded;
}
