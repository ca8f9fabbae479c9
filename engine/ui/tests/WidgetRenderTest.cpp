// Every widget kind drawn by the window manager on the OpenGL device (llvmpipe under Xvfb in
// CI); the back buffer is compared with the pixels the widgets' geometry gives.

#include "RecordingHost.h"

#include "base/Charset.h"
#include "graphics/GraphicExpandedImageInstance.h"
#include "graphics/GraphicImageInstance.h"
#include "graphics/GraphicMarkInstance.h"
#include "graphics/GraphicSubImage.h"
#include "graphics/GraphicText.h"
#include "graphics/GraphicTextInstance.h"
#include "graphics/tests/ImageFixtures.h"
#include "graphics/tests/ResourceFixture.h"
#include "pack/LumoPack.h"
#include "platform/time/Clock.h"
#include "ui/AniImageBox.h"
#include "ui/Bar.h"
#include "ui/Bar3D.h"
#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/Circle.h"
#include "ui/DragButton.h"
#include "ui/ExpandedImageBox.h"
#include "ui/ImageBox.h"
#include "ui/Line.h"
#include "ui/MarkBox.h"
#include "ui/MoveImageBox.h"
#include "ui/MoveScaleImageBox.h"
#include "ui/MoveTextLine.h"
#include "ui/NumberLine.h"
#include "ui/RadioButton.h"
#include "ui/TextLine.h"
#include "ui/ToggleButton.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <deque>

namespace
{
using namespace fixtures;

constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kGrey = 0xFF808080u;

// Runs widgets through a real window manager. A test creates them with Make(), calls Draw() for
// one update, one render and a capture, then reads the captured pixels with At(), Near() or
// Count(). Anything drawn after the capture is not seen until the next one.
class WidgetRender : public CResourceFixture
{
protected:
    void SetUp() override
    {
        CResourceFixture::SetUp();
        // Pins a left-to-right code page, because text lines anchor at the other edge under a
        // right-to-left one such as 1256.
        SetDefaultCodePage(1252);
        // Resource classes are chosen by file extension, so these have to be registered before a
        // test loads such a file.
        m_resources->RegisterResourceNewFunctionPointer(
            "sub", [](const char* name) { return std::make_unique<CGraphicSubImage>(name); });
        m_resources->RegisterResourceNewFunctionPointer(
            "fnt", [](const char* name) { return std::make_unique<CGraphicText>(name); });
        m_manager = std::make_unique<UI::CWindowManager>();
        m_manager->SetScreenSize(kWidth, kHeight);
        m_manager->SetResolution(kWidth, kHeight);
        // A blue background, so that the widgets' default black shows.
        CScreen::SetClearColor(0, 0, 1, 1);
        // The clear colour takes effect with this call, so it follows SetClearColor. From here an
        // untouched pixel reads as kBlue.
        CScreen::Clear();
    }

    void TearDown() override
    {
        // The widgets go with the manager and hold instances from the pools, so the manager is
        // destroyed before the pools are.
        m_manager.reset();
        CGraphicImageInstance::DestroyPool();
        CGraphicExpandedImageInstance::DestroyPool();
        CGraphicMarkInstance::DestroyPool();
        CGraphicTextInstance::DestroyPool();
        SetDefaultCodePage(0);
        // The clock offset and the code page are global. Left set, they would carry over into the
        // next test in the same process.
        platform::SetMillisecondClockOffset(0);
        CResourceFixture::TearDown();
    }

    // Creates a shown window in the "UI" layer, owned by the manager. With an owner name the
    // window gets a recording handler, whose calls a test looks up in m_host by that name; without
    // one the handler is null. Image widgets are made with size 0 by 0, since loading an image
    // sets their size.
    template <typename T>
    T* Make(int32_t x, int32_t y, int32_t width, int32_t height, const std::string& owner = "")
    {
        PyObject* handler = nullptr;
        if (!owner.empty())
        {
            m_owners.emplace_back(m_host, owner);
            handler = m_owners.back().Handler();
        }
        T* window = m_manager->Register<T>(handler, "UI");
        window->SetSize(width, height);
        window->SetPosition(x, y);
        window->Show();
        return window;
    }

    test::CRecordingOwner& OwnerOf(const UI::CWindow* window)
    {
        return *reinterpret_cast<test::CRecordingOwner*>(window->GetHandler());
    }

    // Does not clear the back buffer, so a second Draw() in one test paints over the first. It
    // also advances the widgets by one update, which matters where updates are counted.
    void Draw()
    {
        m_manager->Update();
        m_manager->Render();
        Capture();
    }

