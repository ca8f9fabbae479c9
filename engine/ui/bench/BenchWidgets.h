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

private:
    UI::CWindowManager& m_manager;
    std::set<std::string> m_images;
};
} // namespace bench
