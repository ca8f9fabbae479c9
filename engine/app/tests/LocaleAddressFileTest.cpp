// The locale-address file: whole enciphered blocks holding a stated length and the text.
#include "app/LocaleAddressFile.h"

#include "pack/Xtea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
// The deciphered form (length, then the bytes), padded to whole blocks and enciphered.
std::vector<uint8_t> Sealed(uint32_t statedLength, const std::string& bytes)
{
    // Adds the four length bytes and rounds up to a multiple of 8: 21 bytes of text give (4 + 21 +
    // 7) / 8 * 8 = 32, four bytes give 8.
    std::vector<uint8_t> file((4 + bytes.size() + 7) / 8 * 8, 0);
    // The length is stored lowest byte first: 9 becomes 09 00 00 00.
    for (int i = 0; i < 4; ++i)
        file[i] = static_cast<uint8_t>(statedLength >> (8 * i));
    std::copy(bytes.begin(), bytes.end(), file.begin() + 4);
    // Enciphers in place, with the key the reader itself uses.
    XteaEncryptBuffer(file.data(), file.data(), CLocaleAddressFile::Key().data(), uint32_t(file.size()));
    return file;
}
} // namespace

TEST(LocaleAddressFile, GivesTheStatedBytes)
{
    // 21 bytes are stored but 9 are stated, so the rest counts as padding.
    const std::vector<uint8_t> file = Sealed(9, "127.0.0.1 and padding");
    std::string text;
    ASSERT_EQ(CLocaleAddressFile::Decode(file.data(), uint32_t(file.size()), text), CLocaleAddressFile::EResult::Ok);
    EXPECT_EQ(text, "127.0.0.1");

    // A length of 0 is valid. The string still holds the address from above and must come back
    // empty.
    const std::vector<uint8_t> empty = Sealed(0, "");
    EXPECT_EQ(CLocaleAddressFile::Decode(empty.data(), uint32_t(empty.size()), text), CLocaleAddressFile::EResult::Ok);
    EXPECT_EQ(text, "");
}

TEST(LocaleAddressFile, RefusesWhatIsNotWholeBlocksOrStatesTooMuch)
{
    const std::vector<uint8_t> file = Sealed(4, "abcd");
    // Size 0 is refused with and without a pointer, and 7 falls one byte short of a block.
    const struct
    {
        const void* data;
        uint32_t size;
        CLocaleAddressFile::EResult result;
    } kCases[] = {
        {nullptr, 0, CLocaleAddressFile::EResult::NotWholeBlocks},
        {file.data(), 0, CLocaleAddressFile::EResult::NotWholeBlocks},
        {file.data(), 7, CLocaleAddressFile::EResult::NotWholeBlocks},
    };
    for (const auto& c : kCases)
    {
        // A refused file must leave the caller's string as it was.
        std::string text = "kept";
        EXPECT_EQ(CLocaleAddressFile::Decode(c.data, c.size, text), c.result) << c.size;
        EXPECT_EQ(text, "kept");
    }

    // Eight bytes hold at most four after the length: a fifth is one too many.
    for (const uint32_t stated : {5u, 0xFFFFFFFFu})
    {
        // The largest length matters because adding 4 to it in 32 bits would wrap round to 3 and
        // look small enough.
        const std::vector<uint8_t> lying = Sealed(stated, "abcd");
        std::string text = "kept";
        EXPECT_EQ(CLocaleAddressFile::Decode(lying.data(), uint32_t(lying.size()), text),
                  CLocaleAddressFile::EResult::LengthTooLarge)
            << stated;
        EXPECT_EQ(text, "kept");
    }
}