    // Whether any pixel within one pixel of (x, y) has the colour (lines may land either side).
    bool Near(int x, int y, uint32_t color) const
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (At(x + dx, y + dy) == color)
                    return true;
        return false;
    }

    // The right and lower bounds are exclusive: x 40 to 48 and y 10 to 18 cover 64 pixels.
    int Count(int x1, int y1, int x2, int y2, uint32_t color) const
    {
        int count = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                count += At(x, y) == color;
        return count;
    }

    // A single solid colour makes the number of pixels of that colour equal to the image's visible
    // area.
    static void WriteImage(const std::string& name, int width, int height, uint32_t color)
    {
        WriteFile(name,
                  MakeTGA(uint16_t(width), uint16_t(height), Solid(size_t(width) * size_t(height), color), false));
    }

    test::CRecordingHost m_host;
    // Windows keep raw pointers to these owners. A deque leaves its elements in place when it
    // grows at the end, where a vector could move them and leave the handlers dangling.
    std::deque<test::CRecordingOwner> m_owners;
    std::unique_ptr<UI::CWindowManager> m_manager;
};

TEST_F(WidgetRender, ShapesDrawInTheirColours)
{
    Make<UI::CBar>(4, 4, 20, 10); // default: opaque black
    Make<UI::CBar>(30, 4, 20, 10)->SetColor(kRed);
    Make<UI::CBox>(56, 4, 20, 20)->SetColor(kGreen);
    Make<UI::CLine>(84, 4, 20, 20)->SetColor(kWhite);
    Make<UI::CLine>(110, 4, 0, 20)->SetColor(kWhite); // width 0: vertical
    Make<UI::CCircle>(4, 40, 40, 10)->SetColor(kRed); // radius 20 about (24, 60)
    Make<UI::CBar3D>(60, 40, 30, 20)->SetColor(kRed, kGreen, kWhite);
    // The interface preset draws untextured primitives with the diffuse colour.
    CScreen::SetDiffuseOperation();
    Draw();

    EXPECT_EQ(At(10, 8), kBlack);
    EXPECT_EQ(At(40, 8), kRed);
    // Two columns past the second bar, which ends before x 50.
    EXPECT_EQ(At(52, 8), kBlue);
    EXPECT_TRUE(Near(56, 14, kGreen)) << "box outline";
    EXPECT_EQ(At(66, 14), kBlue) << "box inside is not filled";
    EXPECT_TRUE(Near(94, 14, kWhite)) << "line through the middle of its diagonal";
    // Inside the line's rectangle but off its diagonal, so a filled rectangle would fail here.
    EXPECT_EQ(At(99, 6), kBlue);
    EXPECT_TRUE(Near(110, 14, kWhite));
    EXPECT_TRUE(Near(44, 60, kRed)) << "circle's right point";
    EXPECT_TRUE(Near(24, 40, kRed)) << "circle's top point";
    EXPECT_EQ(At(24, 60), kBlue) << "circle is not filled";
    // The three colours are, in order, the top edge, the bottom edge and the centre.
    EXPECT_EQ(At(75, 50), kWhite) << "3D bar centre";
    EXPECT_TRUE(Near(75, 40, kRed)) << "3D bar top edge";
    EXPECT_TRUE(Near(75, 60, kGreen)) << "3D bar bottom edge";
}

TEST_F(WidgetRender, BarIsCutToItsClippingMask)
{
    UI::CBar* bar = Make<UI::CBar>(10, 10, 40, 40);
    bar->SetColor(kRed);
    // The mask reaches down to 60 but the bar ends at 50, so what remains is x 20 to 30 and y 20
    // to 50, or 10 by 30 pixels.
    bar->SetClippingMaskRect(RECT{20, 20, 30, 60});
    UI::CBar* outside = Make<UI::CBar>(60, 10, 20, 20);
    outside->SetColor(kGreen);
    // This mask does not touch the bar at all. The bar must vanish, not turn into a rectangle with
    // swapped edges.
    outside->SetClippingMaskRect(RECT{100, 40, 120, 60});
    // A mask window: the bar follows the window's rectangle each update.
    UI::CWindow* frame = Make<UI::CWindow>(90, 60, 10, 10);
    UI::CBar* masked = Make<UI::CBar>(80, 50, 40, 40);
    masked->SetColor(kWhite);
    masked->SetClippingMaskWindow(frame);
    CScreen::SetDiffuseOperation();
    Draw();
    EXPECT_EQ(Count(0, 0, kWidth, 55, kRed), 10 * 30);
    EXPECT_EQ(Count(0, 0, kWidth, kHeight, kGreen), 0) << "collapsed on the mask's edge";
    // The bar starts at (80, 50) and is 40 wide and high, so it surrounds the frame and the
    // visible part is the frame's own 10 by 10 pixels.
    EXPECT_EQ(Count(0, 0, kWidth, kHeight, kWhite), 10 * 10);
}

