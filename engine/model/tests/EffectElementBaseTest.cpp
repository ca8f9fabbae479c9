#include "model/EffectElementBase.h"
#include "model/EffectElementBaseInstance.h"
#include "model/FrameController.h"
#include "resource/TextFileLoader.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// An element kind that only records whether its own reader ran.
class TestElement final : public CEffectElementBase
{
public:
    bool ownKeysRead = false;

protected:
    void OnClear() override { ownKeysRead = false; }
    bool OnIsData() const override { return true; }
    bool OnLoadScript(CTextFileLoader&) override
    {
        ownKeysRead = true;
        return true;
    }
};

class TestElementInstance final : public CEffectElementBaseInstance
{
public:
    TestElementInstance() { Initialize(); }
    int updates = 0;
    int renders = 0;
    bool keepRunning = true;

protected:
    void OnSetDataPointer(CEffectElementBase*) override {}
    void OnInitialize() override { updates = renders = 0; }
    void OnDestroy() override {}
    bool OnUpdate(float) override
    {
        ++updates;
        return keepRunning;
    }
    void OnRender() override { ++renders; }
};

bool Load(CTextFileLoader& loader, const std::string& text)
{
    return loader.LoadFromMemory("d:/quor vuva/effect/test.mse", text.data(), uint32_t(text.size()));
}

D3DXVECTOR3 PositionAt(const CEffectElementBase& element, float t)
{
    D3DXVECTOR3 p;
    element.GetPosition(t, p);
    return p;
}
} // namespace

TEST(EffectElementBaseTest, ReadsStartTimeAndDirectPath)
{
    CTextFileLoader loader;
    ASSERT_TRUE(
        Load(loader, "starttime 0.5\ntimeeventposition 0 MOVING_TYPE_DIRECT 0 0 0 1 MOVING_TYPE_DIRECT 10 0 0\n"));
    TestElement element;
    element.Clear();
    ASSERT_TRUE(element.LoadScript(loader));
    EXPECT_TRUE(element.ownKeysRead);
    EXPECT_FLOAT_EQ(element.GetStartTime(), 0.5f);

    const D3DXVECTOR3 quarter = PositionAt(element, 0.25f);
    EXPECT_FLOAT_EQ(quarter.x, 2.5f);
    EXPECT_FLOAT_EQ(quarter.y, 0.0f);
    EXPECT_FLOAT_EQ(PositionAt(element, -1.0f).x, 0.0f);
    EXPECT_FLOAT_EQ(PositionAt(element, 5.0f).x, 10.0f);
}

TEST(EffectElementBaseTest, BezierPathFollowsTheControlPoint)
{
    CTextFileLoader loader;
    ASSERT_TRUE(Load(loader, "timeeventposition 0 MOVING_TYPE_BEZIER_CURVE 0 0 0 5 5 0 1 MOVING_TYPE_DIRECT 10 0 0\n"));
    TestElement element;
    ASSERT_TRUE(element.LoadScript(loader));
    const D3DXVECTOR3 half = PositionAt(element, 0.5f);
    EXPECT_FLOAT_EQ(half.x, 5.0f);
    EXPECT_FLOAT_EQ(half.y, 2.5f);
    EXPECT_FLOAT_EQ(half.z, 0.0f);
}

TEST(EffectElementBaseTest, SinglePointAndEmptyPath)
{
    CTextFileLoader loader;
    ASSERT_TRUE(Load(loader, "timeeventposition 0.3 MOVING_TYPE_DIRECT 1 2 3\n"));
    TestElement element;
    ASSERT_TRUE(element.LoadScript(loader));
    for (float t : {0.0f, 0.3f, 9.0f})
    {
        const D3DXVECTOR3 p = PositionAt(element, t);
        EXPECT_EQ(p, D3DXVECTOR3(1, 2, 3)) << t;
    }
    element.Clear();
    EXPECT_TRUE(element.GetPositionTable().empty());
    EXPECT_EQ(PositionAt(element, 0.3f), D3DXVECTOR3(0, 0, 0));
}

TEST(EffectElementBaseTest, BadMovingPathsFailAndKeepWhatWasRead)
{
    struct Case
    {
        const char* text;
        std::size_t points;
    };
    const Case cases[] = {
        {"timeeventposition 0 MOVING_TYPE_DIRECT 1 1 1 1 moving_type_direct 2 2 2\n", 1}, // words are case-sensitive
        {"timeeventposition 0 MOVING_TYPE_DIRECT 1 1 1 1 MOVING_TYPE_BEZIER_CURVE 2 2\n", 1},
        {"timeeventposition 0 MOVING_TYPE_DIRECT 1 1 1 1\n", 1},
    };
    for (const Case& c : cases)
    {
        CTextFileLoader loader;
        ASSERT_TRUE(Load(loader, c.text));
        TestElement element;
        EXPECT_FALSE(element.LoadScript(loader)) << c.text;
        EXPECT_FALSE(element.ownKeysRead) << c.text;
        EXPECT_EQ(element.GetPositionTable().size(), c.points) << c.text;
    }
}

