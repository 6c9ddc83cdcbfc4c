#include "shell/MyDPIClass.h"

#include <limits>

namespace brellix {
namespace {

/// The class of the screens from `fromDpi` up that are from `fromWidth` to below `belowWidth` wide.
struct Band
{
    double fromDpi;
    int fromWidth;
    int belowWidth;
    int dpiClass;
};

constexpr int ANY = std::numeric_limits<int>::max();

// The first band that fits counts.
// clang-format off
constexpr Band bands[] = {
    {640,    0, ANY, 640},
    {360,    0, ANY, 480},
    {280, 1280, ANY, 640}, {280, 961, ANY, 480}, {280, 0, ANY, 320},
    {200, 1280, ANY, 480}, {200, 721, 860, 320}, {200, 0, ANY, 240},
    {120,  640, ANY, 320}, {120, 481, ANY, 240}, {120, 0, ANY, 160},
    {  0,  480, ANY, 320}, {  0, 361, ANY, 240}, {  0, 0, ANY, 120},
};
// clang-format on

} // namespace

int MyDPIClass::runtimeDPI(const Screen &screen)
{
    for (const Band &band : bands) {
        if (screen.dpi >= band.fromDpi && screen.width >= band.fromWidth
            && screen.width < band.belowWidth)
            return band.dpiClass;
    }
    return 240;
}

} // namespace brellix