TEST_F(WidgetRender, ImageBoxesDrawTheirImages)
{
    WriteImage("red.tga", 8, 8, kRed);
    WriteImage("green.tga", 8, 8, kGreen);
    UI::CImageBox* box = Make<UI::CImageBox>(20, 30, 0, 0);
    ASSERT_TRUE(box->LoadImage("red.tga"));
    EXPECT_EQ(box->GetWidth(), 8);
    EXPECT_FALSE(box->LoadImage(""));
    EXPECT_EQ(box->GetImageWidth(), 8) << "an empty name keeps the image";
    box->SetPosition(40, 30);
    UI::CExpandedImageBox* wide = Make<UI::CExpandedImageBox>(4, 4, 0, 0);
    ASSERT_TRUE(wide->LoadImage("green.tga"));
    // The widget's size follows the scale: 8 by 8 becomes 16 by 4.
    wide->SetScale(2.0f, 0.5f);
    EXPECT_EQ(wide->GetWidth(), 16);
    EXPECT_EQ(wide->GetHeight(), 4);
    UI::CImageBox* lost = Make<UI::CImageBox>(70, 70, 0, 0);
    ASSERT_TRUE(lost->LoadImage("red.tga"));
    // A failed load is not harmless to the box: it loses its red image, so it must add nothing to
    // the red count below.
    EXPECT_FALSE(lost->LoadImage("missing.tga"));
    EXPECT_EQ(lost->GetImageWidth(), 0) << "the old image is already replaced";
    Draw();
    // Starts below the green image. Exactly 8 by 8 red pixels means that the first box drew once
    // and the box at (70, 70) drew nothing.
    EXPECT_EQ(Count(0, 20, kWidth, kHeight, kRed), 64);
    EXPECT_EQ(At(44, 34), kRed);
    // The box was moved from x 20 to 40 after loading, so the column just left of its new place
    // stays background.
    EXPECT_EQ(At(39, 34), kBlue);
    EXPECT_EQ(Count(0, 0, kWidth, 20, kGreen), 16 * 4);
    EXPECT_EQ(At(19, 5), kGreen);
}

TEST_F(WidgetRender, ImagesInARowOfOneTextureAreOneDrawCallInTheirOrder)
{
    WriteImage("red.tga", 8, 8, kRed);
    WriteImage("green.tga", 8, 8, kGreen);
    // Drawn in this order: two reds, a green over the first red, a red over the green.
    for (const auto& [x, image] : {std::pair{10, "red.tga"}, {40, "red.tga"}, {12, "green.tga"}, {14, "red.tga"}})
        ASSERT_TRUE(Make<UI::CImageBox>(x, 10, 0, 0)->LoadImage(image));
    // The counter keeps running across frames, so the test compares the difference.
    const uint32_t before = CStateManager::Instance().GetDrawCallCount();
    Draw();
    // The first two reds share one call, the green needs a second and the last red a third.
    // Joining the last red to the first pair would save a call but put it beneath the green.
    EXPECT_EQ(CStateManager::Instance().GetDrawCallCount() - before, 3u);
    EXPECT_EQ(At(11, 12), kRed);
    EXPECT_EQ(At(13, 12), kGreen) << "the green is drawn over the first red";
    EXPECT_EQ(At(15, 12), kRed) << "the last red is drawn over the green";
    // The green covers x 12 to 20, so this column belongs to the last red alone, which spans 14 to
    // 22.
    EXPECT_EQ(At(20, 12), kRed);
    EXPECT_EQ(Count(40, 10, 48, 18, kRed), 64);
}

TEST_F(WidgetRender, ClipRectCutsAnExpandedImage)
{
    WriteImage("red.tga", 20, 20, kRed);
    UI::CExpandedImageBox* box = Make<UI::CExpandedImageBox>(10, 10, 0, 0);
    ASSERT_TRUE(box->LoadImage("red.tga"));
    // The clip area holds the whole image, so there is nothing to cut. The rendering rectangle
    // stores an adjustment to the edge, hence 0 and not the edge's position of 30.
    box->SetClipRect(0, 0, 100, 100, false);
    EXPECT_EQ(static_cast<CGraphicExpandedImageInstance*>(box->GetImageInstance())->GetRenderingRect().right, 0);
    // The image spans 10 to 30 both ways. Cutting at x 15 and y 25 leaves 15 columns and 15 rows.
    box->SetClipRect(15, 0, 100, 25, false);
    Draw();
    EXPECT_EQ(Count(0, 0, kWidth, kHeight, kRed), 15 * 15);
    EXPECT_EQ(At(14, 12), kBlue);
    EXPECT_EQ(At(15, 12), kRed);
}

