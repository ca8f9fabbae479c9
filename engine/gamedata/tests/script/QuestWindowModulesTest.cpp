// The quest list, sash and crafting cube modules over engine state the test fills, with a game
// connection whose send buffer shows what the requests queued (nothing is connected).
#include "ScriptModuleTest.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "gamedata/PythonAcce.h"
#include "gamedata/PythonCubeRenewal.h"
#include "gamedata/PythonQuest.h"
#include "graphics/GraphicImage.h"
#include "net/PythonNetworkStream.h"
#include "ui/GraphicScriptHandles.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The time the quest clocks see, in seconds. Tests move it forward by adding to it, and SetUp sets
// it back so that no test inherits another's time.
float g_seconds = 0.0f;

float TestSeconds()
{
    return g_seconds;
}

class QuestWindowModulesTest : public CScriptModuleTest
{
protected:
    // The order matters: the instance system exists before the character manager registers an
    // instance in it, and the instance is registered before it can become the main one.
    void SetUp() override
    {
        CScriptModuleTest::SetUp();
        g_seconds = 1000.7f;
        m_quests.SetClock(TestSeconds);
        m_stream.SetSendBufferSize(4096);
        ImportModule("quest, acce, cube_renewal");
        // The sash and cube requests go out only for a main character that can act.
        CInstanceBase::CreateSystem(1);
        m_characters = std::make_unique<CPythonCharacterManager>();
        ASSERT_NE(m_characters->RegisterInstance(1), nullptr);
        ASSERT_TRUE(m_characters->SetMainInstance(1));
    }

    void TearDown() override
    {
        // Undoes SetUp in reverse: the characters go while the instance system they were created
        // in still exists.
        m_characters.reset();
        CInstanceBase::DestroySystem();
        // The cube object is a member and outlives this function, so it drops its Python handler
        // before the base teardown.
        m_cube.ReleaseScriptObjects();
        CGraphicScriptHandles::Clear();
        CScriptModuleTest::TearDown();
    }

    // Copies everything queued so far without removing it. Packets pile up within a test, so a
    // later check also sees the earlier ones.
    std::vector<uint8_t> Sent() const
    {
        const uint8_t* data = m_stream.GetSendPendingData();
        return std::vector<uint8_t>(data, data + m_stream.GetSendPendingSize());
    }

    CPythonNetworkStream m_stream;
    // Held by pointer because it must be created after CreateSystem() and destroyed before
    // DestroySystem(), which a plain member could not do.
    std::unique_ptr<CPythonCharacterManager> m_characters;
    CPythonQuest m_quests;
    CPythonAcce m_acce;
    CPythonCubeRenewal m_cube;
};

TEST_F(QuestWindowModulesTest, QuestListKeepsTheOrderEntriesWereMade)
{
    CPythonQuest::SQuestInstance wolves;
    wolves.dwIndex = 7;
    wolves.strTitle = "Wolves";
    wolves.strCounterName = "Killed";
    wolves.iCounterValue = 3;
    m_quests.RegisterQuestInstance(wolves);
    m_quests.MakeQuest(9);
    m_quests.SetQuestTitle(9, "Bears");
    // Quest 12 was never made, and setting a title does not make it: the count below stays at 2.
    m_quests.SetQuestTitle(12, "nobody");
    EXPECT_EQ(Repr("quest.GetQuestCount(), quest.GetQuestIndex(0), quest.GetQuestIndex(1)"), "(2, 7, 9)");

    wolves.strTitle = "Wolves again";
    m_quests.RegisterQuestInstance(wolves);
    EXPECT_EQ(Repr("quest.GetQuestCount(), quest.GetQuestIndex(0), quest.GetQuestIndex(1)"), "(2, 9, 7)")
        << "registered again: the quest moves to the end";
    // The slice skips field 1, the icon handle, which has its own test below.
    EXPECT_EQ(Repr("quest.GetQuestData(1)[0], quest.GetQuestData(1)[2:]"), "('Wolves again', ('Killed', 3))");
    EXPECT_FALSE(m_quests.IsQuest(12));

    m_quests.DeleteQuestInstance(9);
    // Deleting the quest at position 0 moves the later one up, so quest 7 is now found there.
    EXPECT_EQ(Repr("quest.GetQuestCount(), quest.GetQuestIndex(0)"), "(1, 7)");
    Run("quest.Clear()");
    EXPECT_EQ(Repr("quest.GetQuestCount(), quest.QUEST_MAX_NUM"), "(0, 5)");
}

