#include "gamedata/PythonChangeLook.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{
std::pair<int, int> Attached(const CPythonChangeLook& changeLook, uint8_t slot)
{
    uint8_t windowType = 99;
    uint16_t cell = 99;
    if (!changeLook.GetAttachedItem(slot, &windowType, &cell))
        return {-1, -1};
    return {windowType, cell};
}

TEST(PythonChangeLookTest, MaterialsAlwaysComeFromTheInventory)
{
    CPythonChangeLook changeLook;
    changeLook.AddMaterial(1, TItemPos{5, 12});
    EXPECT_EQ(Attached(changeLook, 1), std::make_pair(1, 12));
    EXPECT_EQ(Attached(changeLook, 0), std::make_pair(0, 0));
    changeLook.AddMaterial(3, TItemPos{1, 7});
    EXPECT_EQ(Attached(changeLook, 3), std::make_pair(-1, -1)) << "no fourth slot, outputs untouched";
}

TEST(PythonChangeLookTest, RemovingAndClearing)
{
    CPythonChangeLook changeLook;
    changeLook.SetCost(5000);
    for (uint8_t slot = 0; slot < 3; ++slot)
        changeLook.AddMaterial(slot, TItemPos{1, uint16_t(10 + slot)});
    changeLook.RemoveMaterial(0);
    changeLook.RemoveMaterial(7);
    EXPECT_EQ(Attached(changeLook, 0), std::make_pair(0, 0));
    EXPECT_EQ(Attached(changeLook, 2), std::make_pair(1, 12));

    changeLook.ClearMaterials();
    EXPECT_EQ(Attached(changeLook, 2), std::make_pair(0, 0));
    EXPECT_EQ(changeLook.GetCost(), 5000);

    changeLook.AddMaterial(1, TItemPos{1, 3});
    changeLook.Clear();
    EXPECT_EQ(changeLook.GetCost(), 0);
    EXPECT_EQ(Attached(changeLook, 1), std::make_pair(0, 0));
}
} // namespace
