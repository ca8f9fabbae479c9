/*
 * Checks the parser for grouped text scripts, its shared cache, and the object pool. A loader
 * keeps a tree of groups and a current position in it: lookups see the current group, and tests
 * move down and up before reading. Loaders handed out by the cache are static state, which
 * DestroySystem releases, so the fixture calls it after each of its tests. A separate test runs
 * that shutdown during process exit, where the order of static destruction matters.
 */
#include "resource/TextFileLoader.h"

#include "pack/LumoPackManager.h"

#include "pack/tests/PackTestSupport.h"

#include <cstdlib>
#include <string>

namespace
{
class TextFileLoaderTest : public PackTestBase
{
protected:
    void TearDown() override
    {
        // Cached loaders would otherwise carry over into the next test.
        CTextFileLoader::DestroySystem();
        PackTestBase::TearDown();
    }

    static bool Parse(CTextFileLoader& loader, const std::string& text)
    {
        return loader.LoadFromMemory("test.txt", text.data(), static_cast<uint32_t>(text.size()));
    }
};

TEST_F(TextFileLoaderTest, GroupsKeysAndTypedValues)
{
    CTextFileLoader loader;
    ASSERT_TRUE(Parse(loader, "ScriptType MotionData\r\n"
                              "Group Item\n{\n\tName sword\n  Count 3\n Count 4\n"
                              "Vec 1.5 2 3\nColor 0.1 0.2 0.3 0.4\nBig 4294967295\nNeg -2\n"
                              "Quoted \"two words\" x\n"
                              "group inner\n{\nleaf 1\n}\n}\n"
                              "list Things\n{\nx y\n\nz\n}\n"));
    std::string text;
    // Keys are stored in lower case, so the file's ScriptType is asked for as scripttype.
    EXPECT_TRUE(loader.GetTokenString("scripttype", &text));
    EXPECT_EQ(text, "MotionData");
    // The root has neither a name nor a parent.
    EXPECT_FALSE(loader.GetCurrentNodeName(&text));
    EXPECT_FALSE(loader.SetParentNode());

    const TTokenVector* things = nullptr;
    ASSERT_TRUE(loader.GetTokenVector("things", &things));
    // The rows of a list are joined into one sequence: "x y", a blank line and "z" give three
    // values.
    EXPECT_EQ(*things, (TTokenVector{"x", "y", "z"}));

    // Group names are stored in lower case too, but the argument is taken as it is, so callers
    // have to pass it lowered.
    EXPECT_FALSE(loader.SetChildNode("Item"));
    ASSERT_TRUE(loader.SetChildNode("item"));
    EXPECT_TRUE(loader.GetCurrentNodeName(&text));
    EXPECT_EQ(text, "item");
    EXPECT_TRUE(loader.GetTokenString("name", &text));
    EXPECT_EQ(text, "sword");
    int32_t count = 0;
    EXPECT_TRUE(loader.GetTokenInteger("count", &count));
    EXPECT_EQ(count, 3); // the first definition wins
    float x = 0, y = 0, z = 0, a = 0;
    // A single value is not enough for a vector of three, so the call fails instead of filling up
    // with zeros.
    EXPECT_FALSE(loader.GetTokenVector3("count", &x, &y, &z));
    EXPECT_TRUE(loader.GetTokenVector3("vec", &x, &y, &z));
    EXPECT_FLOAT_EQ(x, 1.5f);
    EXPECT_FLOAT_EQ(z, 3.0f);
    EXPECT_TRUE(loader.GetTokenColor("color", &x, &y, &z, &a));
    EXPECT_FLOAT_EQ(a, 0.4f);
    uint32_t big = 0;
    EXPECT_TRUE(loader.GetTokenDoubleWord("big", &big));
    EXPECT_EQ(big, 4294967295u);
    uint8_t byte = 0;
    EXPECT_TRUE(loader.GetTokenByte("neg", &byte));
    // The number -2 is cut to its low eight bits, which gives 254.
    EXPECT_EQ(byte, 0xFE);
    EXPECT_TRUE(loader.GetTokenString("quoted", &text));
    EXPECT_EQ(text, "two words");
    EXPECT_FALSE(loader.GetTokenString("missing", &text));
    EXPECT_FALSE(loader.GetTokenString("leaf", &text)); // only the current node is searched

    EXPECT_EQ(loader.GetChildNodeCount(), 1u);
    ASSERT_TRUE(loader.SetChildNodeByIndex(0));
    // The position is now the inner group, which has no children of its own.
    EXPECT_FALSE(loader.SetChildNodeByIndex(0));
    EXPECT_TRUE(loader.SetParentNode());
    // Two steps up lead from inner through item to the root.
    EXPECT_TRUE(loader.SetParentNode());
    loader.SetChildNode("item");
    loader.SetTop();
    EXPECT_TRUE(loader.GetTokenString("scripttype", &text));
}

TEST_F(TextFileLoaderTest, IndexedChildren)
{
    CTextFileLoader loader;
    ASSERT_TRUE(Parse(loader, "group event00\n{\na 1\n}\ngroup event01\n{\na 2\n}\n"));
    // The index is appended as two digits, so 1 selects event01, whose value is 2.
    ASSERT_TRUE(loader.SetChildNodeIndexed("event", 1));
    int32_t value = 0;
    EXPECT_TRUE(loader.GetTokenInteger("a", &value));
    EXPECT_EQ(value, 2);
    loader.SetTop();
    EXPECT_FALSE(loader.SetChildNodeIndexed("event", 2));
}

TEST_F(TextFileLoaderTest, SyntaxCases)
{
    // The rows separate stopping from failing. A lone word at the root ends the parse with
    // success, and what follows is lost. A stray closing brace ends it with failure, yet the keys
    // read before it stay available. A line with an unclosed quote is dropped and the parse goes
    // on.
    const struct
    {
        const char* label;
        const char* text;
        bool ok;
        const char* presentKey;
        const char* absentKey;
    } cases[] = {
        {"missing close brace", "group a\n{\nk v\n", false, nullptr, nullptr},
        {"single word in group", "group a\n{\nlonely\n}\n", false, nullptr, nullptr},
        {"single word at root", "before 1\nlonely\nafter 2\n", true, "before", "after"},
        {"stray close at root", "k v\n}\nafter 1\n", false, "k", "after"},
        {"first braces end the root", "{\n}\nafter 1\n", true, nullptr, "after"},
        {"unclosed quote skipped", "bad \"open\nk v\n", true, "k", "bad"},
        {"two opening braces", "group a\n{\n{\n}\n", false, nullptr, nullptr},
        {"group with two names ignored", "group a b\nk v\n", true, "k", nullptr},
        {"empty file", "", true, nullptr, nullptr},
        {"list without end", "list l\n{\na b\n", true, "l", nullptr},
    };
    for (const auto& c : cases)
    {
        CTextFileLoader loader;
        EXPECT_EQ(Parse(loader, c.text), c.ok) << c.label;
        std::string value;
        // A null key means that the row has nothing to check there.
        if (c.presentKey)
        {
            EXPECT_TRUE(loader.GetTokenString(c.presentKey, &value)) << c.label;
        }
        if (c.absentKey)
        {
            EXPECT_FALSE(loader.GetTokenString(c.absentKey, &value)) << c.label;
        }
    }
}

TEST_F(TextFileLoaderTest, NestingIsBounded)
{
    std::string deep;
    // Running from 0 through the limit plus one opens two groups more than the limit.
    for (int i = 0; i <= CTextFileLoader::kMaxGroupDepth + 1; ++i)
        deep += "group g\n{\n";
    CTextFileLoader tooDeep;
    EXPECT_FALSE(Parse(tooDeep, deep));

    std::string fine;
    // Exactly as many groups as the limit are opened and later closed, so the deepest permitted
    // nesting must parse.
    for (int i = 0; i < CTextFileLoader::kMaxGroupDepth; ++i)
        fine += "group g\n{\n";
    fine += "k v\n";
    for (int i = 0; i < CTextFileLoader::kMaxGroupDepth; ++i)
        fine += "}\n";
    CTextFileLoader loader;
    EXPECT_TRUE(Parse(loader, fine));
}

TEST_F(TextFileLoaderTest, LoadsThroughThePackManagerAndCaches)
{
    CLumoPackManager manager;
    WriteFile("a.txt", {'k', ' ', '1', '\n'});
    CTextFileLoader loader;
    EXPECT_TRUE(loader.IsEmpty());
    EXPECT_FALSE(loader.Load(Path("missing.txt").c_str()));
    // A failed load leaves the loader empty.
    EXPECT_TRUE(loader.IsEmpty());
    ASSERT_TRUE(loader.Load(Path("a.txt").c_str()));
    EXPECT_EQ(loader.GetFileName(), Path("a.txt"));

    CTextFileLoader* first = CTextFileLoader::Cache(Path("a.txt").c_str());
    int32_t value = 0;
    ASSERT_TRUE(first->GetTokenInteger("k", &value));
    EXPECT_EQ(value, 1);
    // Without cache mode the file is read again.
    WriteFile("a.txt", {'k', ' ', '2', '\n'});
    CTextFileLoader* second = CTextFileLoader::Cache(Path("a.txt").c_str());
    ASSERT_TRUE(second->GetTokenInteger("k", &value));
    EXPECT_EQ(value, 2);
    // From here on a name that was already read is served from memory. The file now says 3, but
    // the same object with the value 2 comes back.
    CTextFileLoader::SetCacheMode();
    WriteFile("a.txt", {'k', ' ', '3', '\n'});
    CTextFileLoader* third = CTextFileLoader::Cache(Path("a.txt").c_str());
    EXPECT_EQ(third, second);
    ASSERT_TRUE(third->GetTokenInteger("k", &value));
    EXPECT_EQ(value, 2);
    // For a missing file the cache returns an empty loader and not null, so callers test IsEmpty.
    EXPECT_TRUE(CTextFileLoader::Cache(Path("none.txt").c_str())->IsEmpty());
}

// An object kept until the process ends, that reads a file as it is built and shuts the loaders
// down as it goes, as a benchmark's scene does.
class CSceneKeptToTheEnd
{
public:
    CSceneKeptToTheEnd() { CTextFileLoader::Cache("scene.txt"); }
    ~CSceneKeptToTheEnd() { CTextFileLoader::DestroySystem(); }

