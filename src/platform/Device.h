#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace brellix {

/// A screen, in device pixels. The default is the phone that a desktop window stands in for.
struct Screen
{
    int width = 480;
    int height = 800;
    double dpi = 240;
    double pixelAspectRatio = 1;

    /// Reads the form "1080x1920@420".
    static std::optional<Screen> parse(const QString &text);

    /// The scale at which the whole of this screen fits into `room`, which is never more than 1.
    double scaleToFit(QSize room) const;
};

/// Facts about the device and the installed application.
struct Device
{
    QString os;
    QString cpuArchitecture;
    /// The system's name in capitals, a blank and the toolkit's version, as in "IOS 6.4.2".
    QString runtimeVersion;
    /// Dotted numbers.
    QString applicationVersion;
    /// True where a window stands in for the phone, a mouse for the finger.
    bool isDesktop = true;
    Screen screen;

    static Device detect();
};

} // namespace brellix
