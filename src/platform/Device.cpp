/*
 * Finds out what the application runs on, reads a screen from text and works out how far a screen
 * must shrink to fit a given room.
 */
#include "platform/Device.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>

namespace brellix {

std::optional<Screen> Screen::parse(const QString &text)
{
    // Sides run from 100 to 9999 and the dpi from 10 to 999, so the conversions below cannot fail
    // and a parsed screen has no zero side to divide by.
    static const QRegularExpression form(R"(\A([1-9]\d{2,3})x([1-9]\d{2,3})@([1-9]\d{1,2})\z)");
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return Screen{.width = match.captured(1).toInt(),
                  .height = match.captured(2).toInt(),
                  .dpi = match.captured(3).toDouble()};
}

double Screen::scaleToFit(QSize room) const
{
    if (room.isEmpty())
        return 1;
    // A 1080x1920 screen in a room of 540x1200 gives the least of 1, 0.5 and 0.625, which is 0.5.
    return std::min({1.0, double(room.width()) / width, double(room.height()) / height});
}

Device Device::detect()
{
    const QString system = QSysInfo::productType();
    Device device{
        .os = QSysInfo::prettyProductName(),
        .cpuArchitecture = QSysInfo::currentCpuArchitecture(),
        .runtimeVersion = system.toUpper() + ' ' + qVersion(),
        .applicationVersion = ORVO_VERSION,
        .isDesktop = system != "android" && system != "ios",
    };
    if (!device.isDesktop) {
        // The QGuiApplication must exist by now, as there is no primary screen before it.
        const QScreen &screen = *QGuiApplication::primaryScreen();
        const double scale = screen.devicePixelRatio();
        // Qt reports sizes in device-independent pixels: 360x800 at a ratio of 3 becomes
        // 1080x2400.
        const QSize pixels = screen.size() * scale;
        device.screen = {
            .width = pixels.width(),
            .height = pixels.height(),
            .dpi = screen.physicalDotsPerInch() * scale,
            .pixelAspectRatio = screen.physicalDotsPerInchY() / screen.physicalDotsPerInchX(),
        };
    }
    return device;
}

} // namespace brellix
