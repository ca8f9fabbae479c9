/*
 * Checks how CPythonZubrakShop keeps its search history, price caches and notifications in JSON
 * files under data/shop. The paths are relative, so the fixture moves the whole process into a
 * temporary folder of its own for each test. The history and the prices are read when a shop is
 * constructed, which is why tests write a file first and then create the shop, or create a second
 * shop to read back what the first one saved. Notifications depend on the name of the current
 * CPythonPlayer and are read only when LoadNotifications is called. Registering a search or a
 * price also saves it at once, while notifications are written by SaveNotifications.
 */
#include "gamedata/PythonZubrakShop.h"
#include "gamedata/PythonPlayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

namespace
{
namespace fs = std::filesystem;

// The offline-shop caches in a fresh working folder; the files are written and read by the test.
class ZubrakShopCachesTest : public testing::Test
{
protected:
    // The old working folder is remembered before the change, because TearDown needs it. The
    // random number in the name keeps separate runs out of each other's files. The working folder
    // belongs to the whole process, so these tests cannot share a process with code running at the
    // same time that uses relative paths.
    void SetUp() override
    {
        m_previous = fs::current_path();
        m_folder = fs::temp_directory_path() / ("zubshop_caches_" + std::to_string(std::random_device{}()));
        fs::create_directories(m_folder);
        fs::current_path(m_folder);
    }

    void TearDown() override
    {
        // The process leaves the folder before it is deleted: some platforms refuse to remove a
        // current directory, and a later test would otherwise start from one that is gone.
        fs::current_path(m_previous);
        fs::remove_all(m_folder);
    }

