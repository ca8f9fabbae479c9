/*
 * Checks that three float channels are packed into an opaque ARGB colour: 0.5 becomes 0x7F, 2 is
 * held to 0xFF, and both -1 and NaN give 0.
 */
#include "ui/script/WindowScriptBinding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
TEST(WindowScriptBindingTest, FontColourFromThreeFloats)
{
    struct SCase
    {
        float r, g, b;
        uint32_t argb;
    };
    const SCase cases[] = {
        {1.0f, 0.5f, 0.0f, 0xFFFF7F00u}, // 127.5 truncated
        {0.0f, 0.0f, 0.0f, 0xFF000000u},
        {1.0f, 1.0f, 1.0f, 0xFFFFFFFFu},
        {2.0f, -1.0f, NAN, 0xFFFF0000u}, // held to the range
    };
    for (const SCase& c : cases)
        EXPECT_EQ(wndscript::PackFontColor(c.r, c.g, c.b), c.argb) << c.r << " " << c.g << " " << c.b;
}
} // namespace