TEST(EffectTimeEventTest, BlendValueOverATable)
{
    CTextFileLoader loader;
    ASSERT_TRUE(Load(loader, "table 0 1 1 3\nsame 0 1 0.5 4 0.5 8 1 0\nodd 0 1 1\n"));
    TTimeEventTableFloat table;
    ASSERT_TRUE(GetTokenTimeEventFloat(loader, "table", &table));
    struct Case
    {
        float t, expected;
    };
    for (const Case& c : {Case{0.5f, 2.0f}, Case{-1.0f, 1.0f}, Case{2.0f, 3.0f}, Case{1.0f, 3.0f}, Case{0.0f, 1.0f}})
    {
        float value = -1.0f;
        GetTimeEventBlendValue(c.t, table, &value);
        EXPECT_FLOAT_EQ(value, c.expected) << c.t;
    }

    TTimeEventTableFloat same;
    ASSERT_TRUE(GetTokenTimeEventFloat(loader, "same", &same));
    float value = 0.0f;
    GetTimeEventBlendValue(0.5f, same, &value);
    EXPECT_FLOAT_EQ(value, 4.0f);

    TTimeEventTableFloat odd;
    ASSERT_TRUE(GetTokenTimeEventFloat(loader, "odd", &odd));
    EXPECT_EQ(odd.size(), 1u);

    TTimeEventTableFloat untouched{{0.0f, 7.0f}};
    EXPECT_FALSE(GetTokenTimeEventFloat(loader, "missing", &untouched));
    EXPECT_EQ(untouched.size(), 1u);

    GetTimeEventBlendValue(0.5f, TTimeEventTableFloat{}, &value);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST(EffectElementBaseInstanceTest, WaitsForTheStartTime)
{
    CTextFileLoader loader;
    ASSERT_TRUE(Load(loader, "starttime 0.5\n"));
    TestElement element;
    ASSERT_TRUE(element.LoadScript(loader));

    TestElementInstance instance;
    instance.SetDataPointer(&element);
    EXPECT_FALSE(instance.IsStarted());
    EXPECT_TRUE(instance.Update(0.2f));
    EXPECT_TRUE(instance.Update(0.2f));
    EXPECT_FALSE(instance.IsStarted());
    EXPECT_TRUE(instance.Update(0.2f));
    EXPECT_TRUE(instance.IsStarted());
    EXPECT_EQ(instance.updates, 0);
    instance.Update(0.2f);
    EXPECT_EQ(instance.updates, 1);
    EXPECT_FLOAT_EQ(instance.GetLocalTime(), 0.2f);
}

TEST(EffectElementBaseInstanceTest, InactiveElementsStayAliveAndDrawNothing)
{
    TestElement element;
    element.Clear();
    TestElementInstance instance;
    instance.SetDataPointer(&element);
    instance.keepRunning = false;
    instance.SetDeactive();
    EXPECT_TRUE(instance.Update(1.0f));
    instance.Render();
    EXPECT_EQ(instance.updates, 0);
    EXPECT_EQ(instance.renders, 0);

    instance.SetActive();
    instance.Render();
    EXPECT_EQ(instance.renders, 1);
    EXPECT_FALSE(instance.Update(1.0f));
}

TEST(FrameControllerTest, LoopsAndFinishes)
{
    CFrameController controller;
    controller.Init();
    controller.SetMaxFrame(4);
    controller.SetLoopFlag(true);
    controller.SetLoopCount(2);
    controller.SetFrameTime(1.0f);
    controller.Update(1.0f); // exactly 0 left: no step yet
    EXPECT_EQ(controller.GetCurrentFrame(), 0);
    const uint8_t expected[] = {1, 2, 3, 0, 1, 2, 3};
    for (uint8_t frame : expected)
    {
        controller.Update(1.0f); // one step each
        EXPECT_EQ(controller.GetCurrentFrame(), frame);
        EXPECT_EQ(controller.IsActive(), 1);
    }
    controller.Update(1.0f);
    EXPECT_EQ(controller.IsActive(), 0);
    EXPECT_EQ(controller.GetCurrentFrame(), 0);
    EXPECT_EQ(controller.GetLoopCount(), 1);
}

TEST(FrameControllerTest, EndlessLoopStartFrameAndStepLimit)
{
    CFrameController controller;
    controller.Init();
    controller.SetMaxFrame(3);
    controller.SetLoopFlag(true);
    controller.SetLoopCount(0);
    controller.SetStartFrame(2);
    controller.SetFrameTime(0.1f);
    EXPECT_EQ(controller.IsActive(1), 0);
    EXPECT_EQ(controller.IsActive(2), 1);
    for (int i = 0; i < 100; ++i)
        controller.Update(0.15f);
    EXPECT_EQ(controller.IsActive(2), 1);

    CFrameController limited;
    limited.Init();
    limited.SetMaxFrame(100);
    limited.SetFrameTime(0.01f);
    limited.Update(1.0f);
    EXPECT_EQ(limited.GetCurrentFrame(), 20);
}