TEST_F(WidgetRender, AnimatedImageBoxLoopsItsFrames)
{
    WriteImage("r.tga", 4, 4, kRed);
    WriteImage("g.tga", 4, 4, kGreen);
    WriteImage("w.tga", 4, 4, kWhite);
    UI::CAniImageBox* box = Make<UI::CAniImageBox>(10, 10, 4, 4, "ani");
    // The third name has no file behind it. It must be left out, not stored as an empty frame,
    // which is why three frames are expected.
    for (const char* name : {"r.tga", "g.tga", "nothing.tga", "w.tga"})
        box->AppendImage(name);
    ASSERT_EQ(box->GetFrameCount(), 3u);
    box->ResetFrame();
    box->SetDelay(4);
    std::vector<int> frames;
    for (int update = 0; update < 24; ++update)
    {
        m_manager->Update();
        frames.push_back(box->GetCurrentFrame());
    }
    // The index is zero-based, so frames[2] is taken after the third update and frames[3] after
    // the fourth, when the first change is due.
    EXPECT_EQ(frames[2], 0);
    EXPECT_EQ(frames[3], 1) << "each frame shows for 4 updates";
    EXPECT_EQ(frames[7], 2);
    EXPECT_EQ(frames[11], 0);
    // One loop is 3 frames of 4 updates, or 12 updates, so 24 updates end the loop twice.
    EXPECT_EQ(m_host.Owners("OnEndFrame").size(), 2u);
    EXPECT_TRUE(m_host.Owners("OnUpdate").empty());
    // Renders without a further update: after exactly 24 the box is back at frame 0, the red one.
    m_manager->Render();
    Capture();
    EXPECT_EQ(At(11, 11), kRed);
}

TEST_F(WidgetRender, MarkBoxDrawsOneCell)
{
    // Two 16x12 cells side by side: red, then green.
    std::vector<uint32_t> pixels(32 * 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 32; ++x)
            pixels[size_t(y) * 32 + size_t(x)] = x < 16 ? kRed : kGreen;
    WriteFile("marks.tga", MakeTGA(32, 12, pixels, false));
    UI::CMarkBox* mark = Make<UI::CMarkBox>(20, 20, 0, 0);
    mark->SetImageFileName("marks.tga");
    // Cells are numbered from 0, so this picks the right half of the image. The widget then takes
    // the size of one cell, not of the whole 32 by 12 image.
    mark->SetIndex(1);
    EXPECT_EQ(mark->GetWidth(), 16);
    EXPECT_EQ(mark->GetHeight(), 12);
    Draw();
    EXPECT_EQ(Count(0, 0, kWidth, kHeight, kGreen), 16 * 12);
    EXPECT_EQ(At(20, 20), kGreen);
    // A single red pixel would mean that the neighbouring cell leaked in through wrong texture
    // coordinates.
    EXPECT_EQ(Count(0, 0, kWidth, kHeight, kRed), 0);
}

TEST_F(WidgetRender, TextLineDrawsAtItsWindowWithoutCallingOnUpdate)
{
    UI::CTextLine* text = Make<UI::CTextLine>(30, 40, 0, 0, "text");
    text->SetFontName("DejaVu Sans:16");
    text->SetFontColor(kWhite);
    text->SetText("Hello");
    int width = 0, height = 0;
    text->GetTextSize(&width, &height);
    EXPECT_GT(width, 20);
    Draw();
    // Glyph shapes vary with the font, so the test asks for a minimum of white pixels inside the
    // measured box, not an exact number.
    EXPECT_GT(Count(30, 40, 30 + width, 40 + height, kWhite), 20);
    EXPECT_EQ(Count(0, 0, 30, kHeight, kWhite), 0);
    // Leaves two rows of slack above the window's top at 40.
    EXPECT_EQ(Count(0, 0, kWidth, 38, kWhite), 0);
    EXPECT_TRUE(m_host.Owners("OnUpdate").empty());
    // An unusable font name must not cost the line its text.
    text->SetFontName("not a font at all");
    EXPECT_EQ(text->GetText(), "Hello");
}

