/*
 * Tests text helpers: the readers for keys, blocks and pairs, the token conversions, indented
 * printing, blank handling that respects the code page, and the command line token codec. The
 * parser tests feed text from memory through LoadMultiple or directly, while the last test writes
 * a real file and loads it through a pack manager. That manager is shared state the loaders depend
 * on, so the order of steps matters there.
 */
#include "graphics/TextData.h"
#include "graphics/CommandLineToken.h"
#include "graphics/LocaleString.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
TTokenVectorMap LoadMultiple(const std::string& text)
{
    TTokenVectorMap map;
    // A failed parse is reported but does not stop the caller, whose checks still run on whatever
    // the map holds.
    EXPECT_TRUE(LoadMultipleTextDataFromMemory(text.data(), static_cast<int>(text.size()), map));
    return map;
}

TEST(TextData, ReadsKeysAndBlocks)
{
    // Keys and block names are stored in lower case and "END" closes a block in any case. The
    // empty line inside the block adds no token.
    const TTokenVectorMap map = LoadMultiple("start sounds\na.wav b.wav\n\nc.wav\nEND\n"
                                             "Scale 1.5 2\nscale 9\n"
                                             "start Tail\nx y\n");
    EXPECT_EQ(map.at("sounds"), (TTokenVector{"a.wav", "b.wav", "c.wav"}));
    EXPECT_EQ(map.at("scale"), (TTokenVector{"1.5", "2"})); // the first value wins
    EXPECT_EQ(map.at("tail"), (TTokenVector{"x", "y"}));    // a block without "end" runs to the end
    EXPECT_EQ(map.size(), 3u);
}

TEST(TextData, SkipsABlockWithoutAName)
{
    // The nameless block is dropped up to its "end", and reading then resumes with the key after
    // it.
    const TTokenVectorMap map = LoadMultiple("start\nhidden 1\nend\nkey 2\n");
    EXPECT_EQ(map.count("hidden"), 0u);
    EXPECT_EQ(map.at("key"), TTokenVector{"2"});
}

TEST(TextData, ReadsPairsAndRefusesOtherLines)
{
    std::map<std::string, std::string> map;
    const std::string good = "Key VALUE\n\nkey other\nname x\n";
    // Here a later line replaces an earlier one, so "key other" overrides "Key VALUE"; the block
    // reader keeps the first value instead.
    EXPECT_TRUE(LoadTextDataFromMemory(good.data(), static_cast<int>(good.size()), map));
    EXPECT_EQ(map.at("key"), "other");
    EXPECT_EQ(map.at("name"), "x");
    // One line with three tokens is enough to make the whole load fail.
    const std::string bad = "a b\nc d e\n";
    EXPECT_FALSE(LoadTextDataFromMemory(bad.data(), static_cast<int>(bad.size()), map));
}

TEST(TextData, ReadsColoursAndVectorsFromTokens)
{
    float r, g, b, a;
    GetColorFromTokens({"0.5", "0.25", "1", "0"}, &r, &g, &b, &a);
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_FLOAT_EQ(a, 0.0f);
    // Too few tokens discard the given ones as well: 0.5 is not used, and the components add up to
    // 4 as in opaque white. A short vector likewise falls back to a sum of zero.
    GetColorFromTokens({"0.5"}, &r, &g, &b, &a);
    EXPECT_FLOAT_EQ(r + g + b + a, 4.0f);

    float x, y, z;
    GetVectorFromTokens({"1", "-2", "3.5"}, &x, &y, &z);
    EXPECT_FLOAT_EQ(y, -2.0f);
    GetVectorFromTokens({"1", "2"}, &x, &y, &z);
    EXPECT_FLOAT_EQ(x + y + z, 0.0f);
}

TEST(TextData, PrintsIndentedLines)
{
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    PrintIndented(file, 2, "Key %d\n", 7);
    // The stream must be repositioned between writing and reading. Depth 2 comes back as eight
    // spaces, four for each level.
    std::rewind(file);
    char line[64] = {};
    ASSERT_NE(std::fgets(line, sizeof(line), file), nullptr);
    EXPECT_STREQ(line, "        Key 7\n");
    std::fclose(file);
}

