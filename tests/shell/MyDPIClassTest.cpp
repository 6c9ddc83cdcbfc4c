/*
 * Checks which DPI class MyDPIClass picks from a screen's density and its width in pixels.
 */
#include "shell/MyDPIClass.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brellix::test {
namespace {

TEST(MyDPIClass, GoesByDensityAndWidth)
{
    // Many cases sit right at a limit: at 250 dpi, 860 pixels give 240 and 859 give 320. Both 360
    // dpi at 320 pixels and 639 dpi at 2000 give 480, whatever the width. NAN is neither above nor
    // below any limit and ends at 240.
    const struct
    {
        double dpi;
        int width;
        int expected;
    } cases[] = {
        {640, 320, 640}, {639, 2000, 480}, {360, 320, 480},  {359, 1280, 640}, {280, 961, 480},
        {300, 960, 320}, {279, 1280, 480}, {250, 1279, 240}, {250, 860, 240},  {250, 859, 320},
        {200, 721, 320}, {250, 720, 240},  {199, 640, 320},  {120, 481, 240},  {150, 480, 160},
        {119, 480, 320}, {100, 361, 240},  {100, 360, 120},  {NAN, 1280, 240},
    };
    for (const auto &[dpi, width, expected] : cases) {
        EXPECT_EQ(MyDPIClass::runtimeDPI({.width = width, .dpi = dpi}), expected)
            << width << " pixels at " << dpi << " dpi";
    }
}

} // namespace
} // namespace brellix::test