TEST_F(WidgetRender, NumberLineDrawsOneImagePerKnownCharacter)
{
    // The digit images live in a pack: the number line asks the packs whether a file exists.
    // A version 2.0 sub-image names its image relative to its own folder.
    const std::string sub = "title subimage\nversion 2.0\nimage digits.tga\nleft 0\ntop 0\nright 5\nbottom 7\n";
    std::filesystem::create_directories("pack");
    {
        // The enclosing block destroys the writer before RegisterPack opens the same pack.
        CLumoPack writer;
        ASSERT_TRUE(writer.Create(nullptr, "pack/num", "", false));
        const std::vector<uint8_t> digits = MakeTGA(5, 7, Solid(35, kWhite), false);
        ASSERT_TRUE(writer.Put("num/digits.tga", digits.data(), uint32_t(digits.size()), 0));
        // The characters of "12:30" need four digits and the colon, whose image goes by a word
        // instead of the character itself.
        for (const char* name : {"0", "1", "2", "3", "colon"})
            ASSERT_TRUE(writer.Put((std::string("num/") + name + ".sub").c_str(), sub.data(), uint32_t(sub.size()), 0));
    }
    ASSERT_TRUE(m_packs->RegisterPack("pack/num", "num/"));
    UI::CNumberLine* number = Make<UI::CNumberLine>(60, 20, 0, 0, "count");
    number->SetPath("num/");
    number->SetNumber("12:30");
    EXPECT_EQ(number->GetImageCount(), 5u);
    // Five images, each 5 pixels wide.
    EXPECT_EQ(number->GetTotalWidth(), 25);
    number->SetNumber("1a2");
    // There is no image for the letter, so it is skipped and the two digits remain.
    EXPECT_EQ(number->GetImageCount(), 2u);
    number->SetNumber("12:30");
    number->SetHorizontalAlignCenter();
    number->UpdateRect();
    Draw();
    // All five images must be fully visible and must not overlap, or the count falls short of 175.
    // Half of the width of 25, rounded down, puts the first column at 48.
    EXPECT_EQ(Count(0, 0, kWidth, kHeight, kWhite), 25 * 7);
    EXPECT_EQ(At(60 - 12, 22), kWhite) << "centred: starts 12 pixels left of the anchor";
    EXPECT_EQ(At(60 - 13, 22), kBlue);
    EXPECT_FALSE(m_host.Owners("OnUpdate").empty()) << "a number line calls the handler's OnUpdate";
}

// Gives each button state its own colour: red for up, green for over, white for down and grey for
// disabled. One probed pixel therefore tells which state is showing.
class ButtonRender : public WidgetRender
{
protected:
    void SetUp() override
    {
        WidgetRender::SetUp();
        WriteImage("up.tga", 10, 10, kRed);
        WriteImage("over.tga", 10, 10, kGreen);
        WriteImage("down.tga", 10, 10, kWhite);
        WriteImage("off.tga", 10, 10, kGrey);
    }

    template <typename T>
    T* MakeButton(const std::string& owner)
    {
        T* button = Make<T>(20, 20, 0, 0, owner);
        // EXPECT is used here because gtest's ASSERT macros return without a value, which does not
        // compile in a function that returns a pointer.
        EXPECT_TRUE(button->SetUpVisual("up.tga"));
        EXPECT_TRUE(button->SetOverVisual("over.tga"));
        EXPECT_TRUE(button->SetDownVisual("down.tga"));
        EXPECT_TRUE(button->SetDisableVisual("off.tga"));
        return button;
    }

    uint32_t Shown()
    {
        // Without the clear, a button that skips drawing or has moved away would still show its
        // pixels from the previous frame.
        CScreen::Clear();
        Draw();
        // The button covers 20 to 30 both ways, so this probe lies inside it, at the same point
        // where the tests press the mouse.
        return At(25, 25);
    }
};

TEST_F(ButtonRender, ButtonShowsItsStatesAndCallsItsEvents)
{
    UI::CButton* button = MakeButton<UI::CButton>("button");
    EXPECT_EQ(button->GetWidth(), 10);
    EXPECT_EQ(Shown(), kRed);
    m_manager->RunMouseMove(25, 25);
    EXPECT_EQ(Shown(), kGreen);
    m_manager->RunMouseLeftButtonDown(25, 25);
    EXPECT_EQ(m_manager->GetLeftCapture(), nullptr) << "buttons are not captured";
    EXPECT_EQ(Shown(), kWhite);
    m_manager->RunMouseLeftButtonUp(25, 25);
    EXPECT_EQ(Shown(), kGreen);
    // Every OnRender comes from one Shown() call, which ties the events to the steps between them:
    // entering gives the first pair, pressing gives DownEvent and releasing over the button gives
    // CallEvent.
    EXPECT_EQ(m_host.Methods("button"),
              (std::vector<std::string>{"OnRender", "OnMouseOverIn", "ShowToolTip", "OnRender", "DownEvent", "OnRender",
                                        "CallEvent", "OnRender"}));
    EXPECT_EQ(button->GetUpVisualFileName(), "up.tga");
}