TEST(LocaleString, SkipsAndTrimsBlanksOutsideDoubleByteCharacters)
{
    EXPECT_STREQ(LocaleString_Skip(1252, " \t\r\nabc "), "abc ");
    EXPECT_STREQ(LocaleString_Skip(1252, "   "), "");
    const std::string many(10000, ' ');
    // One call skips at most 9216 blanks, so 784 of the 10000 remain. A caller cannot assume that
    // the result starts with a non-blank.
    EXPECT_EQ(LocaleString_Skip(1252, many.c_str()), many.c_str() + 9216);

    EXPECT_EQ(TrimRightBlanks(1252, "ab  \t", 5), 2);
    EXPECT_EQ(TrimRightBlanks(1252, "   ", 3), 0);
    // In code page 949 the two high bytes form one character, which must survive whole; the blank
    // before it is not trailing and stays too.
    std::string text = "x \xB0\xA1  ";
    TrimRightLocale(949, text);
    EXPECT_EQ(text, "x \xB0\xA1");

    const char sjis[] = "\x81]a]"; // the first "]" is a trail byte in code page 932
    EXPECT_EQ(FindSingleByteCharacter(932, sjis, 4, ']'), sjis + 3);
    EXPECT_EQ(FindSingleByteCharacter(1252, sjis, 4, ']'), sjis + 1);
    EXPECT_EQ(FindSingleByteCharacter(1252, sjis, 4, 'z'), nullptr);
}

TEST(CommandLineToken, DecodesWhatTheLauncherEncodes)
{
    // Lengths 0 to 3 cover the ways a Base64 group of three bytes can be filled. The explicit
    // length 2 keeps the zero byte, at which a plain C string would end.
    const std::string plains[] = {"", "a", "ab", "abc", "user:secret 123", std::string("\0\xFF", 2)};
    for (const std::string& plain : plains)
    {
        const std::string token = EncodeCommandLineToken(plain);
        EXPECT_EQ(DecodeCommandLineToken(token), plain) << token;
        EXPECT_LE(DecodeCommandLineToken(token).size(), token.size());
    }
    // Characters outside the alphabet are skipped.
    const std::string token = EncodeCommandLineToken("hello");
    EXPECT_EQ(DecodeCommandLineToken(token.substr(0, 2) + " \n*" + token.substr(2)), "hello");
    // Plain Base64 with a zero offset.
    const std::string expected = {'A', static_cast<char>('B' ^ 1), static_cast<char>('C' ^ 2)};
    // After the Base64 step each byte is XORed with its index when the offset is 0, so the first
    // byte is unchanged.
    EXPECT_EQ(DecodeCommandLineToken("QUJD", 0), expected);
}
} // namespace

#include "pack/LumoPackManager.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
TEST(TextData, LoadsFilesThroughThePackManager)
{
    // The process id keeps test runs that overlap from sharing, and deleting, the same folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("text_data_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string name = (folder / "effect.txt").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(name) << "start sounds\na.wav\nend\nkey value\n";

    TTokenVectorMap map;
    std::map<std::string, std::string> pairs;
    EXPECT_FALSE(LoadMultipleTextData(name.c_str(), map)); // no pack manager yet
    {
        // The loaders take no manager argument and find this object on their own, so it has to be
        // alive during the calls below.
        CLumoPackManager packs;
        packs.SetSearchMode(false); // files on disk first
        EXPECT_TRUE(LoadMultipleTextData(name.c_str(), map));
        EXPECT_EQ(map.at("sounds"), TTokenVector{"a.wav"});
        EXPECT_FALSE(LoadTextData(name.c_str(), pairs)); // the block lines are not pairs
        EXPECT_FALSE(LoadMultipleTextData((folder / "missing.txt").string().c_str(), map));
    }
    std::filesystem::remove_all(folder);
}
} // namespace