TEST_F(QuestWindowModulesTest, QuestClocksCountDownInWholeSeconds)
{
    m_quests.MakeQuest(1);
    m_quests.SetQuestClockName(1, "Left");
    m_quests.SetQuestClockValue(1, 60);
    m_quests.MakeQuest(2);
    // A value of -1 means no running clock: the answer is an empty name and 0, not a negative
    // time.
    m_quests.SetQuestClockValue(2, -1);
    g_seconds += 10.0f;
    // 60 seconds were set at 1000.7 and the time is now 1010.7, which leaves 50.
    EXPECT_EQ(Repr("quest.GetQuestLastTime(0), quest.GetQuestLastTime(1)"), "(('Left', 50), ('', 0))");
    g_seconds += 70.0f;
    // 80 of the 60 seconds have passed. The time left is not held at zero, so a script has to
    // handle negative values itself.
    EXPECT_EQ(Repr("quest.GetQuestLastTime(0)[1]"), "-20") << "below zero once the clock has run out";
}

TEST_F(QuestWindowModulesTest, QuestPositionsBeyondTheListAreErrors)
{
    // The list is still empty, so even position 0 is an error.
    EXPECT_EQ(Error("quest.GetQuestIndex(0)"), "'RuntimeError: Failed to find quest by index 0'");
    m_quests.MakeQuest(4);
    // With one quest only position 0 is valid. -1 is refused and does not count from the end as it
    // would in a Python list.
    for (const char* call : {"quest.GetQuestData(1)", "quest.GetQuestLastTime(-1)"})
        EXPECT_NE(Error(call).find("RuntimeError: Failed to find quest by index"), std::string::npos) << call;
    EXPECT_EQ(Error("quest.GetQuestData('0')"), "'TypeError: bad argument type for built-in operation'");
}

TEST_F(QuestWindowModulesTest, QuestIconsComeFromTheIconFolder)
{
    // The pack holds the default icon and one icon inside the quest icon folder. Quest 1 names no
    // icon and gets the default.
    MakeIconPack({"season1/icon/scroll_open.tga", "d:/quor vuva/ui/game/quest/questicon/sword.tga"});
    m_quests.MakeQuest(1);
    m_quests.MakeQuest(2);
    m_quests.SetQuestIconFileName(2, "sword.tga");
    m_quests.MakeQuest(3);
    m_quests.SetQuestIconFileName(3, "../../../etc/passwd");

    // Turns the icon handle of a listed quest into text: "none" for handle 0, the file name for a
    // known image, and "?" for a failed call or a handle that leads to no image.
    const auto icon = [this](int position) {
        PyObject* handle = Eval(("quest.GetQuestData(" + std::to_string(position) + ")[1]").c_str());
        const long value = handle ? PyLong_AsLong(handle) : -1;
        Py_XDECREF(handle);
        CGraphicImage* image = CGraphicScriptHandles::FindImageResource(int32_t(value));
        return value == 0 ? std::string("none") : image ? image->GetFileName() : std::string("?");
    };
    // Resource names are kept in the cache's own form.
    EXPECT_EQ(icon(0), "season1\\icon\\scroll_open.tga");
    EXPECT_EQ(icon(1), "d:\\quor vuva\\ui\\game\\quest\\questicon\\sword.tga");
    EXPECT_EQ(icon(2), "none") << "a name leaving the icon folder gets no image";
}