TEST_F(ButtonRender, DisabledButtonIgnoresTheMouse)
{
    UI::CButton* button = MakeButton<UI::CButton>("button");
    button->Disable();
    m_manager->RunMouseMove(25, 25);
    m_manager->RunMouseLeftButtonDown(25, 25);
    m_manager->RunMouseLeftButtonUp(25, 25);
    EXPECT_EQ(Shown(), kGrey);
    EXPECT_FALSE(button->IsDown());
    EXPECT_TRUE(m_host.Owners("CallEvent").empty());
    EXPECT_TRUE(m_host.Owners("DownEvent").empty());
    // The pointer entered while the button was disabled. Moving to the same point again is no new
    // entry, so the enabled button shows its up image, not the over one.
    button->Enable();
    m_manager->RunMouseMove(25, 25);
    EXPECT_EQ(Shown(), kRed) << "the mouse did not move off and on again";
    // The failed load must not disturb the size taken from the earlier images.
    EXPECT_FALSE(button->SetDisableVisual("missing.tga"));
    EXPECT_EQ(button->GetWidth(), 10);
}

TEST_F(ButtonRender, ToggleAndRadioButtonsStayDown)
{
    UI::CToggleButton* toggle = MakeButton<UI::CToggleButton>("toggle");
    m_manager->RunMouseMove(25, 25);
    // Drops the calls made by hovering, so the list below starts with the first press.
    m_host.calls.clear();
    m_manager->RunMouseLeftButtonDown(25, 25);
    m_manager->RunMouseLeftButtonUp(25, 25);
    EXPECT_EQ(Shown(), kWhite);
    // The second press alone flips the toggle back, with no release needed. The over image returns
    // because the pointer is still on it.
    m_manager->RunMouseLeftButtonDown(25, 25);
    EXPECT_EQ(Shown(), kGreen);
    EXPECT_EQ(m_host.Methods("toggle"), (std::vector<std::string>{"DownEvent", "OnToggleDown", "OnRender",
                                                                  "OnMouseOverOut", "OnToggleUp", "OnRender"}));
    // The radio button is created at the same place, so the toggle has to go first or both would
    // compete for the mouse and the probe.
    m_manager->DestroyWindow(toggle);

    UI::CRadioButton* radio = MakeButton<UI::CRadioButton>("radio");
    m_manager->RunMouseMove(25, 25);
    m_manager->RunMouseLeftButtonDown(25, 25);
    m_manager->RunMouseLeftButtonUp(25, 25);
    m_manager->RunMouseLeftButtonDown(25, 25);
    EXPECT_TRUE(radio->IsDown());
    // Two presses but one CallEvent: pressing a radio button that is already down does nothing.
    // The toggle raised no CallEvent either, since the list covers all owners since the last
    // clear.
    EXPECT_EQ(m_host.Owners("CallEvent"), std::vector<std::string>{"radio"});
    m_manager->RunMouseMove(100, 80);
    EXPECT_EQ(Shown(), kWhite) << "hovering off keeps a pressed radio button down";
    // The button comes up when told to from outside. The pointer is at (100, 80) by now, so the up
    // image appears, not the over one.
    radio->SetUp();
    EXPECT_EQ(Shown(), kRed);
}

TEST_F(ButtonRender, FlashingButtonBlinksWhileTheMouseIsAway)
{
    UI::CButton* button = MakeButton<UI::CButton>("button");
    button->Flash();
    // Draws at 100 ms into an odd or even half second of the clock; tries again should the
    // drawing straddle the half second's end on a busy machine.
    auto shownInHalf = [this](bool odd, bool* skippedOnRender) {
        uint32_t colour = 0;
        for (int attempt = 0; attempt < 5; ++attempt)
        {
            // The clock is read without the offset of an earlier attempt, otherwise the new offset
            // would be worked out from a shifted time.
            platform::SetMillisecondClockOffset(0);
            const uint32_t now = platform::MillisecondClock();
            // Setting the lowest bit gives an odd half second. At 1300 ms, 1300 / 500 is 2 and
            // becomes 3; the odd case then moves the clock to 1600 and the even case to 2100, each
            // 100 ms into its half.
            const uint32_t half = (now / 500) | 1;
            platform::SetMillisecondClockOffset((odd ? half : half + 1) * 500 + 100 - now);
            // Keeps OnRender calls of an earlier attempt out of the skipped check.
            m_host.calls.clear();
            colour = Shown();
            *skippedOnRender = m_host.Owners("OnRender").empty();
            // Still in the wanted half after drawing, so the result counts. Otherwise the loop
            // tries again, five times at most.
            if ((platform::MillisecondClock() / 500) % 2 == (odd ? 1u : 0u))
                break;
        }
        return colour;
    };
    bool skipped = false;
    // Odd halves hide the button and leave the cleared background; even halves show the up image.
    EXPECT_EQ(shownInHalf(true, &skipped), kBlue);
    EXPECT_TRUE(skipped) << "its OnRender is skipped while it is invisible";
    EXPECT_EQ(shownInHalf(false, &skipped), kRed);
    EXPECT_FALSE(skipped);
    m_manager->RunMouseMove(25, 25);
    EXPECT_EQ(shownInHalf(true, &skipped), kGreen) << "not while the mouse is over it";
}

