/*
 * Converts text between a code page's bytes, UTF-32 and UTF-8 with iconv. UTF-32 is the middle
 * form: the UTF-8 functions are the UTF-32 ones with one more encoding or decoding step. Each
 * thread has a cache of open descriptors; a conversion takes one from it, reset, runs it over the
 * input and steps in wherever iconv stops. Bytes that cannot be decoded travel as escape
 * characters and bypass iconv on the way back. The active code page is a separate process-wide
 * value that no conversion here reads.
 */
#include "platform/text/CodePage.h"

#include <iconv.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <map>
#include <utility>

namespace platform
{
namespace
{
int g_activeCodePage = 949;
static_assert(std::endian::native == std::endian::little, "UTF-32LE is read as char32_t");

// An undecodable byte is added to this base, so 0xB0 becomes U+DCB0. The range taken as an escape
// when encoding starts at byte 0x80; U+DC00 to U+DC7F are treated as stray surrogates.
constexpr char32_t kEscapeBase = 0xDC00;
constexpr char32_t kEscapeFirst = 0xDC80;
constexpr char32_t kEscapeLast = 0xDCFF;
constexpr char32_t kReplacement = 0xFFFD;

std::string IconvName(int codePage)
{
    if (codePage == 65001)
        return "UTF-8";
    // Any other number gets a name too, 949 becoming CP949; whether it exists is decided later by
    // iconv_open.
    return "CP" + std::to_string(codePage);
}

// One converter per (code page, direction) and thread; iconv descriptors carry state and must
// not be shared between threads.
class ConverterCache
{
public:
    ~ConverterCache()
    {
        for (auto& [key, cd] : m_converters)
        {
            // Failed opens are stored as well, and those hold no descriptor to close.
            if (cd != invalid())
                iconv_close(cd);
        }
    }

    // Returns a converter reset to its initial state, or invalid() for an unknown code page.
    iconv_t Get(int codePage, bool toUnicode)
    {
        iconv_t cd = Open(codePage, toUnicode);
        if (cd != invalid())
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        return cd;
    }

    // The converter in whatever state its last use left it, or invalid().
    iconv_t Open(int codePage, bool toUnicode)
    {
        const auto key = std::make_pair(codePage, toUnicode);
        auto it = m_converters.find(key);
        if (it == m_converters.end())
        {
            const std::string name = IconvName(codePage);
            iconv_t cd = toUnicode ? iconv_open("UTF-32LE", name.c_str()) : iconv_open(name.c_str(), "UTF-32LE");
            // Stored even when iconv_open failed, so an unknown code page is asked for once per
            // thread and answered from the map afterwards.
            it = m_converters.emplace(key, cd).first;
        }
        return it->second;
    }

    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }

private:
    std::map<std::pair<int, bool>, iconv_t> m_converters;
};

ConverterCache& Converters()
{
    // Built at a thread's first use and destroyed when that thread ends, which closes its
    // descriptors.
    thread_local ConverterCache cache;
    return cache;
}

// Runs iconv over [in, in + inLeft) appending to out; grows out as needed. Returns the errno
// that stopped it (0 when all input was consumed).
int RunIconv(iconv_t cd, const char*& in, std::size_t& inLeft, std::string& out)
{
    char chunk[1024];
    while (inLeft > 0)
    {
        char* dst = chunk;
        std::size_t dstLeft = sizeof(chunk);
        const std::size_t rc = iconv(cd, const_cast<char**>(&in), &inLeft, &dst, &dstLeft);
        const int err = rc == static_cast<std::size_t>(-1) ? errno : 0;
        out.append(chunk, dst);
        // E2BIG only says the chunk is full: its content is already appended and iconv has
        // advanced the input, so the loop goes on with an empty chunk.
        if (err != 0 && err != E2BIG)
            return err;
    }
    return 0;
}

// Ends a conversion: writes out any character or shift sequence the converter still holds and
// returns it to its initial state. Without this a held character at the end of the text would be
// missing.
void Flush(iconv_t cd, std::string& out)
{
    char chunk[64];
    char* dst = chunk;
    std::size_t dstLeft = sizeof(chunk);
    iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    out.append(chunk, dst);
}

// Appends after what out already holds. It uses memcpy because a string's bytes need not be
// aligned for char32_t.
void AppendUtf32(const std::string& raw, std::u32string& out)
{
    const std::size_t count = raw.size() / sizeof(char32_t);
    const std::size_t at = out.size();
    out.resize(at + count);
    std::memcpy(out.data() + at, raw.data(), count * sizeof(char32_t));
}

// Makes no check for surrogates, which is what lets an escape through: U+DCB0 becomes ED B2 B0,
// and DecodeUtf8 reads those bytes back as U+DCB0.
void AppendUtf8(char32_t c, std::string& out)
{
    if (c < 0x80)
    {
        out += static_cast<char>(c);
    }
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes UTF-8, letting encoded surrogates through; a malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        if (lead < 0x80)
        {
            c = lead;
        }
        else if ((lead & 0xE0) == 0xC0)
        {
            extra = 1, c = lead & 0x1F, minimum = 0x80;
        }
        else if ((lead & 0xF0) == 0xE0)
        {
            extra = 2, c = lead & 0x0F, minimum = 0x800;
        }
        else if ((lead & 0xF8) == 0xF0)
        {
            extra = 3, c = lead & 0x07, minimum = 0x10000;
        }
        else
        {
            out += kReplacement;
            ++i;
            continue;
        }
        // The last byte of the sequence must lie inside the text, so a cut-off sequence is refused
        // before its continuation bytes are read.
        bool valid = i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k)
        {
            const auto cont = static_cast<unsigned char>(text[i + k]);
            if ((cont & 0xC0) != 0x80)
                valid = false;
            else
                c = (c << 6) | (cont & 0x3F);
        }
        // The minimum rejects overlong forms: C0 80 gives 0, which is below 0x80. Only the lead is
        // skipped then, so 80 is tried as a lead of its own and the two bytes yield two U+FFFD.
        if (!valid || c < minimum || c > 0x10FFFF)
        {
            out += kReplacement;
            ++i;
            continue;
        }
        out += c;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}
} // namespace

