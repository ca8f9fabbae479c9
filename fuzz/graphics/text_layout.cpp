// Chat lines and item names are laid out with their tags under every locale code page.
#include "graphics/TextLayout.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Lays the input out as one string: the first byte sets both the default code page and the secret
// flag, the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static constexpr unsigned kCodePages[] = {1252, 1256, 1258, 949, 932, 65001};
    static TCharacterInfo glyph = {0, 1, 12, 0, 0, 1, 1, 7};
    TTextLayoutContext context;
    context.getGlyph = [](unsigned, char16_t ch) { return ch == u'#' ? nullptr : &glyph; };
    context.addEmoticon = [](const std::u16string& name, int) { return static_cast<int>(name.size() * 3) - 1; };
    context.defaultCodePage = kCodePages[data[0] % std::size(kCodePages)];
    // This bit also counts in the remainder above: 0x80 is 128 and 128 % 6 = 2, so that byte gives
    // code page 1258 with secret set.
    context.secret = data[0] & 0x80;
    TTextLayout layout;
    LayoutText(std::string(reinterpret_cast<const char*>(data + 1), size - 1), context, &layout);
    return 0;
}