TEST_F(ButtonRender, DragButtonStaysInItsArea)
{
    UI::CDragButton* thumb = MakeButton<UI::CDragButton>("thumb");
    // The limits hold for the whole button, not just its corner: with a height of 10 the lowest
    // allowed y is 60 - 10 = 50.
    thumb->SetRestrictMovementArea(0, 0, 60, 60);
    thumb->SetPosition(-5, 70);
    EXPECT_EQ(thumb->GetPositionX(), 0);
    EXPECT_EQ(thumb->GetPositionY(), 50);
    EXPECT_EQ(thumb->GetRect().bottom, 60);
    // Dragged by the mouse: the window manager captures it, unlike other buttons.
    thumb->SetPosition(10, 10);
    thumb->AddFlag(UI::CWindow::FLAG_MOVABLE);
    m_manager->RunMouseMove(12, 12);
    m_manager->RunMouseLeftButtonDown(12, 12);
    EXPECT_EQ(m_manager->GetLeftCapture(), thumb);
    // The button was grabbed 2 pixels from its left edge, at 12 against 10, and keeps that
    // distance: 30 - 2 = 28.
    m_manager->RunMouseMove(30, 12);
    EXPECT_EQ(thumb->GetPositionX(), 28);
    EXPECT_FALSE(m_host.Owners("OnMove").empty());
    EXPECT_EQ(Shown(), kBlue) << "moved away from the probe";
    // The area is 5 wide and the button 10, so the right-hand limit would be -5. The left limit
    // has to win.
    thumb->SetRestrictMovementArea(0, 0, 5, 60);
    thumb->SetPosition(3, 10);
    EXPECT_EQ(thumb->GetPositionX(), 0) << "wider than its area";
}

TEST_F(WidgetRender, MovingBoxesGlideAndArrive)
{
    WriteImage("red.tga", 4, 4, kRed);
    UI::CMoveImageBox* box = Make<UI::CMoveImageBox>(0, 0, 0, 0, "box");
    ASSERT_TRUE(box->LoadImage("red.tga"));
    box->SetMovePosition(100, 0);
    box->SetMoveSpeed(10);
    box->MoveStart();
    int arrived = 0;
    // The bound of 12 turns a box that does not arrive into a failed check, not an endless loop.
    // At 10 pixels per update the way of 100 takes 10 updates.
    for (int update = 1; update <= 12 && !arrived; ++update)
    {
        m_manager->Update();
        if (!box->GetMove())
            arrived = update;
    }
    EXPECT_EQ(arrived, 10);
    EXPECT_EQ(m_host.Owners("OnEndMove").size(), 1u);
    // One more update after arrival must neither move the box on nor report the end again; the
    // list at the end of the test would show a second "box".
    m_manager->Update();
    m_manager->Render();
    Capture();
    EXPECT_EQ(At(101, 1), kRed);

    UI::CMoveTextLine* text = Make<UI::CMoveTextLine>(0, 0, 0, 0, "text");
    // No speed is set, so the default applies. Arriving on update 10 fits steps of 10 pixels: nine
    // reach 90, and the last is cut to 5 so as not to pass the target.
    text->SetMovePosition(95, 0);
    text->MoveStart();
    arrived = 0;
    for (int update = 1; update <= 12 && !arrived; ++update)
    {
        m_manager->Update();
        if (!text->GetMove())
            arrived = update;
    }
    EXPECT_EQ(arrived, 10);
    EXPECT_EQ(m_host.Owners("OnEndMove"), (std::vector<std::string>{"box", "text"}));
}
TEST_F(WidgetRender, MoveScaleBoxGrowsOnTheFirstPartOfItsWayAndEndsAtItsBaseScale)
{
    WriteImage("red.tga", 4, 4, kRed);
    UI::CMoveScaleImageBox* box = Make<UI::CMoveScaleImageBox>(0, 0, 0, 0, "box");
    ASSERT_TRUE(box->LoadImage("red.tga"));
    box->SetMovePosition(100, 0);
    box->SetMoveSpeed(10);
    box->SetMaxScale(2.0f);
    // The first quarter of the squared way (50 pixels, 5 updates) grows by 0.2 per update.
    box->SetMaxScaleRate(0.25f);
    box->MoveStart();
    std::vector<float> scales;
    // The scale is read after each update, including the one that arrives, so the last entry is
    // the scale at rest.
    while (box->GetMove() && scales.size() < 20)
    {
        m_manager->Update();
        scales.push_back(box->GetImageInstance()->GetScale().x);
    }
    ASSERT_EQ(scales.size(), 10u);
    EXPECT_NEAR(scales[0], 1.2f, 1e-4);
    // Five steps of 0.2 on top of 1.0 reach the maximum exactly where the growing part ends.
    EXPECT_NEAR(scales[4], 2.0f, 1e-4);
    // Checks the rest of the way too, where further growth would go past the maximum.
    for (const float scale : scales)
        EXPECT_LE(scale, 2.0f + 1e-4);
    EXPECT_FLOAT_EQ(scales.back(), 1.0f);
    EXPECT_EQ(m_host.Owners("OnEndMove").size(), 1u);
}

