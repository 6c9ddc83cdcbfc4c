import QtQuick
import Orvo.Skin

GradientButtonSkin {
    cornerRadius: 0
    upTop: Theme.keyTop
    upBottom: Theme.keyBottom
    downTop: Theme.keyDownTop
    downBottom: Theme.keyDownBottom
    downBorderTop: 0.6375
    downBorderBottom: 0.85
}
