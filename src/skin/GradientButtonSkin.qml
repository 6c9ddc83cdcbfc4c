import QtQuick
import Orvo.Skin

/// The layers that the calculate button and the keypad's keys share.
ButtonSkin {
    id: skin

    required property color upTop
    required property color upBottom
    required property color downTop
    required property color downBottom
    /// The strength of the border while pressed, at its top and at its bottom.
    required property real downBorderTop
    required property real downBorderBottom

    OutlineLayer {
        objectName: "border"
        z: 1
        radius: skin.cornerRadius
        topColor: Theme.withAlpha(Theme.shade, skin.down ? skin.downBorderTop : 0.04)
        bottomColor: Theme.withAlpha(Theme.shade, skin.down ? skin.downBorderBottom : 0.2)
    }
    GradientLayer {
        objectName: "fill"
        anchors.margins: Theme.line
        radius: skin.cornerRadius - Theme.line
        topColor: skin.down ? skin.downTop : skin.over ? Theme.overTop : skin.upTop
        bottomColor: skin.down ? skin.downBottom : skin.over ? Theme.overBottom : skin.upBottom
        // The software renderer smooths the corners of a line, but not those of a gradient.
        border.color: Qt.tint(topColor, Theme.withAlpha(bottomColor, 0.5))
        border.width: Theme.dp(2)

        GradientLayer {
            objectName: "lowlight"
            radius: skin.cornerRadius - Theme.line
            bottomColor: Theme.withAlpha(Theme.shade, 0.03)
        }
        GradientLayer {
            objectName: "highlight"
            radius: skin.cornerRadius - Theme.line
            topColor: Theme.withAlpha(Theme.light, skin.down ? 0.12 : skin.over ? 0.22 : 0.04)
            bottomColor: Theme.withAlpha(Theme.light, 0)
        }
    }
    OutlineLayer {
        objectName: "hldownstroke2"
        anchors.margins: Theme.line
        visible: skin.down
        radius: skin.cornerRadius - Theme.line
        topColor: Theme.withAlpha(Theme.shade, 0.18)
        bottomColor: Theme.withAlpha(Theme.shade, 0.06)
    }
}
