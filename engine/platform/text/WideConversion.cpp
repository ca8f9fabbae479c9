/*
 * Reproduces the Windows conversion calls between code-page bytes and UTF-16 on top of iconv. Both
 * directions work alike: the thread's cache hands out a descriptor, Convert fills a temporary
 * string while a callback supplies each replacement, and Deliver applies the room rules to the
 * finished result. The whole text is converted before anything is written, so a size query and the
 * real call arrive at the same count. Pure ASCII input skips iconv when the code page was found to
 * decode it unchanged. Stepping through bytes uses fixed lead-byte ranges instead of iconv.
 */
#include "platform/text/WideConversion.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <iterator>
#include <map>
#include <string>
#include <utility>

namespace platform
{
namespace
{
// Naming the byte order makes iconv write units as the machine stores a char16_t, without a byte
// order mark.
const char* const kUtf16Name = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// This list is the gate for the conversions: a number without an entry gives null, and Get then
// returns an invalid converter without asking iconv.
const char* IconvName(unsigned codePage)
{
    switch (codePage)
    {
    case 874: return "CP874";
    case 932: return "CP932";
    case 936: return "CP936";
    case 949: return "CP949";
    case 950: return "CP950";
    case 1250: return "CP1250";
    case 1251: return "CP1251";
    case 1252: return "CP1252";
    case 1253: return "CP1253";
    case 1254: return "CP1254";
    case 1255: return "CP1255";
    case 1256: return "CP1256";
    case 1257: return "CP1257";
    case 1258: return "CP1258";
    case kCodePageUtf8: return "UTF-8";
    default: return nullptr;
    }
}

bool IsValid(iconv_t cd)
{
    return cd != reinterpret_cast<iconv_t>(-1);
}

// Runs iconv over the whole input. `onBad` appends the replacement for an invalid or
// unconvertible sequence and returns how many input bytes to skip (0 stops).
template <typename OnBad>
void Convert(iconv_t cd, const char* input, size_t inputSize, std::string& output, OnBad onBad)
{
    char* in = const_cast<char*>(input);
    size_t inLeft = inputSize;
    char chunk[1024];
    for (;;)
    {
        char* out = chunk;
        size_t outLeft = sizeof(chunk);
        // Once the input is used up, a call with null input makes the converter write what it
        // still holds. Empty input goes straight to that step.
        const bool flushing = inLeft == 0;
        const size_t result =
            flushing ? iconv(cd, nullptr, nullptr, &out, &outLeft) : iconv(cd, &in, &inLeft, &out, &outLeft);
        const int error = result == static_cast<size_t>(-1) ? errno : 0;
        output.append(chunk, out - chunk);
        if (error == E2BIG)
            continue;
        if (!flushing && (error == EILSEQ || error == EINVAL))
        {
            // Emit what the converter holds back before the replacement.
            out = chunk;
            outLeft = sizeof(chunk);
            iconv(cd, nullptr, nullptr, &out, &outLeft);
            output.append(chunk, out - chunk);
            // The skip is limited to the input that is left. A skip of 0 drops the rest, so the
            // next round only flushes and returns.
            const size_t skip = std::min(onBad(in, inLeft), inLeft);
            in += skip;
            inLeft = skip == 0 ? 0 : inLeft - skip;
            continue;
        }
        if (flushing || error != 0)
            return;
    }
}

// Room 0 asks for the size, so the count is returned and nothing is written. A result that does
// not fit is not written in part: 5 units return 0 for room 4, and are copied and return 5 for
// room 5.
int Deliver(const void* data, int count, size_t unitSize, void* out, int room)
{
    if (room == 0)
        return count;
    if (count > room || !out)
        return 0;
    std::memcpy(out, data, count * unitSize);
    return count;
}
// An open descriptor with what it was found to do to the ASCII range.
struct TConverter
{
    iconv_t cd = reinterpret_cast<iconv_t>(-1);
    // Decoding bytes 0-127 gives the same code points: a text of such bytes needs no iconv.
    bool asciiIsIdentity = false;
};

// Asks the converter itself, so a code page that maps an ASCII byte elsewhere keeps iconv.
bool DecodesAsciiUnchanged(iconv_t cd)
{
    char bytes[128];
    for (int i = 0; i < 128; ++i)
        bytes[i] = static_cast<char>(i);
    std::string wide;
    bool bad = false;
    Convert(cd, bytes, sizeof(bytes), wide, [&](const char*, size_t) -> size_t {
        bad = true;
        return 0;
    });
    // The same descriptor goes into the cache, so the probe must not leave any state behind.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (bad || wide.size() != std::size(bytes) * sizeof(char16_t))
        return false;
    for (int i = 0; i < 128; ++i)
    {
        char16_t unit;
        std::memcpy(&unit, wide.data() + i * sizeof(char16_t), sizeof(unit));
        if (unit != static_cast<char16_t>(i))
            return false;
    }
    return true;
}

// One open descriptor per code page and direction, per thread (a descriptor carries state).
class CConverterCache
{
public:
    ~CConverterCache()
    {
        // Get stores only descriptors that opened, so each one here can be closed.
        for (auto& [key, converter] : m_converters)
            iconv_close(converter.cd);
    }

