/*
 * Covers two layers of light handling: the manager that hands out indexes and recycles light
 * objects, and the single light that sends its record to the device only when something changed.
 * The manager tests need no device, while the light test counts calls on a recording one.
 */
#include "graphics/LightManager.h"
#include "RecordingDevice.h"

#include <gtest/gtest.h>

namespace
{
// All other fields are zero; the range doubles as a mark that tells one record from another.
D3DLIGHT9 PointLight(float range)
{
    D3DLIGHT9 l{};
    l.Type = D3DLIGHT_POINT;
    l.Range = range;
    return l;
}

TEST(LightManager, IndexesStartAtOneAndAreReused)
{
    CLightManager manager;
    manager.Initialize();
    uint32_t first = 0, second = 0, third = 0;
    manager.CreateLight(PointLight(10), &first);
    manager.CreateLight(PointLight(20), &second);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    // Kept across the deletion only to compare addresses later.
    CLight* firstLight = manager.GetLight(first);
    manager.DeleteLight(first);
    EXPECT_EQ(manager.GetLight(first), nullptr);
    manager.CreateLight(PointLight(30), &third);
    EXPECT_EQ(third, first);
    // The freed light object is reused too, carrying the new record.
    EXPECT_EQ(manager.GetLight(third), firstLight);
    EXPECT_FLOAT_EQ(manager.GetLight(third)->GetRecord().Range, 30.0f);
    uint32_t fourth = 0;
    manager.CreateLight(PointLight(40), &fourth);
    // Index 1 was taken again by the third light, so no freed index is left and numbering goes on
    // after 2.
    EXPECT_EQ(fourth, 3u);
}

TEST(LightManager, DeletingAnUnknownIndexChangesNothing)
{
    CLightManager manager;
    manager.Initialize();
    uint32_t index = 0;
    manager.CreateLight(PointLight(10), &index);
    manager.DeleteLight(99);
    EXPECT_NE(manager.GetLight(index), nullptr);
    uint32_t next = 0;
    manager.CreateLight(PointLight(10), &next);
    // Had 99 been put among the free indexes, this light could have received it instead of 2.
    EXPECT_EQ(next, 2u);
}

// Puts a device into the shared graphics state for the test's duration.
struct DeviceScope : CGraphicBase
{
    // Only the pointer is stored, so the device must outlive the scope; leaving it sets null, not
    // an earlier device.
    explicit DeviceScope(IDirect3DDevice9Ex* device) { ms_device = device; }
    ~DeviceScope() override { ms_device = nullptr; }
};

TEST(Light, RecordIsSentOnlyAfterAChange)
{
    auto* device = new RecordingDevice();
    {
        DeviceScope scope(device);
        // Declared after the scope, so it is destroyed while the device is still set.
        CLight light;
        EXPECT_EQ(light.GetRecord().Type, D3DLIGHT_POINT);
        EXPECT_FLOAT_EQ(light.GetRecord().Attenuation1, 1.0f);
        D3DLIGHT9 record = PointLight(100);
        record.Diffuse = {1, 0, 0, 1};
        light.SetDeviceLight(3, record);
        light.Enable(true);
        // Setting the record and enabling the light together cost exactly one SetLight.
        EXPECT_EQ(device->Count("SetLight", 3), 1u);
        EXPECT_EQ(device->Count("LightEnable", 3), 1u);

        light.SetDiffuseColor(1, 0, 0, 1); // the same colour: nothing to send
        light.SetRange(100);
        EXPECT_FALSE(light.IsDirty());
        light.Enable(true);
        EXPECT_EQ(device->Count("SetLight", 3), 1u);

        light.SetDiffuseColor(0, 1, 0, 1);
        EXPECT_TRUE(light.IsDirty());
        light.Enable(true);
        EXPECT_EQ(device->Count("SetLight", 3), 2u);

        light.Clear();
        // Last cannot be null here, because the earlier Enable calls are already in the log.
        EXPECT_EQ(device->Last("LightEnable")->b, 0u);
        EXPECT_EQ(light.GetIndex(), 0u);
    }
    device->Release();
}
} // namespace
