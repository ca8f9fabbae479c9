#pragma once

// The widgets an interface benchmark puts on the screen, built from the same native windows the
// scripts make (image boxes, stretched images, buttons, text lines), each image a file of its
// own colour written once into the working folder; and the game's task bar made of them.

#include "graphics/tests/ImageFixtures.h"
#include "ui/Button.h"
#include "ui/ExpandedImageBox.h"
#include "ui/ImageBox.h"
#include "ui/TextLine.h"
#include "ui/WindowManager.h"

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace bench
{
class CBenchWidgets
{
public:
    explicit CBenchWidgets(UI::CWindowManager& manager) : m_manager(manager) {}

    // An image file of its own colour, written once.
    const char* Image(const std::string& name, int width, int height)
    {
        auto it = m_images.find(name);
        if (it != m_images.end())
            return it->c_str();
        const size_t hash = std::hash<std::string>{}(name);
        const uint32_t color = 0xFF000000u | uint32_t(hash & 0xFFFFFFu);
        const std::vector<uint8_t> bytes = fixtures::MakeTGA(
            uint16_t(width), uint16_t(height), fixtures::Solid(size_t(width) * size_t(height), color), false);
        std::ofstream(name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return m_images.insert(name).first->c_str();
    }

    template <typename T>
    T* Add(UI::CWindow* parent, int x, int y, int width, int height)
    {
        T* window = m_manager.Register<T>(nullptr, "UI");
        if (parent)
            m_manager.SetParent(window, parent);
        window->SetSize(width, height);
        window->SetPosition(x, y);
        window->Show();
        return window;
    }

    void AddImage(UI::CWindow* parent, int x, int y, const std::string& name, int width, int height)
    {
        Add<UI::CImageBox>(parent, x, y, 0, 0)->LoadImage(Image(name, width, height));
    }

    void AddExpanded(UI::CWindow* parent, int x, int y, const std::string& name, float scaleX, float scaleY)
    {
        auto* box = Add<UI::CExpandedImageBox>(parent, x, y, 0, 0);
        box->LoadImage(Image(name, 16, 16));
        box->SetScale(scaleX, scaleY);
    }

    void AddButton(UI::CWindow* parent, int x, int y, const std::string& name)
    {
        auto* button = Add<UI::CButton>(parent, x, y, 0, 0);
        button->SetUpVisual(Image(name + "_01.tga", 32, 32));
        button->SetOverVisual(Image(name + "_02.tga", 32, 32));
        button->SetDownVisual(Image(name + "_03.tga", 32, 32));
    }

    void AddText(UI::CWindow* parent, int x, int y, const char* text)
    {
        auto* line = Add<UI::CTextLine>(parent, x, y, 0, 0);
        line->SetFontName("DejaVu Sans:12");
        line->SetFontColor(0xFFE0E0E0u);
        line->SetText(text);
    }

    // The task bar along the bottom of a screen of the given size: its base, the four gauges,
    // eight quick slots with their icons, six buttons and two text lines.
    void BuildTaskBar(int screenWidth, int screenHeight)
    {
        UI::CWindow* bar = Add<UI::CWindow>(nullptr, 0, screenHeight - 37, screenWidth, 37);
        AddExpanded(bar, 0, 0, "taskbar_base.tga", float(screenWidth) / 16.0f, 37.0f / 16.0f);
        int x = 4;
        for (const char* gauge : {"hp", "sp", "st", "exp"})
        {
            AddImage(bar, x, 4, std::string(gauge) + "_gauge_empty.tga", 64, 8);
            AddImage(bar, x, 4, std::string(gauge) + "_gauge_full.tga", 48, 8);
            x += 70;
        }
        for (int slot = 0; slot < 8; ++slot)
        {
            AddImage(bar, 300 + slot * 34, 2, "quickslot.tga", 32, 32);
            AddImage(bar, 300 + slot * 34, 2, "icon_" + std::to_string(slot % 5) + ".tga", 32, 32);
        }
        x = 580;
        for (const char* button : {"character", "inventory", "messenger", "system", "chat", "skill"})
        {
            AddButton(bar, x, 2, button);
            x += 34;
        }
        AddText(bar, 8, 20, "Lv. 27");
        AddText(bar, 60, 20, "12.53%");
    }

    // The five windows players keep open (inventory, character, chat log, help, messenger) on a
    // screen of 800 by 600, each on its board; gives the boards, which show and hide them.
    std::vector<UI::CWindow*> BuildFiveWindows()
    {
        return {BuildInventory(440, 60), BuildCharacter(10, 40), BuildChatLog(10, 330), BuildHelp(250, 20),
                BuildMessenger(560, 300)};
    }

    static void ShowWindows(const std::vector<UI::CWindow*>& boards, bool show)
    {
        for (UI::CWindow* board : boards)
            show ? board->Show() : board->Hide();
    }

private:
    // The board every window sits on: four corners, four stretched edges, the stretched base,
    // the title bar's three pieces with its text, and the close button.
    UI::CWindow* Board(int x, int y, int width, int height, const char* title)
    {
        UI::CWindow* board = Add<UI::CWindow>(nullptr, x, y, width, height);
        const float w = float(width - 32) / 16.0f;
        const float h = float(height - 32) / 16.0f;
        AddExpanded(board, 16, 16, "board_base.tga", w, h);
        AddImage(board, 0, 0, "corner_lefttop.tga", 16, 16);
        AddImage(board, width - 16, 0, "corner_righttop.tga", 16, 16);
        AddImage(board, 0, height - 16, "corner_leftbottom.tga", 16, 16);
        AddImage(board, width - 16, height - 16, "corner_rightbottom.tga", 16, 16);
        AddExpanded(board, 16, 0, "bar_top.tga", w, 1.0f);
        AddExpanded(board, 16, height - 16, "bar_bottom.tga", w, 1.0f);
        AddExpanded(board, 0, 16, "bar_left.tga", 1.0f, h);
        AddExpanded(board, width - 16, 16, "bar_right.tga", 1.0f, h);
        AddImage(board, 8, 8, "titlebar_left.tga", 16, 16);
        AddExpanded(board, 24, 8, "titlebar_center.tga", float(width - 48) / 16.0f, 1.0f);
        AddImage(board, width - 24, 8, "titlebar_right.tga", 16, 16);
        AddText(board, width / 2 - 30, 9, title);
        AddButton(board, width - 28, 8, "close");
        return board;
    }

    UI::CWindow* BuildInventory(int x, int y)
    {
        UI::CWindow* board = Board(x, y, 176, 350, "Inventory");
        for (int slot = 0; slot < 45; ++slot)
            AddImage(board, 8 + slot % 5 * 32, 30 + slot / 5 * 32, "slot.tga", 32, 32);
        for (int item = 0; item < 20; ++item)
            AddImage(board, 8 + item % 5 * 32, 30 + item / 5 * 32, "item_" + std::to_string(item % 10) + ".tga", 32,
                     32);
        for (int tab = 0; tab < 4; ++tab)
            AddButton(board, 8 + tab * 40, 320, "tab_" + std::to_string(tab));
        AddText(board, 60, 300, "1,250,000 Yang");
        return board;
    }

    UI::CWindow* BuildCharacter(int x, int y)
    {
        UI::CWindow* board = Board(x, y, 230, 330, "Character");
        const char* rows[] = {"Name",         "Guild",      "Level",        "Exp",           "HP",
                              "SP",           "Str",        "Dex",          "Vit",           "Int",
                              "Attack",       "Defence",    "Magic attack", "Magic defence", "Move speed",
                              "Attack speed", "Cast speed", "Dodge",        "Hit",           "Points"};
        int row = 0;
        for (const char* label : rows)
        {
            AddImage(board, 10, 32 + row * 14, "label_bar.tga", 80, 12);
            AddText(board, 14, 32 + row * 14, label);
            AddText(board, 120, 32 + row * 14, "1234");
            ++row;
        }
        for (int plus = 0; plus < 4; ++plus)
            AddButton(board, 190, 116 + plus * 14, "plus");
        return board;
    }

    UI::CWindow* BuildChatLog(int x, int y)
    {
        UI::CWindow* board = Board(x, y, 400, 220, "Chat log");
        for (int line = 0; line < 12; ++line)
            AddText(board, 12, 30 + line * 14, "Someone: a line of chat that runs across most of the log.");
        AddImage(board, 380, 28, "scroll_up.tga", 12, 12);
        AddExpanded(board, 380, 40, "scroll_bar.tga", 0.75f, 9.0f);
        AddImage(board, 380, 190, "scroll_down.tga", 12, 12);
        for (int tab = 0; tab < 5; ++tab)
            AddButton(board, 12 + tab * 40, 196, "chat_tab_" + std::to_string(tab));
        return board;
    }

    UI::CWindow* BuildHelp(int x, int y)
    {
        UI::CWindow* board = Board(x, y, 300, 280, "Help");
        for (int line = 0; line < 16; ++line)
            AddText(board, 12, 30 + line * 14, "Press the key to open the window it names.");
        AddButton(board, 120, 250, "help_ok");
        return board;
    }

    UI::CWindow* BuildMessenger(int x, int y)
    {
        UI::CWindow* board = Board(x, y, 200, 260, "Messenger");
        for (int friendRow = 0; friendRow < 10; ++friendRow)
        {
            AddImage(board, 12, 30 + friendRow * 18, friendRow % 3 ? "online.tga" : "offline.tga", 12, 12);
            AddText(board, 28, 30 + friendRow * 18, "Friend of the hero");
        }
        for (int button = 0; button < 3; ++button)
            AddButton(board, 20 + button * 50, 220, "messenger_" + std::to_string(button));
        return board;
    }

    UI::CWindowManager& m_manager;
    std::set<std::string> m_images;
};
} // namespace bench