bool IsCodePageSupported(int codePage)
{
    // Open is enough because nothing is converted. Only the decoding direction is tried.
    return Converters().Open(codePage, true) != ConverterCache::invalid();
}

bool IsAsciiCompatible(int codePage)
{
    thread_local std::map<int, bool> known;
    if (const auto it = known.find(codePage); it != known.end())
        return it->second;
    std::u32string ascii;
    for (char32_t c = 0; c < 0x80; ++c)
        ascii += c;
    std::string bytes;
    // An unknown code page fails here, and its false is remembered like any other answer.
    bool same = Utf32ToCodePage(codePage, ascii, bytes) && bytes.size() == ascii.size();
    for (std::size_t i = 0; same && i < bytes.size(); ++i)
        same = static_cast<unsigned char>(bytes[i]) == i;
    std::u32string back;
    same = same && CodePageToUtf32(codePage, bytes, back) && back == ascii;
    known.emplace(codePage, same);
    return same;
}

bool CodePageToUtf32(int codePage, std::string_view bytes, std::u32string& out)
{
    iconv_t cd = Converters().Get(codePage, true);
    if (cd == ConverterCache::invalid())
        return false;

    // Cleared only once the converter is known to exist, so out keeps its old content when the
    // code page is unknown.
    out.clear();
    const char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    std::string raw;
    while (inLeft > 0)
    {
        const int err = RunIconv(cd, in, inLeft, raw);
        // Some converters report a failure after taking the last byte: nothing is left to
        // escape then.
        if (err == 0 || inLeft == 0)
            break;
        // An invalid or truncated sequence: keep its first byte as an escape and go on.
        AppendUtf32(raw, out);
        // These characters are already in out; left here, they would be appended a second time.
        raw.clear();
        // With 949 and a text ending in the lone lead byte 0xB0, iconv stops with EINVAL, U+DCB0
        // is added, inLeft drops to 0 and the loop ends.
        out += static_cast<char32_t>(kEscapeBase + static_cast<unsigned char>(*in));
        ++in;
        --inLeft;
        if (err == EINVAL)
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    Flush(cd, raw);
    AppendUtf32(raw, out);
    return true;
}

bool Utf32ToCodePage(int codePage, std::u32string_view text, std::string& out)
{
    iconv_t cd = Converters().Get(codePage, false);
    if (cd == ConverterCache::invalid())
        return false;

    out.clear();
    bool exact = true;
    std::size_t i = 0;
    while (i < text.size())
    {
        if (text[i] >= kEscapeFirst && text[i] <= kEscapeLast)
        {
            // Whatever the converter holds belongs before the raw byte, so it is written first.
            // The escape never reaches iconv: U+DCB0 is written as the single byte 0xB0.
            Flush(cd, out);
            out += static_cast<char>(text[i] - kEscapeBase);
            ++i;
            continue;
        }
        std::size_t end = i;
        // text[i] is no escape here, so the run has at least one character and i advances on every
        // turn.
        while (end < text.size() && !(text[end] >= kEscapeFirst && text[end] <= kEscapeLast))
            ++end;
        const char* in = reinterpret_cast<const char*>(text.data() + i);
        std::size_t inLeft = (end - i) * sizeof(char32_t);
        while (inLeft > 0)
        {
            // On failure the input stands at the code point that was refused, with everything
            // before it already in out; skipping four bytes resumes after it.
            if (RunIconv(cd, in, inLeft, out) == 0)
                break;
            // A character the code page cannot hold (or a stray surrogate).
            out += '?';
            exact = false;
            in += sizeof(char32_t);
            inLeft -= sizeof(char32_t);
        }
        i = end;
    }
    Flush(cd, out);
    return exact;
}

bool CodePageToUtf8(int codePage, std::string_view bytes, std::string& out)
{
    std::u32string wide;
    if (!CodePageToUtf32(codePage, bytes, wide))
        return false;
    // Written only after bytes has been decoded completely, so bytes may be a view of out itself.
    out.clear();
    out.reserve(wide.size());
    for (const char32_t c : wide)
        AppendUtf8(c, out);
    return true;
}

bool Utf8ToCodePage(int codePage, std::string_view text, std::string& out)
{
    const std::u32string wide = DecodeUtf8(text);
    return Utf32ToCodePage(codePage, wide, out);
}
void SetActiveCodePage(int codePage)
{
    g_activeCodePage = codePage;
}

int GetActiveCodePage()
{
    return g_activeCodePage;
}
} // namespace platform