TEST_F(WidgetRender, RightToLeftCodePageAnchorsTextAtTheRightEdge)
{
    // Set before the text line is created; TearDown puts the global value back.
    SetDefaultCodePage(1256);
    UI::CTextLine* text = Make<UI::CTextLine>(30, 10, 50, 20);
    m_manager->RunMouseMove(70, 15);
    int32_t x = 0, y = 0;
    text->GetMouseLocalPosition(x, y);
    EXPECT_EQ(x, 80 - 70) << "measured from the right edge";
    EXPECT_EQ(y, 5);
    // Same rectangle and pointer, but a plain window keeps measuring from its left edge: 70 - 30 =
    // 40.
    UI::CWindow* plain = Make<UI::CWindow>(30, 10, 50, 20);
    plain->GetMouseLocalPosition(x, y);
    EXPECT_EQ(x, 40);
}
TEST_F(WidgetRender, OutlineSwitchDrawsEveryWindowRectangle)
{
    UI::CWindow* frame = Make<UI::CWindow>(10, 10, 40, 30);
    UI::CWindow* inner = Make<UI::CWindow>(5, 5, 10, 10);
    m_manager->SetParent(inner, frame);
    // With a parent the position counts from the parent's corner, so the child now lies at (15,
    // 15) on the screen.
    inner->SetPosition(5, 5);
    UI::CWindowManager::SetOutlineFlag(true);
    CScreen::SetDiffuseOperation();
    Draw();
    // The flag is static, so it is cleared before the checks and does not reach later tests.
    UI::CWindowManager::SetOutlineFlag(false);
    EXPECT_TRUE(Near(10, 25, kWhite));
    EXPECT_TRUE(Near(30, 40, kWhite));
    EXPECT_TRUE(Near(15, 17, kWhite)) << "the child's outline";
    // Inside the frame but outside the child, which ends at 25, so neither rectangle may be
    // filled.
    EXPECT_EQ(At(30, 25), kBlue);
}

TEST_F(WidgetRender, MovedWidgetsDrawAtTheirDestination)
{
    WriteImage("red.tga", 4, 4, kRed);
    UI::CMoveScaleImageBox* box = Make<UI::CMoveScaleImageBox>(0, 0, 0, 0, "box");
    ASSERT_TRUE(box->LoadImage("red.tga"));
    box->SetMovePosition(60, 70);
    box->SetMaxScale(2.0f);
    box->SetMaxScaleRate(0.5f);
    box->MoveStart();
    UI::CMoveTextLine* text = Make<UI::CMoveTextLine>(0, 0, 0, 0, "text");
    text->SetFontName("DejaVu Sans:16");
    text->SetFontColor(kWhite);
    text->SetText("Go");
    text->SetMovePosition(80, 20);
    text->MoveStart();
    // Both ways are diagonal, about 92 and 82 pixels long, and 20 updates are meant to cover them
    // at the default speed with some to spare.
    for (int update = 0; update < 20; ++update)
        m_manager->Update();
    m_manager->Render();
    Capture();
    // The image is 4 by 4, so 16 pixels means that no enlargement from the way is left.
    EXPECT_EQ(Count(0, 0, kWidth, kHeight, kRed), 16) << "back at its base scale";
    EXPECT_EQ(At(61, 71), kRed);
    // The text starts at its destination (80, 20). The next check finds no white further left,
    // where the line began, allowing two columns of slack.
    EXPECT_GT(Count(80, 20, kWidth, 45, kWhite), 10);
    EXPECT_EQ(Count(0, 0, 78, kHeight, kWhite), 0);
}
} // namespace