    CSceneKeptToTheEnd(const CSceneKeptToTheEnd&) = delete;
    CSceneKeptToTheEnd& operator=(const CSceneKeptToTheEnd&) = delete;
};

[[noreturn]] void EndWithASceneAndCachedGroups()
{
    // Static objects are destroyed in reverse order of construction. Statics made after the scene
    // are therefore gone when its destructor shuts the loaders down.
    static CSceneKeptToTheEnd scene;
    // The first groups of the process are read after the scene was made.
    const std::string text = "Group Item\n{\n\tName sword\n}\n";
    CTextFileLoader::Cache("scene.txt")->LoadFromMemory("scene.txt", text.data(), uint32_t(text.size()));
    // std::exit runs the destructors of static objects, which is the moment under test.
    std::exit(0);
}

TEST(TextFileLoaderDeathTest, ShutdownAtTheProcessEndAfterCachedGroups)
{
    // A fresh process, so that nothing of the loaders was made before the scene.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A crash during shutdown would end the child process with something other than code 0.
    EXPECT_EXIT(EndWithASceneAndCachedGroups(), testing::ExitedWithCode(0), "");
}

TEST(DynamicPool, ReusesLastFreedAndDestroys)
{
    struct SCounted
    {
        int value = 0;
    };
    CDynamicPool<SCounted> pool;
    pool.Create(4);
    SCounted* a = pool.Alloc();
    SCounted* b = pool.Alloc();
    EXPECT_EQ(pool.GetCreatedCount(), 2u);
    // Freed objects are handed out last in, first out: a and then b are returned, so b comes back
    // first.
    pool.Free(a);
    pool.Free(b);
    EXPECT_EQ(pool.Alloc(), b);
    EXPECT_EQ(pool.Alloc(), a);
    EXPECT_EQ(pool.GetCreatedCount(), 2u);
    // The capacity counts the objects really made, two, and not the four asked for in Create.
    EXPECT_EQ(pool.GetCapacity(), 2u);
    pool.Destroy();
    EXPECT_EQ(pool.GetCapacity(), 0u);
    SCounted* c = pool.Alloc();
    // Destroy empties the pool but does not reset this counter, so the next object is the third.
    EXPECT_EQ(pool.GetCreatedCount(), 3u);
    pool.Free(c);
    pool.Destroy();
}
} // namespace