    static void Write(const std::string& name, const std::string& text)
    {
        fs::create_directories(fs::path(name).parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a shop reads it. Binary mode keeps the bytes as given.
        std::ofstream(name, std::ios::binary) << text;
    }

    static std::string Read(const std::string& name)
    {
        // A file that cannot be opened reads as an empty string, so a missing save shows up as a
        // failed comparison.
        std::ifstream file(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    static int64_t Now() { return static_cast<int64_t>(std::time(nullptr)); }

    static TOfflineshopFilterHistory Filter(int64_t datetime, int32_t count = 1)
    {
        // The braces zero all other members, so a test only sets what it checks.
        TOfflineshopFilterHistory entry{};
        entry.datetime = datetime;
        entry.count = count;
        return entry;
    }

    // A history file of entries dated 1..count.
    static std::string HistoryFile(int count)
    {
        // The entries carry only two of the expected keys. The loader reports each missing one,
        // which is why tests that use this text may capture the error output just to keep it
        // quiet.
        std::string text = "[";
        for (int i = 1; i <= count; ++i)
        {
            if (i > 1)
                text += ',';
            text += "{\"count\":1,\"datetime\":" + std::to_string(i) + '}';
        }
        return text + "]";
    }

    fs::path m_previous;
    fs::path m_folder;
};

TEST_F(ZubrakShopCachesTest, StartingWithoutTheFolderMakesIt)
{
    CPythonZubrakShop shop;
    EXPECT_TRUE(fs::is_directory("data/shop"));
    EXPECT_TRUE(shop.GetFilterHistoryEntries().empty());
    EXPECT_TRUE(shop.GetVnumPriceCache().empty());
    EXPECT_TRUE(shop.GetHashPriceCache().empty());
    EXPECT_TRUE(shop.GetNotifications().empty());
    // Starting makes the folder but no history file; that one appears with the first registered
    // search.
    EXPECT_FALSE(fs::exists(CPythonZubrakShop::kSearchHistoryFile));
}

TEST_F(ZubrakShopCachesTest, AFileInPlaceOfTheFolderFailsTheSavesOnly)
{
    fs::create_directories("data");
    // A plain file with the folder's name makes it impossible to create data/shop, so every save
    // below has to fail.
    std::ofstream("data/shop") << "not a folder";
    CPythonZubrakShop shop;
    testing::internal::CaptureStderr();
    shop.RegisterFilterHistory(Filter(5));
    shop.RegisterItemPriceCache(1, 2, 1, 3);
    const std::string log = testing::internal::GetCapturedStderr();
    // A failed save is only logged. The checks at the end show that the entries stay in memory and
    // remain usable for the session.
    EXPECT_NE(log.find("CANNOT SAVE SEARCH HISTORY FILE!"), std::string::npos) << log;
    // The hash cache is still written after the vnum cache failed.
    EXPECT_NE(log.find("CANNOT SAVE PRICE HISTORY FILE!"), log.rfind("CANNOT SAVE PRICE HISTORY FILE!")) << log;
    EXPECT_EQ(shop.GetFilterHistoryEntries().size(), 1u);
    EXPECT_EQ(shop.GetHashPriceCache().size(), 1u);
}

TEST_F(ZubrakShopCachesTest, TheHistoryFileIsCompactWithItsOwnKeys)
{
    CPythonZubrakShop shop;
    TOfflineshopFilterHistory entry = Filter(1700000000, 12);
    // Only the five letters are copied, without a terminator; the zeroed entry supplies it.
    std::memcpy(entry.filter.name, "Blade", 5);
    entry.filter.type = 200;
    entry.filter.subtype = 3;
    entry.filter.levelMin = -1;
    entry.filter.levelMax = 99;
    entry.filter.priceMin = 5000000000LL;
    entry.filter.priceMax = 6;
    entry.filter.alchemy = 7;
    entry.filter.sash = 8;
    // These are the extreme values of an unsigned 8-bit type and a signed 16-bit value, to show
    // that neither changes sign or gets cut on the way to the file and back.
    entry.filter.attrs[4] = TItemAttribute{255, -32768};
    shop.RegisterFilterHistory(entry);
    // The whole text is compared, so key names, their order and the absence of spaces are all
    // fixed by this check. Renaming a key would also make existing files lose that value when
    // read.
    EXPECT_EQ(Read(CPythonZubrakShop::kSearchHistoryFile),
              "[{\"count\":12,\"datetime\":1700000000,\"item_name\":\"Blade\",\"type\":200,\"subtype\":3,"
              "\"level_start\":-1,\"level_end\":99,\"price_start\":5000000000,\"price_end\":6,\"alchemy\":7,"
              "\"sash\":8,\"attrtype0\":0,\"attrvalue0\":0,\"attrtype1\":0,\"attrvalue1\":0,\"attrtype2\":0,"
              "\"attrvalue2\":0,\"attrtype3\":0,\"attrvalue3\":0,\"attrtype4\":255,\"attrvalue4\":-32768}]");
    // No temporary neighbour of the file may remain once a save is done.
    EXPECT_FALSE(fs::exists(std::string(CPythonZubrakShop::kSearchHistoryFile) + ".tmp"));

    CPythonZubrakShop reread;
    ASSERT_EQ(reread.GetFilterHistoryEntries().size(), 1u);
    const TOfflineshopFilterHistory& back = reread.GetFilterHistoryEntries()[0];
    EXPECT_EQ(std::string(back.filter.name), "Blade");
    EXPECT_EQ(int64_t{back.filter.priceMin}, 5000000000LL);
    EXPECT_EQ(int{back.filter.attrs[4].bType}, 255);
    EXPECT_EQ(int{back.filter.attrs[4].sValue}, -32768);
    EXPECT_EQ(back.count, 12);
}

TEST_F(ZubrakShopCachesTest, TheOldestSearchGoesFirstAndTiesLeaveFromTheFront)
{
    CPythonZubrakShop shop;
    shop.RegisterFilterHistory(Filter(50, 1));
    shop.RegisterFilterHistory(Filter(10, 2));
    shop.RegisterFilterHistory(Filter(10, 3));
    // Three entries and these 22 make 25, the most the history keeps after a search is registered.
    for (int i = 0; i < 22; ++i)
        shop.RegisterFilterHistory(Filter(100 + i));
    ASSERT_EQ(shop.GetFilterHistoryEntries().size(), 25u);
    // The 26th entry pushes out the oldest date, not the front one. Date 10 occurs twice, with
    // counts 2 and 3, and the one nearer the front leaves. Counts 1 and 3 therefore lead the list,
    // and the new entry stands at the end.
    shop.RegisterFilterHistory(Filter(200, 4));
    const auto& history = shop.GetFilterHistoryEntries();
    ASSERT_EQ(history.size(), 25u);
    EXPECT_EQ(history[0].count, 1);
    EXPECT_EQ(history[1].count, 3);
    EXPECT_EQ(history.back().count, 4);
}

TEST_F(ZubrakShopCachesTest, ALongHistoryIsReadWholeAndTrimmedAtTheNextSearch)
{
    Write(CPythonZubrakShop::kSearchHistoryFile, HistoryFile(40));
    testing::internal::CaptureStderr();
    CPythonZubrakShop shop;
    testing::internal::GetCapturedStderr();
    // The limit of 25 is not applied while reading.
    EXPECT_EQ(shop.GetFilterHistoryEntries().size(), 40u);
    testing::internal::CaptureStderr();
    shop.RegisterFilterHistory(Filter(1000));
    testing::internal::GetCapturedStderr();
    const auto& history = shop.GetFilterHistoryEntries();
    ASSERT_EQ(history.size(), 25u);
    // The new search makes 41 entries, so the 16 oldest are removed in one go and the first date
    // left is 17.
    EXPECT_EQ(history.front().datetime, 17);
    EXPECT_EQ(history.back().datetime, 1000);
}

TEST_F(ZubrakShopCachesTest, HistoryMembersThatAreMissingOrTooLongAreRepaired)
{
    // One entry gathers several faults: a count of the wrong type, a name that is too long,
    // numbers too large for their fields and many missing keys. The bare 7 after it is not an
    // object and is skipped without losing the entry before it.
    Write(CPythonZubrakShop::kSearchHistoryFile, "[{\"count\":\"x\",\"datetime\":5,\"item_name\":\"" +
                                                     std::string(60, 'n') +
                                                     "\",\"type\":257,\"attrvalue2\":70000}, 7]");
    testing::internal::CaptureStderr();
    CPythonZubrakShop shop;
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("JSON HELPER: FAILED TO OBTAIN VALUE BY KEY count"), std::string::npos) << log;
    EXPECT_NE(log.find("JSON HELPER: FAILED TO OBTAIN VALUE BY KEY sash"), std::string::npos) << log;
    EXPECT_NE(log.find("AN ARRAY ELEMENT IS NOT AN OBJECT"), std::string::npos) << log;
    ASSERT_EQ(shop.GetFilterHistoryEntries().size(), 1u);
    const TOfflineshopFilterHistory& entry = shop.GetFilterHistoryEntries()[0];
    // The name is cut to 47 characters and still ends with a terminator, as reading it as a C
    // string requires.
    EXPECT_EQ(std::string(entry.filter.name), std::string(47, 'n'));
    EXPECT_EQ(entry.count, 0);
    EXPECT_EQ(entry.datetime, 5);
    // Numbers too large for a field keep their low bits: 257 - 256 = 1 here, and 70000 - 65536 =
    // 4464 for the attribute value.
    EXPECT_EQ(int{entry.filter.type}, 1);
    EXPECT_EQ(int{entry.filter.attrs[2].sValue}, 4464);
}

TEST_F(ZubrakShopCachesTest, BrokenFilesAreReportedAndLeaveTheStores)
{
    struct SCase
    {
        const char* text;
        const char* line;
    };
    // The first text ends before its array is closed, so the parser fails. The second is valid
    // JSON but an object where an array is expected, so it is refused by a separate check with its
    // own message.
    const SCase cases[] = {
        {"[{\"count\":1", "PARSER ERROR PARSING SEARCH HISTORY FILE: "},
        {"{\"count\":1}", "INVALID SEARCH HISTORY FILE: document.IsArray() == false"},
    };
    for (const SCase& c : cases)
    {
        // The shop first loads two good entries, and the file is replaced only afterwards. Both
        // being present after the failed reload shows that the old list is not cleared before the
        // new text has been accepted.
        Write(CPythonZubrakShop::kSearchHistoryFile, HistoryFile(2));
        CPythonZubrakShop shop;
        Write(CPythonZubrakShop::kSearchHistoryFile, c.text);
        testing::internal::CaptureStderr();
        shop.LoadFilterHistory();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        EXPECT_EQ(shop.GetFilterHistoryEntries().size(), 2u) << c.text;
    }
    // An empty array would be valid by itself; the text after it makes the parse fail.
    Write(CPythonZubrakShop::kPriceHistoryVnumFile, "[] trailing");
    testing::internal::CaptureStderr();
    CPythonZubrakShop shop;
    EXPECT_NE(testing::internal::GetCapturedStderr().find("PARSER ERROR PARSING PRICE HISTORY FILE: "),
              std::string::npos);
}

TEST_F(ZubrakShopCachesTest, CachedPricesScaleWithTheCount)
{
    CPythonZubrakShop shop;
    // The arguments are vnum, hash, count and total price. Ten pieces for 1000 give 100 each, so
    // three cost 300 and twenty cost 2000.
    shop.RegisterItemPriceCache(100, 0, 10, 1000);
    struct SCase
    {
        int32_t count;
        int64_t price;
    };
    for (const SCase c : {SCase{1, 100}, SCase{20, 2000}, SCase{3, 300}, SCase{10, 1000}})
    {
        int64_t price = 0;
        ASSERT_TRUE(shop.GetItemPriceCache(100, 0, c.count, &price));
        EXPECT_EQ(price, c.price) << c.count;
    }
    // A hash of 0 means the price is kept by vnum alone.
    EXPECT_TRUE(shop.GetHashPriceCache().empty());
    int64_t price = -1;
    EXPECT_FALSE(shop.GetItemPriceCache(101, 0, 1, &price));
    // A failed lookup leaves the caller's variable untouched.
    EXPECT_EQ(price, -1);

    // A price too large for the count wraps in 64 bits instead of failing.
    shop.RegisterItemPriceCache(102, 0, 1, INT64_MAX);
    ASSERT_TRUE(shop.GetItemPriceCache(102, 0, 2, &price));
    EXPECT_EQ(price, -2);

    shop.RegisterItemPriceCache(100, 3000000000u, 1, 7);
    shop.RegisterItemPriceCache(100, 0, 1, 9);
    ASSERT_TRUE(shop.GetItemPriceCache(100, 3000000000u, 2, &price));
    EXPECT_EQ(price, 14);
    // Hash 5 is not cached, so the lookup falls back to the price of vnum 100, which is 9 by now:
    // 2 * 9 = 18. The known hash above keeps its own price and gives 2 * 7 = 14.
    ASSERT_TRUE(shop.GetItemPriceCache(100, 5, 2, &price));
    EXPECT_EQ(price, 18);
    const std::string hashFile = Read(CPythonZubrakShop::kPriceHistoryHashFile);
    // The key is written as a signed 32-bit number: 3000000000 - 4294967296 = -1294967296.
    // Searching backwards from position 0 tests whether the text starts this way. The expiration
    // after it depends on the clock, so only the text around it is compared.
    EXPECT_EQ(hashFile.rfind("[{\"key\":-1294967296,\"expiration\":", 0), 0u) << hashFile;
    EXPECT_NE(hashFile.find(",\"price\":7,\"count\":1}]"), std::string::npos) << hashFile;

    CPythonZubrakShop reread;
    // Reading turns the negative key back into the unsigned hash.
    ASSERT_EQ(reread.GetHashPriceCache().count(3000000000u), 1u);
    EXPECT_EQ(reread.GetHashPriceCache().at(3000000000u).price, 7);
}

TEST_F(ZubrakShopCachesTest, ExpiredPricesAreDroppedOnlyWhenRead)
{
    const int64_t now = Now();
    // Builds one cached price with a fixed price of 50. The expiration is a moment in seconds,
    // seven days after the price was registered.
    const auto entry = [](int key, int64_t expiration, int count) {
        return "{\"key\":" + std::to_string(key) + ",\"expiration\":" + std::to_string(expiration) +
               ",\"price\":50,\"count\":" + std::to_string(count) + "}";
    };
    // Registered 8 days, 6 days and 6 days ago; the same key twice keeps the later element.
    Write(CPythonZubrakShop::kPriceHistoryVnumFile,
          '[' + entry(1, now - 86400, 2) + "," + entry(2, now + 86400, 0) + "," + entry(3, now + 86400, 5) + "," +
              entry(3, now + 86400, 6) + ",{\"key\":4,\"price\":1,\"count\":1}]");
    testing::internal::CaptureStderr();
    CPythonZubrakShop shop;
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("JSON HELPER: FAILED TO OBTAIN VALUE BY KEY expiration"), std::string::npos) << log;
    const auto& cache = shop.GetVnumPriceCache();
    // Keys 2 and 3 remain. Key 1 expired a day ago, and key 4 has no expiration, which is reported
    // and costs it its place.
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.count(1), 0u);
    ASSERT_EQ(cache.count(2), 1u);
    // A stored count of 0 is raised to 1, since cached prices are scaled by the count they were
    // registered for.
    EXPECT_EQ(cache.at(2).count, 1);
    EXPECT_EQ(cache.at(3).count, 6);
}

TEST_F(ZubrakShopCachesTest, NotificationsBelongToTheCharacterAndAgeOut)
{
    CPythonPlayer player;
    player.SetName("Hero");
    const int64_t now = Now();
    const auto entry = [](const std::string& who, int64_t datetime) {
        return "{\"type\":3,\"who\":\"" + who +
               "\",\"what\":-1,\"format\":\"f\",\"datetime\":" + std::to_string(datetime) + "}";
    };
    // Notifications live for 864000 seconds, which is ten days. The dates lie 30 seconds or more
    // from that limit, so the clock may advance a little between this line and the load without
    // changing the result.
    Write("data/shop/notifications_Hero.json", '[' + entry(std::string(45, 'w'), now + 100) + "," +
                                                   entry("edge", now - 864000 + 30) + "," +
                                                   entry("old", now - 864001 - 30) + "]");
    CPythonZubrakShop shop;
    // Constructing the shop does not read them, even though the character already has a name and a
    // file.
    EXPECT_TRUE(shop.GetNotifications().empty());
    shop.LoadNotifications();
    const auto& list = shop.GetNotifications();
    ASSERT_EQ(list.size(), 2u);
    // A long name fills all 40 bytes and leaves no room for a terminator, so the field has to be
    // read with its size and not as a C string.
    EXPECT_EQ(std::string(list[0].who, sizeof(list[0].who)), std::string(40, 'w'));
    EXPECT_EQ(uint32_t{list[0].what}, 0xFFFFFFFFu);
    EXPECT_EQ(int{list[0].seen}, 1);
    EXPECT_EQ(uint32_t{list[0].id}, 0u);
    EXPECT_EQ(std::string(list[1].who), "edge");

    TOfflineshopNotification added{};
    // The date equals that of the first entry. The list runs from newest to oldest, and a new
    // entry goes behind those of the same date, so it lands at index 1 and moves "edge" down.
    added.datetime = now + 100;
    added.type = 1;
    shop.RegisterNotification(added);
    EXPECT_EQ(int{list[1].type}, 1);
    shop.SaveNotifications();
    EXPECT_EQ(
        Read("data/shop/notifications_Hero.json")
            .rfind("[{\"type\":3,\"who\":\"" + std::string(40, 'w') + "\",\"what\":-1,\"format\":\"f\",\"datetime\":",
                   0),
        0u);

    player.SetName("Other");
    // The new character has no file, yet the load still empties the list, so the notifications of
    // the previous one do not stay visible.
    shop.LoadNotifications();
    EXPECT_TRUE(shop.GetNotifications().empty());
}

// A date from the far past in a hostile file is simply old: the age is not computed by a
// subtraction that could overflow.
TEST_F(ZubrakShopCachesTest, ANotificationFromTheFarPastIsDroppedAtLoad)
{
    CPythonPlayer player;
    player.SetName("Hero");
    Write("data/shop/notifications_Hero.json",
          "[{\"type\":1,\"who\":\"w\",\"what\":0,\"format\":\"f\",\"datetime\":-9223372036854775808},"
          "{\"type\":2,\"who\":\"w\",\"what\":0,\"format\":\"f\",\"datetime\":9223372036854775807}]");
    CPythonZubrakShop shop;
    shop.LoadNotifications();
    const auto& list = shop.GetNotifications();
    // Only the largest possible date survives; a date in the future is kept.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(int{list[0].type}, 2);
}

TEST_F(ZubrakShopCachesTest, ACharacterNameNeverLeavesTheShopFolder)
{
    CPythonPlayer player;
    CPythonZubrakShop shop;
    TOfflineshopNotification notification{};
    // Something must be in the list before each save, or an empty folder at the end would prove
    // nothing. The loop registers the entry again because each load empties the list.
    shop.RegisterNotification(notification);
    for (const char* name : {"", "../escape", "a/b", ".."})
    {
        player.SetName(name);
        testing::internal::CaptureStderr();
        shop.SaveNotifications();
        shop.LoadNotifications();
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(shop.GetNotifications().empty()) << name;
        shop.RegisterNotification(notification);
    }
    EXPECT_TRUE(fs::is_empty("data/shop"));
    EXPECT_FALSE(fs::exists("data/escape.json"));
    EXPECT_FALSE(fs::exists("data/notifications_.json"));
}
} // namespace
