import QtQuick
import Orvo.Skin

GradientButtonSkin {
    id: skin

    upTop: Theme.calculateTop
    upBottom: Theme.calculateBottom
    downTop: Theme.calculateDownTop
    downBottom: Theme.calculateDownBottom
    downBorderTop: 0.4375
    downBorderBottom: 0.65

    GradientLayer {
        objectName: "shadow"
        anchors.margins: -Theme.line
        z: -1
        radius: skin.cornerRadius
        topColor: Theme.withAlpha(Theme.light, 0)
        bottomColor: Theme.withAlpha(Theme.light, skin.down ? 0.5 : 0)
    }
    OutlineLayer {
        objectName: "highlightStroke"
        anchors.margins: Theme.line
        visible: !skin.down
        radius: skin.cornerRadius - Theme.line
        topColor: Theme.withAlpha(Theme.light, skin.over ? 0.22 : 0.12)
        bottomColor: Theme.withAlpha(Theme.light, skin.over ? 0.22 : 0)
    }
    OutlineLayer {
        objectName: "hldownstroke1"
        anchors.margins: 2 * Theme.line
        visible: skin.down
        radius: skin.cornerRadius - 2 * Theme.line
        topColor: Theme.withAlpha(Theme.shade, 0.09)
    }
}