TEST_F(QuestWindowModulesTest, SashStateFollowsTheServer)
{
    EXPECT_EQ(Repr("acce.GetAttachedItem(0), acce.GetAttachedItem(1), acce.GetPrice(), acce.GetResultItem()"),
              "((0, 0), (0, 0), 0, (0, 0, 0))");
    // The arguments are price, slot and item position. Reading back gives 1 for both items
    // although they lie in different windows, so that number does not tell the window; the second
    // one is the cell.
    m_acce.AddMaterial(5000, 0, TItemPos{DRAGON_SOUL_INVENTORY, 12});
    m_acce.AddMaterial(7000, 1, TItemPos{INVENTORY, 13});
    m_acce.SetResultItem(85001, 11, 19);
    // There are only two material slots, 0 and 1, so this call is ignored.
    m_acce.AddMaterial(9000, 2, TItemPos{INVENTORY, 14});
    EXPECT_EQ(
        Repr("acce.GetAttachedItem(0), acce.GetAttachedItem(1), acce.GetAttachedItem(2), acce.GetAttachedItem(-1)"),
        "((1, 12), (1, 13), (0, 0), (0, 0))");
    EXPECT_EQ(Repr("acce.GetPrice(), acce.GetResultItem()"), "(5000, (85001, 11, 19))")
        << "only slot 0 carries the price";

    // Filling slot 0 again replaces its price. The amount does not fit in 32 bits and must come
    // back whole.
    m_acce.AddMaterial(6'000'000'000LL, 0, TItemPos{INVENTORY, 12});
    EXPECT_EQ(Repr("acce.GetPrice()"), "6000000000");
    m_acce.RemoveMaterial(0, 1);
    // The price drops to 0 with the removal from slot 1, although it had come in with slot 0.
    EXPECT_EQ(Repr("acce.GetAttachedItem(1), acce.GetPrice()"), "((0, 0), 0)");
    Run("acce.Clear()");
    EXPECT_EQ(Repr("acce.GetAttachedItem(0), acce.GetResultItem()"), "((0, 0), (0, 0, 0))");
    EXPECT_EQ(Repr("acce.WINDOW_MAX_MATERIALS, acce.LIMIT_RANGE, acce.ACCE_REVERSAL_VNUM_1, acce.CLEAN_ATTR_VALUE0"),
              "(2, 1000, 39046, 7)");
}

TEST_F(QuestWindowModulesTest, SashRequestsGoToTheServer)
{
    Run("acce.SendRefineRequest()");
    EXPECT_TRUE(Sent().empty()) << "nothing to combine without the second material";

    Run("acce.Add(1, 300, 1)");
    // The expected request is 23 bytes long, and bytes not set here stay zero. Byte 1 tells the
    // kind of request, byte 7 the slot and byte 8 the window. Bytes 9 and 10 hold the cell, low
    // byte first: 300 is 0x012C, so 0x2C and then 0x01.
    std::vector<uint8_t> add(23, 0);
    add[0] = 211;
    add[1] = 1;
    add[7] = 1;
    add[8] = 1;
    add[9] = 300 & 0xFF;
    add[10] = 300 >> 8;
    EXPECT_EQ(Sent(), add);
    EXPECT_EQ(Repr("acce.GetAttachedItem(1)"), "(0, 0)") << "the request does not change the state";

    // Stands for the server's answer. With the second material in place the same refine call is
    // now sent.
    m_acce.AddMaterial(0, 1, TItemPos{INVENTORY, 3});
    Run("acce.SendRefineRequest()");
    Run("acce.Remove(1)");
    Run("acce.SendCloseRequest()");
    const std::vector<uint8_t> sent = Sent();
    // The first 23 bytes are still the add request from above, so the three new packets begin at
    // 23, 46 and 69.
    ASSERT_EQ(sent.size(), 4u * 23u);
    for (const auto& [offset, subheader, slot] :
         std::vector<std::tuple<size_t, int, int>>{{23, 3, 0}, {46, 2, 1}, {69, 0, 0}})
    {
        std::vector<uint8_t> expected(23, 0);
        expected[0] = 211;
        expected[1] = uint8_t(subheader);
        expected[7] = uint8_t(slot);
        // The window byte is set in these three requests too, although none of them names an item.
        expected[8] = INVENTORY;
        EXPECT_EQ(std::vector<uint8_t>(sent.begin() + long(offset), sent.begin() + long(offset) + 23), expected)
            << subheader;
    }
    EXPECT_EQ(Error("acce.Add(1, 2)"), "'TypeError: bad argument type for built-in operation'");
}

TEST_F(QuestWindowModulesTest, CubeRecipesReadBackWhole)
{
    TCubeRenewalDate date{};
    date.vnum_reward = 5'000'000'000LL;
    date.count_reward = 3;
    date.item_reward_stackable = 1;
    // Gives each material its own numbers, 100 with count 1 up to 109 with count 10, so a shifted
    // field would show.
    for (int i = 0; i < TCubeRenewalDate::kMaterialCount; ++i)
        date.materials[i] = {100 + i, uint32_t(i + 1)};
    date.gold = -7;
    date.percent = 55;
    // Fills 99 of the 100 characters; the last is still zero from the initialization and ends the
    // text.
    std::memset(date.category, 'c', 99);
    m_cube.AppendDate(date);
    std::memset(date.category, 'x', sizeof(date.category)); // no terminator at all
    m_cube.AppendDate(date);

    EXPECT_EQ(Repr("cube_renewal.CountDates()"), "2");
    // The reward takes fields 0 to 2 and material i takes 3 + 2i and 4 + 2i. The last material, i
    // = 9, is at 21 and 22, followed by gold, percent and the category at 25.
    EXPECT_EQ(Repr("cube_renewal.GetDates(0)[:7], cube_renewal.GetDates(0)[21:25]"),
              "((5000000000, 3, 1, 100, 1, 101, 2), (109, 10, -7, 55))");
    // The second category has no terminator, so reading must stop at the array's size: 100
    // characters, not more.
    EXPECT_EQ(Repr("len(cube_renewal.GetDates(0)[25]), len(cube_renewal.GetDates(1)[25])"), "(99, 100)");
    // A position outside the list gives a tuple of the usual length, 25 zeros and the text 'None',
    // which is a string and not Python's None.
    EXPECT_EQ(Repr("cube_renewal.GetDates(2) == (0,) * 25 + ('None',), cube_renewal.GetDates(-1)[25]"),
              "(True, 'None')");

    m_cube.ClearDates();
    EXPECT_EQ(Repr("cube_renewal.CountDates(), cube_renewal.GetDates(cube_renewal.CountDates())[25]"), "(0, 'None')");
    EXPECT_EQ(Error("cube_renewal.GetDates('x')"), "'TypeError: bad argument type for built-in operation'");
}

TEST_F(QuestWindowModulesTest, CubeHandlerHearsTheCompleteList)
{
    m_cube.NotifyLoading(); // no handler yet
    // The count is kept on the class because the script keeps no name for the handler instance it
    // passes.
    Run("class CubeWindow:\n"
        "    loaded = 0\n"
        "    def BINARY_CUBE_RENEWAL_LOADING(self):\n"
        "        CubeWindow.loaded += 1\n"
        "cube_renewal.SetCubeRenewalHandler(CubeWindow())");
    m_cube.NotifyLoading();
    EXPECT_EQ(Repr("CubeWindow.loaded"), "1");
}

TEST_F(QuestWindowModulesTest, CubeRequestsGoToTheServer)
{
    // A count of 0 queues nothing.
    Run("cube_renewal.CubeRenewalMakeItem(3, 0)");
    EXPECT_TRUE(Sent().empty());
    Run("cube_renewal.CubeRenewalMakeItem(-2, 5)");
    Run("cube_renewal.CubeRenewalClose()");
    // Each request has 14 bytes: two leading bytes, an 8-byte index and a 4-byte count, both low
    // byte first. -2 becomes 0xFE followed by seven 0xFF. The close request leaves index and count
    // at zero.
    const std::vector<uint8_t> expected{216, 4, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0,
                                        216, 5, 0,    0,    0,    0,    0,    0,    0,    0,    0, 0, 0, 0};
    EXPECT_EQ(Sent(), expected);
}

TEST_F(QuestWindowModulesTest, SashAndCubeRequestsWaitForAMainCharacterThatCanAct)
{
    // The second material is in place, so the refine request cannot be held back for lack of it;
    // only the missing character can stop it.
    m_acce.AddMaterial(0, 1, TItemPos{INVENTORY, 3});
    m_characters->DeleteCharacterInstance(1);
    Run("acce.Add(1, 300, 1)");
    Run("acce.SendRefineRequest()");
    Run("acce.SendCloseRequest()");
    Run("cube_renewal.CubeRenewalMakeItem(-2, 5)");
    Run("cube_renewal.CubeRenewalClose()");
    EXPECT_TRUE(Sent().empty());
}
} // namespace