    // The returned reference stays valid while other code pages are added, since a std::map does
    // not move its elements. A failed open is not stored and is tried again at the next call.
    const TConverter& Get(unsigned codePage, bool toWide)
    {
        static const TConverter kNone;
        const auto key = std::make_pair(codePage, toWide);
        if (const auto it = m_converters.find(key); it != m_converters.end())
        {
            iconv(it->second.cd, nullptr, nullptr, nullptr, nullptr);
            return it->second;
        }
        const char* name = IconvName(codePage);
        if (!name)
            return kNone;
        TConverter converter;
        converter.cd = toWide ? iconv_open(kUtf16Name, name) : iconv_open(name, kUtf16Name);
        if (!IsValid(converter.cd))
            return kNone;
        // Probed once, when the descriptor is opened; for the encoding direction it stays false.
        converter.asciiIsIdentity = toWide && DecodesAsciiUnchanged(converter.cd);
        return m_converters.emplace(key, converter).first->second;
    }

private:
    std::map<std::pair<unsigned, bool>, TConverter> m_converters;
};

thread_local CConverterCache t_converters;

bool IsAscii(const char* bytes, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
            return false;
    return true;
}

} // namespace

bool IsKnownCodePage(unsigned codePage)
{
    return IconvName(codePage) != nullptr;
}

int MultiByteToWideChar(unsigned codePage, const char* bytes, int length, char16_t* out, int room)
{
    if (!bytes || room < 0)
        return 0;
    // A negative length counts the terminator as text: "abc" with -1 gives 4 bytes and a result of
    // 4 units, the last one zero.
    const size_t size = length < 0 ? std::strlen(bytes) + 1 : static_cast<size_t>(length);
    const TConverter& converter = t_converters.Get(codePage, true);
    if (!IsValid(converter.cd))
        return 0;
    // Each byte below 0x80 becomes one unit, so the byte count is the result. The room checks
    // follow those of Deliver.
    if (converter.asciiIsIdentity && IsAscii(bytes, size))
    {
        const int count = static_cast<int>(size);
        if (room == 0)
            return count;
        if (count > room || !out)
            return 0;
        // Plain widening is right because these bytes are below 0x80, so a signed char cannot be
        // negative here.
        std::copy(bytes, bytes + size, out);
        return count;
    }
    const iconv_t cd = converter.cd;

    std::string wide;
    const char16_t replacement = u'?';
    // The callback appends to the same string Convert fills, which puts the question mark in its
    // place. It skips one byte, so the byte after a bad lead is tried on its own.
    Convert(cd, bytes, size, wide, [&](const char*, size_t) -> size_t {
        wide.append(reinterpret_cast<const char*>(&replacement), sizeof(replacement));
        return 1;
    });
    return Deliver(wide.data(), static_cast<int>(wide.size() / sizeof(char16_t)), sizeof(char16_t), out, room);
}

int WideCharToMultiByte(unsigned codePage, const char16_t* text, int length, char* out, int room,
                        const char* defaultChar, bool* usedDefault)
{
    // Cleared before the argument checks, so the caller finds a defined value after an early
    // return too.
    if (usedDefault)
        *usedDefault = false;
    if (!text || room < 0)
        return 0;
    size_t units = 0;
    if (length < 0)
    {
        while (text[units] != 0)
            ++units;
        ++units;
    }
    else
        units = static_cast<size_t>(length);

    const iconv_t cd = t_converters.Get(codePage, false).cd;
    if (!IsValid(cd))
        return 0;

    // An empty default string counts as none, and of a longer one only the first byte is used.
    const char replacement = defaultChar && *defaultChar ? *defaultChar : '?';
    std::string narrow;
    Convert(cd, reinterpret_cast<const char*>(text), units * sizeof(char16_t), narrow,
            [&](const char* at, size_t left) -> size_t {
                narrow.push_back(replacement);
                if (usedDefault)
                    *usedDefault = true;
                if (left < 2 * sizeof(char16_t))
                    return sizeof(char16_t);
                char16_t units[2];
                std::memcpy(units, at, sizeof(units));
                // A surrogate pair is one character and gets one replacement: D83D DE00 (U+1F600)
                // is skipped as four bytes, a lone D83D as two.
                const bool pair = units[0] >= 0xD800 && units[0] < 0xDC00 && units[1] >= 0xDC00 && units[1] < 0xE000;
                return pair ? 2 * sizeof(char16_t) : sizeof(char16_t);
            });
    return Deliver(narrow.data(), static_cast<int>(narrow.size()), 1, out, room);
}

bool IsDBCSLeadByteEx(unsigned codePage, uint8_t byte)
{
    switch (codePage)
    {
    // The bytes between the two ranges are not leads: the single-byte half-width katakana lie
    // there.
    case 932: return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:
    case 949:
    case 950: return byte >= 0x81 && byte <= 0xFE;
    default: return false;
    }
}

const char* CharNextExA(unsigned codePage, const char* p)
{
    if (!p || *p == 0)
        return p;
    // A lead byte right before the terminator moves on by one, so the terminator is not jumped
    // over: under 949, B0 A1 advances by two and B0 00 by one.
    if (IsDBCSLeadByteEx(codePage, static_cast<uint8_t>(*p)) && p[1] != 0)
        return p + 2;
    return p + 1;
}
} // namespace platform
